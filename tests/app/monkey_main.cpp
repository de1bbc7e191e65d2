// lumakin_monkey EVENTS SEED [EVENTS_PER_SESSION]: plays seeded random sessions on
// the real program (offscreen, sanitizers when built so) and the build's generated
// asset pack, each in a fresh data folder whose server address refuses
// connections, a few at once (MONKEY_JOBS, default 4). A pack that is not whole
// stops the run before it starts (the app would quietly show placeholders, or
// decode what it should have read): a file the picture, figure or sound tables
// make, a target of the pack that did not run to its end, a picture's decoded copy
// or the list of the pictures each scene class decodes. The first session that
// does not end cleanly stops the run with its script and the command that replays
// it. The scripts depend on the seed only.
#include "assets/figures/generator/figure_model.h"
#include "assets/pictures/generator/picture_recipe.h"
#include "assets/sounds/generator/sound_table.h"
#include "tests/app/pack_check.h"
#include "tests/support/monkey_script.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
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

// What the whole pack lacks: the files of the generators' tables, then what no table
// lists (tests/app/pack_check.h). `counts` says what was looked for.
std::vector<std::string> missingFromPack(const fs::path& pack, std::string& counts) {
    std::vector<std::string> names;
    for (const pictures::Recipe& r : pictures::pictureRecipes()) names.push_back(r.name);
    for (const figures::FigureSpec& f : figures::allFigures())
        for (const std::string& file : {f.skeletonFile, f.atlasFile, f.pageFile}) names.push_back("figures/" + file);
    const sounds::TableRead sounds = sounds::readTables(LUMAKIN_SOUND_TABLES);
    for (const sounds::SoundRow& row : sounds.rows) names.push_back(row.file);
    std::vector<std::string> missing;
    if (!sounds.errors.empty()) missing.push_back("(the sound tables: " + sounds.errors.front() + ")");
    std::error_code ec;
    for (const std::string& name : names)
        if (!fs::is_regular_file(pack / name, ec)) missing.push_back(name);

    std::vector<std::string> stamps;
    std::istringstream list(LUMAKIN_PACK_STAMPS);
    for (std::string stamp; std::getline(list, stamp, '|');) stamps.push_back(stamp);
    const testing_support::PackCheck built = testing_support::checkBuiltPack(pack, stamps);
    missing.insert(missing.end(), built.missing.begin(), built.missing.end());
    counts = std::to_string(names.size()) + " files of the tables, " + std::to_string(built.targets) +
             " targets, " + std::to_string(built.copies) + " decoded copies, the scene classes' picture lists";
    if (names.empty() || built.targets == 0) missing.push_back("(nothing to look for)");
    return missing;
}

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
    std::string counts;
    const std::vector<std::string> missing = missingFromPack(LUMAKIN_ASSET_PACK, counts);
    if (!missing.empty()) {
        std::fprintf(stderr, "monkey: the asset pack %s is not whole: %zu missing (first: %s); build it first\n",
                     LUMAKIN_ASSET_PACK, missing.size(), missing.front().c_str());
        return 2;
    }
    std::printf("monkey: on the whole asset pack %s (%s)\n", LUMAKIN_ASSET_PACK, counts.c_str());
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
