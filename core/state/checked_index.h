#pragma once
// Writes into the fixed-size shared tables from outside data (syllabus rows,
// server replies). An index outside the table is logged and the write dropped,
// so a malformed file can never reach past a table.

#include "engine/base/log.h"

#include <array>
#include <cstddef>
#include <utility>

template <class T, std::size_t N, class V>
bool putAt(std::array<T, N>& table, long long index, V&& value, const char* what) {
    if (index < 0 || index >= static_cast<long long>(N)) {
        engine::log("%s[%lld] is outside the table of %zu; not written", what, index, N);
        return false;
    }
    table[static_cast<std::size_t>(index)] = std::forward<V>(value);
    return true;
}

template <class T, std::size_t R, std::size_t C, class V>
bool putAt(std::array<std::array<T, C>, R>& table, long long row, long long col, V&& value, const char* what) {
    if (row < 0 || row >= static_cast<long long>(R) || col < 0 || col >= static_cast<long long>(C)) {
        engine::log("%s[%lld][%lld] is outside the table of %zu x %zu; not written", what, row, col, R, C);
        return false;
    }
    table[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = std::forward<V>(value);
    return true;
}

// Reads that take their index from outside data: outside the table gives T{}.
template <class T, std::size_t N>
[[nodiscard]] T getAt(const std::array<T, N>& table, long long index) {
    if (index < 0 || index >= static_cast<long long>(N)) return T{};
    return table[static_cast<std::size_t>(index)];
}

template <class T, std::size_t R, std::size_t C>
[[nodiscard]] T getAt(const std::array<std::array<T, C>, R>& table, long long row, long long col) {
    if (row < 0 || row >= static_cast<long long>(R) || col < 0 || col >= static_cast<long long>(C)) return T{};
    return table[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
}
