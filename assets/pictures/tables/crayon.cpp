// The crayon tracing sheets' fixed pictures. The crayon "Pencil_Grey.png" is the
// colouring table's (light grey, so the tint gives the crayon's colour; its size
// sets the crayon boxes), "dummy_dot.png" the screens' (its size sets the guide-dot
// and pen boxes), "JigsawBg.png" and "Puzzle_Bigbg.png" the puzzles', "Line
// Tracing_Bg_kor.png" the numbers' and the scrolling "Fill_Blank_stripe.png" the
// quiz's. The letters, fills and arrows of the capital sheets and the small
// letters are drawn by tracing/crayon/tools/crayon_gen.

#include "assets/pictures/generator/table_kit.h"

namespace pictures::tables {

Table crayon() {
    Table t;
    t.pictures = {
        // The strip the crayons stand on at the foot of the sheet.
        panel("Letter_Tracing_Bottom_Panel.png", 1024, 110, kWood, kCream),
        // The small letters' part arrows, pointing right (the content turns them).
        arrow("crayon_arrow.png", kCoral, Symbol::Next, 48, 36),
    };
    return t;
}

} // namespace pictures::tables
