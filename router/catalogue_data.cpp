/*
 * Turns the tab-separated catalogue text into rows in rising worksheet order, finds a row by its
 * number and fills in its drawn argument. parseLine splits a line, parseField hands each field to
 * its reader, and a LineParse carries the row and the phase from one to the next; finishDraw then
 * checks a random row as a whole. A bad line becomes an error entry and the remaining lines still
 * load. Lookups go through catalogue(), which parses the embedded text once. For a random row the
 * caller draws r first and resolveArgs puts it into a copy of the arguments.
 */
#include "router/catalogue_data.h"

#include "engine/base/log.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <set>

// Each maker fills just the field its kind uses (text, value or texts) and leaves the others at
// their defaults, so a reader must look at kind first.
CatalogueArg CatalogueArg::makeText(std::string t) {
    CatalogueArg a;
    a.kind = Text;
    a.text = std::move(t);
    return a;
}

CatalogueArg CatalogueArg::makeInt(int v) {
    CatalogueArg a;
    a.kind = Int;
    a.value = v;
    return a;
}

CatalogueArg CatalogueArg::makeChar(int code) {
    CatalogueArg a;
    a.kind = Char;
    a.value = code;
    return a;
}

CatalogueArg CatalogueArg::makeBool(bool b) {
    CatalogueArg a;
    a.kind = Bool;
    a.value = b ? 1 : 0;
    return a;
}

CatalogueArg CatalogueArg::makeTextArray(std::vector<std::string> keys) {
    CatalogueArg a;
    a.kind = TextArray;
    a.texts = std::move(keys);
    return a;
}

namespace {

constexpr int kFirstWorksheet = 1;
// The router's 52 blocks of 100 end at the same number; a higher limit here would accept rows that
// no range function reaches.
constexpr int kLastWorksheet = 5200;

// Empty pieces are kept: "a||b" gives "a", "" and "b", and an empty input gives one empty piece.
// The pieces are views, valid only as long as the text behind s.
std::vector<std::string_view> split(std::string_view s, char sep) {
    std::vector<std::string_view> out;
    size_t start = 0;
    while (true) {
        size_t end = s.find(sep, start);
        if (end == std::string_view::npos) {
            out.push_back(s.substr(start));
            return out;
        }
        out.push_back(s.substr(start, end - start));
        start = end + 1;
    }
}

bool startsWith(std::string_view s, std::string_view prefix) {
    return s.substr(0, prefix.size()) == prefix;
}

// The whole of s as a decimal int (optional leading '-'), nothing else.
std::optional<int> parseInt(std::string_view s) {
    if (s.empty() || s.front() == '+')
        return std::nullopt;
    int v = 0;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // from_chars stops at the first character it can't use, so "12a" leaves ptr short of the end;
    // a number too large for int sets ec. Both are refused rather than cut.
    if (ec != std::errc() || ptr != s.data() + s.size())
        return std::nullopt;
    return v;
}

bool validClassName(std::string_view s) {
    if (s.empty())
        return false;
    // Spelled out as ASCII ranges, so the answer doesn't depend on the locale.
    return std::all_of(s.begin(), s.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    });
}

// One value of the given kind, as written after its "X:" prefix or in a pick list.
std::optional<CatalogueArg> parseValue(CatalogueArg::Kind kind, std::string_view s, std::string& why) {
    // On failure `why` gets the bare reason; the caller puts the field number or "pick list" in
    // front.
    switch (kind) {
    case CatalogueArg::Text:
        return CatalogueArg::makeText(std::string(s));
    case CatalogueArg::Int:
        if (auto v = parseInt(s))
            return CatalogueArg::makeInt(*v);
        why = "not an int: \"" + std::string(s) + "\"";
        return std::nullopt;
    case CatalogueArg::Char:
        if (auto v = parseInt(s); v && *v >= 0 && *v <= 127)
            return CatalogueArg::makeChar(*v);
        why = "not a char code 0..127: \"" + std::string(s) + "\"";
        return std::nullopt;
    case CatalogueArg::Bool:
        if (s == "true" || s == "false")
            return CatalogueArg::makeBool(s == "true");
        why = "not true or false: \"" + std::string(s) + "\"";
        return std::nullopt;
    case CatalogueArg::TextArray: {
        std::vector<std::string> keys;
        // An empty body still yields one empty piece, so "A:" is refused just like "A:x||y", and a
        // parsed array has at least one key.
        for (std::string_view k : split(s, '|')) {
            if (k.empty()) {
                why = "empty key in array";
                return std::nullopt;
            }
            keys.emplace_back(k);
        }
        return CatalogueArg::makeTextArray(std::move(keys));
    }
    }
    why = "unknown kind";
    return std::nullopt;
}

