// sound_gen OUT_DIR TABLE_DIR: makes every voice and effect of the tables in
// TABLE_DIR as Ogg Vorbis at 44100 Hz in OUT_DIR. English words are spoken by
// flite's slt voice, Devanagari by espeak-ng's Hindi voice; sox encodes them
// and synthesises the effects. sox runs with -R, so the same table gives the
// same bytes. Files whose recipe is unchanged are kept (OUT_DIR/.sounds.index
// remembers them), files no row makes any more are removed. The programs are
// started directly, never through a shell, so no row can run a command.

#include "assets/sounds/generator/sound_table.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using sounds::Source;
using sounds::SoundRow;

constexpr const char* kIndex = ".sounds.index";

// Runs a program found on PATH with its output silenced; true when it exits 0.
bool run(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int started = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0) return false;
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return false;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::vector<std::string> words(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// The pieces of an effect recipe, played one after another (" | " between them).
std::vector<std::string> pieces(const std::string& recipe) {
    std::vector<std::string> out;
    size_t from = 0;
    for (size_t bar; (bar = recipe.find(" | ", from)) != std::string::npos; from = bar + 3)
        out.push_back(recipe.substr(from, bar - from));
    out.push_back(recipe.substr(from));
    return out;
}

// sox on silence at 44100 Hz mono into `to`, with one piece's effects.
bool synthesise(const std::string& piece, const std::string& to) {
    std::vector<std::string> args = {"sox", "-R", "-n", "-r", "44100", "-c", "1", "-C", "3", to};
    for (std::string& w : words(piece)) args.push_back(std::move(w));
    return run(args);
}

// Makes one file under a temporary name, then renames it into place.
bool make(const SoundRow& row, const fs::path& dir, int slot) {
    const std::string stem = (dir / (".part-" + std::to_string(slot))).string();
    const std::string part = stem + ".ogg";
    std::vector<std::string> scratch;
    bool ok = false;
    if (row.source == Source::Effect) {
        const std::vector<std::string> all = pieces(row.text);
        if (all.size() == 1) {
            ok = synthesise(all[0], part);
        } else {
            std::vector<std::string> join = {"sox", "-R"};
            ok = true;
            for (size_t i = 0; i < all.size() && ok; ++i) {
                scratch.push_back(stem + "-" + std::to_string(i) + ".wav");
                ok = synthesise(all[i], scratch.back());
                join.push_back(scratch.back());
            }
            join.insert(join.end(), {"-C", "3", part});
            ok = ok && run(join);
        }
    } else {
        scratch.push_back(stem + ".wav");
        const bool spoke = sounds::isDevanagari(row.text)
                               ? run({"espeak-ng", "-v", "hi", "-s", "130", "-w", scratch.back(), row.text})
                               : run({"flite", "-voice", "slt", "-t", row.text, "-o", scratch.back()});
        // A little silence around the words, and one loudness for every voice.
        ok = spoke && run({"sox", "-R", scratch.back(), "-r", "44100", "-c", "1", "-C", "3", part, "norm", "-2",
                           "pad", "0.05", "0.15"});
    }
    std::error_code ec;
    for (const std::string& f : scratch) fs::remove(f, ec);
    if (ok) fs::rename(part, dir / row.file, ec);
    if (!ok || ec) fs::remove(part, ec);
    return ok && !ec;
}

std::map<std::string, std::string> readIndex(const fs::path& dir) {
    std::map<std::string, std::string> index;
    std::ifstream in(dir / kIndex);
    for (std::string line; std::getline(in, line);) {
        const size_t tab = line.find('\t');
        if (tab != std::string::npos) index[line.substr(0, tab)] = line.substr(tab + 1);
    }
    return index;
}

bool writeIndex(const fs::path& dir, const std::map<std::string, std::string>& index) {
    const fs::path part = dir / (std::string(kIndex) + ".part");
    {
        std::ofstream out(part, std::ios::trunc);
        for (const auto& [file, key] : index) out << file << '\t' << key << '\n';
        if (!out.good()) return false;
    }
    std::error_code ec;
    fs::rename(part, dir / kIndex, ec);
    return !ec;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: sound_gen OUT_DIR TABLE_DIR\n");
        return 2;
    }
    const fs::path dir = argv[1];
    const sounds::TableRead table = sounds::readTables(argv[2]);
    for (const std::string& e : table.errors) std::fprintf(stderr, "sound_gen: %s\n", e.c_str());
    if (!table.errors.empty()) return 1;
    std::error_code ec;
    fs::create_directories(dir, ec);

    const std::map<std::string, std::string> before = readIndex(dir);
    std::map<std::string, std::string> after;
    std::vector<const SoundRow*> todo;
    for (const SoundRow& row : table.rows) {
        const std::string key = sounds::recipeKey(row);
        const auto it = before.find(row.file);
        if (it != before.end() && it->second == key && fs::exists(dir / row.file)) after[row.file] = key;
        else todo.push_back(&row);
    }
    // Files an earlier table made that no row makes now.
    for (const auto& [file, key] : before)
        if (file.find('/') == std::string::npos && file.front() != '.' && !std::any_of(table.rows.begin(), table.rows.end(), [&](const SoundRow& r) { return r.file == file; }))
            fs::remove(dir / file, ec);

    std::atomic<size_t> next{0};
    std::atomic<int> failed{0};
    std::mutex lock;
    auto work = [&](int slot) {
        for (size_t i = next++; i < todo.size(); i = next++) {
            if (make(*todo[i], dir, slot)) {
                const std::lock_guard<std::mutex> hold(lock);
                after[todo[i]->file] = sounds::recipeKey(*todo[i]);
            } else {
                std::fprintf(stderr, "sound_gen: cannot make %s (%s)\n", todo[i]->file.c_str(), todo[i]->origin.c_str());
                ++failed;
            }
        }
    };
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t) pool.emplace_back(work, static_cast<int>(t));
    for (std::thread& t : pool) t.join();
    if (!writeIndex(dir, after)) {
        std::fprintf(stderr, "sound_gen: cannot write %s\n", (dir / kIndex).c_str());
        return 1;
    }
    std::printf("sound_gen: %zu sounds (%zu made) into %s\n", table.rows.size(), todo.size(), dir.c_str());
    return failed == 0 ? 0 : 1;
}
