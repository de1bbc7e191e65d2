#include "tracing/crayon/tools/capital_layout.h"

#include <algorithm>
#include <cmath>

namespace crayon {

namespace {

// The strokes of a chain: a list value below the last dot starts one; the last
// dot starts one only when the list names it twice (a stroke of one dot).
std::vector<CapitalPart> strokesOf(const GlyphEntry& g) {
    const int last = g.lastDot();
    std::vector<int> starts;
    for (int s : g.strokeStarts) {
        const bool single = s == last && std::count(g.strokeStarts.begin(), g.strokeStarts.end(), last) > 1;
        if (s >= 1 && (s < last || single) && std::find(starts.begin(), starts.end(), s) == starts.end())
            starts.push_back(s);
    }
    std::sort(starts.begin(), starts.end());
    std::vector<CapitalPart> parts;
    for (size_t k = 0; k < starts.size(); ++k)
        parts.push_back({starts[k], k + 1 < starts.size() ? starts[k + 1] - 1 : last});
    return parts;
}

// Guide dots per part in proportion to its length in dots, two at least where
// the stroke has two, at most kCapitalMaxDots in all.
std::vector<int> quotas(const std::vector<CapitalPart>& parts, int total) {
    std::vector<int> q;
    for (const CapitalPart& p : parts) {
        const int n = p.lastDot - p.firstDot + 1;
        q.push_back(std::min(n, std::max(2, kCapitalMaxDots * n / std::max(total, 1))));
    }
    auto sum = [&] {
        int s = 0;
        for (int v : q) s += v;
        return s;
    };
    while (sum() > kCapitalMaxDots) {
        auto most = std::max_element(q.begin(), q.end());
        if (*most <= 1) break;
        --*most;
    }
    return q;
}

std::string symbolName(const char* prefix, const std::string& symbol, int part, const char* suffix) {
    std::string s = prefix + symbol;
    if (part > 0) s += "_" + std::to_string(part);
    return s + suffix;
}

} // namespace

CapitalLayout layOutCapital(const std::string& symbol, const GlyphEntry& glyph) {
    CapitalLayout l;
    l.symbol = symbol;
    l.key = "TRACE_" + symbol;
    l.glyph = &glyph;
    l.parts = strokesOf(glyph);
    if (l.parts.size() > static_cast<size_t>(kCapitalMaxParts)) l.parts.resize(kCapitalMaxParts);
    if (l.parts.empty()) return l;
    const std::vector<int> q = quotas(l.parts, l.parts.back().lastDot - l.parts.front().firstDot + 1);
    for (size_t k = 0; k < l.parts.size(); ++k) {
        const CapitalPart& p = l.parts[k];
        const int n = p.lastDot - p.firstDot + 1;
        std::vector<int> picked;
        if (q[k] <= 1) {
            picked.push_back(p.lastDot);
        } else {
            for (int j = 0; j < q[k]; ++j) {
                const int dot = p.firstDot + static_cast<int>(std::lround(double(j) * (n - 1) / (q[k] - 1)));
                if (picked.empty() || picked.back() != dot) picked.push_back(dot);
            }
        }
        l.guideChain.insert(l.guideChain.end(), picked.begin(), picked.end());
        l.ends.push_back(static_cast<int>(l.guideChain.size()) - 1);
    }
    return l;
}

std::vector<CapitalLayout> capitalLayouts() {
    std::vector<CapitalLayout> all;
    for (int d = 1; d <= 9; ++d)
        if (const GlyphEntry* g = digitGlyph(d)) all.push_back(layOutCapital(std::to_string(d), *g));
    for (int i = 1; i <= 26; ++i)
        if (const GlyphEntry* g = latinGlyph(i)) all.push_back(layOutCapital(std::string(1, char('A' + i - 1)), *g));
    return all;
}

float designX(GlyphPoint p) { return float(p.x) - 512.0f + kCapitalPlaceX; }
float designY(GlyphPoint p) { return float(p.y) - 384.0f + kCapitalPlaceY; }

std::string capitalLetterPicture(const std::string& symbol) { return symbolName("CrayonLetter_", symbol, 0, ".png"); }
std::string capitalFillPicture(const std::string& symbol, int part) { return symbolName("CrayonFill_", symbol, part, ".png"); }
std::string capitalArrowPicture(const std::string& symbol, int part) {
    return symbolName("CrayonArrow_", symbol, part, ".png");
}

} // namespace crayon
