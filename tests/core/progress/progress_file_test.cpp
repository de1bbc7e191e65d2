// The progress file through the star award: names per user type, the record
// update rule, free play, files that cannot be read, refused user ids, and the
// play time flushed on demand.
#include "core/progress/PlayedWorksheetData.h"
#include "core/progress/ProgressUpload.h"
#include "core/state/globals.h"
#include "core/state/persistent_keys.h"
#include "core/progress/play_time.h"
#include "core/progress/star_award.h"
#include "tests/support/temp_folder.h"

#include "engine/base/log.h"
#include "engine/base/settings.h"
#include "engine/services/files/file_utils.h"
#include "engine/services/plist/plist_file.h"
#include "engine/services/services_reset.h"
#include "engine/services/store/user_default.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace engine;

namespace {

// Reads the file in binary mode, so the comparisons see its exact bytes. A file that cannot be
// opened comes back as an empty string, the same as an empty one.
std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Replaces the whole content. The temporary stream closes at the end of the statement, so the
// bytes are in the file before the next line of a test reads them.
void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Gives each test its own folder, with the services writing into it and the shared globals and log
// cleared, so no record or log line carries over from another test.
class ProgressFileTest : public ::testing::Test {
protected:
    // Tests append file names straight to path(), so it has to end with the separator.
    testing_support::TempFolder folder{"lumakin-result"};

    // The log is cleared last, so that lines written during the reset cannot satisfy a later
    // logContains.
    void SetUp() override {
        ServicesResetOptions options;
        options.writablePath = folder.path();
        resetServices(options);
        resetSharedGlobals();
        clearLoggedLines();
    }
    void TearDown() override { resetServices(); }

    // Stores just the two keys and sends no request. The functions named for the stored user take
    // no user argument, so this is how a test chooses whose file they work on.
    static void signIn(const std::string& userType, const std::string& userId) {
        UserDefault::getInstance().setString(keys::userType, userType);
        UserDefault::getInstance().setString(keys::UserId, userId);
    }
    // Lists every name in the folder, so an empty result also rules out a file created under an
    // unexpected name.
    [[nodiscard]] std::vector<std::string> filesInFolder() const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(folder.path())) names.push_back(e.path().filename());
        return names;
    }
};

} // namespace

// Each star step spans two error counts after a perfect sheet: 0 gives 5, 1 and 2 give 4, 3 and 4
// give 3, 5 and 6 give 2, and the rest give 1. Negative counts also end at 1, down to INT_MIN,
// where negating the number would overflow.
TEST(StarTable, WrongAnswersGiveStars) {
    const std::vector<std::pair<int, int>> cases = {{0, 5}, {1, 4}, {2, 4}, {3, 3}, {4, 3}, {5, 2},
                                                    {6, 2}, {7, 1}, {250, 1}, {-1, 1}, {INT_MIN, 1}};
    for (const auto& [errors, stars] : cases) EXPECT_EQ(starsForErrors(errors), stars) << errors;
}

TEST_F(ProgressFileTest, OnePlayUpdatesItsRecordForBothUserTypes) {
    struct Case {
        const char* userType;
        const char* fileName;
    };
    // The id is 42 in both cases. The user type alone picks the file name, so a pupil and a
    // teacher with the same id keep separate files.
    for (const Case& c : {Case{"student", "PlayedWorksheetDataOfUser42.plist"},
                          Case{"teacher", "PlayedWorksheetDataAtSchool42.plist"}}) {
        SCOPED_TRACE(c.userType);
        const std::string path = folder.path() + c.fileName;
        // Works on a copy, because the play rewrites the file and the fixture serves other tests
        // too.
        writeBytes(path, readBytes(RESULT_FIXTURES "/progress_digits.plist"));
        signIn(c.userType, "42");

        // Second play of 17 with 3 stars after a first of 5 stars and 40 s, 25 s this time.
        const PlayAward award = recordPlayOfStoredUser(17, 3, 25, false);
        ASSERT_TRUE(award.path);
        EXPECT_EQ(*award.path, path);
        ASSERT_TRUE(award.record);
        // The fields are number, plays, stars and seconds: 1 + 1 = 2 plays, 5 + 3 = 8 stars, 40 +
        // 25 = 65 seconds.
        EXPECT_EQ(*award.record, (WorksheetRecord{17, 2, 8, 65}));
        EXPECT_TRUE(logContains("file path : " + path));

        // Read with the general reader because PlayedWorksheetData also accepts numbers held as
        // text, and so would not show whether integers were written.
        const Value root = readPlist(path);
        const Value& written = root["Worksheet17"];
        for (const char* key : {"ID", "TotalPlayed", "TotalStar", "Duration"})
            EXPECT_EQ(written[key].getType(), Value::Type::Integer) << key;
        // The other record is kept as it was (digit strings read back as numbers).
        const PlayedWorksheetData reread = PlayedWorksheetData::load(path);
        EXPECT_EQ(reread.record(18), (WorksheetRecord{18, 2, 7, 31}));
        EXPECT_EQ(reread.record(17), (WorksheetRecord{17, 2, 8, 65}));
        EXPECT_FALSE(reread.hasRecord(19));
        std::filesystem::remove(path);
    }
}

