// The crayon tracing sheets' fixed pictures. The crayon "Pencil_Grey.png" is the
// colouring table's (light grey, so the tint gives the crayon's colour; its size
// sets the crayon boxes), "dummy_dot.png" the screens' (its size sets the guide-dot
// and pen boxes) and "JigsawBg.png" the puzzles'. The letters, fills and arrows of
// the capital sheets are drawn by tracing/crayon/tools/crayon_gen.

#include "assets/pictures/generator/table_kit.h"

namespace pictures::tables {

Table crayon() {
    Table t;
    t.pictures = {
        // The strip the crayons stand on at the foot of the sheet.
        panel("Letter_Tracing_Bottom_Panel.png", 1024, 110, kWood, kCream),
    };
    return t;
}

} // namespace pictures::tables
