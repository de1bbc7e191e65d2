// The local server's own rules for paths and stored names.
#include "tools/account_server/local_account_server.h"
#include "tools/account_server/upload_store.h"

#include <gtest/gtest.h>

namespace account_server {
namespace {

TEST(DecodeTarget, SplitsOnRawSlashesThenDecodes) {
    using Segments = std::vector<std::string>;
    struct Case {
        std::string target;
        bool ok;
        Segments segments;
    } cases[] = {
        {"/tobbleApp/login/pupil/demo1234", true, {"login", "pupil", "demo1234"}},
        {"/tobbleApp/login/a%2Fb%20c%25/x", true, {"login", "a/b c%", "x"}},
        {"/tobbleApp/login//", true, {"login", "", ""}},
        {"/tobbleApp/uploads/%2E%2E", true, {"uploads", ".."}},
        {"/tobbleApp/checkotp/1/2?x=%2F", true, {"checkotp", "1", "2"}},
        {"/tobbleApp/x%2", false, {}},
        {"/tobbleApp/x%zz", false, {}},
        {"/other/login/a/b", false, {}},
        {"/tobbleApplogin", false, {}},
    };
    for (const auto& c : cases) {
        Segments segments;
        EXPECT_EQ(decodeTarget(c.target, segments), c.ok) << c.target;
        if (c.ok) { EXPECT_EQ(segments, c.segments) << c.target; }
    }
}

TEST(UploadStore, TakesPlainNamesOnly) {
    struct Case {
        std::string name;
        bool ok;
    } cases[] = {
        {"PlayedWorksheetDataOfUser1001.plist", true}, {"a-b_c.d", true}, {"..", false}, {".", false},
        {"../x.plist", false}, {"a/b", false}, {"a b", false}, {"", false}, {std::string(129, 'a'), false},
        {std::string("a\0b", 3), false},
    };
    for (const auto& c : cases) EXPECT_EQ(UploadStore::isStorableName(c.name), c.ok) << c.name;
}

} // namespace
} // namespace account_server
