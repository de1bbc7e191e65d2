// Lays out a sheet's dense path from its plan (count, pinned rows, outline,
// tolerance, holds), checks it against the plan's rules and prints the table
// rows to check in under tracing/shapes/data/.
// Usage: shape_path_tool PLAN.txt   (rows on standard output, problems on standard error)

#include "tracing/shapes/kit/shape_path.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: shape_path_tool PLAN.txt\n");
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::fprintf(stderr, "shape_path_tool: cannot read %s\n", argv[1]);
        return 2;
    }
    std::stringstream text;
    text << in.rdbuf();
    shapes::PathPlan plan;
    std::string error;
    if (!shapes::readPathPlan(text.str(), plan, error)) {
        std::fprintf(stderr, "%s: %s\n", argv[1], error.c_str());
        return 2;
    }
    const std::vector<shapes::DesignPoint> path = shapes::layOutPath(plan);
    if (path.empty()) {
        std::fprintf(stderr, "%s: the plan cannot be laid out (pins, holds or outline)\n", argv[1]);
        return 1;
    }
    int problems = 0;
    for (const std::string& p : shapes::checkPath(path, plan.rules)) {
        std::fprintf(stderr, "%s: %s\n", argv[1], p.c_str());
        ++problems;
    }
    for (size_t i = 0; i < path.size(); ++i)
        std::printf("%s{%g, %g},%s", i % 8 == 0 ? "    " : "", path[i].x, path[i].y, i % 8 == 7 || i + 1 == path.size() ? "\n" : " ");
    return problems == 0 ? 0 : 1;
}
