/*
 * Holds the fixed table of picture patterns and the geometry that goes with it. A caller gets a
 * row by its pattern number from patternRow, and patternRecord turns that row into the full
 * description with pieces, gaps and tags. cellPictureIndex is the one rule for which picture a
 * cell shows, and the pieces are derived from it, so board and pieces agree. cellPlace and
 * pieceHomeXs give the positions and do not depend on the row. Patterns, cells and draws are
 * numbered from 1, the arrays from 0.
 */
#include "games/numbers/pattern/pattern_table.h"


namespace pattern_run {
namespace {

using Pictures = std::array<const char*, kMaxPictures>;

// A row whose pictures share one board scale and one piece scale.
constexpr PatternRow same(int count, Pictures pictures, float board, float pieces) {
    // The scale is written to all four entries even when the row has fewer pictures. Entries
    // missing from the picture list are null, so with a count of 2 only pictures[0] and
    // pictures[1] may be used.
    return {count, pictures, {board, board, board, board}, {pieces, pieces, pieces, pieces}};
}

// A row where each picture has its own scale, on the board and as a piece.
constexpr PatternRow own(int count, Pictures pictures, std::array<float, kMaxPictures> scales) {
    // The one list of scales serves board and pieces alike. A row of three leaves the fourth scale
    // at 0, matching its null picture, so count has to bound every use. In pattern 16 the ball is
    // drawn at 0.1 in both places while the cone has 0.15.
    return {count, pictures, scales, scales};
}

// The names are the asset files' own ("blueberries  jigso.png" has two spaces).
constexpr std::array<PatternRow, kPatterns> kRows = {{
    same(2, {"Circle_Blue.png", "Triangle_Purpule.png"}, 0.8f, 1.0f),                                 // 1
    same(2, {"Circle_Red.png", "Recatangal_Green.png"}, 0.7f, 1.0f),                                  // 2
    same(2, {"Rhombus_Red.png", "haf_Circle_Purpule.png"}, 0.7f, 0.9f),                               // 3
    same(2, {"Square_Blue.png", "Triangle_Red.png"}, 0.7f, 0.9f),                                     // 4
    same(3, {"Circle_Purpule.png", "Rhombus_Purpule.png", "haf_Circle_Green.png"}, 0.7f, 0.7f),       // 5
    same(2, {"Square_Purpule.png", "Rhombus_Red.png"}, 0.7f, 0.9f),                                   // 6
    same(2, {"Square_Pink.png", "haf_Circle_Red.png"}, 0.7f, 0.9f),                                   // 7
    same(3, {"Rhombus_Purpule.png", "haf_Circle_Red.png", "Recatangal_Blue.png"}, 0.7f, 0.7f),        // 8
    same(3, {"T_Circle_Pink.png", "T_Circle_Blue.png", "T_Circle_Green.png"}, 0.7f, 0.7f),            // 9
    same(3, {"T_Circle_Green.png", "T_Circle_Blue.png", "T_Circle_Purpule.png"}, 0.7f, 0.7f),         // 10
    same(3, {"Square_pattan.png", "haxagone.png", "Circle_Pattan.png"}, 0.7f, 0.7f),                  // 11
    same(3, {"Circle_Pattan.png", "Square_pattan.png", "haxagone.png"}, 0.7f, 0.7f),                  // 12
    same(3, {"Star_Yello.png", "Star_Green.png", "Star_Blue.png"}, 0.7f, 0.7f),                       // 13
    same(3, {"Football.png", "FC_shape_4_3.png", "FC_shape_2_1.png"}, 0.3f, 0.3f),                    // 14
    same(3, {"flashcard_shape_3_3.png", "FC_Shape_Pyramid_2.png", "FC_shape_2_1.png"}, 0.3f, 0.3f),   // 15
    own(3, {"IceCream_Cone.png", "Ball.png", "FC_Shape_Cube_3.png"}, {0.15f, 0.1f, 0.3f}),            // 16
    own(3, {"Grapes.png", "Pencil_Grey.png", "lotus.png"}, {0.15f, 0.3f, 0.15f}),                     // 17
    own(3, {"Grapes.png", "Pencil.png", "lotus.png"}, {0.15f, 0.2f, 0.15f}),                          // 18
    same(4, {"Eag_Crack_1.png", "Eag_Crack_2.png", "Eag_Crack_3.png", "Eag_Crack_4.png"}, 0.25f, 0.25f), // 19
    own(4, {"Triangle_pink.png", "Square_Blue.png", "Recatangal_Blue.png", "Circle_Purpule.png"},
        {0.7f, 0.7f, 0.8f, 0.7f}),                                                                     // 20
    same(2, {"Circle_Blue.png", "haf_Circle_Green.png"}, 0.8f, 1.0f),                                 // 21
    same(2, {"Recatangal_Green.png", "Square_Pink.png"}, 0.8f, 1.0f),                                 // 22
    same(2, {"haf_Circle_Green.png", "Triangle_Purpule.png"}, 0.8f, 1.0f),                            // 23
    same(2, {"Circle_Red.png", "Recatangal_Green.png"}, 0.8f, 1.0f),                                  // 24
    same(3, {"Circle_Blue.png", "Triangle_Purpule.png", "Square_Blue.png"}, 0.7f, 0.7f),              // 25
    same(3, {"Recatangal_Green.png", "Circle_Blue.png", "haf_Circle_Purpule.png"}, 0.7f, 0.7f),       // 26
    same(3, {"Banana_Yellow.png", "blueberries  jigso.png", "Apple.png"}, 0.2f, 0.2f),                // 27
    same(3, {"Grapes.png", "Orange.png", "Pot.png"}, 0.2f, 0.2f),                                     // 28
    same(4, {"Apple.png", "Mango.png", "Banana_Yellow.png", "Chiku.png"}, 0.2f, 0.2f),                // 29
    same(4, {"Papaya.png", "coconut.png", "Grapes.png", "Orange.png"}, 0.2f, 0.2f),                   // 30
    same(4, {"Dog.png", "Cat.png", "Cow.png", "Bufflo.png"}, 0.2f, 0.2f),                             // 31
    same(3, {"Tiger.png", "Elephant.png", "Lion.png"}, 0.2f, 0.2f),                                   // 32
    same(3, {"Horse.png", "Fish.png", "Goat.png"}, 0.2f, 0.2f),                                       // 33
    same(3, {"Crow.png", "Duck.png", "Pigeon_2.png"}, 0.2f, 0.2f),                                    // 34
    same(3, {"Peacock.png", "Duck.png", "Parrot.png"}, 0.2f, 0.2f),                                   // 35
    same(3, {"Butterfly.png", "honeybee.png", "Ant.png"}, 0.2f, 0.2f),                                // 36
    same(2, {"spider.png", "ladybug.png"}, 0.2f, 0.2f),                                               // 37
    same(2, {"marigold.png", "Rose.png"}, 0.2f, 0.2f),                                                // 38
    same(3, {"Hibiscus.png", "lotus.png", "sunflower.png"}, 0.2f, 0.2f),                              // 39
    same(3, {"Pyramid.png", "Cone.png", "Cube.png"}, 0.2f, 0.2f),                                     // 40
    same(3, {"Cylinder.png", "Pyramid.png", "Sphere.png"}, 0.2f, 0.2f),                               // 41
    same(3, {"Square_2D.png", "Triangle_2D.png", "Circle_2D.png"}, 0.2f, 0.2f),                       // 42
    same(3, {"Semicircle_2D.png", "Star_2D.png", "Rectangle_2D.png"}, 0.2f, 0.2f),                    // 43
    same(4, {"tree_part_1.png", "tree_part_2.png", "tree_part_3.png", "tree_part_4.png"}, 0.25f, 0.25f), // 44
    same(4, {"grapes_part_1.png", "grapes_part_2.png", "grapes_part_3.png", "grapes_part_4.png"}, 0.25f, 0.25f), // 45
    same(4, {"candy_part_1.png", "candy_part_2.png", "candy_part_3.png", "candy_part_4.png"}, 0.25f, 0.25f), // 46
    same(4, {"Plant_Cycle_3.png", "Plant_Cycle_4.png", "Plant_Cycle_5.png", "Plant_Cycle_6.png"}, 0.25f, 0.25f), // 47
    same(4, {"banana_lifecycle_2.png", "banana_lifecycle_3.png", "banana_lifecycle_4.png", "banana_lifecycle_6.png"},
         0.25f, 0.25f),                                                                                // 48
    same(4, {"rain_lifecycle_1.png", "rain_lifecycle_2.png", "rain_lifecycle_4.png", "rain_lifecycle_5.png"},
         0.22f, 0.22f),                                                                                // 49
    same(4, {"butterfly_lifecycle_1.png", "butterfly_lifecycle_2.png", "butterfly_lifecycle_5.png",
             "butterfly_lifecycle_6.png"},
         0.22f, 0.22f),                                                                                // 50
    same(2, {"Circle_Blue.png", "haf_Circle_Red.png"}, 0.8f, 1.0f),                                   // 51
    same(2, {"Triangle_Purpule.png", "Square_Pink.png"}, 0.8f, 1.0f),                                 // 52
}};

// Tags of pieces (and gaps) 1..3 by picture count 2, 3, 4.
constexpr std::array<std::array<int, kPieces>, 3> kTags = {{{2, 2, 1}, {3, 1, 1}, {1, 3, 4}}};

// Eight columns, 116 to 118 apart, indexed by the cell's position within its row.
constexpr std::array<float, 8> kColumnXs = {103, 219, 337, 454, 572, 689, 806, 922};
// Three rows, each 100 less than the one before; with eight columns they hold cells 1 to 24.
constexpr std::array<float, 3> kRowYs = {552, 452, 352};

} // namespace

// Looks up a pattern by its number from 1, so pattern 20 is kRows[19], the row marked 20 in the
// table. Numbers below 1 or above kPatterns give nullptr, which the caller has to test before
// passing the row to patternRecord. The pointer leads into the constant table, stays valid for the
// whole run and must not be deleted.
const PatternRow* patternRow(int pattern) {
    if (pattern < 1 || pattern > kPatterns) return nullptr;
    return &kRows[static_cast<size_t>(pattern - 1)];
}

// The pictures repeat along the cells: with three pictures cell 5 gives (5 - 1) % 3 = 1, the
// second picture, and cell 4 starts over at 0. A count of zero or less gives 0 instead of dividing
// by zero. Cells have to start at 1, because % keeps the sign and cell 0 of three pictures would
// give -1.
int cellPictureIndex(int cell, int pictureCount) { return pictureCount > 0 ? (cell - 1) % pictureCount : 0; }

// Copies the row's pictures and board scales and works out the three pieces from the gap cells.
// The row must have two to four pictures, as all rows of kRows do, since the count also selects
// the line of kTags.
PatternRecord patternRecord(const PatternRow& row) {
    PatternRecord r;
    r.pictureCount = row.count;
    r.patternPictures = row.pictures;
    r.pictureScales = row.boardScales;
    const int tagRow = row.count - 2;
    for (size_t g = 0; g < kPieces; ++g) {
        // Piece g is the picture its gap's cell shows.
        const auto unit = static_cast<size_t>(cellPictureIndex(kGapCells[g], row.count));
        r.piecePictures[g] = row.pictures[unit];
        // Indexed by the picture, not by the piece, so that in rows with mixed scales a piece
        // keeps the scale belonging to its own picture.
        r.pieceScales[g] = row.pieceScales[unit];
        // Piece g and gap g get the same tag. Tags may repeat: with two pictures they are 2, 2, 1,
        // so the first two pieces share one, while with four pictures 1, 3, 4 are all different.
        r.pieceTags[g] = r.gapTags[g] = kTags[static_cast<size_t>(tagRow)][g];
    }
    return r;
}

// Fills the board row by row. Cell 1 lies at (103, 552), cell 9 has i = 8 and so starts the second
// row at (103, 452), and cell 24 is the last at (922, 352). The outer remainder keeps the row
// index inside the table: cell 25 falls on the place of cell 1 again.
engine::Vec2 cellPlace(int cell) {
    const auto i = static_cast<size_t>(cell - 1);
    return {kColumnXs[i % kColumnXs.size()], kRowYs[(i / kColumnXs.size()) % kRowYs.size()]};
}

// Gives the x of each piece's home, in piece order, for one of three arrangements. They are
// rotations of the same three places, so no piece has the same home in two of them, and within one
// arrangement no two pieces share a place.
std::array<float, kPieces> pieceHomeXs(int draw) {
    switch (draw) {
    case 2: return {390, 609, 182};
    case 3: return {609, 182, 390};
    // Draw 1 and every number other than 2 and 3 end here, with the pieces in order from the
    // smallest x, so an unexpected draw still gives three usable homes.
    default: return {182, 390, 609};
    }
}

} // namespace pattern_run
