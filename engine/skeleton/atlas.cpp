/*
 * Reads a line-based atlas description into a page file name, a page size and named rectangles,
 * then finds rectangles by name. The first word of each line selects its rule, and the order must
 * be page, size, regions, since each step checks against the one before. Parsing stops at the
 * first fault and returns no partial atlas. The name index holds positions in the region list, so
 * both must grow together.
 */
#include "engine/skeleton/atlas.h"

#include "engine/base/log.h"
#include "engine/skeleton/figure_files.h"

#include <charconv>
#include <sstream>

namespace engine {

namespace {

// Dropping '\r' lets text with CRLF line ends parse the same way.
std::string trim(const std::string& s) {
    const size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    const size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// Reads `count` non-negative integers from the front of `rest`; leaves what follows in `rest`.
bool readInts(std::string& rest, int count, int* out) {
    size_t pos = 0;
    for (int i = 0; i < count; ++i) {
        while (pos < rest.size() && (rest[pos] == ' ' || rest[pos] == '\t')) ++pos;
        const char* begin = rest.data() + pos;
        const char* end = rest.data() + rest.size();
        auto [ptr, ec] = std::from_chars(begin, end, out[i]);
        // from_chars accepts a minus sign but no leading blanks, hence the skipping above and the
        // sign test here. A number too large for int comes back as an error.
        if (ec != std::errc() || ptr == begin || out[i] < 0) return false;
        // A number must end at a blank or the end of the text, so "12px" and "1.5" are refused.
        if (ptr != end && *ptr != ' ' && *ptr != '\t') return false;
        pos = static_cast<size_t>(ptr - rest.data());
    }
    // Changed only on success. With count 4, "0 0 64 32 left arm" leaves "left arm", so region
    // names may contain blanks.
    rest = trim(rest.substr(pos));
    return true;
}

} // namespace

std::optional<Atlas> Atlas::parse(const std::string& text, std::string* error) {
    auto fail = [&](int line, const std::string& why) -> std::optional<Atlas> {
        if (error) *error = format("line %d: %s", line, why.c_str());
        return std::nullopt;
    };
    Atlas atlas;
    bool sized = false;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        // Blank and comment lines count too, so reported numbers match the text.
        ++lineNo;
        const std::string line = trim(raw);
        if (line.empty() || line[0] == '#') continue;
        const size_t sp = line.find_first_of(" \t");
        const std::string word = line.substr(0, sp);
        std::string rest = sp == std::string::npos ? std::string() : trim(line.substr(sp));
        if (word == "page") {
            if (!atlas.m_pageFile.empty()) return fail(lineNo, "second page");
            if (rest.empty()) return fail(lineNo, "page without a file name");
            atlas.m_pageFile = rest;
        } else if (word == "size") {
            int wh[2];
            if (atlas.m_pageFile.empty()) return fail(lineNo, "size before page");
            if (sized) return fail(lineNo, "second size");
            // Anything after the two numbers is refused, as is a zero side.
            if (!readInts(rest, 2, wh) || !rest.empty() || wh[0] == 0 || wh[1] == 0) return fail(lineNo, "bad size");
            atlas.m_pageSize = Size(static_cast<float>(wh[0]), static_cast<float>(wh[1]));
            sized = true;
        } else if (word == "region") {
            int r[4];
            // A size is accepted only after a page, so this one flag proves both.
            if (!sized) return fail(lineNo, "region before page and size");
            if (!readInts(rest, 4, r) || rest.empty()) return fail(lineNo, "bad region");
            // The sums are done in double because two large ints could overflow. Touching the edge
            // is allowed: x 96 with width 32 fits a page 128 wide.
            if (r[2] == 0 || r[3] == 0 || double(r[0]) + r[2] > atlas.m_pageSize.width || double(r[1]) + r[3] > atlas.m_pageSize.height)
                return fail(lineNo, "region outside the page");
            if (atlas.m_index.count(rest)) return fail(lineNo, "duplicate region " + rest);
            // Must run before the push, while the size still equals the new region's position.
            atlas.m_index[rest] = atlas.m_regions.size();
            atlas.m_regions.push_back({rest, Rect(static_cast<float>(r[0]), static_cast<float>(r[1]),
                                                  static_cast<float>(r[2]), static_cast<float>(r[3]))});
        } else {
            return fail(lineNo, "unknown word " + word);
        }
    }
    // Also catches a page with no size. The number reported is that of the last line read, or 0
    // for empty text.
    if (!sized) return fail(lineNo, "no page");
    return atlas;
}

std::optional<Atlas> Atlas::load(const std::string& path) {
    std::string text;
    if (!FigureFiles::readText(path, text)) {
        log("atlas: cannot read \"%s\"", path.c_str());
        return std::nullopt;
    }
    std::string why;
    auto atlas = parse(text, &why);
    if (!atlas) log("atlas: \"%s\" is malformed (%s)", path.c_str(), why.c_str());
    return atlas;
}

const AtlasRegion* Atlas::findRegion(const std::string& name) const {
    auto it = m_index.find(name);
    return it == m_index.end() ? nullptr : &m_regions[it->second];
}

} // namespace engine
