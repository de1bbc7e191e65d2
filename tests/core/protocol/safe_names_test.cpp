// Names and addresses from the server before they touch a path or a download.
#include "core/protocol/account_files.h"
#include "core/protocol/safe_names.h"

#include <gtest/gtest.h>

namespace accounts {
namespace {

TEST(SafeNames, BareFileNames) {
    struct Case {
        std::string name;
        bool bare;
    } cases[] = {
        {"syllabus.plist", true}, {".hidden", true},     {"a..b", true},       {"...", true},
        {"", false},              {".", false},          {"..", false},        {"a/b", false},
        {"/etc", false},          {"a\\b", false},       {std::string("a\0b", 3), false},
    };
    for (const auto& c : cases) EXPECT_EQ(isBareFileName(c.name), c.bare) << c.name;
}

TEST(SafeNames, AccountFilesNeverNameTheAppsOwnFiles) {
    struct Case {
        std::string name;
        bool ok;
    } cases[] = {
        {"syllabus_nursery.plist", true},
        {"pupils_teacher.plist", true},
        {"my_settings.ini", true},  // the app's names start its own files
        {"MyUserDefault.sqlite", true},
        {"settings.ini.plist", false},
        {"settings.ini", false},
        {"Settings.INI", false},
        {"UserDefault.sqlite", false},
        {"UserDefault.sqlite-wal", false},
        {"UserDefault.sqlite-shm", false},
        {"UserDefault.sqlite-journal", false},
        {"UserDefault.sqlite.bad", false},
        {"credentials.plist", false},
        {"PlayedWorksheetDataOfUser1001.plist", false},
        {"PlayedWorksheetDataAtSchool7.plist", false},
        {"playedworksheetdataofuser1.plist.bad2", false},
        {"ScreenShot.png", false},
        {".hidden", false},
        {".settings.ini.Xa1b2C", false},
        {"../settings.ini", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(isAccountFileName(c.name), c.ok) << c.name;
}

// The test programs see the shipped and the generated assets (the test environment's roots).
TEST(SafeNames, AccountFilesNeverNameAnAsset) {
    struct Case {
        std::string name;
        bool ok;
    } cases[] = {
        {"TopicIconList.plist", false},   // shipped
        {"SubTopicIconList.plist", false},
        {"Login_Button.png", false},      // generated at build time
        {"syllabus_nursery.plist", true},
        {"TopicIconList.plist.old", true},
    };
    for (const auto& c : cases) EXPECT_EQ(isAccountFileName(c.name), c.ok) << c.name;
}

TEST(SafeNames, DisplayTextBecomesPortableFileNameText) {
    struct Case {
        std::string in, out;
    } cases[] = {
        {"Sunny-Hill_School.2", "Sunny-Hill_School.2"},
        {"Sunny Hill School", "Sunny_Hill_School"},
        {"../../etc/passwd", ".._.._etc_passwd"},
        {"a\\b:c*d", "a_b_c_d"},
        {std::string("nul\0", 4), "nul_"},
        {"\xC3\xA9l\xC3\xA8ve", "_l_ve"},        // two-byte characters count once
        {"\xE0\xA4\x85\xE0\xA4\x86", "__"},      // Devanagari letters
        {"\xF0\x9F\x98\x80!", "__"},             // four-byte character
        {"\xFF\xC3", "__"},                      // stray bytes count one each
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(fileNameTextOf(c.in), c.out) << c.out;
}

TEST(SafeNames, PlainUserIds) {
    struct Case {
        std::string id;
        bool plain;
    } cases[] = {
        {"1001", true},         {"a_B-9", true},        {std::string(64, 'x'), true}, {"default", true},
        {"", false},            {std::string(65, 'x'), false}, {"10 01", false},      {"../1", false},
        {"1.0", false},         {"\xC3\xA9", false},    {std::string("1\0", 2), false},
    };
    for (const auto& c : cases) EXPECT_EQ(isPlainUserId(c.id), c.plain) << c.id;
}

TEST(SafeNames, DownloadSourcesAreHttpOrHttps) {
    struct Case {
        const char* url;
        bool ok;
    } cases[] = {
        {"http://127.0.0.1:8765/tobbleApp/ffff/syllabus.plist", true},
        {"HTTPS://cdn.example.org/pics/a.jpg", true},
        {"file:///etc/passwd", false},
        {"ftp://example.org/a.plist", false},
        {"javascript:alert(1)", false},
        {"/tobbleApp/ffff/syllabus.plist", false},
        {"default", false},
        {"", false},
        {"http://", false},
        {"http://example.org/a b.jpg", false},
    };
    for (const auto& c : cases) EXPECT_EQ(isDownloadSource(c.url), c.ok) << c.url;
}

TEST(SafeNames, AddressesAreLoggedAsHostAndFileOnly) {
    EXPECT_EQ(addressForLog("http://user:secret@pics.example.org:8080/a/b/profile_1001.png?sig=xyz"),
              "pics.example.org/profile_1001.png");
    EXPECT_EQ(addressForLog("https://example.org"), "example.org/");
    EXPECT_EQ(addressForLog("not an address"), "(unusable address)");
}

TEST(AccountFiles, NamesFromStoredAccountData) {
    EXPECT_EQ(*progressFileName("student", "42"), "PlayedWorksheetDataOfUser42.plist");
    EXPECT_EQ(*progressFileName("teacher", "42"), "PlayedWorksheetDataAtSchool42.plist");
    EXPECT_EQ(*progressFileName("Teacher", "42"), "PlayedWorksheetDataOfUser42.plist");
    EXPECT_EQ(*schoolProgressFileName("7"), "PlayedWorksheetDataAtSchool7.plist");
    EXPECT_EQ(*profilePicFileName("1001"), "ProfilePicOfUser1001.jpg");
    EXPECT_FALSE(progressFileName("student", "../x"));
    EXPECT_FALSE(schoolProgressFileName(""));
    EXPECT_FALSE(profilePicFileName("a/b"));
    EXPECT_EQ(logoFileName("Sunny Hill"), "Sunny_Hill_logo.jpg");
    EXPECT_EQ(logoFileName(""), "_logo.jpg");
}

TEST(AccountFiles, DownloadsMustHoldTheirKind) {
    using K = AccountFileKind;
    engine::ValueMap syllabus;
    syllabus.set("Subject", engine::Value(engine::ValueMap{}));
    engine::ValueMap other;
    other.set("Topics", engine::Value(1));
    const engine::Value dictionary{syllabus}, plainDictionary{other}, array{engine::ValueVector{}}, text{"x"}, null;
    struct Case {
        K kind;
        const engine::Value* root;
        bool ok;
    } cases[] = {
        {K::Syllabus, &dictionary, true},      {K::Syllabus, &plainDictionary, false}, {K::Syllabus, &array, false},
        {K::PupilList, &array, true},          {K::PupilList, &dictionary, false},     {K::PupilList, &null, false},
        {K::Progress, &plainDictionary, true}, {K::Progress, &dictionary, true},       {K::Progress, &array, false},
        {K::Progress, &text, false},
    };
    for (const auto& c : cases) EXPECT_EQ(holdsExpectedContent(c.kind, *c.root), c.ok);
    EXPECT_EQ(accountFileKind(true), K::PupilList);
    EXPECT_EQ(accountFileKind(false), K::Syllabus);
}

} // namespace
} // namespace accounts
