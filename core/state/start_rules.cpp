/*
 * Looks a stored class name up in a small fixed table and leaves the parsing of the time text to
 * engine::leadingInt.
 */
#include "core/state/start_rules.h"

#include "engine/services/value/text_convert.h"

#include <array>
#include <utility>

namespace {
constexpr std::array<std::pair<const char*, int>, 4> kStandards = {{
    {"Nursery", 1}, {"junior KG", 2}, {"senior KG", 3}, {"Todd Care", 4},
}};
} // namespace

std::optional<int> standardForClassName(const std::string& className) {
    // className is a std::string, so == compares the text, not the pointers.
    for (const auto& [name, standard] : kStandards)
        if (className == name) return standard;
    return std::nullopt;
}

int remainingSecondsFromText(const std::string& stored) { return engine::leadingInt(stored); }
