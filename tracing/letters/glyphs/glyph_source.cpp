/*
 * Turns a line-based text into glyph records and lays them out as chains of whole-number dots. A
 * Parser takes the text line by line; statement acts on the first word and on which glyph and
 * stroke are open, and arcs and curves are flattened at once into dense points, so the layout
 * handles polylines alone. Errors are collected with their line while reading goes on. layoutGlyph
 * then copies a literal entry as it stands, or spreads the dots the check list asks for along the
 * strokes' pieces through layoutStroke, and places the badges last because they depend on the
 * finished chain.
 */
#include "tracing/letters/glyphs/glyph_source.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kSampleStep = 0.5; // design units between two samples of a curve

double dist(SourcePoint a, SourcePoint b) { return std::hypot(a.x - b.x, a.y - b.y); }

// The words are views into the line, so they live only as long as the source text; keys and tags
// are copied into strings for that reason. A carriage return counts as a blank, so lines ending in
// CR LF read alike.
std::vector<std::string_view> words(std::string_view line) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        size_t j = i;
        while (j < line.size() && line[j] != ' ' && line[j] != '\t' && line[j] != '\r') ++j;
        if (j > i) out.push_back(line.substr(i, j - i));
        i = j;
    }
    return out;
}

// The whole word must be a number: 12a is refused, although out then already holds 12, so rely on
// the result and not on out.
bool toInt(std::string_view s, int& out) {
    const auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// std::from_chars also reads inf and nan, which would spoil lengths and rounding later, hence the
// test for a finite value.
bool toDouble(std::string_view s, double& out) {
    const auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size() && std::isfinite(out);
}

// "1,29,57,65" -> numbers
bool toIntList(std::string_view s, std::vector<int>& out) {
    out.clear();
    while (!s.empty()) {
        const size_t comma = s.find(',');
        int v = 0;
        if (!toInt(s.substr(0, comma), v)) return false;
        out.push_back(v);
        if (comma == std::string_view::npos) break;
        s.remove_prefix(comma + 1);
    }
    return !out.empty();
}

// "400..600"
bool toRange(std::string_view s, int& from, int& to) {
    const size_t dots = s.find("..");
    return dots != std::string_view::npos && toInt(s.substr(0, dots), from) && toInt(s.substr(dots + 2), to);
}

bool isPathCommand(std::string_view w) {
    return w == "from" || w == "line" || w == "arc" || w == "curve" || w == "lift" || w == "hold" || w == "dot";
}

// Centripetal-free, uniform Catmull-Rom through `pts`, the ends doubled.
void appendCurve(std::vector<SourcePoint>& out, const std::vector<SourcePoint>& pts) {
    // The first point is not appended, because the caller's list already ends with it.
    const size_t n = pts.size();
    for (size_t i = 0; i + 1 < n; ++i) {
        const SourcePoint p0 = pts[i == 0 ? 0 : i - 1], p1 = pts[i], p2 = pts[i + 1], p3 = pts[std::min(i + 2, n - 1)];
        const int samples = std::max(2, static_cast<int>(std::ceil(dist(p1, p2) / kSampleStep)));
        for (int s = 1; s <= samples; ++s) {
            const double t = double(s) / samples, t2 = t * t, t3 = t2 * t;
            auto blend = [&](double a, double b, double c, double d) {
                // At t = 0 this gives b and at t = 1 it gives c, so the curve passes through the
                // given points themselves, while a and d only shape its direction there.
                return 0.5 * (2 * b + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t2 + (-a + 3 * b - 3 * c + d) * t3);
            };
            out.push_back({blend(p0.x, p1.x, p2.x, p3.x), blend(p0.y, p1.y, p2.y, p3.y)});
        }
    }
}

// glyph and stroke point into vectors inside out, which may move their elements when they grow;
// statement therefore sets the pointer anew right after each emplace_back and clears stroke
// whenever the glyph changes.
struct Parser {
    std::string_view name;
    GlyphSource out;
    SourceGlyph* glyph = nullptr;
    SourceStroke* stroke = nullptr;
    bool lifted = true; // the next path command starts a piece
    int line = 0;

    void error(const std::string& what) { out.errors.push_back(std::string(name) + ":" + std::to_string(line) + ": " + what); }

    // Null means the pen is up, and the command must start a piece itself or fail. The pointer
    // holds until the next piece is added to the stroke. stroke must be set, which statement makes
    // sure of before it calls path.
    std::vector<SourcePoint>* piece() {
        if (lifted || stroke->pieces.empty()) return nullptr;
        return &stroke->pieces.back().points;
    }

    void startPiece(SourcePoint p) {
        stroke->pieces.push_back({{p}});
        lifted = false;
    }

    // Path commands from word `i` on; returns false after reporting an error.
    bool path(const std::vector<std::string_view>& w, size_t i) {
        auto numbers = [&](size_t from, size_t count, std::vector<double>& v) {
            v.assign(count, 0);
            if (from + count > w.size()) return false;
            for (size_t k = 0; k < count; ++k)
                if (!toDouble(w[from + k], v[k])) return false;
            return true;
        };
        std::vector<double> v;
        while (i < w.size()) {
            const std::string_view cmd = w[i];
            if (cmd == "from" || cmd == "dot") {
                if (!numbers(i + 1, 2, v)) return error(std::string(cmd) + " needs X Y"), false;
                if (!lifted) return error(std::string(cmd) + " inside a run: write lift first"), false;
                startPiece({v[0], v[1]});
                // A dot is a finished piece of one point, so a line after it has no start until
                // from or an arc opens a new piece.
                if (cmd == "dot") lifted = true;
                i += 3;
            } else if (cmd == "line") {
                if (!numbers(i + 1, 2, v)) return error("line needs X Y"), false;
                std::vector<SourcePoint>* pts = piece();
                if (!pts) return error("line without a start"), false;
                pts->push_back({v[0], v[1]});
                i += 3;
            } else if (cmd == "arc") {
                if (!numbers(i + 1, 6, v)) return error("arc needs CX CY RX RY A0 A1"), false;
                const double a0 = v[4] * kPi / 180, a1 = v[5] * kPi / 180;
                const SourcePoint start{v[0] + v[2] * std::cos(a0), v[1] + v[3] * std::sin(a0)};
                std::vector<SourcePoint>* pts = piece();
                // An arc can open a piece by itself. In a running piece it is joined by a straight
                // line from the last point to the arc's start; if the two coincide no second point
                // is added, which would make a segment of no length.
                if (!pts) {
                    startPiece(start);
                    pts = &stroke->pieces.back().points;
                } else if (dist(pts->back(), start) > 1e-9) {
                    pts->push_back(start);
                }
                // The larger radius gives an upper bound for the arc's length, so samples are no
                // further apart than the step. A quarter circle of radius 100 spans 157.08 units
                // and takes 315 samples. With A1 below A0 the arc runs towards smaller angles.
                const double span = std::abs(a1 - a0) * std::max(v[2], v[3]);
                const int samples = std::max(8, static_cast<int>(std::ceil(span / kSampleStep)));
                for (int s = 1; s <= samples; ++s) {
                    const double a = a0 + (a1 - a0) * s / samples;
                    pts->push_back({v[0] + v[2] * std::cos(a), v[1] + v[3] * std::sin(a)});
                }
                i += 7;
            } else if (cmd == "curve") {
                std::vector<SourcePoint>* pts = piece();
                if (!pts) return error("curve without a start"), false;
                std::vector<SourcePoint> through{pts->back()};
                size_t k = i + 1;
                double x = 0, y = 0;
                // Takes pairs until a word is no number. In "curve 10 20 30" the lone 30 stays
                // behind and is then reported as an unknown path command.
                while (k + 1 < w.size() && toDouble(w[k], x) && toDouble(w[k + 1], y)) {
                    through.push_back({x, y});
                    k += 2;
                }
                if (through.size() < 2) return error("curve needs points X Y ..."), false;
                appendCurve(*pts, through);
                i = k;
            } else if (cmd == "lift") {
                lifted = true;
                ++i;
            } else if (cmd == "hold") {
                int first = 0, count = 0;
                if (i + 2 >= w.size() || !toInt(w[i + 1], first) || !toInt(w[i + 2], count) || count < 2)
                    return error("hold needs DOT COUNT (COUNT 2 or more)"), false;
                // The dot number counts within the whole glyph; layoutGlyph turns it into a number
                // within the stroke. A count of 1 would hold nothing.
                stroke->holds.push_back({first, count});
                i += 3;
            } else {
                return error("unknown path command '" + std::string(cmd) + "'"), false;
            }
        }
        return true;
    }

    bool points(const std::vector<std::string_view>& w, size_t from, std::vector<GlyphPoint>& into) {
        if ((w.size() - from) % 2 != 0) return error("points come in pairs X Y"), false;
        for (size_t k = from; k + 1 < w.size(); k += 2) {
            int x = 0, y = 0;
            if (!toInt(w[k], x) || !toInt(w[k + 1], y) || std::abs(x) > 30000 || std::abs(y) > 30000)
                return error("bad point '" + std::string(w[k]) + " " + std::string(w[k + 1]) + "'"), false;
            into.push_back({static_cast<short>(x), static_cast<short>(y)});
        }
        return true;
    }

    void check(const std::vector<std::string_view>& w) {
        for (size_t k = 1; k < w.size(); ++k) {
            const size_t eq = w[k].find('=');
            // A word without an equals sign gets an empty value, which the number readers refuse,
            // so it is reported like any bad value; the remaining words are still read.
            const std::string_view key = w[k].substr(0, eq), value = eq == std::string_view::npos ? "" : w[k].substr(eq + 1);
            GlyphCheck& c = glyph->check;
            bool ok = false;
            if (key == "N") ok = toInt(value, c.lastDot);
            else if (key == "list") ok = toIntList(value, c.strokeStarts);
            else if (key == "badges") ok = toInt(value, c.badges);
            else if (key == "badgedots") ok = toIntList(value, c.badgeDots);
            else if (key == "x") ok = toRange(value, c.xFrom, c.xTo);
            else if (key == "y") ok = toRange(value, c.yFrom, c.yTo);
            if (!ok) error("bad check value '" + std::string(w[k]) + "'");
        }
    }

    void statement(const std::vector<std::string_view>& w) {
        const std::string_view kw = w[0];
        if (kw == "glyph") {
            // The new glyph is opened all the same, so the lines that follow belong to it and one
            // missing end does not cause a string of errors.
            if (glyph) error("glyph inside a glyph: write end first");
            out.glyphs.emplace_back();
            glyph = &out.glyphs.back();
            stroke = nullptr;
            glyph->line = line;
            if (w.size() != 3 || !toInt(w[2], glyph->index)) error("glyph needs KEY INDEX");
            else glyph->key = std::string(w[1]);
            return;
        }
        // Appended, not "'" + std::string: GCC 12 falsely warns (-Wrestrict) of an overlap there.
        if (!glyph) return error(std::string("'").append(kw) + "' outside a glyph");
        if (kw == "end") {
            glyph = nullptr;
            stroke = nullptr;
        } else if (kw == "check") {
            check(w);
        } else if (kw == "stroke") {
            glyph->strokes.emplace_back();
            stroke = &glyph->strokes.back();
            stroke->line = line;
            lifted = true;
            size_t k = 1;
            // Tags run up to a colon that stands as a word of its own; a path may follow on the
            // same line or on later lines that begin with a path command.
            for (; k < w.size() && w[k] != ":"; ++k) stroke->tags.emplace_back(w[k]);
            if (stroke->tags.empty()) error("stroke needs a tag");
            if (k < w.size()) path(w, k + 1);
        } else if (isPathCommand(kw)) {
            if (!stroke) return error("path outside a stroke");
            path(w, 0);
        } else if (kw == "badges") {
            glyph->badgeDots.clear();
            for (size_t k = 1; k < w.size(); ++k) {
                int d = 0;
                if (!toInt(w[k], d)) return error("badges needs dot numbers");
                glyph->badgeDots.push_back(d);
            }
        } else if (kw == "badge") {
            int b = 0;
            std::vector<GlyphPoint> p;
            if (w.size() != 4 || !toInt(w[1], b) || !points(w, 2, p)) return error("badge needs NUMBER X Y");
            glyph->badgePlaces.emplace_back(b, p[0]);
        } else if (kw == "dots") {
            points(w, 1, glyph->literalDots);
        } else if (kw == "badgeplaces") {
            points(w, 1, glyph->literalBadges);
        } else {
            error("unknown statement '" + std::string(kw) + "'");
        }
    }
};

} // namespace

