/*
 * Tests the plist reader and writer on real files in a temporary folder, which the fixture makes
 * the search path of the FileUtils singleton. The cases run from round trips, binary files and bad
 * input to the cache of shared trees and the background prefetch that fills it. Prefetch tests
 * begin with runResetHooks(), which drops the trees kept so far, and use prefetchDone() before
 * they judge what the workers left. Where the timing between worker and main thread matters, a
 * test steers it through hooks, which it must clear again before its locals go away.
 */
#include "engine/base/log.h"
#include "engine/base/reset_hooks.h"
#include "engine/services/files/file_utils.h"
#include "engine/services/plist/plist_file.h"
#include "tests/support/temp_folder.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <set>
#include <thread>
#include <gtest/gtest.h>
#include <plist/plist.h>

using namespace engine;
using testing_support::TempFolder;

namespace {

// Binary mode writes the bytes as they are. The stream is a temporary, so the file is flushed and
// closed by the end of the statement and can be read at once.
void put(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// Adds the XML header and the plist root around a body. The body is neither escaped nor checked,
// which lets a test pass malformed XML on purpose.
std::string wrap(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n" + body + "\n</plist>\n";
}

class PlistTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Both paths point at the same folder, so a bare name such as "pupils.plist" and the full
        // path from dir lead to one file.
        FileUtils::getInstance().setWritablePath(dir.path());
        FileUtils::getInstance().setSearchPaths({dir.path()});
        // Lines logged by an earlier test could otherwise satisfy a logContains() check here.
        clearLoggedLines();
    }
    // The singleton outlives the test, so its paths are reset before the fixture, and dir with it,
    // is destroyed.
    void TearDown() override { FileUtils::getInstance().reset(); }
    TempFolder dir;
};

TEST_F(PlistTest, RoundTripKeepsKindsKeysAndDocumentOrder) {
    ValueMap row;
    row.set("X", 12.5);
    row.set("Y", -3);
    ValueMap root;
    // The keys are set out of alphabetical order, "zeta" first and "alpha" fifth, so a reader or
    // writer that sorted them would fail the key check below.
    root.set("zeta", "last letter");
    root.set("hindi_छ", 1);
    root.set("श्र", ValueVector{Value(row), Value("two"), Value(true)});
    root.set("क्ष", 0.2);
    root.set("alpha", false);
    // Larger than 2147483647, so it comes back whole only if integers are kept wider than 32
    // signed bits.
    root.set("big", int64_t{4102444800});
    root.set("empty", ValueMap{});
    // These characters are markup in XML; the writer has to escape them and the reader has to undo
    // it.
    root.set("marks", "<&> \"quoted\"");

    ASSERT_TRUE(writePlist(Value(root), dir / "out.plist"));
    Value back = readPlist(dir / "out.plist");
    ASSERT_TRUE(back.isMap());
    EXPECT_EQ(back, Value(root));
    // Collected in iteration order, so this check pins the order itself, whatever map equality
    // looks at.
    std::vector<std::string> keys;
    for (const auto& e : back.asMap()) keys.push_back(e.key);
    EXPECT_EQ(keys, (std::vector<std::string>{"zeta", "hindi_छ", "श्र", "क्ष", "alpha", "big", "empty", "marks"}));

    // The file is checked as text too: a writer and a reader that were wrong in the same way would
    // still agree with each other.
    std::string xml = FileUtils::getInstance().getStringFromFile(dir / "out.plist");
    EXPECT_NE(xml.find("<integer>-3</integer>"), std::string::npos);
    EXPECT_NE(xml.find("<real>"), std::string::npos);
    EXPECT_NE(xml.find("<string>two</string>"), std::string::npos);
    EXPECT_NE(xml.find("<key>hindi_छ</key>"), std::string::npos);

    // Same order on every read.
    EXPECT_EQ(readPlist("out.plist"), back);
}