// Traces one record through three plays. The stars go 5, 0, 4, since the sum starts again after
// free play, while the seconds go 12, 42, 43.
TEST_F(ProgressFileTest, FirstPlayCreatesTheFileAndFreePlayZeroesTheStars) {
    signIn("student", "7");
    const std::string path = folder.path() + "PlayedWorksheetDataOfUser7.plist";
    EXPECT_EQ(recordPlayOfStoredUser(301, 5, 12, false).record, (WorksheetRecord{301, 1, 5, 12}));
    // A free-play completion: stars go to 0 whatever was earned, plays and seconds still grow.
    EXPECT_EQ(recordPlayOfStoredUser(301, 5, 30, true).record, (WorksheetRecord{301, 2, 0, 42}));
    EXPECT_EQ(recordPlayOfStoredUser(301, 4, 1, false).record, (WorksheetRecord{301, 3, 4, 43}));
    // Three plays of worksheet 301 leave one record, as a play updates the record of its number
    // and does not add another.
    EXPECT_EQ(PlayedWorksheetData::load(path).recordCount(), 1u);
}

// Leading blanks are skipped and reading stops at the first character that is no digit: " 3 plays"
// gives 3, 9.7 gives 9 and an empty text gives 0. Worksheet6 has a fitting key but no dictionary,
// so it is passed over without making the file unreadable.
TEST_F(ProgressFileTest, ValuesAreReadAsTextByTheirLeadingDigits) {
    const PlayedWorksheetData data = PlayedWorksheetData::parse(
        "<plist version=\"1.0\"><dict><key>Worksheet5</key><dict>"
        "<key>ID</key><string>5</string><key>TotalPlayed</key><string> 3 plays</string>"
        "<key>TotalStar</key><real>9.7</real><key>Duration</key><string></string></dict>"
        "<key>Worksheet6</key><string>not a record</string></dict></plist>");
    EXPECT_EQ(data.state(), PlayedWorksheetData::State::Read);
    EXPECT_EQ(data.record(5), (WorksheetRecord{5, 3, 9, 0}));
    EXPECT_FALSE(data.hasRecord(6));
}

TEST_F(ProgressFileTest, AFileThatCannotBeReadIsMovedAsideNotReplaced) {
    signIn("student", "42");
    const std::string path = folder.path() + "PlayedWorksheetDataOfUser42.plist";
    // The three contents are no property list at all, an empty file, and a well-formed list whose
    // root is an array. The play then counts as the first one, with nothing taken from the old
    // file.
    for (const std::string& bad : {std::string("this is not a property list"), std::string(),
                                   std::string("<plist version=\"1.0\"><array><integer>1</integer></array></plist>")}) {
        SCOPED_TRACE(bad);
        writeBytes(path, bad);
        clearLoggedLines();
        const PlayAward award = recordPlayOfStoredUser(17, 5, 10, false);
        EXPECT_EQ(award.record, (WorksheetRecord{17, 1, 5, 10}));
        EXPECT_EQ(readBytes(path + ".bad"), bad);
        EXPECT_TRUE(logContains("kept as " + path + ".bad"));
        const PlayedWorksheetData now = PlayedWorksheetData::load(path);
        EXPECT_EQ(now.state(), PlayedWorksheetData::State::Read);
        EXPECT_EQ(now.recordCount(), 1u);
        // Frees the name for the next round. With the old copy still there, the next file would go
        // to ".bad2", as the end of this test shows.
        std::filesystem::remove(path + ".bad");
    }
    // A copy set aside earlier is kept as well.
    writeBytes(path + ".bad", "first");
    writeBytes(path, "second");
    EXPECT_TRUE(recordPlayOfStoredUser(17, 5, 10, false).record);
    EXPECT_EQ(readBytes(path + ".bad"), "first");
    EXPECT_EQ(readBytes(path + ".bad2"), "second");
}

