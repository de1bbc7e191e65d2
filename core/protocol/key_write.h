#pragma once
// One write to the persistent key-value store, as the account code decides it;
// the screen applies the list to the store and flushes.

#include <string>
#include <variant>
#include <vector>

namespace accounts {

struct KeyWrite {
    std::string key;
    std::variant<std::string, int, float, bool> value;

    bool operator==(const KeyWrite&) const = default;
};

// The text under `key` in `writes` (the last write wins); nothing when not written as text.
[[nodiscard]] inline const std::string* findText(const std::vector<KeyWrite>& writes, const std::string& key) {
    const std::string* found = nullptr;
    for (const auto& w : writes)
        if (w.key == key) found = std::get_if<std::string>(&w.value);
    return found;
}

} // namespace accounts