// The same letters serve "X:value" and "?X" fields.
std::optional<CatalogueArg::Kind> kindOfLetter(char c) {
    switch (c) {
    case 'T': return CatalogueArg::Text;
    case 'I': return CatalogueArg::Int;
    case 'C': return CatalogueArg::Char;
    case 'B': return CatalogueArg::Bool;
    case 'A': return CatalogueArg::TextArray;
    default: return std::nullopt;
    }
}

// "r", "r+N" or "r-N" -> the offset N (0 for "r").
std::optional<int> parseFormula(std::string_view s) {
    if (s == "r")
        return 0;
    if (s.size() < 3 || s[0] != 'r' || (s[1] != '+' && s[1] != '-'))
        return std::nullopt;
    auto n = parseInt(s.substr(2));
    // parseInt takes a sign of its own, so "r+-3" arrives here as -3 and is refused. With n at 0
    // or above, negating it for "r-N" can't overflow.
    if (!n || *n < 0)
        return std::nullopt;
    return s[1] == '+' ? *n : -*n;
}

// A row line as its fields are read: the row so far and what the random,
// placeholder and formula fields have said.
struct LineParse {
    // The phase only moves forward. Arguments come first, pick needs random directly before it,
    // and fade may follow any of the others but ends the line.
    enum Phase { Args, Random, Pick, Fade };
    CatalogueRow row;
    Phase phase = Args;
    std::vector<int> slots; // arguments the draw fills
    std::optional<int> offset;
    // A formula sets offset and a "?X" field sets placeholder, each adding one slot. finishDraw
    // insists on a single slot, so from there on exactly one of the two is set.
    std::optional<CatalogueArg::Kind> placeholder;
    std::optional<std::string_view> pickText;
};

// "random:engine:A..B" or "random:arc4random%K" (given without "random:").
bool parseRandomField(LineParse& p, std::string_view draw, const std::string& where, std::string& why) {
    if (p.phase != LineParse::Args) {
        why = where + "random out of place";
        return false;
    }
    p.phase = LineParse::Random;
    RandomDraw d;
    if (startsWith(draw, "engine:")) {
        auto range = draw.substr(7);
        size_t dots = range.find("..");
        // Without ".." both ends stay empty and fail the same test as a malformed number. "3..5"
        // gives 3 and 5; "5..3" is refused.
        auto lo = dots == std::string_view::npos ? std::nullopt : parseInt(range.substr(0, dots));
        auto hi = dots == std::string_view::npos ? std::nullopt : parseInt(range.substr(dots + 2));
        if (!lo || !hi || *lo > *hi) {
            why = where + "bad engine range \"" + std::string(range) + "\"";
            return false;
        }
        d.source = RandomDraw::EngineUniform;
        d.a = *lo;
        d.b = *hi;
    } else if (startsWith(draw, "arc4random%")) {
        auto k = parseInt(draw.substr(11));
        // The router takes the random number modulo k, so 0 would divide by zero.
        if (!k || *k < 1) {
            why = where + "bad arc4random modulus";
            return false;
        }
        d.source = RandomDraw::Arc4Random;
        d.k = *k;
    } else {
        why = where + "unknown random source \"" + std::string(draw) + "\"";
        return false;
    }
    p.row.random = d;
    return true;
}

