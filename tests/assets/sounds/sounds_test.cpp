// The sound tables and what sound_gen makes of them: the table rules, voices
// and effects that decode as Ogg Vorbis at 44100 Hz with sound in them, and
// generation that gives the same bytes every time and redoes only what changed.

#include "assets/sounds/generator/sound_table.h"

#include "tests/support/file_text.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

// The environment of this process, declared here because POSIX leaves that to the program;
// generate() hands it on to sound_gen.
extern char** environ;

using namespace sounds;
namespace fs = std::filesystem;

namespace {

// Runs sound_gen OUT TABLES (its own leaks are of no interest); its exit status.
int generate(const std::string& out, const std::string& tables) {
    std::vector<std::string> env = {"ASAN_OPTIONS=detect_leaks=0"};
    // An inherited ASAN_OPTIONS is dropped, so the child sees just the one set above.
    for (char** e = environ; *e; ++e)
        if (std::string(*e).rfind("ASAN_OPTIONS=", 0) != 0) env.emplace_back(*e);
    std::vector<char*> envp;
    // envp points into the strings of env, so env must not change or go away until the child has
    // been started. The null pointer added below ends the list.
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    // argv needs writable strings, hence the copies.
    std::string program = SOUND_GEN, a = out, b = tables;
    char* argv[] = {program.data(), a.data(), b.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Sends the child's standard output to /dev/null; its error output still shows in the test
    // log.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    // posix_spawn does not search PATH, so SOUND_GEN has to be a path to the program. It returns
    // an error number, with 0 for success.
    const int started = posix_spawn(&pid, argv[0], &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    // A child ended by a signal gives -1, which no exit status can be, so a crash is not mistaken
    // for the status 1 of a table error.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// What decode() found. If the file does not open, opened stays false and the rest stays 0.
struct Decoded {
    bool opened = false;
    long rate = 0;
    int channels = 0;
    double seconds = 0;
    int peak = 0; // largest sample magnitude
};

Decoded decode(const std::string& path) {
    Decoded d;
    OggVorbis_File f;
    if (ov_fopen(path.c_str(), &f) != 0) return d;
    d.opened = true;
    const vorbis_info* info = ov_info(&f, -1);
    d.rate = info->rate;
    d.channels = info->channels;
    d.seconds = ov_time_total(&f, -1);
    char buf[8192];
    int section = 0;
    // Asks for little-endian, 16-bit, signed samples. The loop ends at 0, the end of the stream,
    // or at a negative error code, keeping the peak found so far.
    for (long n; (n = ov_read(&f, buf, sizeof buf, 0, 2, 1, &section)) > 0;)
        for (long i = 0; i + 1 < n; i += 2) {
            // Joins the low and high byte: 0x18 and 0xFC give 0xFC18, which is -1000. The low byte
            // must be unsigned, or one above 127 would overwrite the high byte with its sign. As
            // an int, even -32768 has a magnitude.
            const int v = static_cast<short>(static_cast<unsigned char>(buf[i]) | (buf[i + 1] << 8));
            d.peak = std::max(d.peak, std::abs(v));
        }
    // Also closes the file that ov_fopen opened.
    ov_clear(&f);
    return d;
}

} // namespace

TEST(SoundTable, RowsFollowTheRules) {
    struct Case {
        const char* what;
        const char* text;
        size_t rows;
        const char* error; // start of the one error, or "" for none
    };
    // Where a name says two things, the first row is kept and the error names both lines, hence
    // one row and one error.
    const Case cases[] = {
        {"a voice, comments and blank lines", "# voices\n\nWell_Done.ogg\tWell done!\n", 1, ""},
        {"names with blanks and brackets", "(48)Chosse the worksheet.ogg\tChoose the worksheet\n", 1, ""},
        {"no tab", "Well_Done.ogg Well done\n", 0, "t.tsv:1: expected"},
        {"not an ogg file", "Well_Done.wav\tWell done\n", 0, "t.tsv:1: \"Well_Done.wav\" is not"},
        {"a path", "../Well_Done.ogg\tWell done\n", 0, "t.tsv:1: \"../Well_Done.ogg\" is not"},
        {"nothing to say", "Well_Done.ogg\t  \n", 0, "t.tsv:1: \"Well_Done.ogg\" has nothing"},
        {"the same row twice is one", "a.ogg\tA\na.ogg\tA\n", 1, ""},
        {"one name saying two things", "a.ogg\tA\na.ogg\tB\n", 1, "t.tsv:2: \"a.ogg\" differs from t.tsv:1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TableRead read;
        readTable(c.text, Source::Voice, "t.tsv", read);
        EXPECT_EQ(read.rows.size(), c.rows);
        if (*c.error) {
            ASSERT_EQ(read.errors.size(), 1u);
            EXPECT_EQ(read.errors[0].rfind(c.error, 0), 0u) << read.errors[0];
        } else {
            EXPECT_TRUE(read.errors.empty()) << read.errors.front();
        }
    }
    // One Devanagari letter is enough, even among Latin ones.
    EXPECT_TRUE(isDevanagari("क"));
    EXPECT_TRUE(isDevanagari("hindi ज्ञ"));
    EXPECT_FALSE(isDevanagari("Well done!"));
}

TEST(SoundPack, BuiltSoundsAreOggVorbisAt44100HzWithSoundInThem) {
    const char* const sample[] = {
        "Well_Done.ogg", "perfect.ogg", "Latter_A.ogg", "1.ogg", "hindi_sound_1.ogg", "hindi_vovel_10.ogg",
        "(48)Chosse the worksheet.ogg", "Tap Button.ogg", "clapping-beginning-and-e.ogg", "mainbg.ogg",
    };
    for (const char* name : sample) {
        SCOPED_TRACE(name);
        const Decoded d = decode(std::string(LUMAKIN_TEST_BUILD_ASSETS) + "/" + name);
        ASSERT_TRUE(d.opened) << "not in the build's assets, or not Ogg Vorbis";
        EXPECT_EQ(d.rate, 44100);
        EXPECT_EQ(d.channels, 1);
        EXPECT_GT(d.seconds, 0.05);
        // Full scale is 32767, so this asks for about 3% of it at the loudest point.
        EXPECT_GT(d.peak, 1000) << "silent";
    }
}

// The runs build on each other: the first folder is filled, then used again with changed tables,
// so the order of the steps matters.
TEST(SoundPack, GenerationIsRepeatableAndRedoesOnlyWhatChanged) {
    testing_support::TempFolder tables("sound-tables"), first("sounds-a"), second("sounds-b");
    ASSERT_TRUE(tables.made() && first.made() && second.made());
    fs::create_directories(tables / "voices");
    fs::create_directories(tables / "effects");
    // The unnamed stream closes at the end of the statement, so the table is fully written before
    // sound_gen reads it.
    std::ofstream(tables / "voices/a.tsv") << "Hello.ogg\tHello there\nka.ogg\tक\n";
    std::ofstream(tables / "effects/b.tsv") << "Beep.ogg\tsynth 0.1 sine 440 | synth 0.1 sine 660 gain -6\n";

    ASSERT_EQ(generate(first.dir(), tables.dir()), 0);
    // A second, empty folder makes this run produce everything itself, with no files to keep from
    // the first.
    ASSERT_EQ(generate(second.dir(), tables.dir()), 0);
    for (const char* name : {"Hello.ogg", "ka.ogg", "Beep.ogg"}) {
        SCOPED_TRACE(name);
        const std::string a = testing_support::readFileText(first / name);
        EXPECT_GT(a.size(), 1000u);
        EXPECT_EQ(a, testing_support::readFileText(second / name)) << "two runs made different bytes";
    }
    // 0.1 s + 0.1 s = 0.2 s; pieces mixed over each other would last about 0.1 s.
    EXPECT_NEAR(decode(first / "Beep.ogg").seconds, 0.2, 0.01) << "the two pieces follow each other";

    // A changed row is made again, an unchanged one kept, a removed one deleted.
    const auto helloTime = fs::last_write_time(first / "Hello.ogg");
    // Has to be read before the next run, which overwrites the file.
    const std::string ka = testing_support::readFileText(first / "ka.ogg");
    std::ofstream(tables / "voices/a.tsv", std::ios::trunc) << "Hello.ogg\tHello there\nka.ogg\tख\n";
    std::ofstream(tables / "effects/b.tsv", std::ios::trunc) << "# no effects\n";
    ASSERT_EQ(generate(first.dir(), tables.dir()), 0);
    // The time is compared, not the bytes: generation is repeatable, so a file needlessly made
    // again would have the same bytes.
    EXPECT_EQ(fs::last_write_time(first / "Hello.ogg"), helloTime);
    EXPECT_NE(testing_support::readFileText(first / "ka.ogg"), ka);
    EXPECT_FALSE(fs::exists(first / "Beep.ogg"));

    // A table error stops the run and names the line.
    std::ofstream(tables / "voices/a.tsv", std::ios::app) << "bad line\n";
    EXPECT_EQ(generate(first.dir(), tables.dir()), 1);
}
