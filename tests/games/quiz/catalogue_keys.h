#pragma once
// The content keys the worksheet catalogue hands a scene class, for checking
// that a content file answers every one of them.

#include <functional>
#include <set>
#include <string>

namespace quiz_testing {

// Every text the class's rows pass in argument `slot` (or, for key-list rows,
// every key of the list there), including every value a random row can draw.
[[nodiscard]] std::set<std::string> catalogueKeysOf(const std::string& sceneClass, int slot = 0);

// The keys for which `check` gives a problem (an empty text means the entry is
// fine), each with its problem, one line each; empty when all are fine.
[[nodiscard]] std::string contentProblems(const std::set<std::string>& keys,
                                          const std::function<std::string(const std::string&)>& check);

} // namespace quiz_testing
