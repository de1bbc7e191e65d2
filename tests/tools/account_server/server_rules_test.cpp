// The local server's own rules for paths and stored names.
#include "tools/account_server/account_service.h"
#include "tools/account_server/guarded_http_server.h"
#include "tools/account_server/local_account_server.h"
#include "tools/account_server/upload_store.h"

#include <gtest/gtest.h>

namespace account_server {
namespace {

// The path is cut at the slashes as they arrived and escapes are decoded afterwards, so
// "login/a%2Fb%20c%25/x" gives three segments with "a/b c%" in the middle; decoding first would
// give four. The prefix counts only with its closing slash, so "/tobbleApplogin" is refused.
TEST(DecodeTarget, SplitsOnRawSlashesThenDecodes) {
    using Segments = std::vector<std::string>;
    struct Case {
        std::string target;
        bool ok;
        // Left empty for refused targets, where it isn't compared. Empty segments are kept
        // ("login//" gives "login" and two empty ones), a query is dropped, and "%2E%2E" comes
        // through as "..", so whoever uses a segment as a file name has to check it again.
        Segments segments;
    } cases[] = {
        {"/tobbleApp/login/pupil/demo1234", true, {"login", "pupil", "demo1234"}},
        {"/tobbleApp/login/a%2Fb%20c%25/x", true, {"login", "a/b c%", "x"}},
        {"/tobbleApp/login//", true, {"login", "", ""}},
        {"/tobbleApp/uploads/%2E%2E", true, {"uploads", ".."}},
        {"/tobbleApp/checkotp/1/2?x=%2F", true, {"checkotp", "1", "2"}},
        {"/tobbleApp/x%2", false, {}},
        {"/tobbleApp/x%zz", false, {}},
        {"/other/login/a/b", false, {}},
        {"/tobbleApplogin", false, {}},
    };
    for (const auto& c : cases) {
        Segments segments;
        EXPECT_EQ(decodeTarget(c.target, segments), c.ok) << c.target;
        if (c.ok) { EXPECT_EQ(segments, c.segments) << c.target; }
    }
}

// The 129 letters are refused for their length alone. The last name is built with an explicit
// length of 3, because a plain literal would end at the zero byte and test just "a".
TEST(UploadStore, TakesPlainNamesOnly) {
    struct Case {
        std::string name;
        bool ok;
    } cases[] = {
        {"PlayedWorksheetDataOfUser1001.plist", true}, {"a-b_c.d", true}, {"..", false}, {".", false},
        {"../x.plist", false}, {"a/b", false}, {"a b", false}, {"", false}, {std::string(129, 'a'), false},
        {std::string("a\0b", 3), false},
    };
    for (const auto& c : cases) EXPECT_EQ(UploadStore::isStorableName(c.name), c.ok) << c.name;
}

// The framing must agree with the HTTP library about where a request ends; otherwise the bytes of
// one request would be taken for the start of the next. That is why odd inputs, such as a line
// without CR or a chunk without its CRLF, have an exact expected end.
TEST(FrameRequest, FindsWhereTheRequestEndsAsTheLibraryReadsIt) {
    using Kind = RequestFrame::Kind;
    const std::string get = "GET /tobbleApp/login/a/b HTTP/1.1\r\nHost: x\r\n\r\n";
    const std::string post = "POST /u HTTP/1.1\r\nContent-Length: 5\r\n\r\n";
    const std::string chunked = "POST /u HTTP/1.1\r\ntransfer-encoding: Chunked\r\n\r\n";
    const std::string expect = "POST /u HTTP/1.1\r\nExpect: 100-continue\r\nContent-Length: 3\r\n\r\n";
    struct Case {
        const char* what;
        std::string bytes;
        Kind kind;
        // Counted from the first byte through the end of the body. For the GET with data: 16 for
        // the request line, 19 for Content-Length, 2 for the empty line and 2 for "{}" make 39,
        // and the "GET" behind them isn't counted.
        size_t length;  // for Whole and Unreadable
    } cases[] = {
        {"nothing yet", "", Kind::Partial, 0},
        {"a request line only", "GET / HTTP/1.1\r\n", Kind::Partial, 0},
        {"a header without its empty line", get.substr(0, get.size() - 2), Kind::Partial, 0},
        {"a whole GET", get, Kind::Whole, get.size()},
        {"a GET and the next one's start", get + "GET /", Kind::Whole, get.size()},
        {"a GET with request data", "GET / HTTP/1.1\r\nContent-Length: 2\r\n\r\n{}GET", Kind::Whole, 39},
        {"a body still coming", post + "abc", Kind::Partial, 0},
        {"a whole body", post + "abcdeGET", Kind::Whole, post.size() + 5},
        {"a line without CR is skipped", "GET / HTTP/1.1\r\nX: a\n\r\n", Kind::Whole, 23},
        {"chunks still coming", chunked + "3\r\nabc\r\n", Kind::Partial, 0},
        {"whole chunks", chunked + "3\r\nabc\r\n0\r\n\r\nGET", Kind::Whole, chunked.size() + 13},
        {"a chunk not ended by CRLF ends the body", chunked + "3\r\nabcX\r\n", Kind::Whole, chunked.size() + 9},
        {"a chunk size that is no number", chunked + "zz\r\n", Kind::Unreadable, chunked.size() + 4},
        {"a chunk over the largest body", chunked + "1001\r\n", Kind::Unreadable, chunked.size() + 6},
        {"a length over the largest body", "POST / HTTP/1.1\r\nContent-Length: 4097\r\n\r\n", Kind::Unreadable, 41},
        {"a header larger than any", "GET / HTTP/1.1\r\n" + std::string(70000, 'a'), Kind::Unreadable, 0},
        {"a request line larger than any", std::string(70000, 'a'), Kind::Unreadable, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // 4096 is the largest body allowed here. Chunk sizes are hexadecimal, so "1001" means
        // 4097, one byte too many, just like the decimal Content-Length of 4097.
        const RequestFrame f = frameRequest(c.bytes, 4096);
        EXPECT_EQ(f.kind, c.kind);
        if (c.kind != Kind::Partial) { EXPECT_EQ(f.length, c.length); }
        EXPECT_FALSE(f.awaitsContinue);
    }
    // Where the header ends is known as soon as it is whole, the body still coming.
    EXPECT_EQ(frameRequest(post + "abc", 4096).header, post.size());
    // A header that still lacks its empty line is reported with length 0.
    EXPECT_EQ(frameRequest(get.substr(0, get.size() - 2), 4096).header, 0u);
    // A client waiting for "100 Continue" is told which line asked for it.
    const RequestFrame waiting = frameRequest(expect, 4096);
    EXPECT_EQ(waiting.kind, Kind::Partial);
    EXPECT_TRUE(waiting.awaitsContinue);
    EXPECT_EQ(expect.substr(waiting.expectAt, waiting.expectLength), "Expect: 100-continue\r\n");
    EXPECT_EQ(frameRequest(expect + "abc", 4096).kind, Kind::Whole);
}

// The comparison has to cover the full lengths and go past zero bytes: "a\0b" and "a\0c" differ
// only after the zero, where a C string comparison would already have stopped and called them
// equal.
TEST(SecretsMatch, EqualTextsOnly) {
    struct Case {
        std::string stored, given;
        bool match;
    } cases[] = {
        {"demo1234", "demo1234", true},  {"", "", true},
        {"demo1234", "xemo1234", false}, {"demo1234", "demo123x", false},
        {"demo1234", "demo123", false},  {"demo1234", "demo12345", false},
        {"demo1234", "", false},         {"", "demo1234", false},
        {std::string("a\0b", 3), std::string("a\0c", 3), false},
        // a prefix padded with zero bytes is still a different text
        {"ab", std::string("ab\0", 3), false},
    };
    for (const auto& c : cases) EXPECT_EQ(secretsMatch(c.stored, c.given), c.match) << c.stored << " / " << c.given;
}

} // namespace
} // namespace account_server
