#pragma once
// A table keyed by spawn number (1 up) that grows as the game spawns, so a long
// worksheet never writes past its end. Nodes go in as weak handles: a node that
// has removed itself reads as null instead of a released pointer.

#include "engine/base/ref.h"

#include <cstddef>
#include <vector>

namespace target_kit {

template <class T>
class SpawnTable {
public:
    // Stores `value` under `number` (numbers below 1 are ignored).
    void put(int number, T value) {
        if (number < 1) return;
        const auto i = static_cast<size_t>(number);
        if (i >= m_items.size()) m_items.resize(i + 1);
        m_items[i] = std::move(value);
    }
    // The value stored under `number`, or T{} when none is.
    [[nodiscard]] T get(int number) const {
        if (number < 1 || static_cast<size_t>(number) >= m_items.size()) return T{};
        return m_items[static_cast<size_t>(number)];
    }
    // The highest number with room (0 when empty).
    [[nodiscard]] int highest() const { return m_items.empty() ? 0 : static_cast<int>(m_items.size()) - 1; }

private:
    std::vector<T> m_items;
};

// Nodes by spawn number; get() is null once the node is gone.
template <class N>
class NodeTable {
public:
    void put(int number, N* node) { m_nodes.put(number, engine::WeakPtr<N>(node)); }
    [[nodiscard]] N* get(int number) const { return m_nodes.get(number).get(); }
    [[nodiscard]] int highest() const { return m_nodes.highest(); }

private:
    SpawnTable<engine::WeakPtr<N>> m_nodes;
};

} // namespace target_kit