TEST_F(PlistTest, ReadsArraysNestedRootsDatesAndData) {
    put(dir / "pupils.plist",
        wrap("<array><dict><key>User Name</key><string>anu</string><key>Full Name</key><string>Anu K</string></dict>"
             "<dict><key>User Name</key><string>ravi</string></dict></array>"));
    ValueVector pupils = readPlistArray("pupils.plist");
    ASSERT_EQ(pupils.size(), 2u);
    EXPECT_EQ(pupils[0]["Full Name"].asString(), "Anu K");
    // The second pupil has no such key; looking it up gives a null value rather than an error.
    EXPECT_TRUE(pupils[1]["Full Name"].isNull());

    put(dir / "grid.plist",
        wrap("<dict><key>Level1</key><array><array><integer>1</integer><real>2.9</real><string>3.5</string></array></array>"
             "<key>when</key><date>2001-01-02T00:00:00Z</date><key>blob</key><data>AAEC</data></dict>"));
    ValueMap grid = readPlistDictionary("grid.plist");
    ASSERT_EQ(grid.size(), 3u);
    const Value& cells = grid.at("Level1")[0];
    // Cells convert on request: the real 2.9 read as an int is cut to 2, not rounded to 3, and the
    // string "3.5" read as a float is parsed.
    EXPECT_EQ(cells[0].asInt(), 1);
    EXPECT_EQ(cells[1].asInt(), 2);
    EXPECT_FLOAT_EQ(cells[2].asFloat(), 3.5f);
    // Dates and data have no kind of their own and come back as strings, the date as its text and
    // the data as decoded bytes. The explicit length 3 keeps the leading zero byte in the expected
    // string.
    EXPECT_EQ(grid.at("when").asString(), "2001-01-02T00:00:00Z");
    EXPECT_EQ(grid.at("blob").asString(), std::string("\0\1\2", 3));
}

TEST_F(PlistTest, ReadsBinaryPlists) {
    plist_t d = plist_new_dict();
    // The dictionary takes ownership of the nodes set on it, so plist_free(d) below frees them as
    // well.
    plist_dict_set_item(d, "RED", plist_new_uint(300));
    plist_dict_set_item(d, "name", plist_new_string("hindi_छ"));
    char* bin = nullptr;
    uint32_t len = 0;
    plist_to_bin(d, &bin, &len);
    put(dir / "bin.plist", std::string(bin, len));
    // libplist allocated this buffer, so it is released with the library's own function, after
    // put() has written the bytes out.
    plist_to_bin_free(bin);
    plist_free(d);
    ValueMap m = readPlistDictionary("bin.plist");
    // 300 does not fit in a byte; asByte() keeps the low eight bits, 300 - 256 = 44.
    EXPECT_EQ(m.at("RED").asByte(), 44);
    EXPECT_EQ(m.at("name").asString(), "hindi_छ");
}

TEST_F(PlistTest, MissingOrMalformedFilesGiveEmptyValuesAndALogLine) {
    put(dir / "broken.plist", wrap("<dict><key>a</key><string>unclosed</dict>"));
    put(dir / "garbage.plist", "\x01\x02 not a plist");
    put(dir / "empty.plist", "");
    put(dir / "dict.plist", wrap("<dict><key>a</key><integer>1</integer></dict>"));
    // Each row reads one file through one of the two typed readers. dict.plist is well formed but
    // is asked for as an array, so a root of the wrong kind counts as a failure like the others.
    struct Row {
        const char* file;
        bool asArray;
    } rows[] = {{"missing.plist", false}, {"missing.plist", true}, {"broken.plist", false},
                {"garbage.plist", true},  {"empty.plist", false},  {"dict.plist", true}};
    for (const Row& r : rows) {
        // Cleared for each row: missing.plist comes twice, and the line from its first read would
        // satisfy the check on the second.
        clearLoggedLines();
        size_t n = r.asArray ? readPlistArray(r.file).size() : readPlistDictionary(r.file).size();
        EXPECT_EQ(n, 0u) << r.file;
        EXPECT_TRUE(logContains(r.file)) << r.file;
    }
}

