#pragma once
// The path tables of the shape sheets and the rules a table must keep. Paths
// are whole design units in tracing order; checking a table needs nothing of
// the engine, so the path tool, the picture generator and the tests share it.

#include <span>
#include <string>
#include <utility>
#include <vector>

namespace shapes {

struct DesignPoint {
    float x = 0;
    float y = 0;
    friend bool operator==(DesignPoint, DesignPoint) = default;
};

// The centre line a path follows: straight runs and elliptic arcs, one after
// another (an arc is joined to the current point by a straight run).
struct OutlinePiece {
    enum class Kind { From, Line, Arc };
    Kind kind = Kind::Line;
    DesignPoint at;          // From / Line: the point; Arc: the centre
    float rx = 0, ry = 0;    // Arc radii
    float a0 = 0, a1 = 0;    // Arc angles in degrees, anticlockwise from the right when a1 > a0
};

// The outline sampled densely (about one point a unit), in order.
[[nodiscard]] std::vector<DesignPoint> sampleOutline(std::span<const OutlinePiece> outline);
// Distance from `p` to the sampled outline (a polyline).
[[nodiscard]] float distanceToOutline(DesignPoint p, std::span<const DesignPoint> sampled);

struct PinnedRow {
    int index = 0;
    DesignPoint at;
};

// What a path table must keep; a zero or empty field is not checked.
struct PathRules {
    int count = 0;                         // entries
    std::vector<PinnedRow> pinned;         // rows given outright
    std::vector<OutlinePiece> outline;     // the centre line the points follow
    float tolerance = 0;                   // how far off the outline a point may lie
    float minX = 0, maxX = 0, minY = 0, maxY = 0; // extents, exact (all four or none)
    float minStep = 0, maxStep = 0;        // distance between neighbours that differ
    bool axisSteps = false;                // steps measured along the axis that changes most
    int minRun = 0, maxRun = 0;            // entries a point stands in a row (0: exactly 1)
    int runs = 0;                          // points in a row that differ, counted (0: not checked)
    std::vector<std::pair<int, int>> runLengths; // (length, how many runs of it), exact when given
    bool xNeverFalls = false;
    enum class YShape { Any, Valley, Peak } yShape = YShape::Any; // y falls then rises, or rises then falls
};

// Every broken rule, one line each ("entry 12: 3.4 off the outline"); empty when the table keeps them.
[[nodiscard]] std::vector<std::string> checkPath(std::span<const DesignPoint> path, const PathRules& rules);

// What the path tool lays a table out from: the rules (count, pinned rows,
// outline) and the entries that stand more than once.
struct Hold {
    int index = 0; // first entry of the run
    int times = 2; // entries in the run
};
struct PathPlan {
    PathRules rules;
    std::vector<Hold> holds; // runs given outright; the others are laid out to the rules' runs
};

// Lays `plan.rules.count` whole-unit entries along the outline: the pinned rows
// where they are given, the others spread evenly by arc length between them (the
// first and last at the outline's ends unless pinned), each hold repeating its
// entry. When the rules ask for runs (`runs`, `runLengths`, `minRun`..`maxRun`),
// the entries between the holds are cut into runs that meet them. Empty when the
// plan cannot be laid out (a pin or hold out of range or overlapping, runs that
// cannot be met, no outline).
[[nodiscard]] std::vector<DesignPoint> layOutPath(const PathPlan& plan);

// Reads a plan, one statement a line ('#' starts a comment):
//   count N | tolerance T | extents X0 X1 Y0 Y1 | steps MIN MAX | axissteps
//   runs N | runlengths MIN MAX | histogram LENGTH COUNT | xrising | valley | peak
//   from X Y | line X Y | arc CX CY RX RY A0 A1 | pin I X Y | hold I TIMES
// `error` names the first bad line.
[[nodiscard]] bool readPathPlan(const std::string& text, PathPlan& plan, std::string& error);

} // namespace shapes