// "pick:V|V|..." (given without "pick:"): read once the draw's kind is known.
bool parsePickField(LineParse& p, std::string_view values, const std::string& where, std::string& why) {
    if (p.phase != LineParse::Random) {
        why = where + "pick must follow random";
        return false;
    }
    p.phase = LineParse::Pick;
    p.pickText = values;
    return true;
}

// "fade:0.1", once.
bool parseFadeField(LineParse& p, std::string_view f, const std::string& where, std::string& why) {
    // Compared as text, so "fade:0.10" is refused too; the row keeps only a flag, and the router
    // supplies the duration.
    if (p.phase == LineParse::Fade || f != "fade:0.1") {
        why = where + "bad fade \"" + std::string(f) + "\"";
        return false;
    }
    p.phase = LineParse::Fade;
    p.row.fade = true;
    return true;
}

// "?X": an argument of kind X that the draw fills.
bool parsePlaceholderField(LineParse& p, std::string_view f, const std::string& where, std::string& why) {
    auto kind = kindOfLetter(f[1]);
    // '|' separates picks as well as array keys, so a pick list of arrays couldn't be told apart.
    if (!kind || *kind == CatalogueArg::TextArray) {
        why = where + "bad placeholder \"" + std::string(f) + "\"";
        return false;
    }
    p.placeholder = *kind;
    // The slot is the index the argument is about to take, so it is read before the push. The
    // entry only holds the place until resolveArgs overwrites it.
    p.slots.push_back(static_cast<int>(p.row.args.size()));
    CatalogueArg a;
    a.kind = *kind;
    p.row.args.push_back(std::move(a));
    return true;
}

// "X:value", or "I:r", "I:r+N", "I:r-N" (the drawn r with an offset).
bool parseValueField(LineParse& p, std::string_view f, const std::string& where, std::string& why) {
    // parseField has already checked the letter and the colon, which the dereference and substr(2)
    // rely on.
    auto kind = *kindOfLetter(f[0]);
    std::string_view body = f.substr(2);
    // Only an int can be a formula: "T:r" stays the text "r".
    if (kind == CatalogueArg::Int && !body.empty() && body[0] == 'r') {
        auto off = parseFormula(body);
        if (!off) {
            why = where + "bad formula \"" + std::string(body) + "\"";
            return false;
        }
        p.offset = *off;
        p.slots.push_back(static_cast<int>(p.row.args.size()));
        p.row.args.push_back(CatalogueArg::makeInt(0));
        return true;
    }
    std::string vwhy;
    auto v = parseValue(kind, body, vwhy);
    if (!v) {
        why = where + vwhy;
        return false;
    }
    p.row.args.push_back(std::move(*v));
    return true;
}

// One field after the class name, by its kind.
bool parseField(LineParse& p, std::string_view f, const std::string& where, std::string& why) {
    // The keyword fields are tested before the phase check because they may stand after the
    // arguments; whatever is left has to be an argument.
    if (startsWith(f, "random:")) return parseRandomField(p, f.substr(7), where, why);
    if (startsWith(f, "pick:")) return parsePickField(p, f.substr(5), where, why);
    if (startsWith(f, "fade:")) return parseFadeField(p, f, where, why);
    if (p.phase != LineParse::Args) {
        why = where + "argument after random, pick or fade";
        return false;
    }
    if (f.size() == 2 && f[0] == '?') return parsePlaceholderField(p, f, where, why);
    if (f.size() >= 2 && f[1] == ':' && kindOfLetter(f[0])) return parseValueField(p, f, where, why);
    why = where + "unknown field \"" + std::string(f) + "\"";
    return false;
}

