/*
 * Finds the asset names used in C++ text and property lists and reports those that nothing makes.
 * Two regular expressions feed one matcher, which notes where a name stands; readRanges separately
 * learns which values a printf name takes or that it is made elsewhere. check then joins the uses,
 * the ranges and the set of made names into problem lines. Callers pass in text, as no file is
 * opened here, and must read the ranges before checking, or every printf name is reported as
 * having none.
 */
#include "tests/assets/manifest/asset_manifest.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <regex>
#include <sstream>

namespace manifest {
namespace {

// Spliced into a group of both expressions below, so it must stay a bare list of alternatives.
// Matching is case-sensitive, which is why ttf stands here twice.
const char* const kExtensions = "png|jpg|jpeg|ogg|wav|mp3|m4v|ttf|TTF|otf|fnt|plist|json|atlas";

int lineOf(const std::string& text, size_t offset) {
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(offset), '\n'));
}

bool wanted(const std::string& name) {
    // A leading dot, underscore or space marks a piece that code appends to a longer name, such as
    // "_on.png".
    if (name.empty() || name.front() == '.' || name.front() == '_' || name.front() == ' ') return false;
    return name.find_first_of("/<>*\\") == std::string::npos;
}

std::vector<Use> matches(const std::string& text, const std::string& file, const std::regex& re) {
    std::vector<Use> out;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator(); ++it) {
        const std::string name = (*it)[1];
        // Position 1 is where the name itself starts. In a property list the whole match starts at
        // the tag, and a line break may lie between the two.
        if (wanted(name)) out.push_back({name, file + ":" + std::to_string(lineOf(text, it->position(1)))});
    }
    return out;
}

// A printf conversion at `i` (after the '%'): flags and width, then d, i, c or s.
size_t conversionEnd(const std::string& p, size_t i) {
    while (i < p.size() && (std::isdigit(static_cast<unsigned char>(p[i])) || p[i] == '-')) ++i;
    // For "%02d" with i at the 0 this skips both digits and returns the index of the d. The bounds
    // test must come first, since i may have run off the end.
    return i < p.size() && std::strchr("dics", p[i]) ? i : std::string::npos;
}

} // namespace

std::vector<Use> namesInCode(const std::string& text, const std::string& file) {
    // The "re" delimiter lets the pattern contain a parenthesis followed by a quote without ending
    // the raw string. The extension must stand right before the closing quote.
    static const std::regex re(std::string(R"re("([^"\\\n]+\.(?:)re") + kExtensions + R"re())")re");
    return matches(text, file, re);
}

std::vector<Use> namesInPlist(const std::string& text, const std::string& file) {
    static const std::regex re(std::string(R"re(<string>\s*([^<\n]+\.(?:)re") + kExtensions + R"re())\s*</string>)re");
    return matches(text, file, re);
}

bool isPattern(const std::string& name) {
    // A percent sign alone is not enough: "50%.png" has no conversion after it and stays a plain
    // name.
    for (size_t i = name.find('%'); i != std::string::npos; i = name.find('%', i + 1))
        if (conversionEnd(name, i + 1) != std::string::npos) return true;
    return false;
}

namespace {

// "1..26", "A..Z", "3,9,12..14": false when a part is neither a value nor a rising range.
bool parseValues(const std::string& text, std::vector<int>& values) {
    static const std::regex numbers(R"(^(-?\d+)(?:\.\.(-?\d+))?$)");
    static const std::regex letters(R"(^(\S)(?:\.\.(\S))?$)");
    std::istringstream in(text);
    for (std::string part; std::getline(in, part, ',');) {
        std::smatch m;
        int from = 0, to = 0;
        // Numbers are tried first, so "3" means 3 and not the character's code. "A..C" falls
        // through to the letters and gives 65, 66, 67, which "%c" turns back into letters.
        if (std::regex_match(part, m, numbers)) {
            from = std::stoi(m[1]);
            to = m[2].matched ? std::stoi(m[2]) : from;
        } else if (std::regex_match(part, m, letters)) {
            from = m.str(1)[0];
            to = m[2].matched ? m.str(2)[0] : from;
        } else {
            return false;
        }
        // Turns down falling ranges such as "9..3", and bounds the span so that a mistyped end
        // cannot fill memory.
        if (from > to || to - from > 100000) return false;
        for (int v = from; v <= to; ++v) values.push_back(v);
    }
    return !values.empty();
}

} // namespace

void readRanges(const std::string& text, const std::string& file, Ranges& into) {
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (line.empty() || line[0] == '#') continue;
        const size_t tab = line.find('\t');
        const std::string where = file + ":" + std::to_string(number);
        if (tab == std::string::npos) {
            // Bad lines are collected and reading goes on, so one run reports them all.
            into.errors.push_back(where + ": expected `name<TAB>values`, `name<TAB>runtime` or `name<TAB>build`");
            continue;
        }
        const std::string name = line.substr(0, tab), value = line.substr(tab + 1);
        Range r;
        if (value == "runtime" || value == "build") {
            // Such a name need not be a printf pattern, as this branch comes before that test.
            r.runtime = true;
        } else if (!isPattern(name) || !parseValues(value, r.values)) {
            into.errors.push_back(where + ": \"" + value + "\" is not runtime, build, nor values (1..26, A..Z, 3,9) of a printf name");
            continue;
        }
        // A later line for the same name replaces the earlier one.
        into.byPattern[name] = r;
    }
}

std::vector<std::string> expand(const std::string& pattern, const Range& range) {
    std::vector<std::string> out;
    // The values are ints, which snprintf must not be given for "%s", so such a pattern yields no
    // names.
    if (range.runtime || pattern.find("%s") != std::string::npos) return out;
    for (int v : range.values) {
        char buf[512];
        // Exactly one int is passed, so the pattern may hold only one conversion: "n_%02d.png"
        // with 7 gives "n_07.png". Results are cut at 511 characters.
        std::snprintf(buf, sizeof buf, pattern.c_str(), v);
        out.emplace_back(buf);
    }
    return out;
}

std::vector<std::string> check(const std::vector<Use>& uses, const std::set<std::string>& made, const Ranges& ranges) {
    std::vector<std::string> problems;
    std::set<std::string> seen;
    for (const Use& u : uses) {
        if (!seen.insert(u.name).second) continue; // the first use tells where
        const auto declared = ranges.byPattern.find(u.name);
        // Comes before the other tests, so a runtime entry excuses plain names and "%s" patterns
        // as well.
        if (declared != ranges.byPattern.end() && declared->second.runtime) continue;
        if (!isPattern(u.name)) {
            if (!made.count(u.name)) problems.push_back(u.name + " (" + u.where + "): nothing makes it");
        } else if (declared == ranges.byPattern.end()) {
            problems.push_back(u.name + " (" + u.where + "): a printf name without a value range");
        } else if (u.name.find("%s") != std::string::npos) {
            problems.push_back(u.name + " (" + u.where + "): a \"%s\" name can only be made at run time");
        } else {
            // Gathers a pattern's missing names into one line: with values 1..3 and only 2 made,
            // it lists the names for 1 and 3.
            std::string absent;
            for (const std::string& n : expand(u.name, declared->second))
                if (!made.count(n)) absent += (absent.empty() ? "" : ", ") + n;
            if (!absent.empty()) problems.push_back(u.name + " (" + u.where + "): nothing makes " + absent);
        }
    }
    return problems;
}

} // namespace manifest