TEST_F(PlistTest, WritesAnEmptyRootDictionary) {
    ASSERT_TRUE(writePlist(Value(ValueMap{}), dir / "progress.plist"));
    Value back = readPlist(dir / "progress.plist");
    // An empty root must come back as a map of size 0, not as null.
    EXPECT_TRUE(back.isMap());
    EXPECT_EQ(back.size(), 0u);
    EXPECT_TRUE(readPlist(dir / "progress.plist").isMap());
    // A single entry in the folder shows that the writer leaves no temporary file beside its
    // target.
    EXPECT_EQ(dir.entries().size(), 1u);
}

} // namespace

TEST_F(PlistTest, SharedReadsParseOnceUntilTheFileChanges) {
    put(dir / "content.plist", wrap("<dict><key>Game_1</key><integer>1</integer></dict>"));
    const auto first = readPlistShared("content.plist");
    EXPECT_EQ(first->at("Game_1").asInt(), 1);
    EXPECT_EQ(readPlistShared("content.plist"), first) << "the same tree, not parsed again";

    // The new text is one byte longer ("22" for "1"), so the size alone gives this change away;
    // the loops further down take that help away.
    put(dir / "content.plist", wrap("<dict><key>Game_1</key><integer>22</integer></dict>"));
    const auto changed = readPlistShared("content.plist");
    EXPECT_NE(changed, first);
    EXPECT_EQ(changed->at("Game_1").asInt(), 22);
    EXPECT_EQ(first->at("Game_1").asInt(), 1) << "a tree in use stays as it was";

    // Replaced at once by a file of the same size (within one tick of the file clock):
    // the dictionary and array readers, which copy from the shared tree, see the new one.
    for (int v : {3, 4, 5}) {
        ValueMap root;
        root.set("Game_1", Value(v));
        ASSERT_TRUE(writePlist(Value(root), dir / "content.plist"));
        EXPECT_EQ(readPlistDictionary("content.plist").at("Game_1").asInt(), v);
    }
    // The first round leaves a tree of the list to be reused, the second replaces the file behind
    // it.
    for (int v : {6, 7}) {
        ASSERT_TRUE(writePlist(Value(ValueVector{Value(v)}), dir / "list.plist"));
        const ValueVector list = readPlistArray("list.plist");
        ASSERT_EQ(list.size(), 1u);
        EXPECT_EQ(list[0].asInt(), v);
    }

    for (int i = 0; i < 2; ++i) {
        clearLoggedLines();
        // A failed read still gives a pointer that can be dereferenced, to a null value. The
        // second round shows that the failure is not remembered in silence.
        const auto missing = readPlistShared("missing.plist");
        ASSERT_TRUE(missing);
        EXPECT_TRUE(missing->isNull());
        EXPECT_TRUE(logContains("missing.plist")) << "logged on every read";
    }
}