double SourcePiece::length() const {
    double l = 0;
    for (size_t i = 1; i < points.size(); ++i) l += dist(points[i - 1], points[i]);
    return l;
}

bool SourceStroke::hasTag(std::string_view tag) const { return std::find(tags.begin(), tags.end(), tag) != tags.end(); }

GlyphSource parseGlyphSource(std::string_view text, std::string_view name) {
    Parser p;
    p.name = name;
    while (!text.empty()) {
        ++p.line;
        const size_t nl = text.find('\n');
        std::string_view line = text.substr(0, nl);
        text = nl == std::string_view::npos ? std::string_view() : text.substr(nl + 1);
        if (const size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        const std::vector<std::string_view> w = words(line);
        if (!w.empty()) p.statement(w);
    }
    if (p.glyph) p.error("the last glyph has no end");
    return std::move(p.out);
}

GlyphSource readGlyphSource(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        GlyphSource s;
        s.errors.push_back(path + ": cannot read");
        return s;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return parseGlyphSource(text.str(), path);
}

// ---- layout

namespace {

// The point `at` units along `pts`.
SourcePoint along(const std::vector<SourcePoint>& pts, double at) {
    // Walks the segments, taking their lengths off the distance: for segments of 10 and 15 units,
    // 16 leaves 6 and lands 0.4 along the second. The last segment takes whatever is left and
    // clamps it, so a distance past the end gives the end point.
    for (size_t i = 1; i < pts.size(); ++i) {
        const double seg = dist(pts[i - 1], pts[i]);
        if (at <= seg || i + 1 == pts.size()) {
            const double t = seg > 0 ? std::clamp(at / seg, 0.0, 1.0) : 0.0;
            return {pts[i - 1].x + (pts[i].x - pts[i - 1].x) * t, pts[i - 1].y + (pts[i].y - pts[i - 1].y) * t};
        }
        at -= seg;
    }
    return pts.front();
}

GlyphPoint rounded(SourcePoint p) { return {static_cast<short>(std::lround(p.x)), static_cast<short>(std::lround(p.y))}; }

// A badge stands on its dot, or kBadgeShift units beside it where an earlier
// badge stands close by, so that both numbers show.
constexpr double kBadgeApart = 30;

// Tries eight places around the dot, starting at the right and turning by 45 degrees, and keeps
// the one furthest from its nearest earlier badge. The small margin makes the first of equal
// places win despite rounding. The first badge has no neighbours and gets 1e9 as distance, so it
// stays.
GlyphPoint besideEarlierBadges(GlyphPoint at, const std::vector<GlyphPoint>& earlier) {
    auto nearest = [&](SourcePoint p) {
        double d = 1e9;
        for (GlyphPoint e : earlier) d = std::min(d, std::hypot(p.x - e.x, p.y - e.y));
        return d;
    };
    SourcePoint best{double(at.x), double(at.y)};
    double bestDistance = nearest(best);
    if (bestDistance >= kBadgeApart) return at;
    for (int k = 0; k < 8; ++k) {
        const double a = k * kPi / 4;
        const SourcePoint p{at.x + kBadgeShift * std::cos(a), at.y + kBadgeShift * std::sin(a)};
        if (const double d = nearest(p); d > bestDistance + 1e-9) best = p, bestDistance = d;
    }
    return rounded(best);
}

} // namespace

// Dots are first mapped to places, as held dots share one; the places are then divided among the
// pieces by length and set evenly along each. pieceFirstDots, if given, receives the stroke's own
// number of the first dot for the pieces that got a place.
std::vector<GlyphPoint> layoutStroke(const std::vector<SourcePiece>& pieces, int count, const std::vector<SourceHold>& holds,
                                     double lead, std::vector<int>* pieceFirstDots) {
    std::vector<GlyphPoint> out;
    if (count <= 0 || pieces.empty()) return out;
    // Which distinct place each dot takes.
    std::vector<int> placeOf(static_cast<size_t>(count));
    int places = 0;
    for (int d = 0; d < count; ++d) {
        bool heldOn = false;
        for (const SourceHold& h : holds)
            if (d > h.firstDot && d < h.firstDot + h.count) heldOn = true;
        // A hold of 3 from dot 3 puts dots 4 and 5 on dot 3's place: dots 0..6 take places 0, 1,
        // 2, 3, 3, 3, 4.
        placeOf[static_cast<size_t>(d)] = heldOn ? places - 1 : places++;
    }
    // Places per piece: one at least, the gaps shared by length (largest remainders).
    const size_t n = pieces.size();
    std::vector<double> lengths(n);
    double total = 0;
    for (size_t p = 0; p < n; ++p) {
        // The lead on the first piece is already covered by the step from dot 0 to dot 1, so it is
        // taken off before the lengths are shared.
        lengths[p] = std::max(0.0, pieces[p].length() - (p == 0 ? lead : 0.0));
        total += lengths[p];
    }
    // A piece with s gaps holds s + 1 places, so n pieces use up n of the places. With fewer
    // places than pieces there are no gaps, and the last pieces get no dot.
    const int gaps = std::max(0, places - static_cast<int>(n));
    std::vector<int> share(n, 0);
    std::vector<std::pair<double, size_t>> rest;
    int given = 0;
    for (size_t p = 0; p < n; ++p) {
        // For 10 places on pieces of 60 and 40 units there are 8 gaps: 4.8 and 3.2 round down to 4
        // and 3, and the one left over goes to the larger remainder, giving 5 and 3, or 6 and 4
        // places.
        const double exact = total > 0 ? gaps * lengths[p] / total : 0;
        share[p] = static_cast<int>(std::floor(exact));
        given += share[p];
        rest.emplace_back(exact - share[p], p);
    }
    // Equal remainders go to the earlier piece, so the result does not depend on how std::sort
    // orders equals.
    std::sort(rest.begin(), rest.end(), [](const auto& a, const auto& b) { return a.first > b.first || (a.first == b.first && a.second < b.second); });
    for (size_t r = 0; given < gaps && r < rest.size(); ++r, ++given) ++share[rest[r].second];

    std::vector<GlyphPoint> placePoints;
    for (size_t p = 0; p < n && static_cast<int>(placePoints.size()) < places; ++p) {
        if (pieceFirstDots) {
            // the stroke's own dot number of the piece's first place
            const int firstPlace = static_cast<int>(placePoints.size());
            for (int d = 0; d < count; ++d)
                if (placeOf[static_cast<size_t>(d)] == firstPlace) {
                    pieceFirstDots->push_back(d);
                    break;
                }
        }
        const double start = p == 0 ? std::min(lead, pieces[p].length()) : 0.0;
        for (int k = 0; k <= share[p]; ++k) {
            const double at = start + (share[p] > 0 ? lengths[p] * k / share[p] : 0.0);
            placePoints.push_back(rounded(along(pieces[p].points, at)));
        }
    }
    while (static_cast<int>(placePoints.size()) < places) placePoints.push_back(placePoints.back());
    for (int d = 0; d < count; ++d) out.push_back(placePoints[static_cast<size_t>(placeOf[static_cast<size_t>(d)])]);
    return out;
}

LaidGlyph layoutGlyph(const SourceGlyph& g) {
    LaidGlyph out;
    const std::vector<int>& list = g.check.strokeStarts;
    if (g.literal()) {
        out.dots = g.literalDots;
        out.badges = g.literalBadges;
        out.strokeStarts = list;
        // The runs of a literal entry: its strokes, and jumps the finger lifts over.
        for (size_t k = 0; k + 1 < list.size(); ++k) out.runStarts.push_back(k == 0 ? 0 : list[k]);
        for (size_t i = 1; i < out.dots.size(); ++i) {
            const GlyphPoint a = out.dots[i - 1], b = out.dots[i];
            const int d = static_cast<int>(i);
            // A jump that is already a stroke start is not added twice; the sort below then brings
            // the appended jumps into chain order, which hindiRuns relies on.
            if (std::hypot(double(a.x - b.x), double(a.y - b.y)) > kLiftGap &&
                std::find(out.runStarts.begin(), out.runStarts.end(), d) == out.runStarts.end())
                out.runStarts.push_back(d);
        }
        std::sort(out.runStarts.begin(), out.runStarts.end());
        return out;
    }
    const int last = g.check.lastDot;
    const size_t strokes = list.size() < 2 ? 0 : list.size() - 1;
    if (strokes == 0 || last < 1 || list.front() != 1 || list.back() != last) {
        out.errors.push_back("the check values need N and a list 1, ..., N");
        return out;
    }
    if (g.strokes.size() != strokes) {
        out.errors.push_back("the list names " + std::to_string(strokes) + " strokes, the source has " +
                             std::to_string(g.strokes.size()));
        return out;
    }
    out.strokeStarts = list;
    for (size_t k = 0; k < strokes; ++k) {
        const SourceStroke& s = g.strokes[k];
        const int first = list[k];
        // The list 1, 29, 57, 65 gives 28, 28 and 9 dots; with dot 0 that makes 66, one more than
        // N. The last stroke includes the closing dot.
        const int count = k + 1 < strokes ? list[k + 1] - first : last - first + 1;
        if (count < 1 || s.pieces.empty()) {
            out.errors.push_back("stroke " + std::to_string(k + 1) + " has no dots or no path");
            return out;
        }
        std::vector<SourceHold> holds;
        for (SourceHold h : s.holds) {
            h.firstDot -= first;
            holds.push_back(h);
        }
        if (k == 0) {
            // Dot 0 lies at the very start of the path and belongs to no stroke; dot 1 follows
            // kStartLead further on, as the lead passed to layoutStroke.
            out.dots.push_back(rounded(s.pieces.front().points.front()));
            out.runStarts.push_back(0);
        }
        std::vector<int> pieceFirsts;
        const std::vector<GlyphPoint> dots = layoutStroke(s.pieces, count, holds, k == 0 ? kStartLead : 0.0, &pieceFirsts);
        for (size_t p = 0; p < pieceFirsts.size(); ++p)
            if (k > 0 || p > 0) out.runStarts.push_back(first + pieceFirsts[p]);
        out.dots.insert(out.dots.end(), dots.begin(), dots.end());
    }
    // Badges: beside the first dot of each stroke unless the source names the dots.
    std::vector<int> badgeDots = g.badgeDots;
    if (badgeDots.empty())
        for (size_t k = 0; k < strokes; ++k) badgeDots.push_back(k == 0 ? 0 : list[k]);
    for (int d : badgeDots) {
        const GlyphPoint at = d >= 0 && d <= last ? out.dots[static_cast<size_t>(d)] : GlyphPoint{};
        out.badges.push_back(besideEarlierBadges(at, out.badges));
    }
    // Places named in the source come last and are taken as given: they are not moved apart, and
    // badges already shifted are not placed again. Numbers start at 1, and one outside the list is
    // ignored.
    for (const auto& [b, p] : g.badgePlaces)
        if (b >= 1 && static_cast<size_t>(b) <= out.badges.size()) out.badges[static_cast<size_t>(b - 1)] = p;
    return out;
}
