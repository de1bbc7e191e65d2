// Linked into every test program: the app's names in the engine, where the
// assets and a private writable folder are, quiet logs, and the leak reports
// that belong to font libraries' process-wide caches rather than to our code.

#include "app/lumakin_identity.h"

#include <cstdlib>

extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace {
struct TestEnvironment {
    TestEnvironment() {
        // Values already in the environment win (a developer's own run).
        setenv("LUMAKIN_ASSETS", LUMAKIN_TEST_ASSETS, 0);
        setenv("LUMAKIN_BUILD_ASSETS", LUMAKIN_TEST_BUILD_ASSETS, 0);
        setenv("LUMAKIN_DATA", LUMAKIN_TEST_DATA, 0);
        setenv("LUMAKIN_QUIET", "1", 0);
        lumakin::useAppIdentity();
    }
};
const TestEnvironment g_environment;
} // namespace
