// Linked into every benchmark: the app's names in the engine (its variables,
// folders and asset roots), as the host hands them in.

#include "app/lumakin_identity.h"

namespace {
struct BenchEnvironment {
    BenchEnvironment() { lumakin::useAppIdentity(); }
};
const BenchEnvironment g_environment;
} // namespace
