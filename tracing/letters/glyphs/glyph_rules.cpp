#include "tracing/letters/glyphs/glyph_rules.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace {

int roundedDistance(GlyphPoint a, GlyphPoint b) {
    return static_cast<int>(std::lround(std::hypot(double(a.x - b.x), double(a.y - b.y))));
}

std::string half(double v) {
    const long twice = std::lround(v * 2);
    return std::to_string(twice / 2) + (twice % 2 ? ".5" : "");
}

const char* latinRuleName(int rule) {
    switch (rule) {
    case 1: return "row";
    case 2: return "box";
    case 3: return "steps";
    case 4: return "start dot";
    case 5: return "direction";
    case 6: return "badges";
    case 7: return "white picture";
    default: return "source";
    }
}

struct Breaks {
    std::string glyph;
    std::vector<RuleBreak> list;
    void add(int rule, int dot, std::string what) { list.push_back({glyph, rule, dot, std::move(what)}); }
};

// Dots that share one place on purpose: each names the second dot of a zero step.
const std::map<std::string, std::set<int>>& latinHeldSteps() {
    static const std::map<std::string, std::set<int>> held = {
        {"CAPITAL_B", {50}}, {"SMALL_S", {15}}, {"SMALL_Z", {18}}, {"SMALL_X", {35, 36}}};
    return held;
}

// The dots the badges stand beside where they are not the strokes' first dots.
const std::map<std::string, std::vector<int>>& latinBadgeDots() {
    static const std::map<std::string, std::vector<int>> dots = {
        {"CAPITAL_W", {0, 24, 47, 65}}, {"SMALL_X", {0, 23}}, {"CAPITAL_J", {0}}};
    return dots;
}

struct Stroke {
    int first = 0; // first traced dot
    int last = 0;
};

std::vector<Stroke> strokesOf(const LaidGlyph& g) {
    std::vector<Stroke> out;
    const std::vector<int>& l = g.strokeStarts;
    const int n = static_cast<int>(g.dots.size()) - 1;
    for (size_t k = 0; k + 1 < l.size(); ++k) {
        const int last = k + 2 < l.size() ? l[k + 1] - 1 : n;
        out.push_back({l[k], last});
    }
    return out;
}

bool isRunStart(const LaidGlyph& g, int dot) {
    return std::find(g.runStarts.begin(), g.runStarts.end(), dot) != g.runStarts.end();
}

void checkRow(Breaks& b, const SourceGlyph& s, const LaidGlyph& g) {
    for (const std::string& e : g.errors) b.add(1, -1, e);
    const GlyphCheck& c = s.check;
    const int n = static_cast<int>(g.dots.size()) - 1;
    if (n != c.lastDot) b.add(1, n, "last dot " + std::to_string(n) + ", the row says " + std::to_string(c.lastDot));
    if (g.strokeStarts != c.strokeStarts) b.add(1, -1, "the stroke list differs from the row's");
    if (static_cast<int>(g.badges.size()) != c.badges)
        b.add(1, -1, std::to_string(g.badges.size()) + " badges, the row says " + std::to_string(c.badges));
    const std::vector<int>& l = g.strokeStarts;
    if (l.size() < 2 || l.front() != 1 || l.back() != n) b.add(1, -1, "the list must read 1, ..., N");
    for (size_t k = 1; k < l.size(); ++k)
        if (l[k] < l[k - 1] || l[k] > n) b.add(1, l[k], "the list must rise and stay within the chain");
    if (l.size() >= 2 && s.strokes.size() != l.size() - 1)
        b.add(1, -1, "the list names " + std::to_string(l.size() - 1) + " strokes, the source " + std::to_string(s.strokes.size()));
    if (n + 1 > kGlyphDotPool || static_cast<int>(l.size()) > kGlyphStrokeSlots || static_cast<int>(g.badges.size()) > kGlyphBadges)
        b.add(1, -1, "more dots, list entries or badges than a scene holds");
}

