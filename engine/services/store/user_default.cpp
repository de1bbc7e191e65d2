/*
 * Owns the shared store in a function-local pointer that is null until first use and again after
 * reopen or destroyInstance.
 */
#include "engine/services/store/user_default.h"

#include "engine/services/files/file_utils.h"

#include <memory>

namespace engine {

namespace {
std::unique_ptr<KeyValueStore>& shared() {
    static std::unique_ptr<KeyValueStore> store;
    return store;
}
} // namespace

KeyValueStore& UserDefault::getInstance() {
    auto& s = shared();
    if (!s) s = std::make_unique<KeyValueStore>(FileUtils::getInstance().getWritablePath() + kFileName);
    return *s;
}

void UserDefault::useMemoryStore() { shared() = std::make_unique<KeyValueStore>(); }

void UserDefault::reopen() { shared().reset(); }

void UserDefault::destroyInstance() {
    // Looks at shared() and not getInstance(), which would open a store just to close it.
    if (shared()) shared()->flush();
    shared().reset();
}

} // namespace engine
