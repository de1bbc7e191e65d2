// The shape-tracing sheets' fixed pictures: their backgrounds (the puzzles'
// table draws "JigsawBg.png", the quiz table "Fill_Blank_bg.png") and the two hint arrows, pointing right as drawn
// (the sheets turn and mirror them). The pattern pictures are drawn from the
// sheets' paths by tracing/shapes/tools/shape_gen; "dummy_dot.png", whose size
// sets every checkpoint box, is the screens' table's.

#include "assets/pictures/generator/table_kit.h"

namespace pictures::tables {

Table shapes() {
    constexpr Rgb kArrowGreen{0.2, 0.65, 0.3};
    Table t;
    t.pictures = {
        background("tracing_shape_bg.png", Motif::Paper, {0.98, 0.96, 0.88}, {0.93, 0.9, 0.8}),
        background("FC_Body_Part_BG.png", Motif::Meadow, {0.72, 0.88, 1.0}, {0.55, 0.8, 0.45}),
        background("GaneshBgNew.png", Motif::SunnySky, {1.0, 0.86, 0.6}, {1.0, 0.7, 0.45}),
        arrow("tracing_arrow_1.png", kArrowGreen, Symbol::Next, 64, 40),
        arrow("tracing_arrow_2.png", kArrowGreen, Symbol::Next, 64, 40),
    };
    return t;
}

} // namespace pictures::tables