void checkBox(Breaks& b, const LaidGlyph& g, bool capital) {
    if (g.dots.empty()) return;
    const int xLo = capital ? 323 : 338, xHi = capital ? 700 : 685, yLo = capital ? 215 : 232, yHi = capital ? 551 : 534;
    int minX = 1 << 20, maxX = -(1 << 20), minY = 1 << 20, maxY = -(1 << 20);
    for (size_t i = 0; i < g.dots.size(); ++i) {
        const GlyphPoint p = g.dots[i];
        if (p.x < xLo || p.x > xHi || p.y < yLo || p.y > yHi)
            b.add(2, static_cast<int>(i), "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ") outside the box");
        minX = std::min<int>(minX, p.x), maxX = std::max<int>(maxX, p.x);
        minY = std::min<int>(minY, p.y), maxY = std::max<int>(maxY, p.y);
    }
    if (capital && (maxY < 542 || maxY > 551)) b.add(2, -1, "top at y " + std::to_string(maxY) + ", not 542..551");
    if (capital && (minY < 215 || minY > 224)) b.add(2, -1, "foot at y " + std::to_string(minY) + ", not 215..224");
    const double midX = (minX + maxX) / 2.0, midY = (minY + maxY) / 2.0;
    if (midX < 510 || midX > 523 || midY < 381 || midY > 385)
        b.add(2, -1, "box middle (" + half(midX) + ", " + half(midY) + ") off the centre");
}

void checkSteps(Breaks& b, const std::string& key, const LaidGlyph& g) {
    static const std::set<int> none;
    const auto it = latinHeldSteps().find(key);
    const std::set<int>& held = it == latinHeldSteps().end() ? none : it->second;
    int steps = 0, usual = 0;
    for (const Stroke& s : strokesOf(g)) {
        for (int i = s.first + 1; i <= s.last && i < static_cast<int>(g.dots.size()); ++i) {
            const int d = roundedDistance(g.dots[static_cast<size_t>(i - 1)], g.dots[static_cast<size_t>(i)]);
            if (isRunStart(g, i)) {
                if (d <= kLiftGap) b.add(3, i, "a lift of only " + std::to_string(d) + " units");
                continue;
            }
            ++steps;
            if (d >= 11 && d <= 21) ++usual;
            if (d > 42) b.add(3, i, "step of " + std::to_string(d) + " units (above 42)");
            if (d == 0 && !held.count(i)) b.add(3, i, "a zero step where no place repeats");
            if (d != 0 && held.count(i)) b.add(3, i, "dots " + std::to_string(i - 1) + " and " + std::to_string(i) + " must share a place");
        }
    }
    if (steps > 0 && usual * 10 < steps * 9)
        b.add(3, -1, std::to_string(usual) + " of " + std::to_string(steps) + " steps of 11..21 units (nine in ten needed)");
}

void checkStart(Breaks& b, const LaidGlyph& g) {
    if (g.dots.size() < 2) return;
    const int d = roundedDistance(g.dots[0], g.dots[1]);
    if (d < 8 || d > 22) b.add(4, 0, "dot 0 lies " + std::to_string(d) + " units before dot 1, not 8..22");
}

double signedArea(const LaidGlyph& g, Stroke s) {
    double a = 0;
    for (int i = s.first; i <= s.last; ++i) {
        const GlyphPoint p = g.dots[static_cast<size_t>(i)], q = g.dots[static_cast<size_t>(i == s.last ? s.first : i + 1)];
        a += double(p.x) * q.y - double(q.x) * p.y;
    }
    return a / 2;
}

void checkDirections(Breaks& b, const SourceGlyph& src, const LaidGlyph& g) {
    const std::vector<Stroke> strokes = strokesOf(g);
    for (size_t k = 0; k < strokes.size() && k < src.strokes.size(); ++k) {
        const Stroke s = strokes[k];
        if (s.last >= static_cast<int>(g.dots.size()) || s.first > s.last) continue;
        const SourceStroke& t = src.strokes[k];
        const GlyphPoint a = g.dots[static_cast<size_t>(s.first)], e = g.dots[static_cast<size_t>(s.last)];
        const std::string which = "stroke " + std::to_string(k + 1);
        bool ok = true;
        if (t.hasTag("down")) ok = e.y < a.y;
        else if (t.hasTag("up")) ok = e.y > a.y;
        else if (t.hasTag("right")) ok = e.x > a.x;
        else if (t.hasTag("left")) ok = e.x < a.x;
        else if (t.hasTag("clockwise")) ok = signedArea(g, s) < 0;
        else if (t.hasTag("anticlockwise")) ok = signedArea(g, s) > 0;
        else if (t.hasTag("dot")) ok = s.first == s.last;
        else {
            b.add(5, s.first, which + " has no direction tag");
            continue;
        }
        if (!ok) b.add(5, s.first, which + " does not run " + t.tags.front());
    }
}

