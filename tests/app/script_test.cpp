/*
 * Checks how script text becomes commands, how a session plays them, how words become typed scene
 * arguments, and how the virtual clock seeds the random source. Text goes through parseScript to a
 * command list or an error with its line, and runScript plays that list against FakeBackend, which
 * writes requests down as strings and counts frames instead of running an engine. Touches are
 * stamped with the frame count, so one comparison of strings covers order and timing. The clock
 * test works on the shared Director and RandomSources and resets both at its end.
 */
#include "app/scene_args.h"
#include "app/script.h"
#include "app/session.h"
#include "app/virtual_time.h"
#include "engine/scene/director.h"
#include "engine/services/random/random_sources.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace lumakin;

namespace {
ParsedScript parse(const std::string& text) {
    std::istringstream in(text);
    return parseScript(in);
}

// Records what the session asks of the engine.
struct FakeBackend : SessionBackend {
    std::vector<std::string> calls;
    // Only step() moves this count, which makes it the session's clock: "wait 0.5" brings it to
    // 30, so a second is 60 frames.
    int frames = 0;
    void step(int n) override { frames += n; }
    void touch(char phase, float x, float y) override {
        // Gives strings such as "d 100 200 @30". The casts cut off fractions, so expected
        // positions are whole numbers.
        calls.push_back(std::string(1, phase) + " " + std::to_string(static_cast<int>(x)) + " " +
                        std::to_string(static_cast<int>(y)) + " @" + std::to_string(frames));
    }
    void keyBack() override { calls.push_back("back"); }
    bool typeText(const std::string& t) override {
        calls.push_back("type " + t);
        return true;
    }
    bool store(const std::string& type, const std::string& key, const std::string& value) override {
        calls.push_back("store " + type + " " + key + "=" + value);
        return true;
    }
    bool putFile(const std::string& s, const std::string& d, std::string&) override {
        calls.push_back("put " + s + " " + d);
        return true;
    }
    void seed(const std::string& src, unsigned long v) override { calls.push_back("seed " + src + " " + std::to_string(v)); }
    void setWorksheets(const std::vector<int>& numbers) override {
        std::string s = "worksheets";
        for (int n : numbers) s += " " + std::to_string(n);
        calls.push_back(s);
    }
    bool openScene(const std::vector<std::string>& w, std::string& error) override {
        // The one refusal in this backend. It returns before anything is recorded, so a refused
        // scene leaves no entry in calls.
        if (w[0] == "Missing") {
            error = "no scene class Missing";
            return false;
        }
        std::string s = "scene";
        for (const auto& x : w) s += " " + x;
        calls.push_back(s);
        return true;
    }
    bool screenshot(const std::string& p, std::string&) override {
        calls.push_back("shot " + p);
        return true;
    }
    bool dump(const std::string& p, std::string&) override {
        calls.push_back("dump " + p);
        return true;
    }
};
} // namespace

TEST(Script, ParseErrorsNameTheLine) {
    struct Case {
        const char* text;
        int line;
        const char* message;
    } cases[] = {
        {"wait 1\nfly 2 3\n", 2, "unknown command: fly"},
        {"# c\n\ntap 10\n", 3, "tap takes 2 number(s)"},
        {"wait x\n", 1, "not a number: x"},
        {"key home\n", 1, "only 'key back' is known"},
        {"store long k 1\n", 1, "store type must be bool, int, float or string"},
        {"seed moon 3\n", 1, "seed takes engine|system|lrand48 N"},
        {"scene \"open\n", 1, "missing closing \""},
        {"shot\n", 1, "shot needs a file name"},
        {"wait -1\n", 1, "seconds must not be negative"},
        {"worksheets\n", 1, "worksheets takes worksheet numbers"},
        {"worksheets 301 three\n", 1, "not a whole number: three"},
        {"worksheets 301 99999999999\n", 1, "not a whole number: 99999999999"},
    };
    for (const Case& c : cases) {
        ParsedScript p = parse(c.text);
        // Must be an ASSERT, because the next lines dereference the optional.
        ASSERT_TRUE(p.error.has_value()) << c.text;
        EXPECT_EQ(p.error->line, c.line) << c.text;
        EXPECT_EQ(p.error->message, c.message) << c.text;
    }
}

// The wait ends at frame 30, so the tap presses at 30 and lifts at 31. The drag presses at 32, and
// its 0.05 s make three moves of 10 at frames 33 to 35, with the lift at 36. The script also shows
// that commas between worksheet numbers are dropped, that stored and typed text keeps its spaces,
// and that a quoted scene word reaches the backend with its quotes still on.
TEST(Script, SessionDrivesBackendInOrderOnTheClock) {
    ParsedScript p = parse(
        "# a session\n"
        "store string classname_data senior KG\n"
        "seed engine 7\n"
        "worksheets 301, 302 303\n"
        "wait 0.5\n"
        "tap 100 200\n"
        "drag 0 0 30 0 0.05\n"
        "type Hello world\n"
        "key back\n"
        "scene Letter_Tracing \"NUMBER_7\" 2\n"
        "shot out.png\n"
        "quit\n"
        "wait 100\n");
    ASSERT_FALSE(p.error.has_value());
    FakeBackend b;
    SessionResult r = runScript(p, b);
    EXPECT_TRUE(r.ok);
    // Stopping at quit is a success of its own kind: both ok and quit are set.
    EXPECT_TRUE(r.quit);
    EXPECT_EQ(b.calls, (std::vector<std::string>{
                           "store string classname_data=senior KG", "seed engine 7", "worksheets 301 302 303", "d 100 200 @30", "u 100 200 @31",
                           "d 0 0 @32", "m 10 0 @33", "m 20 0 @34", "m 30 0 @35", "u 30 0 @36", "type Hello world",
                           "back", "scene Letter_Tracing \"NUMBER_7\" 2", "shot out.png"}));
    EXPECT_EQ(b.frames, 39); // the wait after quit never runs
}

