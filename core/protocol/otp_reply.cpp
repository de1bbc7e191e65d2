/*
 * Sorts a one-time code reply by status code first, then by whether the body was readable, then by
 * the exact message.
 */
#include "core/protocol/otp_reply.h"

namespace accounts {

OtpJudgement judgeOtpReply(long statusCode, std::string_view body, const engine::JsonReadOptions& options) {
    OtpJudgement j;
    if (statusCode == -1) return j;
    const auto root = engine::JsonReply::parse(body, options);
    const std::string message = root.exists() ? root.getString("message") : std::string();
    const bool readable = root.isValid();
    // Set before the status code is checked, so a NotOk judgement can carry the server's message
    // too.
    if (readable) j.message = message;
    if (statusCode != 200) {
        j.outcome = OtpOutcome::NotOk;
    } else if (!readable) {
        j.outcome = OtpOutcome::Unusable;
    } else if (message == "Success") {
        j.outcome = OtpOutcome::Success;
    } else if (message == "Fail") {
        j.outcome = OtpOutcome::Fail;
    } else {
        j.outcome = OtpOutcome::Other;
    }
    return j;
}

} // namespace accounts
