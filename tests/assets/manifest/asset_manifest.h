#pragma once
// The asset manifest: every file name the code and the shipped content use
// (pictures, sounds, fonts, particles, figures, content plists), literal or
// printf pattern, checked against what the pack makes.

#include <map>
#include <set>
#include <string>
#include <vector>

namespace manifest {

// One use of a name: the name (or printf pattern) and where it stands.
struct Use {
    std::string name;
    std::string where; // "menus/x.cpp:12"
};

// Names of asset files in quoted literals of C++ text (pieces of built names,
// paths and placeholders such as "<id>" are left out).
[[nodiscard]] std::vector<Use> namesInCode(const std::string& text, const std::string& file);
// Names of asset files in the <string> values of a property list.
[[nodiscard]] std::vector<Use> namesInPlist(const std::string& text, const std::string& file);

[[nodiscard]] bool isPattern(const std::string& name);

// What a pattern stands for: a value range, or a name the app writes or
// downloads at run time, or one a generator writes for review outside the
// pack (nothing in the pack makes those).
struct Range {
    bool runtime = false; // runtime or build: not the pack's

    std::vector<int> values;
};

struct Ranges {
    std::map<std::string, Range> byPattern;
    std::vector<std::string> errors;
};
// Lines `name<TAB>values`, `name<TAB>runtime` or `name<TAB>build`; '#' comments. Values are
// ranges and single values joined by commas: "1..26", "A..Z", "3,9,12..14".
void readRanges(const std::string& text, const std::string& file, Ranges& into);

// The names a pattern gives over its range ("%d", "%02d", "%c", ...).
[[nodiscard]] std::vector<std::string> expand(const std::string& pattern, const Range& range);

// One line per name used but not made, or pattern without a range.
[[nodiscard]] std::vector<std::string> check(const std::vector<Use>& uses, const std::set<std::string>& made,
                                             const Ranges& ranges);

} // namespace manifest