namespace {
// Until the prefetch workers are done (they are not timed: a loaded machine may
// give them little of a core).
bool prefetchDone() {
    // Polls for at least a minute (60000 sleeps of 1 ms) before giving up, so a stuck worker fails
    // the test instead of hanging it.
    for (int i = 0; i < 60000 && plistPrefetchBusy(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return !plistPrefetchBusy();
}
bool holds(const std::vector<std::string>& paths, const std::string& path) {
    return std::find(paths.begin(), paths.end(), path) != paths.end();
}
// Makes a dictionary of any size with predictable content: entry 7 is "Game_7", an array of
// "pic_7.png", 7 and 0.5. The count decides how long a parse takes.
std::string bigDictionary(int entries) {
    std::string body = "<dict>";
    for (int i = 0; i < entries; ++i)
        body += "<key>Game_" + std::to_string(i) + "</key><array><string>pic_" + std::to_string(i) +
                ".png</string><integer>" + std::to_string(i) + "</integer><real>0.5</real></array>";
    return wrap(body + "</dict>");
}
} // namespace

TEST_F(PlistTest, PrefetchedTreesAreTheOnesTheMainThreadReads) {
    put(dir / "content.plist", bigDictionary(300));
    put(dir / "broken.plist", wrap("<dict><key>a</key><string>unclosed</dict>"));
    put(dir / "garbage.plist", "\x01\x02 not a plist");
    // Drops trees kept from earlier, which could be mistaken for prefetched ones.
    runResetHooks();
    clearLoggedLines();
    // content.plist is named twice but must be kept once, and "../x.plist", which climbs out of
    // the folder, is refused.
    prefetchPlists({"content.plist", "broken.plist", "garbage.plist", "missing.plist", "content.plist", "../x.plist"});
    // Has to come before the kept paths are read, or the check would race with the worker.
    ASSERT_TRUE(prefetchDone());
    const std::vector<std::string> kept = sharedPlistPaths();
    EXPECT_TRUE(holds(kept, dir / "content.plist"));
    EXPECT_EQ(kept.size(), 1u) << "broken, missing and refused files are left to the main thread";
    EXPECT_FALSE(logContains("broken.plist") || logContains("garbage.plist") || logContains("missing.plist"))
        << "the worker logs nothing";

    const auto tree = readPlistShared("content.plist");
    EXPECT_EQ(*tree, readPlist("content.plist"));
    EXPECT_EQ(tree->at("Game_7").at(size_t{0}).asString(), "pic_7.png");
    EXPECT_EQ(readPlistShared("content.plist"), tree) << "the worker's tree is kept";
    // What the main thread then reads itself is logged as before.
    for (const char* file : {"broken.plist", "garbage.plist", "missing.plist"}) {
        clearLoggedLines();
        EXPECT_TRUE(readPlistShared(file)->isNull()) << file;
        EXPECT_TRUE(logContains(file)) << file;
    }
    // A file changed after its prefetch is read again.
    put(dir / "content.plist", bigDictionary(2));
    // The dictionary shrinks from 300 entries to 2, so a stale tree would show in the size.
    EXPECT_EQ(readPlistShared("content.plist")->size(), 2u);
}

TEST_F(PlistTest, TheMainThreadAndAWorkerReadingAtOnceGetTheSameTree) {
    // With 3000 entries the parse is slow enough for the main thread to arrive while it runs.
    put(dir / "content.plist", bigDictionary(3000));
    const Value expected = readPlist("content.plist");
    // Round 0 reads straight after the prefetch starts, round 1 after a reset in between, round 2
    // some 2 ms later. Which thread ends up parsing is left to chance, so the values are compared
    // and not the pointers.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        runResetHooks();
        prefetchPlists({"content.plist"});
        // Now, while the worker parses (the main thread waits a little, then parses itself),
        // or after a reset dropped the trees under the worker's feet.
        if (round == 1) runResetHooks();
        if (round == 2) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        EXPECT_EQ(*readPlistShared("content.plist"), expected);
        // The worker has to finish before the next round resets. The read after it shows that a
        // result arriving late does no harm to what readers get.
        ASSERT_TRUE(prefetchDone());
        EXPECT_EQ(*readPlistShared("content.plist"), expected);
    }
}

namespace {
// Holds a prefetch worker at each file it starts on until the test lets it go.
class WorkerGate {
public:
    // Runs on the worker: notes the file it has reached, wakes a test waiting for that, then
    // blocks until let() names this file or letAll() opens the gate. Paths stay in m_let, so one
    // let through beforehand passes at once.
    void parsing(const std::string& path) {
        std::unique_lock lock(m_mutex);
        m_at = path;
        m_changed.notify_all();
        m_changed.wait(lock, [&] { return m_all || m_let.count(path) > 0; });
    }
    // Compares with the file the worker reached last. If the worker has already moved on to
    // another, this waits for ever, so call it only for a file where the worker is still held or
    // has yet to arrive.
    void waitUntilAt(const std::string& path) {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [&] { return m_at == path; });
    }
    std::string at() {
        std::lock_guard lock(m_mutex);
        return m_at;
    }
    void let(const std::string& path) {
        std::lock_guard lock(m_mutex);
        m_let.insert(path);
        m_changed.notify_all();
    }
    void letAll() {
        std::lock_guard lock(m_mutex);
        m_all = true;
        m_changed.notify_all();
    }

private:
    std::mutex m_mutex;
    // Serves both directions, the worker waiting to be let go and the test waiting for it to
    // arrive, hence notify_all() everywhere.
    std::condition_variable m_changed;
    std::string m_at;
    std::set<std::string> m_let;
    bool m_all = false;
};
} // namespace