// The draw of a random row against its drawn argument: a formula, or one pick
// per value of r.
bool finishDraw(LineParse& p, std::string& why) {
    // The draw stores a single slot index, so a second drawn argument could not be filled, and
    // with none the draw would have no effect.
    if (p.slots.size() != 1) {
        why = "random needs exactly one drawn argument, has " + std::to_string(p.slots.size());
        return false;
    }
    RandomDraw& d = *p.row.random;
    d.slot = p.slots[0];
    // Widened before subtracting: from -2000000000 to 2000000000 there are 4000000001 values, more
    // than an int holds.
    const long long span = static_cast<long long>(d.highest()) - d.lowest() + 1;
    if (p.offset) {
        if (p.pickText) {
            why = "a formula takes no pick list";
            return false;
        }
        d.offset = p.offset;
        // Every r must give an int.
        const long long lo = static_cast<long long>(d.lowest()) + *p.offset;
        // Adding a constant keeps the order, so testing the two ends covers every r between them:
        // "I:r+10" over 1..5 gives 11..15.
        const long long hi = static_cast<long long>(d.highest()) + *p.offset;
        if (lo < std::numeric_limits<int>::min() || hi > std::numeric_limits<int>::max()) {
            why = "formula leaves the int range";
            return false;
        }
        return true;
    }
    if (!p.pickText) {
        why = "placeholder without pick list";
        return false;
    }
    for (std::string_view v : split(*p.pickText, '|')) {
        std::string vwhy;
        auto value = parseValue(*p.placeholder, v, vwhy);
        if (!value) {
            why = "pick list: " + vwhy;
            return false;
        }
        d.picks.push_back(std::move(*value));
    }
    // resolveArgs indexes the picks by r minus the lowest draw, so the counts must agree: 3..5
    // needs three values, and "a|b" is refused.
    if (static_cast<long long>(d.picks.size()) != span) {
        why = "pick list has " + std::to_string(d.picks.size()) + " values for " + std::to_string(span) +
              " draws";
        return false;
    }
    return true;
}

// Parses one row line; on failure returns nothing and sets `why`.
std::optional<CatalogueRow> parseLine(std::string_view line, int lineNo, std::string& why) {
    // A doubled or trailing tab gives an empty field, which parseField refuses.
    std::vector<std::string_view> fields = split(line, '\t');
    if (fields.size() < 2) {
        why = "expected a worksheet number and a scene class";
        return std::nullopt;
    }
    LineParse p;
    p.row.line = lineNo;
    auto n = parseInt(fields[0]);
    if (!n || *n < kFirstWorksheet || *n > kLastWorksheet) {
        why = "bad worksheet number \"" + std::string(fields[0]) + "\"";
        return std::nullopt;
    }
    p.row.worksheet = *n;
    if (!validClassName(fields[1])) {
        why = "bad scene class \"" + std::string(fields[1]) + "\"";
        return std::nullopt;
    }
    p.row.sceneClass = std::string(fields[1]);

    for (size_t i = 2; i < fields.size(); ++i) {
        // Fields are counted from 1 in messages, the worksheet number being field 1, so the first
        // argument is field 3.
        if (!parseField(p, fields[i], "field " + std::to_string(i + 1) + ": ", why)) return std::nullopt;
    }
    if (!p.row.random) {
        // Catches a "?X" or "I:r" field on a line that has no random field to fill it.
        if (!p.slots.empty()) {
            why = "drawn argument without random";
            return std::nullopt;
        }
        // p.row is a member, not a local variable, so without std::move it would be copied.
        return std::move(p.row);
    }
    if (!finishDraw(p, why)) return std::nullopt;
    return std::move(p.row);
}

} // namespace

ParsedCatalogue parseCatalogue(std::string_view text) {
    ParsedCatalogue out;
    int lineNo = 0;
    int previous = 0;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        // Blank and comment lines count too, so the number in an error matches the line in the
        // text.
        ++lineNo;
        // A '\r' from a Windows line end would otherwise stick to the last field and spoil it,
        // "fade:0.1" for instance.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.empty() || line.front() == '#')
            continue;
        std::string why;
        auto row = parseLine(line, lineNo, why);
        if (!row) {
            out.errors.push_back({lineNo, why});
            continue;
        }
        // Rows must rise strictly, since findCatalogueRow searches by halving. previous moves only
        // on an accepted row: 5, 9, 7, 10 keeps 5, 9 and 10 and reports 7.
        if (row->worksheet <= previous) {
            out.errors.push_back({lineNo, "worksheet " + std::to_string(row->worksheet) +
                                              " repeated or out of order"});
            continue;
        }
        previous = row->worksheet;
        out.rows.push_back(std::move(*row));
    }
    return out;
}

