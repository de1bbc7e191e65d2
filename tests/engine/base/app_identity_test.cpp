// The engine reads the environment variables the app names, and no others.

#include "engine/base/app_identity.h"
#include "engine/base/settings.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace engine;

TEST(AppIdentity, TheAppsPrefixNamesTheVariablesTheEngineReads) {
    // The identity is shared by the whole process, so it is saved here and put back at the end for
    // other tests.
    const AppIdentity before = appIdentity();
    setenv("ZQ_DATA", "/tmp/zq", 1);
    setenv("ZQ_QUIET", "", 1);
    setenv("ZQ_SERVER_URL", "https://zq.invalid/", 1);
    // A bare name is set as well, so that an empty prefix which still read the environment would
    // be noticed.
    setenv("DATA", "/tmp/bare", 1);
    const struct {
        const char* prefix;
        const char* data;
        bool quietSet;
        const char* serverUrl;
    } cases[] = {
        {"ZQ_", "/tmp/zq", true, "https://zq.invalid/"},
        {"", "", false, "from file"}, // none handed in: the environment is not read
        {"XX_", "", false, "from file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prefix);
        AppIdentity id;
        id.envPrefix = c.prefix;
        setAppIdentity(id);
        EXPECT_EQ(appEnv("DATA"), c.data);
        EXPECT_EQ(appEnvSet("QUIET"), c.quietSet);
        EXPECT_EQ(appEnv("QUIET"), ""); // set, but empty
        Settings::set("server_url", "from file");
        // A setting is looked up under the prefix plus its upper-case name, and a variable found
        // there beats the stored value. With XX_ nothing is found, so the stored value comes back.
        EXPECT_EQ(Settings::get("server_url"), c.serverUrl);
        Settings::clear();
    }
    for (const char* name : {"ZQ_DATA", "ZQ_QUIET", "ZQ_SERVER_URL", "DATA"}) unsetenv(name);
    setAppIdentity(before);
}
