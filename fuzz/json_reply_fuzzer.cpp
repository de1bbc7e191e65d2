// Server replies on any bytes: the reply reader and the judges of the sign-in
// and one-time-code replies, strict and lenient.
#include "core/protocol/login_reply.h"
#include "core/protocol/otp_reply.h"
#include "core/protocol/safe_names.h"
#include "engine/services/json/json_reply.h"
#include "engine/base/log.h"
#include "fuzz/fuzz_env.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using accounts::LoginEndpoint;
    // libFuzzer calls this many times in one process, so lines logged for earlier inputs are
    // dropped first.
    engine::clearLoggedLines();
    const std::string_view body(reinterpret_cast<const char*>(data), size);
    for (bool lenient : {false, true}) {
        engine::JsonReadOptions options;
        options.lenient = lenient;
        // The fields are read without asking whether the body parsed, so the getters also run on
        // whatever a broken or mistyped reply leaves.
        const auto reply = engine::JsonReply::parse(body, options);
        (void)reply.getString("status");
        (void)reply.getObject("data").getString("userId");
        for (LoginEndpoint endpoint : {LoginEndpoint::Login, LoginEndpoint::SilentLogin, LoginEndpoint::StudentLogin,
                                       LoginEndpoint::ParentPassword}) {
            // The status is fixed at 200, so the verdict varies with the body, the endpoint and
            // the read options alone.
            const auto judged = accounts::judgeLoginReply(endpoint, 200, body, options);
            if (judged.outcome != accounts::ReplyOutcome::Accepted) continue;
            // The name and id promises are checked for these two endpoints; accepted replies of
            // the other two go straight on to accountWrites.
            if (endpoint == LoginEndpoint::Login || endpoint == LoginEndpoint::StudentLogin) {
                fuzz::require(accounts::isAccountFileName(judged.reply.FileName), "an accepted reply names an unsafe file");
                fuzz::require(accounts::isPlainUserId(judged.reply.data.userId), "an accepted reply holds an unsafe id");
            }
            (void)accounts::accountWrites(endpoint, judged.reply);
        }
    }
    (void)accounts::judgeOtpReply(200, body);
    return 0;
}