const ParsedCatalogue& catalogue() {
    // Initialised on the first call only, so the errors are logged once; pointers into its rows
    // stay good until the program ends.
    static const ParsedCatalogue parsed = [] {
        ParsedCatalogue p = parseCatalogue(embeddedCatalogueText());
        for (const CatalogueError& e : p.errors)
            engine::log("catalogue line %d: %s", e.line, e.message.c_str());
        return p;
    }();
    return parsed;
}

std::vector<int> firstWorksheetOfEachClass() {
    std::vector<int> out;
    std::set<std::string_view> seen;
    // Rows rise by number, so the first row that inserts a class has its lowest worksheet. The set
    // holds views of strings the static catalogue owns.
    for (const CatalogueRow& row : catalogue().rows)
        if (seen.insert(row.sceneClass).second) out.push_back(row.worksheet);
    return out;
}

const CatalogueRow* findCatalogueRow(int worksheet) {
    const std::vector<CatalogueRow>& rows = catalogue().rows;
    auto it = std::lower_bound(rows.begin(), rows.end(), worksheet,
                               [](const CatalogueRow& r, int n) { return r.worksheet < n; });
    // lower_bound gives the first row not below the number, which may be a later one: with rows 5
    // and 9, asking for 7 lands on 9.
    if (it == rows.end() || it->worksheet != worksheet)
        return nullptr;
    return &*it;
}

std::optional<std::vector<CatalogueArg>> resolveArgs(const CatalogueRow& row, int r) {
    if (!row.random)
        return row.args;
    const RandomDraw& d = *row.random;
    // Repeats limits the parser already ensures, so a row built some other way, or an r outside
    // the draw, gives nothing instead of a bad index.
    if (r < d.lowest() || r > d.highest() || d.slot < 0 || d.slot >= static_cast<int>(row.args.size()))
        return std::nullopt;
    // The draw goes into a copy; the catalogue's row stays as parsed for the next opening.
    std::vector<CatalogueArg> args = row.args;
    if (d.offset) {
        const long long v = static_cast<long long>(r) + *d.offset;
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
            return std::nullopt;
        args[d.slot] = CatalogueArg::makeInt(static_cast<int>(v));
    } else {
        // For draws 3..5, r = 4 takes the pick at index 1.
        const size_t i = static_cast<size_t>(r - d.lowest());
        if (i >= d.picks.size())
            return std::nullopt;
        args[d.slot] = d.picks[i];
    }
    return args;
}

std::string describeArgs(const std::vector<CatalogueArg>& args) {
    std::string out;
    for (size_t i = 0; i < args.size(); ++i) {
        if (i)
            out += ", ";
        const CatalogueArg& a = args[i];
        switch (a.kind) {
        case CatalogueArg::Text: out += "\"" + a.text + "\""; break;
        case CatalogueArg::Int: out += std::to_string(a.value); break;
        case CatalogueArg::Char:
            out += std::to_string(a.value);
            // Only printable ASCII is shown as a character: 65 becomes 65 ('A'), while 10 stays a
            // bare 10.
            if (a.value >= 32 && a.value < 127)
                out += std::string(" ('") + static_cast<char>(a.value) + "')";
            break;
        case CatalogueArg::Bool: out += a.value ? "true" : "false"; break;
        case CatalogueArg::TextArray:
            out += "[";
            for (size_t k = 0; k < a.texts.size(); ++k)
                out += (k ? ", \"" : "\"") + a.texts[k] + "\"";
            out += "]";
            break;
        }
    }
    return out;
}
