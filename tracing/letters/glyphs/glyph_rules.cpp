/*
 * Compares laid-out glyphs with their source rows and with fixed limits, and gathers what it finds
 * as RuleBreak entries instead of stopping at the first. The check functions append to one Breaks
 * object passed by reference and read the chain as strokes cut by strokesOf. The row check comes
 * first: when the layout reported errors, the geometric checks are not run, since they index into
 * a chain that may be cut short. The set functions test keys, indices and totals, then append the
 * breaks of the single glyphs; the Hindi one also sums step counts for a ratio over the whole
 * table.
 */
#include "tracing/letters/glyphs/glyph_rules.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <regex>
#include <set>

namespace {

int roundedDistance(GlyphPoint a, GlyphPoint b) {
    return static_cast<int>(std::lround(std::hypot(double(a.x - b.x), double(a.y - b.y))));
}

// Works in halves so that a middle or a mean prints without a long tail: 511.5 doubles to 1023 and
// prints as 511.5, while 383.2 doubles to 766.4, rounds to 766 and prints as 383.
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

const char* hindiRuleName(int rule) {
    switch (rule) {
    case 1: return "row";
    case 2: return "extents";
    case 3: return "start dot";
    case 4: return "steps";
    case 5: return "stroke order";
    case 6: return "head line";
    case 7: return "badges";
    case 8: return "white picture";
    default: return "source";
    }
}

// Filled by position, as in {key, {}, hindiRuleName}, so the order of the first three members
// matters; with the third left out the Latin names apply. add looks the rule's name up at once, so
// names must be set before the first break is added.
struct Breaks {
    std::string glyph;
    std::vector<RuleBreak> list;
    const char* (*names)(int) = latinRuleName;
    void add(int rule, int dot, std::string what) { list.push_back({glyph, rule, dot, std::move(what), names(rule)}); }
};

// Dots that share one place on purpose: each names the second dot of a zero step.
const std::map<std::string, std::set<int>>& latinHeldSteps() {
    // Dot i is listed when it must lie exactly on dot i - 1. SMALL_X lists 35 and 36, so dots 34,
    // 35 and 36 share one place.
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

// The list's last entry closes the chain. For 1, 29, 57, 65 with last dot 65 the strokes are
// 1..28, 29..56 and 57..65; for 1, 29, 65, 65 they are 1..28, 29..64 and the single dot 65. Dot 0
// falls in none of them, so callers that need it add it themselves.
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
    // Equal neighbours are allowed, because a closing entry named twice marks a last stroke of one
    // dot.
    for (size_t k = 1; k < l.size(); ++k)
        if (l[k] < l[k - 1] || l[k] > n) b.add(1, l[k], "the list must rise and stay within the chain");
    if (l.size() >= 2 && s.strokes.size() != l.size() - 1)
        b.add(1, -1, "the list names " + std::to_string(l.size() - 1) + " strokes, the source " + std::to_string(s.strokes.size()));
    if (n + 1 > kGlyphDotPool || static_cast<int>(l.size()) > kGlyphStrokeSlots || static_cast<int>(g.badges.size()) > kGlyphBadges)
        b.add(1, -1, "more dots, list entries or badges than a scene holds");
}

// Here y grows upwards: the greatest y is the top and the smallest the foot. Dots are tested one
// by one, then the whole shape: a capital must reach both bands at top and foot, and the middle of
// the extents, for capitals and small letters alike, must lie within 510..523 by 381..385. With y
// from 218 to 547 the middle is 382.5 and passes.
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
        // Starting at the stroke's second dot leaves out the jump from one stroke to the next. The
        // second bound keeps the index inside the chain when a list entry lies beyond the last
        // dot; checkRow reports such an entry but does not stop the checks.
        for (int i = s.first + 1; i <= s.last && i < static_cast<int>(g.dots.size()); ++i) {
            const int d = roundedDistance(g.dots[static_cast<size_t>(i - 1)], g.dots[static_cast<size_t>(i)]);
            // A lift inside a stroke is a jump of the finger: it must be longer than kLiftGap, and
            // it stays out of the ratio below, where it would count as an unusual step.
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
    // Whole-number form of nine in ten: with 50 steps, 45 usual ones give 450 against 450 and
    // pass, 44 give 440 and fail.
    if (steps > 0 && usual * 10 < steps * 9)
        b.add(3, -1, std::to_string(usual) + " of " + std::to_string(steps) + " steps of 11..21 units (nine in ten needed)");
}

// Dot 0 is outside the strokes that checkSteps walks, so its distance to dot 1 has limits of its
// own.
void checkStart(Breaks& b, const LaidGlyph& g) {
    if (g.dots.size() < 2) return;
    const int d = roundedDistance(g.dots[0], g.dots[1]);
    if (d < 8 || d > 22) b.add(4, 0, "dot 0 lies " + std::to_string(d) + " units before dot 1, not 8..22");
}

// Sums the cross products of neighbouring dots, joining the last back to the first. With y upwards
// an anticlockwise loop comes out positive: (0,0), (1,0), (1,1), (0,1) gives 1, and the reverse
// order gives -1. A single dot gives 0 and so passes neither turning test.
double signedArea(const LaidGlyph& g, Stroke s) {
    double a = 0;
    for (int i = s.first; i <= s.last; ++i) {
        const GlyphPoint p = g.dots[static_cast<size_t>(i)], q = g.dots[static_cast<size_t>(i == s.last ? s.first : i + 1)];
        a += double(p.x) * q.y - double(q.x) * p.y;
    }
    return a / 2;
}

// Straight tags compare only the stroke's first and last dots, which says little for a stroke
// whose ends meet, so turning tags use the enclosed area. The tags are tried in a fixed order and
// the first one found decides: a stroke tagged both down and clockwise is tested for down alone.
void checkDirections(Breaks& b, const SourceGlyph& src, const LaidGlyph& g) {
    const std::vector<Stroke> strokes = strokesOf(g);
    for (size_t k = 0; k < strokes.size() && k < src.strokes.size(); ++k) {
        const Stroke s = strokes[k];
        // Ranges that reach past the chain or run backwards are skipped, so the lookups below and
        // in signedArea do not read beyond the last dot.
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
        // The first stroke's list entry is 1, but its badge stands at the lead dot 0.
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

// ---- Hindi letters

struct Run {
    int first = 0;
    int last = 0;
    // Empty where the stroke carries no kind tag; checkHindiOrder then writes '?' for it, which
    // none of its patterns accepts.
    std::string kind;
};

bool isKind(const std::string& t) { return t == "body" || t == "bar" || t == "headline" || t == "mark"; }

// The pen's runs of every stroke, each with its kind: a stroke tagged with one
// kind per run gives them in order, otherwise all its runs share its kind.
std::vector<Run> hindiRuns(const SourceGlyph& src, const LaidGlyph& g) {
    std::vector<Run> runs;
    const std::vector<Stroke> strokes = strokesOf(g);
    for (size_t k = 0; k < strokes.size() && k < src.strokes.size(); ++k) {
        std::vector<std::string> kinds;
        for (const std::string& t : src.strokes[k].tags)
            if (isKind(t)) kinds.push_back(t);
        // Cuts the stroke at the run starts inside it: a stroke 18..40 with a run start at 26
        // becomes 18..25 and 26..40. This needs runStarts in rising order, which layoutGlyph
        // provides.
        std::vector<int> firsts{strokes[k].first};
        for (int d : g.runStarts)
            if (d > strokes[k].first && d <= strokes[k].last) firsts.push_back(d);
        for (size_t r = 0; r < firsts.size(); ++r) {
            const int last = r + 1 < firsts.size() ? firsts[r + 1] - 1 : strokes[k].last;
            // With two runs, the tags body and bar give one kind to each; with three runs the
            // counts differ and all three become body.
            const std::string kind = kinds.empty() ? "" : kinds.size() == firsts.size() ? kinds[r] : kinds.front();
            runs.push_back({firsts[r], last, kind});
        }
    }
    return runs;
}

bool hindiLowHeadLine(int index) { return index == 37 || index == 42 || index == 43 || index == 44 || index == 45; }

void checkHindiRow(Breaks& b, const SourceGlyph& s, const LaidGlyph& g) {
    checkRow(b, s, g);
    const std::vector<int>& l = g.strokeStarts;
    // Stricter than checkRow: equal neighbours are refused as well, so a Hindi list cannot end in
    // a stroke of one dot by naming N twice.
    for (size_t k = 1; k < l.size(); ++k)
        if (l[k] <= l[k - 1]) b.add(1, l[k], "the list must read 1, s2, ..., sk, N, each above the one before");
    if (l.size() < 3 || l.size() > 9) b.add(1, -1, "2 to 8 strokes");
    if (!s.check.badgeDots.empty() && s.check.badgeDots != s.badgeDots)
        b.add(1, -1, "the badges stand beside other dots than the row names");
}

void checkExtents(Breaks& b, const SourceGlyph& s, const LaidGlyph& g) {
    if (g.dots.empty()) return;
    int minX = 1 << 20, maxX = -(1 << 20), minY = 1 << 20, maxY = -(1 << 20);
    for (size_t i = 0; i < g.dots.size(); ++i) {
        const GlyphPoint p = g.dots[i];
        if (p.x < 334 || p.x > 693 || p.y < 235 || p.y > 556)
            b.add(2, static_cast<int>(i), "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ") outside x 334..693, y 235..556");
        minX = std::min<int>(minX, p.x), maxX = std::max<int>(maxX, p.x);
        minY = std::min<int>(minY, p.y), maxY = std::max<int>(maxY, p.y);
    }
    const GlyphCheck& c = s.check;
    if (c.xFrom < 0 || c.yFrom < 0) return b.add(2, -1, "the row's extents are missing");
    // Literal dots must meet the row's extents exactly. Laid-out dots are spaced along a path and
    // may miss its outermost point, so for a row value of 400 anything from 394 to 406 passes.
    const int slack = s.literal() ? 0 : 6;
    auto near = [&](int v, int want) { return std::abs(v - want) <= slack; };
    if (!near(minX, c.xFrom) || !near(maxX, c.xTo) || !near(minY, c.yFrom) || !near(maxY, c.yTo))
        b.add(2, -1, "extents x " + std::to_string(minX) + ".." + std::to_string(maxX) + ", y " + std::to_string(minY) + ".." +
                         std::to_string(maxY) + " where the row says x " + std::to_string(c.xFrom) + ".." + std::to_string(c.xTo) +
                         ", y " + std::to_string(c.yFrom) + ".." + std::to_string(c.yTo));
}

void checkHindiStart(Breaks& b, const LaidGlyph& g) {
    if (g.dots.size() < 2) return;
    const int d = roundedDistance(g.dots[0], g.dots[1]);
    if (d < 11 || d > 23) b.add(3, 0, "dot 0 lies " + std::to_string(d) + " units from dot 1, not 11..23");
}

struct StepCount {
    int steps = 0;
    int usual = 0; // of 11..21 units
};

// Nine steps in ten hold over the table; a laid-out glyph keeps it on its own.
StepCount checkHindiSteps(Breaks& b, const SourceGlyph& src, const LaidGlyph& g) {
    const int index = src.index;
    const bool mayLift = index == 7 || index == 30 || index == 35 || index == 39 || index == 40;
    int steps = 0, usual = 0;
    for (const Stroke& s : strokesOf(g)) {
        for (int i = s.first + 1; i <= s.last && i < static_cast<int>(g.dots.size()); ++i) {
            const int d = roundedDistance(g.dots[static_cast<size_t>(i - 1)], g.dots[static_cast<size_t>(i)]);
            if (isRunStart(g, i)) {
                if (!mayLift) b.add(4, i, "a lift inside a stroke where none belongs");
                else if (d < 44 || d > 258) b.add(4, i, "a lift of " + std::to_string(d) + " units, not 44..258");
                continue;
            }
            ++steps;
            if (d >= 11 && d <= 21) ++usual;
            if (d > 35) b.add(4, i, "step of " + std::to_string(d) + " units (above 35)");
        }
    }
    // A literal glyph is not judged on its own ratio, but its counts are still returned and weigh
    // in the ratio of the whole set.
    if (!src.literal() && steps > 0 && usual * 10 < steps * 9)
        b.add(4, -1, std::to_string(usual) + " of " + std::to_string(steps) + " steps of 11..21 units (nine in ten needed)");
    return {steps, usual};
}

// Declared ahead because checkHindiGlyph, outside this namespace, calls it before its definition;
// the unnamed namespace blocks are one namespace within a translation unit.
std::vector<RuleBreak> hindiGlyphBreaks(const SourceGlyph& source, const LaidGlyph& laid, StepCount* steps);

// Writes the kinds as letters and matches the whole word against a pattern for the index. Two body
// strokes, a bar and a head line give bbBh, which fits the general pattern; a body drawn in two
// runs of one stroke gives a single b.
void checkHindiOrder(Breaks& b, int index, const std::vector<Run>& runs, const LaidGlyph& g) {
    std::string seq;
    int lastStroke = -1;
    const std::vector<Stroke> strokes = strokesOf(g);
    for (const Run& r : runs) {
        const char c = r.kind == "body" ? 'b' : r.kind == "bar" ? 'B' : r.kind == "headline" ? 'h' : r.kind == "mark" ? 'm' : '?';
        // Finds the stroke a run belongs to: the last one whose first dot is not after the run's.
        // Without it two separate strokes of one kind would merge into one letter.
        int stroke = 0;
        while (stroke + 1 < static_cast<int>(strokes.size()) && strokes[static_cast<size_t>(stroke + 1)].first <= r.first) ++stroke;
        // Runs of one stroke and one kind count once.
        if (stroke == lastStroke && !seq.empty() && seq.back() == c) continue;
        seq += c;
        lastStroke = stroke;
    }
    // Indices 1 and 40 start with the bar, and index 29 puts a bar between two body strokes. The
    // rest need body strokes, up to two bars, one head line, then any marks.
    const char* pattern = index == 1 || index == 40 ? "Bb+h" : index == 29 ? "bBbh" : "b+B{0,2}hm*";
    if (!std::regex_match(seq, std::regex(pattern)))
        b.add(5, -1, "strokes in the order '" + seq + "' (b body, B bar, h head line, m mark), not " + pattern);
    const bool low = index == 43 || index == 44 || index == 45;
    for (const Run& r : runs) {
        if (r.kind != "bar") continue;
        const GlyphPoint top = g.dots[static_cast<size_t>(r.first)], foot = g.dots[static_cast<size_t>(r.last)];
        // Bars are expected to run downwards, so a run's first dot is its top and its last dot its
        // foot. Just the top band is lowered for the low indices.
        const int topLo = low ? 420 : 465, topHi = low ? 441 : 504;
        if (top.y < topLo || top.y > topHi)
            b.add(5, r.first, "a bar starting at y " + std::to_string(top.y) + ", not " + std::to_string(topLo) + ".." + std::to_string(topHi));
        if (foot.y < 236 || foot.y > 275) b.add(5, r.last, "a bar ending at y " + std::to_string(foot.y) + ", not 236..275");
    }
}

// One pass over the runs finds the head line, the bar and the width of the body, then height,
// evenness and horizontal reach are tested. The reach has three forms by index: across two bars,
// over one bar, or spanning the body. When several runs qualify, the last head line and the last
// bar are used.
void checkHeadLine(Breaks& b, int index, const std::vector<Run>& runs, const LaidGlyph& g) {
    const Run* head = nullptr;
    const Run* bar = nullptr;
    // Without a body or bar run these values stay as they are, and the span test at the end then
    // passes.
    int bodyMin = 1 << 20, bodyMax = -(1 << 20);
    for (const Run& r : runs) {
        if (r.kind == "headline") {
            if (head) b.add(6, r.first, "a second head line");
            head = &r;
        }
        if (r.kind == "bar") bar = &r;
        if (r.kind == "body" || r.kind == "bar")
            for (int i = r.first == 1 ? 0 : r.first; i <= r.last; ++i)
                bodyMin = std::min<int>(bodyMin, g.dots[static_cast<size_t>(i)].x), bodyMax = std::max<int>(bodyMax, g.dots[static_cast<size_t>(i)].x);
    }
    if (!head) return b.add(6, -1, "no head line");
    int minY = 1 << 20, maxY = -(1 << 20);
    double sumY = 0;
    for (int i = head->first; i <= head->last; ++i) {
        const GlyphPoint p = g.dots[static_cast<size_t>(i)];
        minY = std::min<int>(minY, p.y), maxY = std::max<int>(maxY, p.y);
        sumY += p.y;
        if (i > head->first && p.x < g.dots[static_cast<size_t>(i - 1)].x) b.add(6, i, "the head line turns back to the left");
    }
    const GlyphPoint left = g.dots[static_cast<size_t>(head->first)], right = g.dots[static_cast<size_t>(head->last)];
    if (maxY - minY > 8) b.add(6, head->first, "the head line's dots spread over " + std::to_string(maxY - minY) + " units of height");
    const double mean = sumY / (head->last - head->first + 1);
    const bool low = hindiLowHeadLine(index);
    if (mean < (low ? 444 : 487) || mean > (low ? 463 : 529))
        b.add(6, head->first, "the head line lies at y " + half(mean) + ", not " + (low ? "444..463" : "487..529"));
    static const std::set<int> overTheBar = {15, 17, 22, 28, 32, 34, 45, 46, 48};
    static const std::set<int> acrossTwoBars = {35, 43, 44}; // the body of अ beside two bars
    if (acrossTwoBars.count(index)) {
        std::vector<long> bars;
        for (const Run& r : runs) {
            if (r.kind != "bar") continue;
            double x = 0;
            for (int i = r.first; i <= r.last; ++i) x += g.dots[static_cast<size_t>(i)].x;
            bars.push_back(std::lround(x / (r.last - r.first + 1)));
        }
        if (bars.size() != 2) return b.add(6, head->first, "a head line across two bars needs two bars");
        if (left.x >= std::min(bars[0], bars[1]) || right.x <= std::max(bars[0], bars[1]))
            b.add(6, head->first, "the head line does not run across both bars");
    } else if (overTheBar.count(index)) {
        if (!bar) return b.add(6, head->first, "a head line over the bar needs a bar");
        double barX = 0;
        for (int i = bar->first; i <= bar->last; ++i) barX += g.dots[static_cast<size_t>(i)].x;
        // The bar's place is the mean x of its dots. For a bar at 600 the head line must begin
        // within 510..550 and end within 640..680.
        const long x = std::lround(barX / (bar->last - bar->first + 1));
        if (x - left.x < 50 || x - left.x > 90) b.add(6, head->first, "the head line begins " + std::to_string(x - left.x) + " units left of the bar, not 50..90");
        if (right.x - x < 40 || right.x - x > 80) b.add(6, head->last, "the head line ends " + std::to_string(right.x - x) + " units right of the bar, not 40..80");
    } else if (left.x > bodyMin + 12 || right.x < bodyMax - 12) {
        // Twelve units may be missing at either end: a body from 400 to 600 is spanned by a head
        // line from 412 to 588.
        b.add(6, head->first, "the head line (x " + std::to_string(left.x) + ".." + std::to_string(right.x) + ") does not span the body (x " +
                                  std::to_string(bodyMin) + ".." + std::to_string(bodyMax) + ")");
    }
}

// The dots the badges stand beside where they are not the strokes' first dots.
const std::map<int, std::vector<int>>& hindiBadgeDots() {
    static const std::map<int, std::vector<int>> dots = {
        {7, {0, 18, 26, 40}}, {10, {0, 4, 38}}, {30, {0, 19, 27, 42}}, {35, {0, 14, 30, 34, 46, 58}}, {39, {0, 13, 37, 52}}};
    return dots;
}

void checkHindiBadges(Breaks& b, int index, const LaidGlyph& g) {
    std::vector<int> expected;
    if (const auto it = hindiBadgeDots().find(index); it != hindiBadgeDots().end()) expected = it->second;
    else
        for (const Stroke& s : strokesOf(g)) expected.push_back(s.first == 1 ? 0 : s.first);
    if (g.badges.size() != expected.size())
        b.add(7, -1, std::to_string(g.badges.size()) + " badges where " + std::to_string(expected.size()) + " belong");
    for (size_t k = 0; k < g.badges.size() && k < expected.size(); ++k) {
        const int dot = expected[k];
        if (dot < 0 || dot >= static_cast<int>(g.dots.size())) continue;
        // The second badge at 36 and 37 has more room; k counts from 0, so k == 1 is badge 2.
        const int limit = (index == 36 || index == 37) && k == 1 ? 20 : 12;
        const int d = roundedDistance(g.badges[k], g.dots[static_cast<size_t>(dot)]);
        if (d > limit) b.add(7, dot, "badge " + std::to_string(k + 1) + " stands " + std::to_string(d) + " units from its dot");
    }
}

struct SetTotals {
    size_t rows;
    int dots;
    int badges;
};

// Rule 1 over a whole set: one row per index, each keyed as the set keys it,
// and the set's totals of dots and badges.
template <class KeyOk>
void checkRows(Breaks& set, const std::vector<SourceGlyph>& glyphs, SetTotals want, KeyOk keyOk) {
    // Tells repeated indices from missing rows: 52 rows with one index twice have the right count
    // but only 51 distinct indices.
    std::set<int> seen;
    int dots = 0, badges = 0;
    for (const SourceGlyph& g : glyphs) {
        if (!keyOk(g)) set.add(1, -1, g.key + " does not belong to index " + std::to_string(g.index));
        if (!seen.insert(g.index).second) set.add(1, -1, "index " + std::to_string(g.index) + " twice");
        // Totals come from the rows' check values, not from the laid-out dots, and dot 0 adds one
        // to each last dot.
        dots += g.check.lastDot + 1;
        badges += g.check.badges;
    }
    if (glyphs.size() != want.rows || seen.size() != want.rows)
        set.add(1, -1, std::to_string(glyphs.size()) + " rows, not " + std::to_string(want.rows));
    if (dots != want.dots || badges != want.badges)
        set.add(1, -1, std::to_string(dots) + " dots and " + std::to_string(badges) + " badges, not " + std::to_string(want.dots) +
                           " and " + std::to_string(want.badges));
}

// Indices 1..26 are capitals and 27..52 small letters: 26 gives CAPITAL_Z and 27 gives SMALL_A.
// The letter itself is upper case in both kinds of key.
std::string latinKey(int index) {
    if (index < 1 || index > 52) return "";
    const bool capital = index <= 26;
    return std::string(capital ? "CAPITAL_" : "SMALL_") + static_cast<char>('A' + (capital ? index - 1 : index - 27));
}

} // namespace

std::string describe(const RuleBreak& b) {
    std::string s = b.glyph + ": rule " + std::to_string(b.rule) + " (" + b.ruleName + ")";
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
    // The totals stand in the order of SetTotals: rows, dots, badges. A row added, removed or
    // given another last dot has to be matched here.
    checkRows(set, glyphs, {52, 2437, 116}, [](const SourceGlyph& g) { return latinKey(g.index) == g.key; });
    for (size_t i = 0; i < glyphs.size() && i < laid.size(); ++i) {
        std::vector<RuleBreak> own = checkLatinGlyph(glyphs[i], laid[i]);
        set.list.insert(set.list.end(), own.begin(), own.end());
    }
    return set.list;
}

// Samples the alpha at the centre and on two rings of twelve points, and reports a dot once at its
// first uncovered sample. Dot 0 is skipped, as it is not traced. An alpha of exactly 0.5 counts as
// uncovered.
std::vector<RuleBreak> checkWhiteCover(const std::string& glyph, const std::vector<GlyphPoint>& dots, const AlphaAt& alpha,
                                       double radius, int rule) {
    Breaks b{glyph, {}};
    // Both scripts give this rule the same name under different numbers, so the name is fixed here
    // and the number comes from the caller.
    b.names = [](int) { return "white picture"; };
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
        if (!covered) b.add(rule, static_cast<int>(i), "the white picture does not cover the dot");
    }
    return b.list;
}

std::vector<RuleBreak> checkHindiGlyph(const SourceGlyph& source, const LaidGlyph& laid) {
    return hindiGlyphBreaks(source, laid, nullptr);
}

namespace {

std::vector<RuleBreak> hindiGlyphBreaks(const SourceGlyph& source, const LaidGlyph& laid, StepCount* steps) {
    Breaks b{source.key, {}, hindiRuleName};
    checkHindiRow(b, source, laid);
    if (!laid.errors.empty() || laid.dots.size() < 2) return b.list;
    const std::vector<Run> runs = hindiRuns(source, laid);
    checkExtents(b, source, laid);
    checkHindiStart(b, laid);
    const StepCount counted = checkHindiSteps(b, source, laid);
    // Added to, not overwritten, so one StepCount can collect a whole set; a null pointer means
    // the caller wants no counts.
    if (steps) steps->steps += counted.steps, steps->usual += counted.usual;
    checkHindiOrder(b, source.index, runs, laid);
    checkHeadLine(b, source.index, runs, laid);
    checkHindiBadges(b, source.index, laid);
    return b.list;
}

} // namespace

std::vector<RuleBreak> checkHindiSet(const std::vector<SourceGlyph>& glyphs, const std::vector<LaidGlyph>& laid) {
    Breaks set{"Hindi set", {}, hindiRuleName};
    // Hindi keys are tested only for their prefix and the index for its range, while a Latin key
    // must match its index exactly.
    checkRows(set, glyphs, {kHindiGlyphs, 2993, 180},
              [](const SourceGlyph& g) { return g.index >= 1 && g.index <= kHindiGlyphs && g.key.rfind("HINDI_", 0) == 0; });
    StepCount steps;
    for (size_t i = 0; i < glyphs.size() && i < laid.size(); ++i) {
        std::vector<RuleBreak> own = hindiGlyphBreaks(glyphs[i], laid[i], &steps);
        set.list.insert(set.list.end(), own.begin(), own.end());
    }
    // Literal glyphs count here, though they skip the ratio on their own. With no steps at all the
    // test is 0 < 0 and reports nothing.
    if (steps.usual * 10 < steps.steps * 9)
        set.add(4, -1, std::to_string(steps.usual) + " of " + std::to_string(steps.steps) + " steps of 11..21 units (nine in ten needed)");
    return set.list;
}