// A worker that gets little of a core parses a build's content files one after
// another, each just ahead of the build: the main thread's waits for them take
// one budget a prefetch, not one a file.
TEST_F(PlistTest, TheWaitsForFilesParsedAheadShareOneBudgetAPrefetch) {
    using std::chrono::microseconds;
    const std::vector<std::string> names = {"a.plist", "b.plist", "c.plist", "d.plist"};
    std::vector<std::string> paths;
    for (const std::string& name : names) {
        put(dir / name, bigDictionary(20));
        paths.push_back(dir / name);
    }
    // Declared ahead of the hooks that capture them by reference and ahead of done, so they are
    // still alive when its destructor opens them.
    WorkerGate gate, next; // this prefetch's worker, the next one's
    std::vector<microseconds> waits;
    // Each wait takes 3 ms (less when less is left) and lets the worker finish the
    // file and start on the next.
    PlistPrefetchTestHooks hooks;
    hooks.parsing = [&](const std::string& path) { gate.parsing(path); };
    // Takes the place of the main thread's timed wait: left is the unused part of the budget, and
    // the result is the time to charge for the wait.
    hooks.wait = [&](microseconds left) {
        waits.push_back(left);
        const std::string at = gate.at();
        gate.let(at);
        const auto it = std::find(paths.begin(), paths.end(), at);
        // Once the worker stands at the next file it is through with this one, so its tree is
        // ready. The last file has no successor to wait for.
        if (it != paths.end() && it + 1 != paths.end()) gate.waitUntilAt(*(it + 1));
        return std::min(left, microseconds(3000));
    };
    setPlistPrefetchTestHooks(hooks);
    // The destructor runs on every way out, an early return from an ASSERT included. It opens the
    // gates first, so a held worker can finish, and clears the hooks after waiting for it, because
    // they refer to locals of this test.
    struct Done {
        WorkerGate &gate, &next;
        ~Done() {
            gate.letAll();
            next.letAll();
            prefetchDone();
            setPlistPrefetchTestHooks({});
        }
    } done{gate, next};

    runResetHooks();
    prefetchPlists(names);
    // With the worker held at the first file, the first read below has to wait and cannot find a
    // finished tree.
    gate.waitUntilAt(paths[0]);
    for (const std::string& name : names) EXPECT_EQ(*readPlistShared(name), readPlist(name)) << name;
    // One budget pays for all the waits: 8000, then 8000 - 3000 = 5000, then 2000, of which the
    // third wait takes the rest. The fourth file finds nothing left and is read without a wait, so
    // there are three entries for four files.
    EXPECT_EQ(waits, (std::vector<microseconds>{microseconds(8000), microseconds(5000), microseconds(2000)}));

    // The next prefetch has its own.
    gate.letAll();
    // The first worker must be done before its hooks are swapped for the next ones.
    ASSERT_TRUE(prefetchDone());
    runResetHooks();
    hooks.parsing = [&](const std::string& path) { next.parsing(path); };
    // Uses up all it is offered and opens the gate, so the worker can finish during this one wait.
    hooks.wait = [&](microseconds left) {
        waits.push_back(left);
        next.letAll();
        return left;
    };
    setPlistPrefetchTestHooks(hooks);
    waits.clear();
    prefetchPlists({"a.plist"});
    next.waitUntilAt(paths[0]);
    EXPECT_EQ(*readPlistShared("a.plist"), readPlist("a.plist"));
    // The full 8000 again, although the first prefetch had spent its budget to the end.
    EXPECT_EQ(waits, std::vector<microseconds>{microseconds(8000)});
}
