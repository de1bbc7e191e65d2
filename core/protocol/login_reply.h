#pragma once
// `LoginReply`: the reply of "login/", "studentlogin/" and (its first four
// members) "chkParentPassword/", judged by the protocol's rules, and the keys an
// accepted sign-in stores. A reply whose names cannot be used safely is handled
// as unusable before anything is stored.

#include "core/protocol/key_write.h"
#include "engine/services/json/json_reply.h"

#include <optional>
#include <string>
#include <string_view>

namespace accounts {

// Which request a `LoginReply` answers; it decides the members read and stored.
enum class LoginEndpoint {
    Login,           // "login/" from the login form
    SilentLogin,     // "login/" on the way home: "status" only
    StudentLogin,    // "studentlogin/" from the teacher's pupil list
    ParentPassword,  // "chkParentPassword/": "status", "message", "IOS", "Android"
};

struct LoginReplyData {
    std::string firstname, mid_term, timeLimit, classId, SchoolName, profilePic, SchoolLogo, userType,
        firstlogin, username, lastname, userId, className;
};

struct LoginReplyFileDetail {
    std::string url, AnimationFileDetail;
};

struct LoginReply {
    std::string status, message, IOS, Android;
    LoginReplyData data;
    LoginReplyFileDetail fileDetail;
    // Derived: "url" without its first 37 (login) or 44 (studentlogin) characters.
    std::string FileName;
};

enum class ReplyOutcome {
    NoConnection,  // status code -1: kNetworkError
    NotOk,         // a status code other than 200: print "Failed", show nothing
    Refused,       // 200 and "status" other than "1": kLoginRefused
    Unusable,      // 200 but no JSON object, a member of the wrong type or an unsafe name: kUnusableReply
    Accepted,      // 200 and "status" "1", every name checked
};

struct LoginJudgement {
    ReplyOutcome outcome = ReplyOutcome::NoConnection;
    // "Android" as a decimal number, whenever the body could be read (login and
    // parent password store it under "TargetVersionCode" for any status code but -1).
    std::optional<float> targetVersion;
    LoginReply reply;
    // Why the reply is unusable: a fixed text for the log, without reply values.
    const char* problem = "";
};

// Judges one reply: status code -1 first, then the body, then the code, then
// "status". Members are read by the engine's reply reader (strict unless
// `options.lenient`).
[[nodiscard]] LoginJudgement judgeLoginReply(LoginEndpoint endpoint, long statusCode, std::string_view body,
                                             const engine::JsonReadOptions& options = {});

// Characters cut from "fileDetail"."url" to give "FileName".
[[nodiscard]] size_t fileNameCut(LoginEndpoint endpoint);
[[nodiscard]] std::string fileNameFromUrl(std::string_view url, size_t cut);

// "TimeLimit" minutes as `parent_Timer` seconds: its leading whole number times 60,
// saturating at the int range.
[[nodiscard]] int remainTimeLimitOf(std::string_view timeLimit);

// What an accepted sign-in stores, in order (flush once after), and the globals it sets.
struct AccountWrites {
    std::vector<KeyWrite> writes;
    std::string studentName;  // `studentName`
    int parentTimer = 0;      // `parent_Timer`
    int whichStandard = 0;    // `Which_Standard`
};

// For an Accepted judgement of Login or StudentLogin; empty for the other endpoints.
[[nodiscard]] AccountWrites accountWrites(LoginEndpoint endpoint, const LoginReply& reply);

} // namespace accounts
