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

struct Place {
    float x, y;
};

Place placeOf(const GlyphEntry& g, int dot) {
    const GlyphPoint p = g.dots[static_cast<size_t>(dot)];
    return {designX(p), designY(p)};
}

bool within(Place a, Place b, float reach) { return std::fabs(a.x - b.x) <= reach && std::fabs(a.y - b.y) <= reach; }

// The stroke's centre line from chain dot `from` to `to`, a place every unit (a lift is a jump).
std::vector<Place> pathOf(const GlyphEntry& g, int from, int to) {
    std::vector<Place> path{placeOf(g, from)};
    for (int i = from + 1; i <= to; ++i) {
        const Place a = placeOf(g, i - 1), b = placeOf(g, i);
        const float length = std::hypot(b.x - a.x, b.y - a.y);
        const int steps = length > float(kLiftGap) ? 1 : std::max(1, static_cast<int>(std::ceil(length)));
        for (int k = 1; k <= steps; ++k) {
            const float t = float(k) / float(steps);
            path.push_back({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
        }
    }
    return path;
}

// Where the finger goes once part k's last guide dot is lit, tracing the stroke's centre line from its
// start (lighting each next dot as it comes within reach) on to its end.
std::vector<Place> finishOf(const CapitalLayout& l, size_t k) {
    const GlyphEntry& g = *l.glyph;
    int next = k == 0 ? 0 : l.ends[k - 1] + 1;
    const int last = l.ends[k];
    std::vector<Place> path = pathOf(g, k == 0 ? 0 : l.parts[k].firstDot, l.parts[k].lastDot);
    size_t i = 0;
    for (;; ++i) {
        if (within(path[i], placeOf(g, l.guideChain[static_cast<size_t>(next)]), kCapitalReach) && ++next > last) break;
        if (i + 1 == path.size()) break;
    }
    return {path.begin() + static_cast<std::ptrdiff_t>(i), path.end()};
}

bool clearOf(const std::vector<Place>& finish, Place p) {
    return std::none_of(finish.begin(), finish.end(),
                        [&](Place f) { return within(f, p, kCapitalReach + kCapitalLiftRoom); });
}

std::string symbolName(const char* prefix, const std::string& symbol, int part, const char* suffix) {
    std::string s = prefix + symbol;
    // Appended: "_" + std::string makes GCC 12 falsely warn (-Wrestrict) of an overlap.
    if (part > 0) s.append("_").append(std::to_string(part));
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
    std::vector<int> q = quotas(l.parts, l.parts.back().lastDot - l.parts.front().firstDot + 1);
    size_t k = 0;
    while (k < l.parts.size()) {
        const CapitalPart p = l.parts[k];
        int start = p.firstDot;
        if (k > 0) {
            const std::vector<Place> finish = finishOf(l, k - 1);
            while (start <= p.lastDot && !clearOf(finish, placeOf(glyph, start))) ++start;
            if (start > p.lastDot) {
                // Too short to start beyond the reach of the previous stroke's end (the upturn of J):
                // it continues that stroke, and the two are one part traced in one go.
                l.parts[k - 1].lastDot = p.lastDot;
                q[k - 1] += q[k];
                l.parts.erase(l.parts.begin() + static_cast<std::ptrdiff_t>(k));
                q.erase(q.begin() + static_cast<std::ptrdiff_t>(k));
                l.ends.pop_back();
                l.guideChain.resize(l.ends.empty() ? 0 : static_cast<size_t>(l.ends.back() + 1));
                --k; // laid out again
                continue;
            }
        }
        const int n = p.lastDot - start + 1;
        const int quota = std::min(q[k], n);
        std::vector<int> picked;
        if (quota <= 1) {
            picked.push_back(p.lastDot);
        } else {
            for (int j = 0; j < quota; ++j) {
                const int dot = start + static_cast<int>(std::lround(double(j) * (n - 1) / (quota - 1)));
                if (picked.empty() || picked.back() != dot) picked.push_back(dot);
            }
        }
        l.guideChain.insert(l.guideChain.end(), picked.begin(), picked.end());
        l.ends.push_back(static_cast<int>(l.guideChain.size()) - 1);
        ++k;
    }
    return l;
}

int capitalStartTooClose(const CapitalLayout& l) {
    for (size_t k = 1; k < l.ends.size(); ++k) {
        const Place start = placeOf(*l.glyph, l.guideChain[static_cast<size_t>(l.ends[k - 1] + 1)]);
        if (!clearOf(finishOf(l, k - 1), start)) return static_cast<int>(k) + 1;
    }
    return 0;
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
