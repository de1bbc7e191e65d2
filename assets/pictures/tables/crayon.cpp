// The crayon tracing sheets' fixed pictures. The crayon "Pencil_Grey.png" is the
// colouring table's (light grey, so the tint gives the crayon's colour; its size
// sets the crayon boxes), "dummy_dot.png" the screens' (its size sets the guide-dot
// and pen boxes), "JigsawBg.png" and "Puzzle_Bigbg.png" the puzzles', "Line
// Tracing_Bg_kor.png" the numbers' and the scrolling "Fill_Blank_stripe.png" the
// quiz's. The letters, fills and arrows of the capital sheets and the small
// letters, and the track sheet's background (its dotted tracks through the hit
// dots), are drawn by tracing/crayon/tools/crayon_gen.

#include "assets/pictures/generator/table_kit.h"

namespace pictures::tables {

Table crayon() {
    constexpr Rgb kTrainRed{0.85, 0.25, 0.2};
    constexpr Rgb kArrowBlue{0.15, 0.35, 0.85};
    Recipe train = panel("train_sleeping_standing_train_torum.png", 1006, 200, kTrainRed, kSun);
    train.holes = {{0, 90, 1006, 110}}; // the tracks under the train's cars stay in sight
    Table t;
    t.pictures = {
        // The strip the crayons stand on at the foot of the sheet.
        panel("Letter_Tracing_Bottom_Panel.png", 1024, 110, kWood, kCream),
        // The small letters' part arrows, pointing right (the content turns them).
        arrow("crayon_arrow.png", kCoral, Symbol::Next, 48, 36),
        // The train-track sheet: the train (box t stands above track t in its own space), the dotted empty box,
        // the three coloured boxes, and the side arrows drawn pointing up and pointing left (mirrored for the
        // right and top sides).
        train,
        panel("train_sleeping_standing_box_doat_torum.png", 150, 96, {1, 1, 1, 0.35}, kGrey),
        panel("Color_box_1_torum.png", 150, 96, kSun, kOrange),
        panel("Color_box_2_torum.png", 150, 96, kGreen, kLeaf),
        panel("Color_box_3_torum.png", 150, 96, kPurple, kBlue),
        arrow("train_sleeping_standing_aro_torum.png", kArrowBlue, Symbol::Up, 36, 48),
        arrow("train_sleeping_standing_aro-2_torum.png", kArrowBlue, Symbol::Back, 48, 36),
        // Every hit dot and the pen: its size sets both hit boxes.
        dot("jigshow_CloseNormal_torum.png", kCoral, 40),
    };
    return t;
}

} // namespace pictures::tables
