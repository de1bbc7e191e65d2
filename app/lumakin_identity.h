#pragma once
// The names this app gives itself in the engine: its environment variables
// (LUMAKIN_DATA, LUMAKIN_ASSETS, LUMAKIN_BUILD_ASSETS, LUMAKIN_QUIET,
// LUMAKIN_DEBUG, LUMAKIN_<SETTING>), its per-user folder "lumakin", its version
// and the asset folders of this build. The host, the tests and the benchmarks
// hand it to the engine before anything else.

#include "engine/base/app_identity.h"

namespace lumakin {

[[nodiscard]] engine::AppIdentity appIdentity();
// engine::setAppIdentity(appIdentity()).
void useAppIdentity();

} // namespace lumakin
