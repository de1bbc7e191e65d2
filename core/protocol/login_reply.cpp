/*
 * Judges a sign-in or parent password reply and lists what an accepted sign-in stores.
 * judgeLoginReply parses the body, settles the outcome and, for the two full sign-ins, lets
 * readAccount fill the reply from the kMembers table and check the names in it. accountWrites then
 * turns that reply into key writes and globals without checking again, so it must be given the
 * reply of an accepted judgement.
 */
#include "core/protocol/login_reply.h"

#include "core/protocol/safe_names.h"
#include "engine/services/json/json_reply.h"
#include "engine/services/value/text_convert.h"

#include <limits>

namespace accounts {

namespace {

// Bit flags, so that one table row can serve both sign-ins.
enum : unsigned { kLogin = 1, kStudent = 2 };

// The zero for the other endpoints matches no row of kMembers, so nothing from the table would be
// read for them.
unsigned maskOf(LoginEndpoint endpoint) {
    switch (endpoint) {
    case LoginEndpoint::Login: return kLogin;
    case LoginEndpoint::StudentLogin: return kStudent;
    default: return 0;
    }
}

// The members of "data" and "fileDetail" each sign-in reads, in the reply's table order.
struct MemberRule {
    bool inFileDetail;
    const char* name;
    // Picks the target string inside whichever reply is passed in; the table itself holds no
    // reply.
    std::string* (*field)(LoginReply&);
    unsigned endpoints;
};

// The member's name serves as both the struct field and the JSON key, so renaming a field in
// LoginReplyData also changes the key that is read.
#define ACCOUNT_DATA(member, endpoints) \
    {false, #member, [](LoginReply& r) { return &r.data.member; }, endpoints}
#define ACCOUNT_FILE(member, endpoints) \
    {true, #member, [](LoginReply& r) { return &r.fileDetail.member; }, endpoints}

const MemberRule kMembers[] = {
    ACCOUNT_DATA(firstname, kLogin | kStudent),  ACCOUNT_DATA(mid_term, kLogin | kStudent),
    ACCOUNT_DATA(timeLimit, kLogin | kStudent),  ACCOUNT_DATA(classId, kLogin | kStudent),
    ACCOUNT_DATA(SchoolName, kLogin | kStudent), ACCOUNT_DATA(profilePic, kLogin | kStudent),
    ACCOUNT_DATA(SchoolLogo, kStudent),          ACCOUNT_DATA(userType, kLogin),
    ACCOUNT_DATA(username, kLogin | kStudent),   ACCOUNT_DATA(lastname, kLogin | kStudent),
    ACCOUNT_DATA(userId, kLogin | kStudent),     ACCOUNT_DATA(className, kLogin | kStudent),
    ACCOUNT_FILE(url, kLogin | kStudent),        ACCOUNT_FILE(AnimationFileDetail, kStudent),
};

#undef ACCOUNT_DATA
#undef ACCOUNT_FILE

bool readsAndroid(LoginEndpoint endpoint) {
    return endpoint == LoginEndpoint::Login || endpoint == LoginEndpoint::ParentPassword;
}

// Clears the reply, which may be half filled by now, so that no unchecked name reaches the caller.
// The target version in the judgement is kept.
LoginJudgement unusable(LoginJudgement j, const char* problem) {
    j.outcome = ReplyOutcome::Unusable;
    j.problem = problem;
    j.reply = LoginReply{};
    return j;
}

// Reads "data" and "fileDetail" of an accepted sign-in and checks every name that
// will become part of a file name. Empty when all is well, else the problem.
const char* readAccount(LoginEndpoint endpoint, const engine::JsonReply& root, LoginReply& reply) {
    const engine::JsonObject data = root.getObject("data");
    const engine::JsonObject fileDetail = root.getObject("fileDetail");
    if (!data.exists() || !fileDetail.exists()) return "the reply has no \"data\" or \"fileDetail\" object";
    const unsigned mask = maskOf(endpoint);
    for (const MemberRule& rule : kMembers)
        if (rule.endpoints & mask) *rule.field(reply) = (rule.inFileDetail ? fileDetail : data).getString(rule.name);
    // "firstlogin" is read only for a pupil's own login.
    if (endpoint == LoginEndpoint::Login && reply.data.userType == "student")
        reply.data.firstlogin = data.getString("firstlogin");
    // One check after the reads covers every member above, so it has to stay below the last
    // getString and ahead of any use of the values.
    if (!root.isValid()) return "a member read as text holds another type";
    // The id becomes part of the progress and picture file names.
    if (!isPlainUserId(reply.data.userId)) return "\"userId\" is not a plain account id";
    reply.FileName = fileNameFromUrl(reply.fileDetail.url, fileNameCut(endpoint));
    if (!isAccountFileName(reply.FileName))
        return "the account file name taken from \"url\" is no bare file name or names one of the app's own files or assets";
    // The caller tests the first character, so the empty text means success; a null pointer here
    // would crash it.
    return "";
}

} // namespace

size_t fileNameCut(LoginEndpoint endpoint) { return endpoint == LoginEndpoint::StudentLogin ? 44 : 37; }

// Cuts by count and does not look for a slash: a 50-character address leaves 13 characters after a
// login and 6 after a pupil's sign-in. An address no longer than the cut gives an empty name,
// which isAccountFileName refuses.
std::string fileNameFromUrl(std::string_view url, size_t cut) {
    return url.size() > cut ? std::string(url.substr(cut)) : std::string();
}

int remainTimeLimitOf(std::string_view timeLimit) {
    // Multiplies in long long so that the product cannot overflow before it is clamped. "45" gives
    // 2700; 35791395 minutes would be 2147483700 seconds and is held at 2147483647.
    const long long seconds = static_cast<long long>(engine::leadingInt(timeLimit)) * 60;
    if (seconds > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (seconds < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(seconds);
}

LoginJudgement judgeLoginReply(LoginEndpoint endpoint, long statusCode, std::string_view body,
                               const engine::JsonReadOptions& options) {
    LoginJudgement j;
    // A fresh judgement already says NoConnection, and the body is not looked at.
    if (statusCode == -1) return j;

    const auto root = engine::JsonReply::parse(body, options);
    const bool parsed = root.exists();
    const std::string status = parsed ? root.getString("status") : std::string();
    const std::string android = parsed && readsAndroid(endpoint) ? root.getString("Android") : std::string();
    // Taken after both reads, so a wrong type in either "status" or "Android" counts.
    const bool readable = root.isValid();

    // Runs before the status code is checked, so a readable error reply still delivers the
    // version.
    if (readable && readsAndroid(endpoint)) {
        j.reply.Android = android;
        j.targetVersion = static_cast<float>(engine::leadingDecimal(android));
    }
    // Comes before the parse checks: an error page that is not JSON ends as NotOk, not as
    // Unusable.
    if (statusCode != 200) {
        j.outcome = ReplyOutcome::NotOk;
        return j;
    }
    if (!parsed) return unusable(j, "the body is not a JSON object");
    if (!readable) return unusable(j, "a member read as text holds another type");

    j.reply.status = status;
    // The comparison is on text, so "01" or "true" is a refusal too.
    if (status != "1") {
        j.outcome = ReplyOutcome::Refused;
        return j;
    }
    // The silent login and the parent password are accepted on "status" alone, and their "data"
    // and "fileDetail" are never read.
    if (endpoint == LoginEndpoint::Login || endpoint == LoginEndpoint::StudentLogin) {
        // "targetVersion" stays: the caller stores it for any reply whose body was read.
        if (const char* problem = readAccount(endpoint, root, j.reply); *problem) return unusable(j, problem);
    }
    j.outcome = ReplyOutcome::Accepted;
    return j;
}

AccountWrites accountWrites(LoginEndpoint endpoint, const LoginReply& reply) {
    AccountWrites out;
    if (endpoint != LoginEndpoint::Login && endpoint != LoginEndpoint::StudentLogin) return out;
    const LoginReplyData& d = reply.data;
    auto& w = out.writes;
    auto text = [&w](const char* key, const std::string& value) { w.push_back({key, value}); };

    const int remain = remainTimeLimitOf(d.timeLimit);
    text("FileUrl", reply.fileDetail.url);
    if (endpoint == LoginEndpoint::StudentLogin) text("AnimationFileDetail", reply.fileDetail.AnimationFileDetail);
    text("FileName", reply.FileName);
    text("studentName", d.firstname);
    text("MidTerm", d.mid_term);
    text("TimeLimit", d.timeLimit);
    text("ClassId", d.classId);
    text("SchoolName", d.SchoolName);
    text("profilePic", d.profilePic);
    // A pupil's sign-in writes no "userType", so the value already in the store is left alone.
    if (endpoint == LoginEndpoint::StudentLogin) {
        text("SchoolLogo", d.SchoolLogo);
    } else {
        text("userType", d.userType);
        if (d.userType == "student") text("firstlogin", d.firstlogin);
        // After a teacher's login the account file is the pupil list. Its name gets a key of its
        // own because a later pupil sign-in writes "FileName" again.
        if (d.userType == "teacher") text("StudentNameList", reply.FileName);
    }
    // Stored as a number of seconds, while "TimeLimit" above keeps the server's text in minutes.
    w.push_back({"RemainTimeLimit", remain});
    text("Username", d.username);
    text("lastname", d.lastname);
    text("UserId", d.userId);
    text("classname_data", d.className);

    out.studentName = d.firstname;
    out.parentTimer = remain;
    out.whichStandard = engine::leadingInt(d.classId);
    return out;
}

} // namespace accounts
