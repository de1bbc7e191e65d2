// Judging `LoginReply` bodies and the keys an accepted sign-in stores.
#include "core/protocol/account_files.h"
#include "core/protocol/login_reply.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <climits>
#include <functional>

namespace accounts {
namespace {

using Json = nlohmann::ordered_json;
using O = ReplyOutcome;

// Account file addresses whose prefixes are exactly the 37 and 44 characters the app cuts.
const std::string kPrefix37 = "http://127.0.0.1:8765/tobbleApp/ffff/";
// Seven characters longer than the other prefix, with 11 instead of 4 letters in the last folder.
// The file name is cut at a fixed position, so these lengths matter and not the slashes.
const std::string kPrefix44 = "http://127.0.0.1:8765/tobbleApp/fffffffffff/";

// The reply that is accepted as it stands. The tests change single members of it, so a different
// outcome can be put down to that change. Every value is text, numbers included, because the
// strict reading refuses a number in a member it reads.
Json pupilReply() {
    return Json{{"status", "1"},
                {"message", "Login successfully"},
                {"IOS", "1.0"},
                {"Android", "1.0"},
                {"data",
                 {{"firstname", "Asha"},
                  {"mid_term", "none"},
                  {"timeLimit", "30"},
                  {"classId", "1"},
                  {"SchoolName", "Sunny Hill School"},
                  {"profilePic", "http://127.0.0.1:8765/tobbleApp/pictures/profile_1001.png"},
                  {"userType", "student"},
                  {"firstlogin", "no"},
                  {"username", "pupil"},
                  {"lastname", "Rao"},
                  {"userId", "1001"},
                  {"className", "Nursery"}}},
                {"fileDetail", {{"url", kPrefix37 + "syllabus_nursery.plist"}}}};
}

// Starts from a new reply each time, so changes never add up from one case to the next.
Json with(std::function<void(Json&)> change) {
    Json j = pupilReply();
    change(j);
    return j;
}

// Catches an edit of the prefixes here, where the cause is plain, before it shows up elsewhere as
// a wrong file name.
TEST(LoginReply, PrefixFixturesHaveTheCutLengths) {
    EXPECT_EQ(kPrefix37.size(), 37u);
    EXPECT_EQ(kPrefix44.size(), 44u);
}

// The cases show which check wins. No connection comes before everything, even with a good body,
// and then a status code such as 500 or 404. A body that is no JSON object is Unusable. The status
// text must be exactly "1": " 1", "01" or no status is Refused, while the number 1 is Unusable
// because of its type.
TEST(LoginReply, OutcomeByStatusCodeBodyAndStatus) {
    struct Case {
        const char* what;
        long code;
        std::string body;
        O outcome;
    } cases[] = {
        {"no connection", -1, pupilReply().dump(), O::NoConnection},
        {"server error with a reply", 500, pupilReply().dump(), O::NotOk},
        {"server error page", 500, "<html>oops</html>", O::NotOk},
        {"not found, empty", 404, "", O::NotOk},
        {"accepted pupil", 200, pupilReply().dump(), O::Accepted},
        {"no JSON", 200, "<html>oops</html>", O::Unusable},
        {"empty body", 200, "", O::Unusable},
        {"JSON array", 200, "[1,2]", O::Unusable},
        {"cut JSON", 200, pupilReply().dump().substr(0, 40), O::Unusable},
        {"status 0", 200, with([](Json& j) { j["status"] = "0"; }).dump(), O::Refused},
        {"status with a blank", 200, with([](Json& j) { j["status"] = " 1"; }).dump(), O::Refused},
        {"status with a zero", 200, with([](Json& j) { j["status"] = "01"; }).dump(), O::Refused},
        {"status a word", 200, with([](Json& j) { j["status"] = "yes"; }).dump(), O::Refused},
        {"no status", 200, with([](Json& j) { j.erase("status"); }).dump(), O::Refused},
        {"status a number", 200, with([](Json& j) { j["status"] = 1; }).dump(), O::Unusable},
        {"Android a number", 200, with([](Json& j) { j["Android"] = 2.0; }).dump(), O::Unusable},
        {"no data", 200, with([](Json& j) { j.erase("data"); }).dump(), O::Unusable},
        {"data a text", 200, with([](Json& j) { j["data"] = "x"; }).dump(), O::Unusable},
        {"no fileDetail", 200, with([](Json& j) { j.erase("fileDetail"); }).dump(), O::Unusable},
        {"a number in data", 200, with([](Json& j) { j["data"]["timeLimit"] = 30; }).dump(), O::Unusable},
        {"a null in data", 200, with([](Json& j) { j["data"]["lastname"] = nullptr; }).dump(), O::Unusable},
        {"unread members of any type", 200, with([](Json& j) {
             // These two members are not read, so their types do not matter. A number in
             // "Android", which is read, makes the same reply Unusable.
             j["message"] = 7;
             j["IOS"] = Json::array();
         }).dump(), O::Accepted},
        {"missing members read as default", 200, with([](Json& j) {
             // A missing member takes a default and passes. That differs from a userId that is
             // present but empty, which is Unusable.
             j["data"].erase("timeLimit");
             j["data"].erase("userId");
         }).dump(), O::Accepted},
        {"hostile userId", 200, with([](Json& j) { j["data"]["userId"] = "../../1001"; }).dump(), O::Unusable},
        {"userId with a blank", 200, with([](Json& j) { j["data"]["userId"] = "10 01"; }).dump(), O::Unusable},
        {"userId of 65 characters", 200, with([](Json& j) { j["data"]["userId"] = std::string(65, '7'); }).dump(),
         O::Unusable},
        {"userId of 64 characters", 200, with([](Json& j) { j["data"]["userId"] = std::string(64, '7'); }).dump(),
         O::Accepted},
        {"empty userId", 200, with([](Json& j) { j["data"]["userId"] = ""; }).dump(), O::Unusable},
        {"url of 37 characters", 200, with([](Json& j) { j["fileDetail"]["url"] = kPrefix37; }).dump(), O::Unusable},
        {"url naming a folder", 200, with([](Json& j) { j["fileDetail"]["url"] = kPrefix37 + "../../x.plist"; }).dump(),
         O::Unusable},
        {"url naming ..", 200, with([](Json& j) { j["fileDetail"]["url"] = kPrefix37 + ".."; }).dump(), O::Unusable},
        {"url with a backslash", 200, with([](Json& j) { j["fileDetail"]["url"] = kPrefix37 + "a\\b"; }).dump(),
         O::Unusable},
        {"hostile school name", 200, with([](Json& j) { j["data"]["SchoolName"] = "../../evil/"; }).dump(),
         O::Accepted},
        // A source that is no http(s) address is the download's failure, not the login's.
        {"file url", 200, with([](Json& j) { j["fileDetail"]["url"] = "file:///etc/" + std::string(24, 'a') + "/syllabus.plist"; }).dump(),
         O::Accepted},
    };
    // The file url case is built so that its first part has 37 characters: 12 for the start, 24
    // letters and a slash. The cut then leaves the plain name syllabus.plist, and the login is
    // accepted although the address is no web address.
    for (const auto& c : cases) {
        const auto j = judgeLoginReply(LoginEndpoint::Login, c.code, c.body);
        EXPECT_EQ(j.outcome, c.outcome) << c.what;
        // An Unusable reply has to say what was wrong with it, so the text must not be empty.
        if (j.outcome == O::Unusable) { EXPECT_STRNE(j.problem, "") << c.what; }
        // A reply that was not accepted hands out no user id, even if the body held a valid one,
        // so a caller cannot store an account from it by mistake.
        if (j.outcome != O::Accepted) { EXPECT_TRUE(j.reply.data.userId.empty()) << c.what; }
    }
}

// The version is read apart from the outcome, so a refused login, a 500 with a JSON body or a bad
// userId still delivers it. There is none without a connection, without JSON or when "Android" is
// a number.
TEST(LoginReply, TargetVersionComesFromEveryReadableBody) {
    struct Case {
        long code;
        std::string body;
        // Empty means that no version could be read, which is not the same as 0.0, the result for
        // a body without "Android". Text is read up to where the number ends, so "1.4.2" gives
        // 1.4.
        std::optional<float> target;
    } cases[] = {
        {-1, pupilReply().dump(), std::nullopt},
        {200, pupilReply().dump(), 1.0f},
        {200, with([](Json& j) { j["Android"] = "99.0"; }).dump(), 99.0f},
        {200, with([](Json& j) { j["Android"] = "1.4.2"; }).dump(), 1.4f},
        {200, with([](Json& j) { j.erase("Android"); }).dump(), 0.0f},
        {200, with([](Json& j) { j["status"] = "0"; j["Android"] = "3"; }).dump(), 3.0f},
        {500, with([](Json& j) { j["Android"] = "2.5"; }).dump(), 2.5f},
        {500, "<html/>", std::nullopt},
        {200, with([](Json& j) { j["Android"] = 2; }).dump(), std::nullopt},
        {200, with([](Json& j) { j["data"]["userId"] = "a/b"; j["Android"] = "5"; }).dump(), 5.0f},
    };
    for (const auto& c : cases) {
        const auto j = judgeLoginReply(LoginEndpoint::Login, c.code, c.body);
        EXPECT_EQ(j.targetVersion.has_value(), c.target.has_value()) << c.body;
        if (j.targetVersion && c.target) { EXPECT_FLOAT_EQ(*j.targetVersion, *c.target) << c.body; }
    }
    // The pupil list's sign-in does not read "Android".
    EXPECT_FALSE(judgeLoginReply(LoginEndpoint::StudentLogin, 200, pupilReply().dump()).targetVersion);
}

// Names are compared without regard to case, and the member that comes first in the body counts.
// "STATUS" with "1" wins over "status" with "0", and "USERID" with 77 over the later "x/y", which
// would not pass as an id.
TEST(LoginReply, MemberNamesMatchWithoutLetterCaseFirstMatchCounting) {
    const std::string body =
        R"({"STATUS":"1","status":"0","ANDROID":"2","Data":{"FirstName":"Asha","USERID":"77","userid":"x/y",)"
        R"("UserType":"teacher"},"FileDetail":{"URL":")" + kPrefix37 + R"(list.plist"}})";
    const auto j = judgeLoginReply(LoginEndpoint::Login, 200, body);
    // Fatal, because the version is dereferenced further down. The problem text is printed to show
    // why the reply was turned down.
    ASSERT_EQ(j.outcome, O::Accepted) << j.problem;
    EXPECT_EQ(j.reply.data.firstname, "Asha");
    EXPECT_EQ(j.reply.data.userId, "77");
    EXPECT_EQ(j.reply.data.userType, "teacher");
    EXPECT_EQ(j.reply.FileName, "list.plist");
    EXPECT_FLOAT_EQ(*j.targetVersion, 2.0f);

    // The same name twice: the first value counts.
    EXPECT_EQ(judgeLoginReply(LoginEndpoint::SilentLogin, 200, R"({"status":"0","status":"1"})").outcome, O::Refused);
    // The same pair in the opposite order gives the opposite outcome, so it is the position that
    // decides and not the value. A reader that keeps the last of two equal names would fail both
    // checks.
    EXPECT_EQ(judgeLoginReply(LoginEndpoint::SilentLogin, 200, R"({"status":"1","status":"0"})").outcome, O::Accepted);
}

TEST(LoginReply, TheBodyEndsAtItsFirstZeroByte) {
    std::string body = pupilReply().dump();
    // The length 9 covers the zero byte and the eight characters after it. Without it the
    // constructor would stop at the zero and append nothing.
    body += std::string("\0{garbage", 9);
    EXPECT_EQ(judgeLoginReply(LoginEndpoint::Login, 200, body).outcome, O::Accepted);
}

// One body is judged twice. The strict default refuses the numbers, and the lenient option turns
// them into text, so 1001 becomes "1001" and the status 1 counts as "1".
TEST(LoginReply, LenientModeReadsNumbersAsText) {
    const std::string body = with([](Json& j) {
                                 j["status"] = 1;
                                 j["data"]["userId"] = 1001;
                                 j["data"]["classId"] = 2;
                             }).dump();
    EXPECT_EQ(judgeLoginReply(LoginEndpoint::Login, 200, body).outcome, O::Unusable);
    engine::JsonReadOptions lenient;
    lenient.lenient = true;
    const auto j = judgeLoginReply(LoginEndpoint::Login, 200, body, lenient);
    ASSERT_EQ(j.outcome, O::Accepted);
    EXPECT_EQ(j.reply.data.userId, "1001");
    EXPECT_EQ(j.reply.data.classId, "2");
}

// The number 1 in "firstlogin" is a type error only where the member is read. For a teacher it is
// left alone and the login succeeds, while for a pupil the same value makes the reply Unusable.
TEST(LoginReply, FirstloginIsReadForPupilsOnly) {
    const auto teacher = with([](Json& j) {
        j["data"]["userType"] = "teacher";
        j["data"]["firstlogin"] = 1;
    });
    EXPECT_EQ(judgeLoginReply(LoginEndpoint::Login, 200, teacher.dump()).outcome, O::Accepted);
    const auto pupil = with([](Json& j) { j["data"]["firstlogin"] = 1; });
    EXPECT_EQ(judgeLoginReply(LoginEndpoint::Login, 200, pupil.dump()).outcome, O::Unusable);
}

TEST(LoginReply, FileNameCuts) {
    // An address no longer than the cut has no name after it and gives an empty text, not an
    // out-of-range position. The same holds for the shorter "short".
    EXPECT_EQ(fileNameFromUrl(kPrefix37, 37), "");
    EXPECT_EQ(fileNameFromUrl(kPrefix37 + "abcdefgh", 37), "abcdefgh");
    EXPECT_EQ(fileNameFromUrl("short", 37), "");
    EXPECT_EQ(fileNameFromUrl(kPrefix44 + "abcdef", 44), "abcdef");

    const auto student = with([](Json& j) { j["fileDetail"]["url"] = kPrefix44 + "syllabus_kg.plist"; });
    const auto j = judgeLoginReply(LoginEndpoint::StudentLogin, 200, student.dump());
    ASSERT_EQ(j.outcome, O::Accepted);
    EXPECT_EQ(j.reply.FileName, "syllabus_kg.plist");
    // The login's prefix is 7 characters short of the pupil list's cut.
    const auto shortPrefix = with([](Json& j) { j["fileDetail"]["url"] = kPrefix37 + "abc"; });
    // The address has 37 + 3 = 40 characters, fewer than the 44 cut here, so the file name is
    // empty and the reply Unusable. An address fit for one endpoint is therefore not fit for the
    // other.
    EXPECT_EQ(judgeLoginReply(LoginEndpoint::StudentLogin, 200, shortPrefix.dump()).outcome, O::Unusable);
}

// These endpoints are judged by the status alone, so a body without "data" and "fileDetail" is
// enough. The silent login also passes over "Android" when it is a number, and an empty object is
// Refused for want of a status.
TEST(LoginReply, StatusOnlyEndpointsNeedNoAccountData) {
    EXPECT_EQ(judgeLoginReply(LoginEndpoint::ParentPassword, 200, R"({"status":"1","Android":"1.0"})").outcome,
              O::Accepted);
    EXPECT_EQ(judgeLoginReply(LoginEndpoint::ParentPassword, 200, R"({"status":"2"})").outcome, O::Refused);
    EXPECT_EQ(judgeLoginReply(LoginEndpoint::SilentLogin, 200, R"({"status":"1","Android":7})").outcome, O::Accepted);
    EXPECT_EQ(judgeLoginReply(LoginEndpoint::SilentLogin, 200, R"({})").outcome, O::Refused);
}

// The text is read as minutes up to the first character that is no digit, and text without a
// number gives 0. 35791394 minutes are 2147483640 seconds, just under INT_MAX, and one minute more
// would overflow, so the result stays at INT_MAX. Large negative values stop at INT_MIN in the
// same way.
TEST(LoginReply, TimeLimitInSecondsSaturates) {
    struct Case {
        const char* text;
        int seconds;
    } cases[] = {
        {"30", 1800},      {"default", 0},    {"", 0},          {" 45 minutes", 2700},
        {"-2", -120},      {"35791394", 2147483640}, {"35791395", INT_MAX}, {"99999999999999", INT_MAX},
        {"-99999999999", INT_MIN},
    };
    for (const auto& c : cases) EXPECT_EQ(remainTimeLimitOf(c.text), c.seconds) << c.text;
}

// Builds writes whose values are text. A write with a number has to be added by hand at its place
// in the order.
std::vector<KeyWrite> textWrites(std::initializer_list<std::pair<const char*, std::string>> list) {
    std::vector<KeyWrite> out;
    for (const auto& [k, v] : list) out.push_back({k, v});
    return out;
}

TEST(AccountWrites, PupilLoginStoresTheAccountInOrder) {
    const auto j = judgeLoginReply(LoginEndpoint::Login, 200, pupilReply().dump());
    ASSERT_EQ(j.outcome, O::Accepted);
    const AccountWrites out = accountWrites(LoginEndpoint::Login, j.reply);
    std::vector<KeyWrite> expected = textWrites({
        {"FileUrl", kPrefix37 + "syllabus_nursery.plist"},
        {"FileName", "syllabus_nursery.plist"},
        {"studentName", "Asha"},
        {"MidTerm", "none"},
        {"TimeLimit", "30"},
        {"ClassId", "1"},
        {"SchoolName", "Sunny Hill School"},
        {"profilePic", "http://127.0.0.1:8765/tobbleApp/pictures/profile_1001.png"},
        {"userType", "student"},
        {"firstlogin", "no"},
    });
    // The one write that holds a number: 30 minutes times 60. It is added between the two groups
    // because the comparison below covers the order as well as the content.
    expected.push_back({"RemainTimeLimit", 1800});
    for (auto& w : textWrites({{"Username", "pupil"}, {"lastname", "Rao"}, {"UserId", "1001"}, {"classname_data", "Nursery"}}))
        expected.push_back(w);
    EXPECT_EQ(out.writes, expected);
    EXPECT_EQ(out.studentName, "Asha");
    // The same 1800 seconds are also returned on their own, and the class id "1" comes back as the
    // number 1.
    EXPECT_EQ(out.parentTimer, 1800);
    EXPECT_EQ(out.whichStandard, 1);
}

// The user type is compared exactly, so "Teacher" gets neither key, just like a type that is not
// known. Only "student" stores firstlogin and only "teacher" stores the pupil list.
TEST(AccountWrites, UserTypeDecidesFirstloginOrPupilList) {
    struct Case {
        const char* userType;
        bool firstlogin, pupilList;
    } cases[] = {
        {"student", true, false}, {"teacher", false, true}, {"Teacher", false, false}, {"default", false, false},
    };
    for (const auto& c : cases) {
        const auto body = with([&](Json& j) { j["data"]["userType"] = c.userType; });
        const auto j = judgeLoginReply(LoginEndpoint::Login, 200, body.dump());
        ASSERT_EQ(j.outcome, O::Accepted);
        const auto writes = accountWrites(LoginEndpoint::Login, j.reply).writes;
        EXPECT_EQ(findText(writes, "firstlogin") != nullptr, c.firstlogin) << c.userType;
        // Fatal, because the next line dereferences the entry when a list is expected.
        ASSERT_EQ(findText(writes, "StudentNameList") != nullptr, c.pupilList) << c.userType;
        // For a teacher the downloaded file is the pupil list, so both keys name the same file.
        if (c.pupilList) { EXPECT_EQ(*findText(writes, "StudentNameList"), *findText(writes, "FileName")); }
    }
}

// The expected keys hold no userType, firstlogin or StudentNameList. A pupil picked from the list
// therefore leaves those keys as the teacher's login stored them, while the account data is
// replaced.
TEST(AccountWrites, PupilSignInFromTheListKeepsTheTeachersKeys) {
    const auto body = with([](Json& j) {
        j["data"]["SchoolLogo"] = "http://127.0.0.1:8765/tobbleApp/pictures/school_logo.png";
        // The word is stored unchanged as TimeLimit, while the seconds computed from it are 0.
        j["data"]["timeLimit"] = "default";
        j["data"]["classId"] = "3";
        j["fileDetail"]["url"] = kPrefix44 + "syllabus_kg.plist";
        j["fileDetail"]["AnimationFileDetail"] = "anim";
    });
    const auto j = judgeLoginReply(LoginEndpoint::StudentLogin, 200, body.dump());
    ASSERT_EQ(j.outcome, O::Accepted);
    const AccountWrites out = accountWrites(LoginEndpoint::StudentLogin, j.reply);
    // Compares the names and their order alone. The values of interest are checked one by one
    // below.
    std::vector<std::string> keys;
    for (const auto& w : out.writes) keys.push_back(w.key);
    const std::vector<std::string> expected = {"FileUrl",  "AnimationFileDetail", "FileName",   "studentName",
                                               "MidTerm",  "TimeLimit",           "ClassId",    "SchoolName",
                                               "profilePic", "SchoolLogo",        "RemainTimeLimit", "Username",
                                               "lastname", "UserId",              "classname_data"};
    EXPECT_EQ(keys, expected);
    EXPECT_EQ(*findText(out.writes, "FileName"), "syllabus_kg.plist");
    EXPECT_EQ(*findText(out.writes, "TimeLimit"), "default");
    EXPECT_EQ(out.parentTimer, 0);
    EXPECT_EQ(out.whichStandard, 3);
    // This endpoint confirms a password and stores no account, so it writes nothing even when
    // handed a full reply.
    EXPECT_TRUE(accountWrites(LoginEndpoint::ParentPassword, j.reply).writes.empty());
}

TEST(AccountWrites, HostileSchoolNameIsStoredAsTextAndNamesOnlyABareFile) {
    // The literal is split after \xA9 because a hex escape takes in every hex digit that follows,
    // and the "c" of "cole" is one.
    const auto body = with([](Json& j) { j["data"]["SchoolName"] = "../../Sunny Hill/\xC3\xA9" "cole"; });
    const auto j = judgeLoginReply(LoginEndpoint::Login, 200, body.dump());
    ASSERT_EQ(j.outcome, O::Accepted);
    const auto writes = accountWrites(LoginEndpoint::Login, j.reply).writes;
    EXPECT_EQ(*findText(writes, "SchoolName"), "../../Sunny Hill/\xC3\xA9" "cole");
    // Slashes, the blank and the accented letter each become an underscore, and the dots stay. The
    // letter is two bytes long but gives one underscore, so "Hill/" and the letter together make
    // "Hill__". Without a slash the name cannot lead into another folder.
    EXPECT_EQ(logoFileName(*findText(writes, "SchoolName")), ".._.._Sunny_Hill__cole_logo.jpg");
}

} // namespace
} // namespace accounts
