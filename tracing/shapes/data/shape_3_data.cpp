// The slanting lines: three falling to the right (\, four points each, the
// later lines the first moved by 300 and 600) and three falling to the left
// (/, two points each, not exact copies). Dot 0 is the top end.

#include "tracing/shapes/data/shape_tables.h"

namespace shapes {

namespace {

constexpr DesignPoint kFallingRight[3][4] = {
    {{170, 537}, {192, 488}, {219, 431}, {249, 368}},
    {{470, 537}, {492, 488}, {519, 431}, {549, 368}},
    {{770, 537}, {792, 488}, {819, 431}, {849, 368}},
};

constexpr DesignPoint kFallingLeft[3][2] = {
    {{250, 535}, {172, 366}},
    {{550, 534}, {467, 368}},
    {{850, 532}, {771, 365}},
};

} // namespace

const SheetData& fallingRightSheet() {
    static const SheetData data{"Tracing_Shape_3", kFallingRight[0],
                                {kFallingRight[0], kFallingRight[1], kFallingRight[2]}, nullptr};
    return data;
}

const SheetData& fallingLeftSheet() {
    static const SheetData data{"Tracing_Shape_4", kFallingLeft[0], {kFallingLeft[0], kFallingLeft[1], kFallingLeft[2]},
                                nullptr};
    return data;
}

} // namespace shapes
