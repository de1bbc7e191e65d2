// Request addresses, request data and the progress upload body, byte for byte.
#include "core/protocol/account_request.h"
#include "core/protocol/request_path.h"

#include <gtest/gtest.h>

namespace accounts {
namespace {

ServerConfig localConfig(std::string token = "abcdefghi012345678901234567890123456789") {
    ServerConfig c;
    c.serverUrl = "http://127.0.0.1:8765/";
    c.clientToken = std::move(token);
    c.check = checkBaseAddress(c.serverUrl, false);
    return c;
}

TEST(PercentEncodeSegment, KeepsUnreservedAndEscapesTheRest) {
    struct Case {
        std::string in, out;
    } cases[] = {
        {"Pupil01", "Pupil01"},
        {"a-b.c_d~e", "a-b.c_d~e"},
        {"pa/ss", "pa%2Fss"},
        {"pa ss", "pa%20ss"},
        {"100%", "100%25"},
        {"a+b=c?d#e&f", "a%2Bb%3Dc%3Fd%23e%26f"},
        {"back\\slash", "back%5Cslash"},
        {std::string("nul\0x", 5), "nul%00x"},
        {"\xC3\xA9", "%C3%A9"},
        {".", "%2E"},
        {"..", "%2E%2E"},
        {"...", "%2E%2E%2E"},
        {".a.", ".a."},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(percentEncodeSegment(c.in), c.out) << c.out;
}

TEST(AccountServer, JsonRequestAddressesCarryEachValueInItsOwnSegment) {
    const ServerConfig config = localConfig();
    const std::string base = "http://127.0.0.1:8765/tobbleApp/";
    struct Case {
        std::optional<AccountRequest> request;
        std::string url;
    } cases[] = {
        {AccountServer::login(config, "pupil", "demo1234"), base + "login/pupil/demo1234"},
        {AccountServer::login(config, "pupil", "a/b c%"), base + "login/pupil/a%2Fb%20c%25"},
        {AccountServer::login(config, "", ""), base + "login//"},
        {AccountServer::login(config, "..", "."), base + "login/%2E%2E/%2E"},
        {AccountServer::studentLogin(config, "pupil two"), base + "studentlogin/pupil%20two"},
        {AccountServer::studentLogin(config, ""), base + "studentlogin/"},
        {AccountServer::sendOtp(config, "newpupil", "9876543210", "a@b.in"),
         base + "sendotp/newpupil/9876543210/a%40b.in"},
        {AccountServer::sendOtp(config, "", "98765 4321", " a@b.in"), base + "sendotp//98765%204321/%20a%40b.in"},
        {AccountServer::checkOtp(config, "9876543210", "123456"), base + "checkotp/9876543210/123456"},
        {AccountServer::checkParentPassword(config, "1001", "p/w"), base + "chkParentPassword/1001/p%2Fw"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(c.request) << c.url;
        EXPECT_EQ(c.request->url, c.url);
        EXPECT_EQ(c.request->method, AccountRequest::Method::GET);
        EXPECT_EQ(c.request->requestData, "username=abcdefghi012345678901234567890123456789");
        EXPECT_EQ(c.request->requestData.size(), 48u);
        EXPECT_TRUE(c.request->tag.empty());
        EXPECT_TRUE(c.request->headers.empty());
    }
}

TEST(AccountServer, BasePathPrefixIsKept) {
    ServerConfig config = localConfig("");
    config.serverUrl = "https://accounts.example.org/school/";
    config.check = checkBaseAddress(config.serverUrl, false);
    EXPECT_EQ(AccountServer::login(config, "u", "p")->url, "https://accounts.example.org/school/tobbleApp/login/u/p");
    EXPECT_EQ(AccountServer::login(config, "u", "p")->requestData, "username=");
}

TEST(AccountServer, RefusedBaseAddressBuildsNothing) {
    ServerConfig config = localConfig();
    config.serverUrl = "http://accounts.example.org/";
    config.check = checkBaseAddress(config.serverUrl, false);
    EXPECT_FALSE(AccountServer::login(config, "u", "p"));
    EXPECT_FALSE(AccountServer::studentLogin(config, "u"));
    EXPECT_FALSE(AccountServer::sendOtp(config, "u", "m", "e"));
    EXPECT_FALSE(AccountServer::checkOtp(config, "m", "c"));
    EXPECT_FALSE(AccountServer::checkParentPassword(config, "1", "p"));
    EXPECT_FALSE(AccountServer::progressUpload(config, "f.plist", ""));
    EXPECT_FALSE(AccountServer::progressDownloadUrl(config, "f.plist"));
}

TEST(AccountServer, ProgressUploadIsTheFixedMultipartForm) {
    const auto request = AccountServer::progressUpload(localConfig(), "PlayedWorksheetDataOfUser42.plist", "<plist/>");
    ASSERT_TRUE(request);
    EXPECT_EQ(request->method, AccountRequest::Method::POST);
    EXPECT_EQ(request->url, "http://127.0.0.1:8765/tobbleApp/uploads/movefile.php");
    EXPECT_EQ(request->tag, "UPLOAD FILE");
    ASSERT_EQ(request->headers.size(), 1u);
    EXPECT_EQ(request->headers[0],
              "Content-Type: multipart/form-data; boundary=---------------------------14737809831466499882746641449");
    EXPECT_EQ(std::string(kUploadBoundary).size(), 56u);
    const std::string expected =
        "\r\n-----------------------------14737809831466499882746641449\r\n"
        "Content-Disposition: form-data; name=\"mobileFile\"; filename=\"PlayedWorksheetDataOfUser42.plist\"\r\n"
        "Content-Type: application/octet-stream\r\n\r\n"
        "<plist/>"
        "\r\n-----------------------------14737809831466499882746641449--\r\n";
    EXPECT_EQ(request->requestData, expected);
    // The upload carries no token.
    EXPECT_EQ(request->requestData.find("username="), std::string::npos);
}

TEST(AccountServer, ProgressUploadOfAMissingFileHasAnEmptyPart) {
    const std::string body = progressUploadBody("f.plist", "");
    EXPECT_NE(body.find("octet-stream\r\n\r\n\r\n--"), std::string::npos);
}

TEST(AccountServer, ProgressDownloadAddress) {
    EXPECT_EQ(*AccountServer::progressDownloadUrl(localConfig(), "PlayedWorksheetDataAtSchool7.plist"),
              "http://127.0.0.1:8765/tobbleApp/uploads/PlayedWorksheetDataAtSchool7.plist");
}

} // namespace
} // namespace accounts