// A dictionary without entries is a valid file with no records, unlike the file of zero bytes
// above, which is set aside.
TEST_F(ProgressFileTest, AnEmptyDictionaryIsReadNotMovedAside) {
    signIn("student", "42");
    const std::string path = folder.path() + "PlayedWorksheetDataOfUser42.plist";
    writeBytes(path, "<plist version=\"1.0\"><dict/></plist>");
    EXPECT_EQ(PlayedWorksheetData::load(path).state(), PlayedWorksheetData::State::Read);
    EXPECT_TRUE(recordPlayOfStoredUser(17, 5, 10, false).record);
    EXPECT_FALSE(std::filesystem::exists(path + ".bad"));
}

TEST_F(ProgressFileTest, AHostileUserIdNamesNoFileAndNoUpload) {
    // An address is set so that a missing server cannot be the reason why no upload is made.
    Settings::set("server_url", "http://127.0.0.1:1/");
    // The last id holds a zero byte. Its literal is in two pieces because "\02" would be read as
    // one octal escape, and the length 3 keeps the constructor from stopping at the zero.
    for (const std::string& id : {std::string("../../outside"), std::string("42/../x"), std::string("a b"),
                                  std::string(), std::string(65, '7'), std::string("42\n"), std::string("4\0" "2", 3)}) {
        SCOPED_TRACE(id);
        signIn("student", id);
        clearLoggedLines();
        EXPECT_FALSE(recordPlayOfStoredUser(17, 5, 10, false).path);
        EXPECT_FALSE(progressUploadOfStoredUser());
        EXPECT_EQ(PlayedWorksheetData::loadOfStoredUser().recordCount(), 0u);
        EXPECT_TRUE(logContains("is not a plain account id"));
        // An empty text is found in any line, so the check that the log does not repeat the id
        // makes sense only for the other ids.
        if (!id.empty()) {
            EXPECT_FALSE(logContains(id));
        }
    }
    EXPECT_TRUE(filesInFolder().empty());
    signIn("student", std::string(64, '7'));  // the longest id that is still one
    EXPECT_TRUE(recordPlayOfStoredUser(17, 5, 10, false).record);
    Settings::clear();
}

// A set holds its count in cell 0, its worksheet numbers from cell 2 on and its link after the
// last number. The fixture gives 5 stars and 1 play for 17, and 7 stars and 2 plays for 18, hence
// the sums 12 and 3.
TEST_F(ProgressFileTest, SetSummaryCountsTheSetsRecordsWithinItsSize) {
    const PlayedWorksheetData data = PlayedWorksheetData::load(RESULT_FIXTURES "/progress_digits.plist");
    WorksheetSet set{};
    set = {2, 0, 17, 18, 0};
    SetSummary s = data.summarise(set);
    EXPECT_TRUE(s.allPlayed);
    EXPECT_EQ(s.starSum, 12);
    EXPECT_EQ(s.playedSum, 3);
    EXPECT_EQ(s.worksheets, (std::vector<int>{17, 18}));

    // Worksheet 19 has no record, and one missing record is enough to make allPlayed false.
    set = {3, 0, 17, 18, 19, 0};
    EXPECT_FALSE(data.summarise(set).allPlayed);
    set = {0, 0};
    EXPECT_TRUE(data.summarise(set).allPlayed);  // an empty set counts as played
    set.fill(17);
    set[0] = 100000;  // a count beyond the table stays inside it
    s = data.summarise(set);
    // The two leading cells and the link take three cells, which leaves the table size minus 3 as
    // the largest usable count.
    EXPECT_EQ(s.setSize, kSelectedLevelSize - 3);
    set[0] = -4;
    EXPECT_EQ(data.summarise(set).setSize, 0);
}

TEST_F(ProgressFileTest, PlayTimeIsOnDiskAfterTheFlush) {
    // The unflushed round has to come first: once the flush has put 120 in the file, a later round
    // would find it there whether it flushed or not.
    for (bool flushed : {false, true}) {
        SCOPED_TRACE(flushed);
        UserDefault::reopen();  // the file-backed store in the writable folder
        UserDefault::getInstance().setInt(keys::RemainTimeLimit, 120);
        if (flushed) flushPlayTime();
        UserDefault::reopen();  // as a killed process: nothing more is written
        EXPECT_EQ(UserDefault::getInstance().getString(keys::RemainTimeLimit), flushed ? "120" : "");
    }
}
