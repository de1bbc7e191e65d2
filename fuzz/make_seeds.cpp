// Writes each fuzz target's seed corpus from what the tests use: the fixture
// files, the hostile property lists of the suite, and the local account
// server's replies for its demo accounts.
//   fuzz_seeds OUT_DIR SOURCE_ROOT
#include "tests/support/hostile_plists.h"
#include "tools/account_server/account_service.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Binary mode keeps line ends and zero bytes exactly as given. A seed of the same name is
// replaced, so a second run into the same folder refreshes it.
void write(const fs::path& dir, const std::string& name, const std::string& bytes) {
    fs::create_directories(dir);
    std::ofstream(dir / name, std::ios::binary) << bytes;
}

// Every file of `folder` whose name ends in `suffix` and starts with `prefix`.
void copyFixtures(const fs::path& to, const fs::path& folder, const std::string& prefix, const std::string& suffix) {
    // With an error code, opening a missing folder gives an empty loop instead of an exception, so
    // its seeds are simply left out.
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder, ec)) {
        const std::string name = e.path().filename().string();
        // rfind from position 0 can match at the start alone, so this is a prefix test, and an
        // empty prefix passes every name. The size test must come before compare, because the
        // subtraction is unsigned: a 3-letter name against ".plist" would wrap at 3 - 6.
        if (name.rfind(prefix, 0) != 0 || name.size() < suffix.size() ||
            name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
            continue;
        fs::create_directories(to);
        fs::copy_file(e.path(), to / name, fs::copy_options::overwrite_existing, ec);
    }
}

} // namespace

// Exit code 2 means a wrong argument count, with nothing written. Exit code 1 means the account
// data did not load; the plist seeds are already in OUT_DIR by then.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: fuzz_seeds OUT_DIR SOURCE_ROOT\n");
        return 2;
    }
    const fs::path out = argv[1], root = argv[2];
    const fs::path plist = out / "fuzz_plist", progress = out / "fuzz_progress", syllabus = out / "fuzz_syllabus",
                   json = out / "fuzz_json_reply", script = out / "fuzz_script";

    // A name present in both tables ends up with the bytes of the second one, as that is written
    // last.
    for (const auto& table : {testing_support::hostilePlists(), testing_support::soundPlists()})
        for (const auto& h : table)
            if (h.bytes.size() <= 4096)  // the deep ones teach nothing past their first levels
                for (const fs::path& dir : {plist, progress, syllabus}) write(dir, h.name, h.bytes);
    for (const fs::path& dir : {plist, syllabus}) {
        copyFixtures(dir, root / "tests/menus/fixtures", "syllabus", ".plist");
        copyFixtures(dir, root / "tools/account_server/data", "syllabus", ".plist");
    }
    for (const fs::path& dir : {plist, progress}) {
        copyFixtures(dir, root / "tests/core/progress/fixtures", "", ".plist");
        copyFixtures(dir, root / "tests/menus/fixtures", "progress", ".plist");
    }
    copyFixtures(plist, root / "tests/menus/fixtures", "", "IconList.plist");

    std::string error;
    auto data = account_server::loadAccountData((root / "tools/account_server/data").string(), error);
    if (!data) {
        std::fprintf(stderr, "fuzz_seeds: %s\n", error.c_str());
        return 1;
    }
    // The loaded data is moved into the service, so data must not be read after this.
    account_server::AccountService service(std::move(*data), "http://127.0.0.1:8765/",
                                           account_server::UploadStore((out / "uploads").string()));
    // The first word of a row is the call and also goes into the seed's file name; the rest are
    // its arguments. One service object answers the rows in this order, with sendotp ahead of
    // checkotp.
    const std::vector<std::vector<std::string>> requests = {
        {"login", "pupil", "demo1234"},    {"login", "teacher", "demo1234"},   {"login", "newpupil", "demo1234"},
        {"login", "pupil", "wrong"},       {"login", "garbled", "demo1234"},   {"login", "badfile", "demo1234"},
        {"login", "evilschool", "demo1234"}, {"login", "ownini", "demo1234"}, {"studentlogin", "pupil"},
        {"chkParentPassword", "1001", "parent12"}, {"sendotp", "newpupil", "9876543210", "a@b.c"},
        {"checkotp", "9876543210", "000000"},
    };
    // The running number keeps repeated calls apart: the first two rows become reply-1-login and
    // reply-2-login, the ninth reply-9-studentlogin.
    int n = 0;
    for (const auto& r : requests) write(json, "reply-" + std::to_string(++n) + "-" + r[0], service.get(r).body);

    copyFixtures(script, root / "tests/menus/pickers/session", "", ".txt");
    copyFixtures(script, root / "tests/accounts/screens/fixtures", "", ".txt");
    write(script, "every-command",
          "# each command once\nwait 0.5\ndown 1 2\nmove 3 4\nup 5 6\ncancel\ntap 512 384\ndrag 1 2 3 4 0.5\n"
          "key back\ntype pupil\nstore string classname_data senior KG\nput a.plist b.plist\nseed engine 7\n"
          "worksheets 1 2 3\nscene ReplaceLevelScreen 5101\nscene X \"a b\" [1,2]\nshot f.png\ndump d.json\nquit\n");
    return 0;
}
