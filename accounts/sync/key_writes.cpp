#include "accounts/sync/key_writes.h"

#include <type_traits>

namespace accounts {

void applyWrites(engine::KeyValueStore& store, const std::vector<KeyWrite>& writes) {
    for (const KeyWrite& w : writes) {
        std::visit(
            [&](const auto& value) {
                using T = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<T, std::string>) store.setString(w.key, value);
                else if constexpr (std::is_same_v<T, int>) store.setInt(w.key, value);
                else if constexpr (std::is_same_v<T, float>) store.setFloat(w.key, value);
                else store.setBool(w.key, value);
            },
            w.value);
    }
}

} // namespace accounts
