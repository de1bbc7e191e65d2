/*
 * Checks how JsonReply reads text members and nested objects, and when it stops being valid. That
 * can happen at two moments: in parse(), for malformed text, a root that is not an object or an
 * exceeded limit, and later in a read, when a member has the wrong type. Reads still return
 * "default" or an object that does not exist in those cases, so a caller can read first and ask
 * isValid() afterwards.
 */
#include "engine/base/log.h"
#include "engine/services/json/json_reply.h"

#include <gtest/gtest.h>

using engine::JsonReadOptions;
using engine::JsonReply;

namespace {

JsonReadOptions lenient() {
    JsonReadOptions o;
    o.lenient = true;
    return o;
}

TEST(JsonReplyTest, ReadsMembersIgnoringCaseFirstMatchWins) {
    struct Row {
        const char* body;
        const char* member;
        const char* expected;
    } rows[] = {
        {R"({"status":"1"})", "status", "1"},
        {R"({"STATUS":"1"})", "status", "1"},
        {R"({"Status":"0","status":"1"})", "status", "0"},
        {R"({"status":"a","status":"b"})", "status", "a"},
        {R"({"message":"x"})", "status", "default"},
        {R"({"status":""})", "status", ""},
        {R"({"status":" 1"})", "status", " 1"},
        {R"({"m":"q\"b\\s\/\n\u00e9\ud83d\ude00"})", "M", "q\"b\\s/\n\xC3\xA9\xF0\x9F\x98\x80"},
        {R"({"m":"x\u0000y"})", "m", "x"},
        {R"({"नाम":"मान"})", "नाम", "मान"},
    };
    for (const Row& r : rows) {
        JsonReply reply = JsonReply::parse(r.body);
        ASSERT_TRUE(reply.isValid()) << r.body;
        EXPECT_EQ(reply.getString(r.member), r.expected) << r.body;
        // Asked again after the read, because a read can change the answer. An absent member must
        // leave the reply valid.
        EXPECT_TRUE(reply.isValid()) << r.body;
    }
}

TEST(JsonReplyTest, NestedObjectsAreMembersOfTheRoot) {
    JsonReply reply = JsonReply::parse(
        R"({"status":"1","Data":{"timeLimit":"30","classId":"3"},"fileDetail":{"url":"http://h/x.plist"}})");
    ASSERT_TRUE(reply.isValid());
    EXPECT_EQ(reply.getObject("data").getString("TimeLimit"), "30");
    EXPECT_EQ(reply.getObject("DATA").getString("classid"), "3");
    EXPECT_EQ(reply.getObject("data").getString("userType"), "default");
    EXPECT_EQ(reply.getObject("fileDetail").getString("url"), "http://h/x.plist");
    EXPECT_FALSE(reply.getObject("missing").exists());
    // Lookups can be chained without a test in between: the object that does not exist answers
    // "default" and the root stays valid.
    EXPECT_EQ(reply.getObject("missing").getString("x"), "default");
    EXPECT_TRUE(reply.isValid());
}

TEST(JsonReplyTest, OtherTypesWhereTextIsReadAreStrictByDefault) {
    struct Row {
        const char* body;
        const char* lenientText;  // null: invalid even when lenient
    } rows[] = {
        {R"({"v":1})", "1"},
        {R"({"v":-2.50})", "-2.50"},
        {R"({"v":true})", "true"},
        {R"({"v":null})", "default"},
        {R"({"v":{"a":"b"}})", nullptr},
        {R"({"v":["a"]})", nullptr},
    };
    for (const Row& r : rows) {
        // Cleared for each row, so that a line logged by an earlier row cannot satisfy the check
        // below.
        engine::clearLoggedLines();
        JsonReply strict = JsonReply::parse(r.body);
        ASSERT_TRUE(strict.isValid()) << r.body;
        // The body parsed well, so it is this read that finds the wrong type, logs it and turns
        // the reply invalid.
        EXPECT_EQ(strict.getString("v"), "default") << r.body;
        EXPECT_FALSE(strict.isValid()) << r.body;
        EXPECT_TRUE(engine::logContains("json: member v is not text")) << r.body;

        // Lenient reading keeps the spelling of a number, so -2.50 stays "-2.50". A null counts as
        // absent and gives "default", while objects and arrays remain errors.
        JsonReply loose = JsonReply::parse(r.body, lenient());
        std::string text = loose.getString("v");
        if (r.lenientText) {
            EXPECT_EQ(text, r.lenientText) << r.body;
            EXPECT_TRUE(loose.isValid()) << r.body;
        } else {
            EXPECT_FALSE(loose.isValid()) << r.body;
        }
    }
    JsonReply notObject = JsonReply::parse(R"({"data":"text"})");
    // Asking for an object where text is stored invalidates the reply, unlike asking for a member
    // that is absent.
    EXPECT_FALSE(notObject.getObject("data").exists());
    EXPECT_FALSE(notObject.isValid());
}

TEST(JsonReplyTest, MalformedBodiesAreInvalidNeverACrash) {
    // The row with the zero byte passes its length, 10, because a plain literal would stop at the
    // zero. What remains before it is an unclosed string.
    const std::string rows[] = {
        "",
        "not json",
        "[1,2]",
        "\"text\"",
        "42",
        R"({"a":"1",})",
        R"({"a":"1"} trailing)",
        R"({"a":})",
        R"({"a":"\ud83d"})",  // lone surrogate
        R"({"a":"\x"})",
        std::string("{\"a\":\"1\0\"}", 10),  // the zero byte ends the text
        std::string(100, '{'),
        std::string(100000, '['),
    };
    for (const std::string& body : rows) {
        JsonReply reply = JsonReply::parse(body);
        EXPECT_FALSE(reply.isValid()) << body.substr(0, 40);
        EXPECT_EQ(reply.getString("a"), "default");
        EXPECT_FALSE(reply.getObject("a").exists());
    }
    // The 17 bytes are 9 of JSON, the zero and 7 more. Text after the zero is ignored, whereas "
    // trailing" directly behind the brace is an error.
    EXPECT_TRUE(JsonReply::parse(std::string("{\"a\":\"1\"}\0garbage", 17)).isValid());
}

TEST(JsonReplyTest, DepthAndSizeLimits) {
    // Builds one object per level: nested(2) gives {"a":{"a":"x"}}. Depth 64 is the last one
    // accepted.
    auto nested = [](int depth) {
        std::string s;
        for (int i = 0; i < depth; ++i) s += "{\"a\":";
        s += "\"x\"";
        for (int i = 0; i < depth; ++i) s += "}";
        return s;
    };
    EXPECT_TRUE(JsonReply::parse(nested(64)).isValid());
    EXPECT_FALSE(JsonReply::parse(nested(65)).isValid());
    EXPECT_FALSE(JsonReply::parse(nested(50000)).isValid());

    JsonReadOptions small;
    // The first body has 9 bytes and fits into 16; the second has 18 and is refused although it is
    // well formed.
    small.maxBytes = 16;
    EXPECT_TRUE(JsonReply::parse(R"({"a":"1"})", small).isValid());
    EXPECT_FALSE(JsonReply::parse(R"({"a":"0123456789"})", small).isValid());
}

} // namespace
