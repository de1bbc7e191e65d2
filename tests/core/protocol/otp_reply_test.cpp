// `OtpReply`: only "message", compared exactly.
#include "core/protocol/otp_reply.h"

#include <gtest/gtest.h>

namespace accounts {
namespace {

using O = OtpOutcome;

TEST(OtpReply, OutcomeByStatusCodeAndMessage) {
    struct Case {
        long code;
        const char* body;
        O outcome;
        const char* message;
    } cases[] = {
        {-1, R"({"message":"Success"})", O::NoConnection, ""},
        {500, R"({"message":"Success"})", O::NotOk, "Success"},
        {404, "not json", O::NotOk, ""},
        {200, R"({"message":"Success"})", O::Success, "Success"},
        {200, R"({"MESSAGE":"Fail"})", O::Fail, "Fail"},
        {200, R"({"message":"success"})", O::Other, "success"},
        {200, R"({"message":"Success "})", O::Other, "Success "},
        {200, R"({"status":"1"})", O::Other, "default"},
        {200, R"({"message":true})", O::Unusable, ""},
        {200, "<html>", O::Unusable, ""},
        {200, "", O::Unusable, ""},
    };
    for (const auto& c : cases) {
        const auto j = judgeOtpReply(c.code, c.body);
        EXPECT_EQ(j.outcome, c.outcome) << c.code << " " << c.body;
        EXPECT_EQ(j.message, c.message) << c.body;
    }
}

} // namespace
} // namespace accounts
