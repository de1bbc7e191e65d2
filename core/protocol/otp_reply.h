#pragma once
// `OtpReply`: the reply of "sendotp/" and "checkotp/". Only "message" is read,
// compared exactly ("Success", "Fail"); anything else is neither.

#include "engine/services/json/json_reply.h"

#include <string>
#include <string_view>

namespace accounts {

enum class OtpOutcome {
    NoConnection,  // status code -1
    NotOk,         // a status code other than 200
    Success,       // 200, "message" exactly "Success"
    Fail,          // 200, "message" exactly "Fail"
    Other,         // 200, any other "message" ("default" when missing)
    Unusable,      // 200, but no JSON object or a "message" that is no string
};

struct OtpJudgement {
    OtpOutcome outcome = OtpOutcome::NoConnection;
    std::string message;  // "message" as read (never logged: the server's text)
};

[[nodiscard]] OtpJudgement judgeOtpReply(long statusCode, std::string_view body,
                                         const engine::JsonReadOptions& options = {});

} // namespace accounts