void checkBadges(Breaks& b, const std::string& key, const LaidGlyph& g) {
    std::vector<int> expected;
    if (const auto it = latinBadgeDots().find(key); it != latinBadgeDots().end()) {
        expected = it->second;
    } else {
        for (const Stroke& s : strokesOf(g)) expected.push_back(s.first == 1 ? 0 : s.first);
    }
    if (g.badges.size() != expected.size())
        b.add(6, -1, std::to_string(g.badges.size()) + " badges where " + std::to_string(expected.size()) + " belong");
    for (size_t k = 0; k < g.badges.size() && k < expected.size(); ++k) {
        const int dot = expected[k];
        if (dot < 0 || dot >= static_cast<int>(g.dots.size())) continue;
        const int d = roundedDistance(g.badges[k], g.dots[static_cast<size_t>(dot)]);
        if (d > 16) b.add(6, dot, "badge " + std::to_string(k + 1) + " stands " + std::to_string(d) + " units from its dot");
    }
}

std::string latinKey(int index) {
    if (index < 1 || index > 52) return "";
    const bool capital = index <= 26;
    return std::string(capital ? "CAPITAL_" : "SMALL_") + static_cast<char>('A' + (capital ? index - 1 : index - 27));
}

} // namespace

std::string describe(const RuleBreak& b) {
    std::string s = b.glyph + ": rule " + std::to_string(b.rule) + " (" + latinRuleName(b.rule) + ")";
    if (b.dot >= 0) s += " at dot " + std::to_string(b.dot);
    return s + ": " + b.what;
}

std::vector<RuleBreak> checkLatinGlyph(const SourceGlyph& source, const LaidGlyph& laid) {
    Breaks b{source.key, {}};
    checkRow(b, source, laid);
    if (!laid.errors.empty()) return b.list;
    checkBox(b, laid, source.index >= 1 && source.index <= 26);
    checkSteps(b, source.key, laid);
    checkStart(b, laid);
    checkDirections(b, source, laid);
    checkBadges(b, source.key, laid);
    return b.list;
}

std::vector<RuleBreak> checkLatinSet(const std::vector<SourceGlyph>& glyphs, const std::vector<LaidGlyph>& laid) {
    Breaks set{"Latin set", {}};
    std::set<int> seen;
    int dots = 0, badges = 0;
    for (const SourceGlyph& g : glyphs) {
        if (latinKey(g.index) != g.key) set.add(1, -1, g.key + " does not belong to index " + std::to_string(g.index));
        if (!seen.insert(g.index).second) set.add(1, -1, "index " + std::to_string(g.index) + " twice");
        dots += g.check.lastDot + 1;
        badges += g.check.badges;
    }
    if (glyphs.size() != 52 || seen.size() != 52) set.add(1, -1, std::to_string(glyphs.size()) + " rows, not 52");
    if (dots != 2437 || badges != 116)
        set.add(1, -1, std::to_string(dots) + " dots and " + std::to_string(badges) + " badges, not 2437 and 116");
    for (size_t i = 0; i < glyphs.size() && i < laid.size(); ++i) {
        std::vector<RuleBreak> own = checkLatinGlyph(glyphs[i], laid[i]);
        set.list.insert(set.list.end(), own.begin(), own.end());
    }
    return set.list;
}

std::vector<RuleBreak> checkWhiteCover(const std::string& glyph, const std::vector<GlyphPoint>& dots, const AlphaAt& alpha,
                                       double radius) {
    Breaks b{glyph, {}};
    for (size_t i = 1; i < dots.size(); ++i) {
        const GlyphPoint p = dots[i];
        bool covered = true;
        // The disc's centre, its rim at every 30 degrees, and half-way out.
        for (double r : {0.0, radius / 2, radius}) {
            for (int a = 0; a < 12 && covered; ++a) {
                const double t = a * 3.14159265358979323846 / 6;
                if (alpha(p.x + r * std::cos(t), p.y + r * std::sin(t)) <= 0.5) covered = false;
            }
        }
        if (!covered) b.add(7, static_cast<int>(i), "the white picture does not cover the dot");
    }
    return b.list;
}