TEST(Script, LeadingStoreAndPutLinesAreThePreparation) {
    struct Case {
        const char* text;
        std::vector<int> preparationLines, restLines;
    };
    const std::vector<Case> cases = {
        {"# prepare\nstore int RemainTimeLimit 60\nput a.plist b.plist\nwait 1\nstore int x 1\n", {2, 3}, {4, 5}},
        {"scene Intro\nstore int x 1\n", {}, {1, 2}},
        {"store int x 1\nseed engine 3\nput a b\n", {1}, {2, 3}},
        {"store string a b\n", {1}, {}},
        {"", {}, {}},
    };
    auto lines = [](const ParsedScript& s) {
        std::vector<int> out;
        for (const auto& c : s.commands) out.push_back(c.line);
        return out;
    };
    for (const auto& c : cases) {
        ParsedScript rest = parse(c.text);
        // Takes the leading commands out of its argument, so rest holds the remainder only after
        // this call. Line numbers are kept, not counted anew.
        const ParsedScript preparation = takePreparation(rest);
        EXPECT_EQ(lines(preparation), c.preparationLines) << c.text;
        EXPECT_EQ(lines(rest), c.restLines) << c.text;
    }
}

TEST(Script, FailingCommandStopsTheRun) {
    FakeBackend b;
    SessionResult r = runScript(parse("wait 1\nscene Missing\nwait 5\n"), b);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.line, 2);
    EXPECT_EQ(r.message, "no scene class Missing");
    // One second of waiting is 60 frames; had the run gone on past the failed scene, "wait 5"
    // would have added 300 more.
    EXPECT_EQ(b.frames, 60);
}

TEST(Script, SceneArgumentsFollowTheClassShape) {
    using K = engine::SceneArg::Kind;
    engine::SceneClass cls{"Mixed", {K::Text, K::Int, K::Bool, K::Char, K::TextArray}, nullptr};
    std::string err;
    engine::SceneArgs out;
    // Covers the harder spellings: a quoted text loses its quotes here, a Char may be given by its
    // code, and a list item may be quoted to hold a space.
    ASSERT_TRUE(coerceSceneArgs(cls, splitArguments("\"HINDI_क\" 5 true 61 [\"a b\",c]", &err), out, err)) << err;
    EXPECT_EQ(out, (engine::SceneArgs{engine::SceneArg::ofText("HINDI_क"), engine::SceneArg::ofInt(5),
                                      engine::SceneArg::ofBool(true), engine::SceneArg::ofChar(61),
                                      engine::SceneArg::ofList({"a b", "c"})}));
    struct Bad {
        const char* words;
        // Null marks a row that must succeed. That row passes "=" itself as the Char, where the
        // call above gave the code 61.
        const char* error;
    } bad[] = {
        {"x 5 true = [a]", nullptr},
        {"x five true = [a]", "argument 2 is not a whole number: five"},
        {"x 5 maybe = [a]", "argument 3 must be true or false"},
        {"x 5 true = a", "argument 5 must be a list [a,b]"},
        {"x 5", "Mixed takes 5 argument(s), got 2"},
    };
    for (const Bad& c : bad) {
        // Emptied for each row, so a message left by the row before cannot pass for this one's.
        err.clear();
        bool ok = coerceSceneArgs(cls, splitArguments(c.words, nullptr), out, err);
        EXPECT_EQ(ok, c.error == nullptr) << c.words;
        if (c.error) {
            EXPECT_EQ(err, c.error);
        }
    }
}

// Time-seeded shuffles repeat in offscreen runs: the seed is the virtual clock's whole seconds.
TEST(VirtualTimeSeed, FollowsTheDirectorsClock) {
    engine::Director* d = engine::Director::getInstance();
    engine::RandomSources& rnd = engine::RandomSources::shared();
    d->reset();
    seedTimeFromVirtualClock();
    struct Case {
        double at;
        int64_t seconds;
    } cases[] = {{0.0, 0}, {0.99, 0}, {2.5, 2}, {61.0, 61}};
    for (const Case& c : cases) {
        // advance() takes a step, not a time, so the difference lands the clock on c.at: from 0.99
        // to 2.5 it moves 1.51. The times in the table must therefore rise.
        d->advance(c.at - d->seconds());
        rnd.seed48FromTime();
        const int64_t drawn = rnd.lrand48();
        // Seeding with the expected whole seconds and drawing again must repeat the first number.
        // At 0.99 the expected seed is 0, so the seconds are cut off, not rounded.
        rnd.srand48(c.seconds);
        EXPECT_EQ(drawn, rnd.lrand48()) << c.at;
    }
    // Both objects are shared by the whole process, so the clock and the seeds set here must not
    // carry over into other tests.
    rnd.reset(1);
    d->reset();
}
