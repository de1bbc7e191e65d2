#pragma once
// Global state of every module (dispatch switch, caches, random sources, stores,
// game globals) registers a reset here, so tests and scripted sessions can put
// the whole process back to its start values between runs.

#include <functional>
#include <string>

namespace engine {

// Idempotent by name; hooks run in registration order.
void addResetHook(const std::string& name, std::function<void()> hook);
void runResetHooks();

} // namespace engine
