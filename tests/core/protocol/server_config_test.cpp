// The base-address rule and the four settings.
#include "core/protocol/server_config.h"

#include "engine/base/log.h"
#include "engine/base/settings.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace accounts {
namespace {

using V = BaseAddressVerdict;

TEST(BaseAddress, HttpsOrLoopbackOrExplicitlyInsecure) {
    struct Case {
        const char* base;
        bool allowInsecure;
        V verdict;
    } cases[] = {
        {"https://accounts.example.org/", false, V::Secure},
        {"HTTPS://Accounts.Example.org:8443/school/", false, V::Secure},
        {"http://127.0.0.1:8765/", false, V::Loopback},
        {"http://127.9.8.7/", false, V::Loopback},
        {"http://localhost:8080/app/", false, V::Loopback},
        {"http://LOCALHOST/", false, V::Loopback},
        {"http://[::1]:8765/", false, V::Loopback},
        {"http://10.0.0.5/", false, V::Insecure},
        {"http://10.0.0.5/", true, V::InsecureAllowed},
        {"http://128.0.0.1/", false, V::Insecure},
        {"http://127.0.0.1.example.org/", false, V::Insecure},
        {"http://127.0.0.1@example.org/", false, V::Insecure},
        {"http://localhost.example.org/", false, V::Insecure},
        {"http://127.0.0/", false, V::Insecure},
        {"ftp://127.0.0.1/", false, V::NotHttp},
        {"ftp://127.0.0.1/", true, V::NotHttp},
        {"file:///etc/", true, V::NotAnAddress},
        {"127.0.0.1:8765/", false, V::NotAnAddress},
        {"", false, V::NotAnAddress},
        {"http://127.0.0.1/a b/", false, V::NotAnAddress},
        {"https://example.org/?x=1", false, V::NotAnAddress},
        {"http://127.0.0.1:99999/", false, V::NotAnAddress},
        {"http://127.0.0.1:/", false, V::NotAnAddress},
    };
    for (const auto& c : cases) {
        const auto check = checkBaseAddress(c.base, c.allowInsecure);
        EXPECT_EQ(check.verdict, c.verdict) << c.base;
        EXPECT_EQ(check.allowed(), c.verdict == V::Secure || c.verdict == V::Loopback || c.verdict == V::InsecureAllowed);
    }
}

TEST(DownloadAddress, TheBaseRuleWithAQueryAllowed) {
    struct Case {
        const char* url;
        bool allowInsecure;
        V verdict;
    } cases[] = {
        {"https://files.example.org/syllabus.plist?v=3", false, V::Secure},
        {"http://127.0.0.1:8765/tobbleApp/pictures/p.png?x=1", false, V::Loopback},
        {"http://files.example.org/syllabus.plist", false, V::Insecure},
        {"http://files.example.org/syllabus.plist", true, V::InsecureAllowed},
        {"ftp://files.example.org/syllabus.plist", true, V::NotHttp},
        {"files.example.org/syllabus.plist", true, V::NotAnAddress},
    };
    for (const auto& c : cases) EXPECT_EQ(checkAddress(c.url, c.allowInsecure).verdict, c.verdict) << c.url;
}

class ServerConfigSettings : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"LUMAKIN_SERVER_URL", "LUMAKIN_CLIENT_TOKEN", "LUMAKIN_STORE_URL", "LUMAKIN_ALLOW_INSECURE"})
            unsetenv(name);
        engine::Settings::clear();
        engine::clearLoggedLines();
    }
    void TearDown() override {
        unsetenv("LUMAKIN_CLIENT_TOKEN");
        engine::Settings::clear();
    }
};

TEST_F(ServerConfigSettings, DefaultsToTheLocalServerWithoutAToken) {
    const ServerConfig config = loadServerConfig();
    EXPECT_EQ(config.serverUrl, "http://127.0.0.1:8765/");
    EXPECT_EQ(config.clientToken, "");
    EXPECT_EQ(config.storeUrl, "");
    EXPECT_FALSE(config.allowInsecure);
    EXPECT_TRUE(config.usable());
    EXPECT_EQ(config.requestData(), "username=");
}

TEST_F(ServerConfigSettings, ReadsTheSettingsAndAddsTheFinalSlash) {
    engine::Settings::set("server_url", "https://accounts.example.org/school");
    engine::Settings::set("store_url", "https://store.example.org/app");
    setenv("LUMAKIN_CLIENT_TOKEN", "abcdefghi012345678901234567890123456789", 1);
    const ServerConfig config = loadServerConfig();
    EXPECT_EQ(config.serverUrl, "https://accounts.example.org/school/");
    EXPECT_EQ(config.clientToken, "abcdefghi012345678901234567890123456789");
    EXPECT_EQ(config.storeUrl, "https://store.example.org/app");
    EXPECT_TRUE(config.usable());
}

TEST_F(ServerConfigSettings, PlainHttpElsewhereIsRefusedWithAClearLineThatHoldsNoAddress) {
    engine::Settings::set("server_url", "http://accounts.example.org/");
    const ServerConfig refused = loadServerConfig();
    EXPECT_FALSE(refused.usable());
    EXPECT_FALSE(reportServerConfig(refused));
    EXPECT_TRUE(engine::logContains("account server: base address refused"));
    EXPECT_TRUE(engine::logContains("allow_insecure"));
    EXPECT_FALSE(engine::logContains("example.org"));

    engine::Settings::set("allow_insecure", "1");
    const ServerConfig allowed = loadServerConfig();
    EXPECT_TRUE(allowed.usable());
    EXPECT_TRUE(reportServerConfig(allowed));
}

} // namespace
} // namespace accounts
