/*
 * Loads a small temporary file and checks the order in which a setting is resolved: environment
 * variable, then file value, then the caller's default.
 */
#include "engine/base/settings.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

using engine::Settings;

TEST(Settings, FileValuesEnvironmentWinsDefaultsLast) {
    char path[] = "/tmp/lumakin-settings-XXXXXX";
    int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    {
        std::ofstream out(path);
        out << "# account server\n"
            << "  server_url =  http://127.0.0.1:8080/tobbleApp/  \n"
            << "allow_insecure = yes\n"
            << "broken line\n"
            << "client_token=\n";
    }
    Settings::clear();
    Settings::load(path);
    EXPECT_EQ(Settings::get("server_url"), "http://127.0.0.1:8080/tobbleApp/");
    EXPECT_TRUE(Settings::getBool("allow_insecure"));
    // A key with an empty value counts as present, so the default is not used.
    EXPECT_EQ(Settings::get("client_token", "x"), "");
    EXPECT_EQ(Settings::get("store_url", "fallback"), "fallback");
    EXPECT_FALSE(Settings::find("broken line").has_value());

    // The variable is set after the load and still wins, so the environment is consulted at each
    // lookup.
    setenv("LUMAKIN_SERVER_URL", "https://example.invalid/", 1);
    EXPECT_EQ(Settings::get("server_url"), "https://example.invalid/");
    unsetenv("LUMAKIN_SERVER_URL");
    Settings::clear();
    std::remove(path);
    close(fd);
}
