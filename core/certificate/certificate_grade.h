#pragma once
// The certificate's grade of a set of worksheets from its progress records:
// S stars over P plays give the percentage 100·S / (5·P). Compared in integers
// (percent >= b exactly when 100·S >= b·5·P), so no rounding moves a set across
// a boundary; with no play counted (P = 0) the grade is "C".

#include <cstdint>

// "A+" from 91 %, "A" from 71 %, "B+" from 51 %, "B" from 31 %, else "C".
[[nodiscard]] constexpr const char* certificateGrade(int64_t stars, int64_t plays) {
    if (plays <= 0) return "C";
    struct Step {
        int64_t percent;
        const char* grade;
    };
    constexpr Step kSteps[] = {{91, "A+"}, {71, "A"}, {51, "B+"}, {31, "B"}};
    for (const Step& step : kSteps)
        if (100 * stars >= step.percent * 5 * plays) return step.grade;
    return "C";
}
