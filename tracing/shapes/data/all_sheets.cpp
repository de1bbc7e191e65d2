/*
 * Lists the sheets the validator walks and holds one sheet's path and checkpoint lists against the
 * plan file it names.
 */
#include "tracing/shapes/data/shape_tables.h"

#include <fstream>
#include <sstream>

namespace shapes {

std::span<const SheetData* const> allSheetData() {
    static const SheetData* const all[] = {&circleSheet(), &clockwiseCircleSheet(), &leftHookSheet(), &rightHookSheet(),
                                           &overHookSheet(), &angleSheet(),   &leftCurveSheet(),        &rightCurveSheet(),
                                           &doubleCurveSheet()};
    return all;
}

std::vector<std::string> checkAgainstPlan(const SheetData& data, const std::string& planFolder) {
    // data.plan must not be null, so zigZagSheet and the line sheets cannot be passed here.
    const std::string file = planFolder + "/" + data.plan + ".txt";
    std::ifstream in(file);
    if (!in) return {"cannot read " + file};
    std::stringstream text;
    text << in.rdbuf();
    PathPlan plan;
    std::string error;
    if (!readPathPlan(text.str(), plan, error)) return {file + ": " + error};
    std::vector<std::string> problems = checkPath(data.path, plan.rules);
    // A sheet of three copies leaves the fourth list empty, which is no problem; copy 1 sets the
    // length the others must match.
    for (const auto& list : data.checkpoints)
        if (!list.empty() && list.size() != data.checkpoints[0].size()) problems.push_back("the copies have checkpoint lists of unequal length");
    return problems;
}

} // namespace shapes
