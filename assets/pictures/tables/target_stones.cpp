// The stone-jump game's river: the water, the stones (light, so the colour
// sheets' tints show; the quiz's heavy stone is the light one), the splash,
// the boat and the grey flag the game tints. The fruit file's pictures are the
// balloon cards and the sorting family's grapes.

#include "assets/pictures/generator/table_kit.h"

namespace pictures::tables {

namespace {

Recipe riverside(const char* name, Motif motif, int w, int h, Rgb fill, Rgb accent = kWhite) {
    return {.name = name, .kind = Kind::Riverside, .width = w, .height = h, .fill = fill, .accent = accent,
            .motif = motif};
}

} // namespace

Table target_stones() {
    Table t;
    // A stone's text sits at (145, 105) and its picture at (145, 120): 290 wide. 200 high, the
    // nearest stone (at y 84, scale 0.85) ends on the bottom edge.
    t.pictures = {
        riverside("LionStandStone.png", Motif::Stone, 290, 200, {0.86, 0.85, 0.8}),
        riverside("LionStandStone2.png", Motif::Stone, 290, 200, {0.97, 0.97, 0.97}),
        {.name = "WaterCutPart.png", .kind = Kind::Veil, .width = 874, .height = 240, .fill = {1, 1, 1, 0.06}},
        // The boat stands at (250, 80); the mascot lands at (300, 30) behind the hull's front.
        riverside("LionBoat.png", Motif::Ship, 400, 300, {0.7, 0.42, 0.22}, {0.98, 0.95, 0.85}),
        figure("LionBoatFront.png", Motif::BoatHull, 400, 300, {0.7, 0.42, 0.22}, {0.95, 0.8, 0.35}),
        // The stick stands at (53, 60) of the stand, the flag at (7, 345) of the stick, its text at (90, 90).
        shape("GrayScalestand.png", Shape::Semicircle, {0.92, 0.92, 0.92}, 106, 80),
        shape("GrayScalestick.png", Shape::Rectangle, {0.92, 0.92, 0.92}, 14, 360),
        shape("GrayScaleFlag.png", Shape::Rectangle, {0.95, 0.95, 0.95}, 190, 170),
    };
    t.series = {
        {"Fun_With_Numbers_Water_Ani_0%d.png", 1, 9, background("", Motif::Sea, {0.35, 0.66, 0.9}, {0.15, 0.42, 0.72})},
        // Anchored at (0.55, 0.2) on the stone it falls from.
        {"LionInWaterAnim%d.png", 1, 10, figure("", Motif::WaterSplash, 260, 220, {0.55, 0.8, 1.0}, {1, 1, 1})},
    };
    return t;
}

} // namespace pictures::tables
