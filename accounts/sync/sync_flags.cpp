#include "accounts/sync/sync_flags.h"

#include "engine/base/reset_hooks.h"

bool iscomplete = false;
bool iserror = false;
bool islogincomplete = false;
bool isloginerror = false;

namespace accounts {

void registerSyncFlagsReset() {
    engine::addResetHook("account sync flags", [] {
        iscomplete = iserror = islogincomplete = isloginerror = false;
    });
}

} // namespace accounts
