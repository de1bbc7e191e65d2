/*
 * Keeps named reset functions in a list; registering a name again replaces its function but keeps
 * its place in the order.
 */
#include "engine/base/reset_hooks.h"

#include <vector>

namespace engine {

namespace {
struct Hook {
    std::string name;
    std::function<void()> fn;
};
std::vector<Hook>& hooks() {
    static std::vector<Hook> list;
    return list;
}
} // namespace

void addResetHook(const std::string& name, std::function<void()> hook) {
    for (Hook& h : hooks())
        if (h.name == name) {
            h.fn = std::move(hook);
            return;
        }
    hooks().push_back({name, std::move(hook)});
}

void runResetHooks() {
    for (size_t i = 0; i < hooks().size(); ++i) {
        // Copied, because a hook may register others and reallocate the list; those run in this
        // pass too.
        auto fn = hooks()[i].fn;
        fn();
    }
}

} // namespace engine
