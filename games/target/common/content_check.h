#pragma once
// The outcome of checking a game's content before the scene is built from it:
// ok, or what is wrong, logged once as "bad content <what> in <where>: <why>".

#include <string>

namespace target_kit {

struct ContentCheck {
    bool ok = true;
    std::string problem; // empty when ok

    [[nodiscard]] static ContentCheck fine() { return {}; }
    // Logs the problem and returns it.
    [[nodiscard]] static ContentCheck bad(const std::string& what, const std::string& where, const std::string& why);
    explicit operator bool() const { return ok; }
};

} // namespace target_kit
