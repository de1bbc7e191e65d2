/*
 * Turns an outline of lines and arcs into dense sample points, then uses them in two directions:
 * checkPath measures a finished path against its rules, and layOutPath makes a path from the same
 * rules. readPathPlan supplies the rules and holds from text. The layout goes in stages: runs
 * become holds, entries sharing a hold become one place, places get arc lengths along the outline,
 * and these become whole-unit points. layOutPath does not call checkPath, so step, extent and
 * direction rules are not tested on its result. The functions share no state beyond their
 * arguments.
 */
#include "tracing/shapes/kit/shape_path.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace shapes {

namespace {

constexpr double kPi = 3.14159265358979323846;

float distance(DesignPoint a, DesignPoint b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Dense points of the straight run a -> b, b included, a left out.
void addRun(std::vector<DesignPoint>& out, DesignPoint a, DesignPoint b) {
    // Rounds the length up so that steps are at most about one unit: a run of 2.5 gets 3 steps.
    // Two equal points still give one step, so b is added even then.
    const int n = std::max(1, static_cast<int>(std::ceil(distance(a, b))));
    for (int i = 1; i <= n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(n);
        out.push_back({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
    }
}

float segmentDistance(DesignPoint p, DesignPoint a, DesignPoint b) {
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float len2 = dx * dx + dy * dy;
    // t is where the foot of the perpendicular falls, 0 at a and 1 at b. For a (0, 0), b (10, 0)
    // and p (13, 4) it is 1.3, clamped to 1, so the distance is taken to b and is 5. A segment of
    // no length counts as the point a.
    float t = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0;
    t = std::clamp(t, 0.0f, 1.0f);
    return distance(p, {a.x + dx * t, a.y + dy * t});
}

template <class... A>
std::string line(const char* format, A... args) {
    // Text beyond 159 characters is cut off. The arguments pass through C varargs, so hand in
    // numbers and C strings, not a std::string.
    char buf[160];
    std::snprintf(buf, sizeof buf, format, args...);
    return buf;
}

} // namespace

// For From and Line, `at` is the point reached; for Arc it is the centre. A From after other
// pieces adds no points in between, yet the distance and arc-length code still joins its
// neighbours by a straight segment, so it leaves no gap in the outline.
std::vector<DesignPoint> sampleOutline(std::span<const OutlinePiece> outline) {
    std::vector<DesignPoint> out;
    for (const OutlinePiece& piece : outline) {
        switch (piece.kind) {
        case OutlinePiece::Kind::From: out.push_back(piece.at); break;
        case OutlinePiece::Kind::Line:
            if (out.empty()) out.push_back(piece.at);
            else addRun(out, out.back(), piece.at);
            break;
        case OutlinePiece::Kind::Arc: {
            // Angles are in degrees, and a1 below a0 sweeps the other way. The larger radius
            // bounds the arc's length from above, which keeps samples within about a unit: a
            // quarter arc with radii 10 and 5 gives 15.7, hence 16 steps.
            const double sweep = (piece.a1 - piece.a0) * kPi / 180;
            const double length = std::abs(sweep) * std::max(piece.rx, piece.ry);
            const int n = std::max(2, static_cast<int>(std::ceil(length)));
            for (int i = 0; i <= n; ++i) {
                const double a = piece.a0 * kPi / 180 + sweep * i / n;
                const DesignPoint p{piece.at.x + static_cast<float>(piece.rx * std::cos(a)),
                                    piece.at.y + static_cast<float>(piece.ry * std::sin(a))};
                // An arc is joined to the piece before it by a straight run. If it starts exactly
                // there, the point goes in twice; such zero-length steps are why segmentDistance
                // and pointAt test for zero before dividing.
                if (i == 0 && !out.empty()) addRun(out, out.back(), p);
                else out.push_back(p);
            }
            break;
        }
        }
    }
    return out;
}

float distanceToOutline(DesignPoint p, std::span<const DesignPoint> sampled) {
    if (sampled.empty()) return std::numeric_limits<float>::infinity();
    if (sampled.size() == 1) return distance(p, sampled[0]);
    float best = std::numeric_limits<float>::infinity();
    for (size_t i = 1; i < sampled.size(); ++i) best = std::min(best, segmentDistance(p, sampled[i - 1], sampled[i]));
    return best;
}

// Goes through the rules without stopping at the first problem, so one call reports them together.
// For count, runs, minStep and maxStep a value of 0 means the rule is not asked for.
std::vector<std::string> checkPath(std::span<const DesignPoint> path, const PathRules& rules) {
    std::vector<std::string> problems;
    const int n = static_cast<int>(path.size());
    if (rules.count > 0 && n != rules.count) problems.push_back(line("%d entries, not %d", n, rules.count));
    for (const PinnedRow& pin : rules.pinned) {
        if (pin.index < 0 || pin.index >= n) {
            problems.push_back(line("pinned entry %d is missing", pin.index));
        } else if (!(path[static_cast<size_t>(pin.index)] == pin.at)) {
            const DesignPoint p = path[static_cast<size_t>(pin.index)];
            problems.push_back(line("entry %d is (%g, %g), not (%g, %g)", pin.index, p.x, p.y, pin.at.x, pin.at.y));
        }
    }
    for (int i = 0; i < n; ++i) {
        const DesignPoint p = path[static_cast<size_t>(i)];
        if (p.x != std::round(p.x) || p.y != std::round(p.y))
            problems.push_back(line("entry %d (%g, %g) is not in whole units", i, p.x, p.y));
    }
    if (!rules.outline.empty()) {
        const std::vector<DesignPoint> sampled = sampleOutline(rules.outline);
        for (int i = 0; i < n; ++i) {
            const float off = distanceToOutline(path[static_cast<size_t>(i)], sampled);
            if (off > rules.tolerance) problems.push_back(line("entry %d: %.2f off the outline", i, off));
        }
    }
    // Four zeros mean no extents were given. Otherwise the path's box must equal the asked one
    // exactly, so a path that stays inside without touching each side is reported too.
    if (n > 0 && (rules.minX != 0 || rules.maxX != 0 || rules.minY != 0 || rules.maxY != 0)) {
        float x0 = path[0].x, x1 = path[0].x, y0 = path[0].y, y1 = path[0].y;
        for (const DesignPoint& p : path) {
            x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
        }
        if (x0 != rules.minX || x1 != rules.maxX || y0 != rules.minY || y1 != rules.maxY)
            problems.push_back(line("extents x %g-%g y %g-%g, not x %g-%g y %g-%g", x0, x1, y0, y1, rules.minX,
                                    rules.maxX, rules.minY, rules.maxY));
    }
    // Runs: a point standing several entries in a row.
    std::vector<int> runLengths;
    // Entries A A B give the lengths {2, 1}. Entry 0 always opens a run, so back() has something
    // to count up.
    for (int i = 0; i < n; ++i) {
        if (i > 0 && path[static_cast<size_t>(i)] == path[static_cast<size_t>(i - 1)]) ++runLengths.back();
        else runLengths.push_back(1);
    }
    // With maxRun at 0 or 1 each repeated point is reported, even one that the asked run lengths
    // include.
    const int minRun = std::max(1, rules.minRun), maxRun = std::max(1, rules.maxRun);
    // `at` is the entry where run r begins; it must grow by this run's length before r moves on.
    for (size_t r = 0, at = 0; r < runLengths.size(); at += static_cast<size_t>(runLengths[r]), ++r)
        if (runLengths[r] < minRun || runLengths[r] > maxRun)
            problems.push_back(line("entry %d stands %d times in a row", static_cast<int>(at), runLengths[r]));
    if (rules.runs > 0 && static_cast<int>(runLengths.size()) != rules.runs)
        problems.push_back(line("%d runs, not %d", static_cast<int>(runLengths.size()), rules.runs));
    // Only the listed lengths are counted; a run of an unlisted length passes here and is left to
    // the limits above.
    for (const auto& [length, count] : rules.runLengths) {
        const int got = static_cast<int>(std::count(runLengths.begin(), runLengths.end(), length));
        if (got != count) problems.push_back(line("%d runs of %d, not %d", got, length, count));
    }
    // Steps and direction between points that differ.
    int turn = 0; // index of the lowest (valley) or highest (peak) entry
    // The strict comparison keeps the first of several equally low or high entries as the turn.
    for (int i = 1; i < n; ++i) {
        const float y = path[static_cast<size_t>(i)].y, best = path[static_cast<size_t>(turn)].y;
        if (rules.yShape == PathRules::YShape::Valley ? y < best : y > best) turn = i;
    }
    for (int i = 1; i < n; ++i) {
        const DesignPoint a = path[static_cast<size_t>(i - 1)], b = path[static_cast<size_t>(i)];
        // Entries of one run do not move, so they must not count as steps below minStep.
        if (a == b) continue;
        // From (0, 0) to (3, 4) the step is 4 with axisSteps and 5 without.
        const float step = rules.axisSteps ? std::max(std::abs(b.x - a.x), std::abs(b.y - a.y)) : distance(a, b);
        if (rules.minStep > 0 && step < rules.minStep) problems.push_back(line("step %d -> %d is %.2f", i - 1, i, step));
        if (rules.maxStep > 0 && step > rules.maxStep) problems.push_back(line("step %d -> %d is %.2f", i - 1, i, step));
        if (rules.xNeverFalls && b.x < a.x) problems.push_back(line("x falls at entry %d", i));
        // The step that arrives at the turn still belongs to the first half. Level steps pass on
        // both sides: a valley with y 5, 3, 3, 4 turns at entry 1 and raises no problem.
        const bool before = i <= turn;
        if (rules.yShape == PathRules::YShape::Valley && (before ? b.y > a.y : b.y < a.y))
            problems.push_back(line("y turns back at entry %d", i));
        if (rules.yShape == PathRules::YShape::Peak && (before ? b.y < a.y : b.y > a.y))
            problems.push_back(line("y turns back at entry %d", i));
    }
    return problems;
}

} // namespace shapes

namespace shapes {

namespace {

// Arc length at every sampled outline point.
std::vector<float> lengths(const std::vector<DesignPoint>& sampled) {
    // Starts at 0 and never decreases, which the binary search in pointAt relies on.
    std::vector<float> s(sampled.size(), 0);
    for (size_t i = 1; i < sampled.size(); ++i) s[i] = s[i - 1] + distance(sampled[i - 1], sampled[i]);
    return s;
}

// The arc length of the outline point nearest `p`.
float project(DesignPoint p, const std::vector<DesignPoint>& sampled, const std::vector<float>& s) {
    // Looks at the samples, not between them, so the result is a sample's own arc length. Equal
    // distances keep the earlier sample, so where an outline meets itself a pin can land on the
    // first pass. There must be at least one sample.
    size_t best = 0;
    float bestD = std::numeric_limits<float>::infinity();
    for (size_t i = 0; i < sampled.size(); ++i) {
        const float d = distance(p, sampled[i]);
        if (d < bestD) bestD = d, best = i;
    }
    return s[best];
}

// Finds the first sample at or beyond `at` and interpolates from the one before it: with lengths
// 0, 1, 3 and `at` 2 it goes halfway between samples 1 and 2. Values outside the outline give its
// first or last point.
DesignPoint pointAt(float at, const std::vector<DesignPoint>& sampled, const std::vector<float>& s) {
    const auto it = std::lower_bound(s.begin(), s.end(), at);
    if (it == s.begin()) return sampled.front();
    if (it == s.end()) return sampled.back();
    const size_t i = static_cast<size_t>(it - s.begin());
    const float span = s[i] - s[i - 1];
    const float t = span > 0 ? (at - s[i - 1]) / span : 0;
    return {sampled[i - 1].x + (sampled[i].x - sampled[i - 1].x) * t, sampled[i - 1].y + (sampled[i].y - sampled[i - 1].y) * t};
}


// Cuts `length` entries from `at` into runs drawn from `counts` (how many runs of
// each length are left), trying the most plentiful length first; false when the
// step budget runs out or nothing fits.
bool cutGap(int at, int length, std::vector<std::pair<int, int>>& counts, std::vector<Hold>& out, long& budget) {
    if (length == 0) return true;
    // The budget is passed by reference and counts calls over the gaps together, which bounds a
    // search that could otherwise grow exponentially.
    if (--budget < 0) return false;
    std::vector<size_t> order(counts.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Equally plentiful lengths keep their order in the list. The order is fixed for this call,
    // though deeper calls change the counts.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return counts[a].second > counts[b].second; });
    for (size_t i : order) {
        auto& [run, left] = counts[i];
        if (left == 0 || run > length) continue;
        --left;
        // Tries the run and undoes it if the rest cannot be cut, so a failed branch leaves
        // `counts` and `out` as it found them. On success the counts stay reduced, and the next
        // gap draws from what is left. A gap of 5 with one run of 2 and one of 3 becomes 2 + 3.
        out.push_back({at, run});
        if (cutGap(at + run, length - run, counts, out, budget)) return true;
        out.pop_back();
        ++left;
    }
    return false;
}

// The holds of the runs the rules ask for between the plan's own holds; false
// when they cannot be met.
bool runHolds(const PathPlan& plan, std::vector<Hold>& holds) {
    const PathRules& r = plan.rules;
    const int n = r.count;
    // layOutPath has already checked that each hold lies within the n entries, so indexing `held`
    // by the holds needs no test here.
    std::vector<bool> held(static_cast<size_t>(n), false);
    std::vector<std::pair<int, int>> gaps; // start, length
    for (const Hold& h : plan.holds)
        for (int i = h.index; i < h.index + h.times; ++i) held[static_cast<size_t>(i)] = true;
    // A pinned entry outside the holds is a run of its own.
    int pinnedRuns = 0;
    for (const PinnedRow& pin : r.pinned)
        if (pin.index >= 0 && pin.index < n && !held[static_cast<size_t>(pin.index)]) {
            held[static_cast<size_t>(pin.index)] = true;
            ++pinnedRuns;
        }
    // Collects the stretches of entries that are neither held nor pinned. With 10 entries, a hold
    // of 3 at entry 0 and a pin at 6, the gaps are 3 entries from 3 and 3 entries from 7.
    for (int i = 0; i < n;) {
        if (held[static_cast<size_t>(i)]) { ++i; continue; }
        int j = i;
        while (j < n && !held[static_cast<size_t>(j)]) ++j;
        gaps.emplace_back(i, j - i);
        i = j;
    }
    int freeEntries = 0;
    for (const auto& g : gaps) freeEntries += g.second;
    const int fixedRuns = static_cast<int>(plan.holds.size()) + pinnedRuns;
    if (!r.runLengths.empty()) {
        std::vector<std::pair<int, int>> counts = r.runLengths;
        // Runs already fixed use up their share of the asked lengths: a hold takes one of its own
        // length, and a pin outside the holds takes a run of 1.
        for (const Hold& h : plan.holds)
            for (auto& c : counts)
                if (c.first == h.times) --c.second;
        for (auto& c : counts)
            if (c.first == 1) c.second -= pinnedRuns;
        int runsLeft = 0;
        for (auto& c : counts) {
            // Below zero, the plan's holds and pins already make more runs of this length than it
            // asks for.
            if (c.second < 0) return false;
            runsLeft += c.second;
        }
        // When both are given, the number of runs and the list of lengths must agree on how many
        // runs remain for the gaps.
        if (r.runs > 0 && runsLeft != r.runs - fixedRuns) return false;
        long budget = 2000000;
        for (const auto& [at, length] : gaps) {
            std::vector<Hold> cut;
            // A gap once cut stays cut: if a later gap cannot be filled from the remaining runs,
            // the earlier ones are not tried again.
            if (!cutGap(at, length, counts, cut, budget)) return false;
            // A run of 1 needs no hold, since layOutPath gives each entry outside the holds a
            // place of its own.
            for (const Hold& h : cut)
                if (h.times > 1) holds.push_back(h);
        }
        return true;
    }
    // Lengths between minRun and maxRun, the gaps sharing the runs left by their length.
    const int lo = std::max(1, r.minRun), hi = std::max(lo, r.maxRun);
    // Without an asked number of runs, aims for as many as the shortest allowed length permits.
    int runsLeft = r.runs > 0 ? r.runs - fixedRuns : freeEntries / lo;
    std::vector<int> k(gaps.size());
    int given = 0;
    for (size_t g = 0; g < gaps.size(); ++g) {
        const int length = gaps[g].second;
        // The fewest runs is a division rounded up. With lengths 2 to 3, a gap of 7 needs at least
        // 3 runs and has room for at most 3; with length 4 alone, a gap of 5 needs 2 but has room
        // for 1, so it fails.
        const int most = length / lo, least = (length + hi - 1) / hi;
        if (least > most) return false;
        // Each gap gets runs in proportion to its length; rounding and clamping can leave the sum
        // off the target.
        const int share = freeEntries > 0 ? static_cast<int>(std::lround(static_cast<double>(length) * runsLeft / freeEntries)) : 0;
        k[g] = std::clamp(share, least, most);
        given += k[g];
    }
    // Goes round the gaps, moving one run at a time within each gap's limits until the sum fits.
    // The bound on g ends the loop when no gap can give or take any more.
    for (size_t g = 0; given != runsLeft && g < 4 * gaps.size() + 4; ++g) {
        const size_t i = g % std::max<size_t>(1, gaps.size());
        if (gaps.empty()) break;
        const int length = gaps[i].second;
        if (given < runsLeft && k[i] < length / lo) ++k[i], ++given;
        else if (given > runsLeft && k[i] > (length + hi - 1) / hi) --k[i], --given;
    }
    if (given != runsLeft) return false;
    for (size_t g = 0; g < gaps.size(); ++g) {
        int at = gaps[g].first;
        // 7 entries in 3 runs become 3, 2, 2.
        for (int j = 0; j < k[g]; ++j) {
            // Even lengths: the first (length mod k) runs one longer.
            const int run = gaps[g].second / k[g] + (j < gaps[g].second % k[g] ? 1 : 0);
            if (run > 1) holds.push_back({at, run});
            at += run;
        }
    }
    return true;
}

} // namespace

// An empty result means the plan cannot be laid out; no reason is given.
std::vector<DesignPoint> layOutPath(const PathPlan& plan) {
    const int n = plan.rules.count;
    const std::vector<DesignPoint> sampled = sampleOutline(plan.rules.outline);
    // The count is required here, although checkPath takes 0 as not asked for. Two samples are the
    // least that give the outline a length to spread entries over.
    if (n < 2 || sampled.size() < 2) return {};
    std::vector<Hold> holds = plan.holds;
    // This test has to come before runHolds, which indexes by these holds unchecked.
    for (const Hold& h : plan.holds)
        if (h.index < 0 || h.times < 2 || h.index + h.times > n) return {};
    const PathRules& r = plan.rules;
    if ((r.runs > 0 || !r.runLengths.empty() || r.maxRun > 1) && !runHolds(plan, holds)) return {};
    // Which place each entry stands on: holds share one place.
    std::vector<int> place(static_cast<size_t>(n), -1);
    for (const Hold& h : holds) {
        if (h.index < 0 || h.times < 2 || h.index + h.times > n) return {};
        // The hold's first entry keeps its -1 and opens a place; the later ones are marked to
        // share it. Marking an entry a second time means two holds overlap, and the layout is
        // given up.
        for (int i = h.index + 1; i < h.index + h.times; ++i) {
            if (place[static_cast<size_t>(i)] != -1) return {};
            place[static_cast<size_t>(i)] = -2; // same as the entry before
        }
    }
    int places = 0;
    // Replaces the marks by place numbers. Five entries with a hold of 3 at entry 1 are marked -1
    // -1 -2 -2 -1 and become 0 1 1 1 2, so there are 3 places.
    for (int i = 0; i < n; ++i) place[static_cast<size_t>(i)] = place[static_cast<size_t>(i)] == -2 ? places - 1 : places++;

    const std::vector<float> s = lengths(sampled);
    // -1 stands for a place not yet anchored; real arc lengths are never negative.
    std::vector<float> at(static_cast<size_t>(places), -1);
    std::vector<DesignPoint> fixed(static_cast<size_t>(places));
    std::vector<bool> pinned(static_cast<size_t>(places), false);
    for (const PinnedRow& pin : plan.rules.pinned) {
        if (pin.index < 0 || pin.index >= n) return {};
        const size_t k = static_cast<size_t>(place[static_cast<size_t>(pin.index)]);
        // The projection only serves to space the neighbours. The pin's own point is kept in
        // `fixed`, so it need not lie on the outline.
        at[k] = project(pin.at, sampled, s);
        fixed[k] = pin.at;
        pinned[k] = true;
    }
    // Unless pinned, the ends go to the outline's ends. This leaves every free place between two
    // anchors, as the loop below needs.
    if (at.front() < 0) at.front() = 0;
    if (at.back() < 0) at.back() = s.back();
    // Spread the free places evenly between their nearest anchors.
    size_t from = 0;
    for (size_t k = 1; k < at.size(); ++k) {
        if (at[k] < 0) continue;
        // Anchors at 0 for place 0 and 30 for place 3 put places 1 and 2 at 10 and 20.
        for (size_t j = from + 1; j < k; ++j)
            at[j] = at[from] + (at[k] - at[from]) * static_cast<float>(j - from) / static_cast<float>(k - from);
        from = k;
    }
    // Whole units; a free place that rounds onto its neighbour's point takes the
    // nearest whole point that differs from both neighbours, so runs stay as planned.
    std::vector<DesignPoint> points(static_cast<size_t>(places));
    for (size_t k = 0; k < points.size(); ++k) {
        const DesignPoint p = pinned[k] ? fixed[k] : pointAt(at[k], sampled, s);
        // Pins are rounded as well, so a pin given in fractions will not match its entry exactly
        // in checkPath.
        points[k] = {std::round(p.x), std::round(p.y)};
    }
    for (size_t k = 0; k < points.size(); ++k) {
        // A pinned place never moves; when it collides with a free neighbour, the neighbour gives
        // way.
        if (pinned[k]) continue;
        const bool samePrev = k > 0 && points[k] == points[k - 1];
        const bool sameNext = k + 1 < points.size() && points[k] == points[k + 1];
        if (!samePrev && !sameNext) continue;
        const DesignPoint exact = pointAt(at[k], sampled, s);
        DesignPoint best = points[k];
        float bestD = std::numeric_limits<float>::infinity();
        // Tries the 16 whole points around the exact one: for (10.4, 20.3), x 9 to 12 and y 19 to
        // 22. At most two are ruled out by the neighbours, so one is always found. The place
        // before has had its turn already, while the next may still move and will then compare
        // with the point chosen here.
        for (int dx = -1; dx <= 2; ++dx)
            for (int dy = -1; dy <= 2; ++dy) {
                const DesignPoint c{std::floor(exact.x) + static_cast<float>(dx), std::floor(exact.y) + static_cast<float>(dy)};
                if ((k > 0 && c == points[k - 1]) || (k + 1 < points.size() && c == points[k + 1])) continue;
                const float d = distance(c, exact);
                if (d < bestD) bestD = d, best = c;
            }
        points[k] = best;
    }
    std::vector<DesignPoint> out;
    out.reserve(static_cast<size_t>(n));
    // Spreads the places back over the entries, so those of one hold repeat the same point.
    for (int i = 0; i < n; ++i) out.push_back(points[static_cast<size_t>(place[static_cast<size_t>(i)])]);
    return out;
}

bool readPathPlan(const std::string& text, PathPlan& plan, std::string& error) {
    // The plan is emptied first. After a failure it holds the statements read before the bad one,
    // so use it only when the result is true.
    plan = {};
    size_t start = 0;
    int lineNo = 0;
    // `<=` lets a last row without a newline, or an empty text, go through the loop once.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string row = text.substr(start, end - start);
        start = end + 1;
        ++lineNo;
        // A # drops the rest of its row, so a row with nothing before it counts as blank.
        if (const size_t hash = row.find('#'); hash != std::string::npos) row.resize(hash);
        char word[16] = {};
        float v[6] = {};
        // The 15 in the format leaves room for the terminator in `word`. The result counts the
        // word and the numbers after it: "pin 4 10 20" gives 4, so args is 3. Blank rows give -1
        // and are skipped.
        const int got = std::sscanf(row.c_str(), "%15s %f %f %f %f %f %f", word, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5]);
        if (got <= 0) {
            if (end == text.size()) break;
            continue;
        }
        const std::string w = word;
        const int args = got - 1;
        // The count must fit exactly: "pin 4 10" has two numbers and stops the reading with an
        // error naming the row.
        auto need = [&](int k) {
            if (args == k) return true;
            error = line("line %d: %s takes %d number(s)", lineNo, word, k);
            return false;
        };
        using K = OutlinePiece::Kind;
        // A repeated count, tolerance or similar setting replaces the earlier one, while
        // histogram, pin, hold and outline rows add up. The order of the outline rows matters,
        // since each continues from the one before. Numbers meant as integers are cut, so 96.7
        // becomes 96.
        PathRules& r = plan.rules;
        if (w == "count") { if (!need(1)) return false; r.count = static_cast<int>(v[0]); }
        else if (w == "tolerance") { if (!need(1)) return false; r.tolerance = v[0]; }
        else if (w == "extents") { if (!need(4)) return false; r.minX = v[0], r.maxX = v[1], r.minY = v[2], r.maxY = v[3]; }
        else if (w == "steps") { if (!need(2)) return false; r.minStep = v[0], r.maxStep = v[1]; }
        else if (w == "axissteps") { if (!need(0)) return false; r.axisSteps = true; }
        else if (w == "runs") { if (!need(1)) return false; r.runs = static_cast<int>(v[0]); }
        else if (w == "runlengths") { if (!need(2)) return false; r.minRun = static_cast<int>(v[0]), r.maxRun = static_cast<int>(v[1]); }
        else if (w == "histogram") { if (!need(2)) return false; r.runLengths.emplace_back(static_cast<int>(v[0]), static_cast<int>(v[1])); }
        else if (w == "xrising") { if (!need(0)) return false; r.xNeverFalls = true; }
        else if (w == "valley") { if (!need(0)) return false; r.yShape = PathRules::YShape::Valley; }
        else if (w == "peak") { if (!need(0)) return false; r.yShape = PathRules::YShape::Peak; }
        else if (w == "from") { if (!need(2)) return false; r.outline.push_back({.kind = K::From, .at = {v[0], v[1]}}); }
        else if (w == "line") { if (!need(2)) return false; r.outline.push_back({.kind = K::Line, .at = {v[0], v[1]}}); }
        else if (w == "arc") {
            // The order is centre x and y, the two radii, then the start and end angles in
            // degrees.
            if (!need(6)) return false;
            r.outline.push_back({.kind = K::Arc, .at = {v[0], v[1]}, .rx = v[2], .ry = v[3], .a0 = v[4], .a1 = v[5]});
        } else if (w == "pin") { if (!need(3)) return false; r.pinned.push_back({static_cast<int>(v[0]), {v[1], v[2]}}); }
        else if (w == "hold") { if (!need(2)) return false; plan.holds.push_back({static_cast<int>(v[0]), static_cast<int>(v[1])}); }
        else {
            error = line("line %d: unknown statement %s", lineNo, word);
            return false;
        }
        if (end == text.size()) break;
    }
    return true;
}

} // namespace shapes
