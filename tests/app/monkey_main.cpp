// lumakin_monkey EVENTS SEED [EVENTS_PER_SESSION]: plays seeded random sessions on
// the real program (offscreen, sanitizers when built so), each in a fresh data
// folder whose server address refuses connections, a few at once (MONKEY_JOBS,
// default 4). The first session that does not end cleanly stops the run with its
// script and the command that replays it. The scripts depend on the seed only.
#include "tests/support/monkey_script.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Session {
    int number = 0;
    std::string script;
    fs::path folder;
    std::string command;
    int status = 0;  // std::system's
};

void play(Session& s) {
    fs::remove_all(s.folder);
    fs::create_directories(s.folder / "data");
    // Port 1 refuses: the login routes fail fast and never reach someone else's server.
    std::ofstream(s.folder / "data" / "settings.ini") << "server_url = http://127.0.0.1:1/\n";
    std::ofstream(s.folder / "s.txt") << s.script;
    s.command = "cd '" + s.folder.string() + "' && LUMAKIN_QUIET=1 '" + LUMAKIN_BINARY +
                "' --offscreen --data data --script s.txt > out.txt 2> err.txt";
    s.status = std::system(s.command.c_str());
}

bool clean(const Session& s) { return WIFEXITED(s.status) && WEXITSTATUS(s.status) == 0; }

void report(unsigned long long seed, const Session& s) {
    std::printf("monkey: seed %llu, session %d failed (%s %d); its folder: %s\n", seed, s.number,
                WIFEXITED(s.status) ? "exit status" : "signal", WIFEXITED(s.status) ? WEXITSTATUS(s.status) : WTERMSIG(s.status),
                s.folder.c_str());
    std::printf("monkey: replay with: %s\nmonkey: the script:\n%s", s.command.c_str(), s.script.c_str());
    std::ifstream err(s.folder / "err.txt");
    std::printf("monkey: its standard error:\n%s\n",
                std::string(std::istreambuf_iterator<char>(err), std::istreambuf_iterator<char>()).c_str());
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: lumakin_monkey EVENTS SEED [EVENTS_PER_SESSION]\n");
        return 2;
    }
    const long events = std::atol(argv[1]);
    const unsigned long long seed = std::strtoull(argv[2], nullptr, 10);
    const long perSession = argc > 3 ? std::atol(argv[3]) : 250;
    const char* jobsText = std::getenv("MONKEY_JOBS");
    const int jobs = std::max(1, jobsText ? std::atoi(jobsText) : 4);
    if (events <= 0 || perSession <= 0) return 2;
    const fs::path root = fs::temp_directory_path() / ("lumakin-monkey-" + std::to_string(::getpid()));
    testing_support::MonkeyScript monkey(seed);
    long made = 0;
    int sessions = 0;
    while (made < events) {
        std::vector<Session> batch;
        for (int j = 0; j < jobs && made < events; ++j) {
            const int count = static_cast<int>(std::min(perSession, events - made));
            made += count;
            Session s;
            s.number = ++sessions;
            s.script = monkey.session(count);
            s.folder = root / std::to_string(s.number);
            batch.push_back(std::move(s));
        }
        std::vector<std::thread> running;
        for (Session& s : batch) running.emplace_back([&s] { play(s); });
        for (std::thread& t : running) t.join();
        for (const Session& s : batch)
            if (!clean(s)) {
                report(seed, s);
                return 1;
            }
        for (const Session& s : batch) fs::remove_all(s.folder);
    }
    fs::remove_all(root);
    std::printf("monkey: %ld events in %d sessions, seed %llu: every session ended cleanly\n", made, sessions, seed);
    return 0;
}
