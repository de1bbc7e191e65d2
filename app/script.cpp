/*
 * Turns script text into a list of commands, line by line, without running them. parseScript
 * splits off the first word with head and picks a branch by it; commands that take a fixed count
 * of numbers share the table in numericCommands. The first bad line drops what was gathered and
 * returns the error with its line number, so a script is taken whole or not at all.
 */
#include "app/script.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <sstream>

namespace lumakin {

namespace {
using Op = ScriptCommand::Op;

// A blank string gives an empty one, since b reaches e and the second loop never starts. The casts
// are needed because isspace is undefined for negative values, which bytes above 127 can be as
// plain char.
std::string trim(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    return s.substr(b, e - b);
}

bool parseNumber(const std::string& s, double& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    // The whole word has to be read: "3px" stops at the p and is refused.
    return end && *end == '\0';
}

// First word and the rest of the line after it.
std::pair<std::string, std::string> head(const std::string& s) {
    // For a lone word i ends at s.size(), where substr is still valid and gives an empty rest.
    size_t i = 0;
    while (i < s.size() && !std::isspace(static_cast<unsigned char>(s[i]))) ++i;
    return {s.substr(0, i), trim(s.substr(i))};
}

std::vector<std::string> words(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// Gives each command its op and the count of numbers it takes. parseScript indexes into the
// numbers by these counts, so a change here has to be matched there.
const std::map<std::string, std::pair<Op, int>>& numericCommands() {
    static const std::map<std::string, std::pair<Op, int>> table = {
        {"wait", {Op::Wait, 1}}, {"down", {Op::Down, 2}}, {"move", {Op::Move, 2}}, {"up", {Op::Up, 2}},
        {"tap", {Op::Tap, 2}},   {"drag", {Op::Drag, 5}}, {"cancel", {Op::Cancel, 0}}, {"quit", {Op::Quit, 0}},
    };
    return table;
}
} // namespace

// Splits at blanks except inside quotes and brackets: Name "two words" [a, b] 3 gives four pieces.
// Brackets stay on as well, since coerceSceneArgs looks for them. An empty result can mean an
// empty line or a failure; only error tells them apart.
std::vector<std::string> splitArguments(const std::string& rest, std::string* error) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i < rest.size()) {
        if (std::isspace(static_cast<unsigned char>(rest[i]))) {
            ++i;
            continue;
        }
        char close = rest[i] == '"' ? '"' : (rest[i] == '[' ? ']' : '\0');
        if (close) {
            // The search starts one past the opening character because a quote closes with the
            // same character. The first match ends the piece, so lists do not nest.
            size_t end = rest.find(close, i + 1);
            if (end == std::string::npos) {
                if (error) *error = std::string("missing closing ") + close;
                return {};
            }
            // Quoted text keeps its quotes so a number in quotes stays text.
            out.push_back(rest.substr(i, end - i + 1));
            i = end + 1;
        } else {
            size_t end = i;
            while (end < rest.size() && !std::isspace(static_cast<unsigned char>(rest[end]))) ++end;
            out.push_back(rest.substr(i, end - i));
            i = end;
        }
    }
    return out;
}

ParsedScript parseScript(std::istream& in) {
    ParsedScript result;
    std::string raw;
    int lineNo = 0;
    auto fail = [&](const std::string& msg) {
        result.error = ScriptError{lineNo, msg};
        result.commands.clear();
        return result;
    };
    while (std::getline(in, raw)) {
        // Counted before blank lines and comments are skipped, so that errors name the line as an
        // editor shows it.
        ++lineNo;
        const std::string line = trim(raw);
        if (line.empty() || line[0] == '#') continue;
        auto [name, rest] = head(line);
        ScriptCommand cmd;
        cmd.line = lineNo;
        if (auto it = numericCommands().find(name); it != numericCommands().end()) {
            cmd.op = it->second.first;
            auto args = words(rest);
            if (static_cast<int>(args.size()) != it->second.second)
                return fail(name + " takes " + std::to_string(it->second.second) + " number(s)");
            for (const auto& a : args) {
                double v;
                if (!parseNumber(a, v)) return fail("not a number: " + a);
                cmd.numbers.push_back(v);
            }
            // Both reads are in range because the count was checked above: wait has one number and
            // drag five, the last being its seconds.
            if ((cmd.op == Op::Wait && cmd.numbers[0] < 0) || (cmd.op == Op::Drag && cmd.numbers[4] < 0))
                return fail("seconds must not be negative");
        } else if (name == "key") {
            if (rest != "back") return fail("only 'key back' is known");
            cmd.op = Op::KeyBack;
        } else if (name == "type") {
            cmd.op = Op::Type;
            cmd.text = rest;
        } else if (name == "store") {
            auto [type, afterType] = head(rest);
            // Two calls to head peel off type and key, and what remains is the value with its
            // inner blanks: store string name two words keeps "two words". The value may be empty
            // and is not checked against the type here.
            auto [key, value] = head(afterType);
            if (type != "bool" && type != "int" && type != "float" && type != "string")
                return fail("store type must be bool, int, float or string");
            if (key.empty()) return fail("store needs a key");
            cmd.op = Op::Store;
            cmd.words = {type, key};
            cmd.text = value;
        } else if (name == "put") {
            auto args = words(rest);
            if (args.size() != 2) return fail("put takes SRC DEST");
            cmd.op = Op::Put;
            cmd.words = args;
        } else if (name == "seed") {
            auto args = words(rest);
            // Set only by parseNumber, the last test in the condition. When an earlier test fails
            // the function returns, so v is not read unset.
            double v;
            if (args.size() != 2 || (args[0] != "engine" && args[0] != "system" && args[0] != "lrand48") ||
                !parseNumber(args[1], v))
                return fail("seed takes engine|system|lrand48 N");
            cmd.op = Op::Seed;
            cmd.words = {args[0]};
            cmd.numbers = {v};
        } else if (name == "worksheets") {
            // Whole numbers, blanks or commas between them.
            std::string list = rest;
            std::replace(list.begin(), list.end(), ',', ' ');
            auto args = words(list);
            if (args.empty()) return fail("worksheets takes worksheet numbers");
            for (const auto& a : args) {
                char* end = nullptr;
                errno = 0;
                const long v = std::strtol(a.c_str(), &end, 10);
                // long can be wider than 32 bits, hence the explicit range beside ERANGE. The test
                // on *end refuses "3.5". Any value that passes fits a double exactly.
                if (*end || errno == ERANGE || v < INT32_MIN || v > INT32_MAX) return fail("not a whole number: " + a);
                cmd.numbers.push_back(static_cast<double>(v));
            }
            cmd.op = Op::Worksheets;
        } else if (name == "scene") {
            std::string err;
            auto args = splitArguments(rest, &err);
            if (!err.empty()) return fail(err);
            if (args.empty()) return fail("scene needs a class name");
            cmd.op = Op::Scene;
            // The first word is the class name and the others are its raw arguments; their number
            // and types are not checked here.
            cmd.words = args;
        } else if (name == "shot" || name == "dump") {
            if (rest.empty()) return fail(name + " needs a file name");
            cmd.op = name == "shot" ? Op::Shot : Op::Dump;
            // Takes the rest of the line, so a file name may contain blanks.
            cmd.text = rest;
        } else {
            return fail("unknown command: " + name);
        }
        result.commands.push_back(std::move(cmd));
    }
    return result;
}

} // namespace lumakin
