// The cleaning scenes' pictures: the car wash with its eight vehicles (from the
// list the content generator writes, wash_vehicles.h) and the mascot's bath.
// Sizes are where the scenes place them, in 1024 x 768 design pixels; the hit
// tests meet the places through these sizes (noted on the rows).

#include "assets/pictures/generator/table_kit.h"
#include "assets/pictures/tables/wash_vehicles.h"

namespace pictures::tables {
Table cleaning() {
    Table t;
    for (const WashVehicle& v : kWashVehicles)
        t.pictures.push_back(withText(figure(v.file, Motif::Vehicle, v.width, v.height, v.body, v.trim), v.drawing));

    // The car wash (its background is the number games' "car_rep_step2_bg.png").
    t.pictures.push_back({.name = "FC_Small_Alpha_DownPanel.png", .kind = Kind::Veil, .width = 1000, .height = 130,
                          .fill = {1, 1, 1, 0.45}});
    // The tools stand on the bottom panel (wash) or the side panel (bath); picked up by their whole box.
    // The wash's tools stand at y 55 and pulse to 1.1: at most 100 high, they stay inside the bottom edge.
    t.pictures.push_back(figure("corvel_use_tool_1.png", Motif::Bottle, 75, 100, kPink, kPurple));
    t.pictures.push_back(figure("corvel_use_tool_2.png", Motif::Bottle, 90, 120, kBlue, kSun));
    t.pictures.push_back(figure("corvel_use_tool_3.png", Motif::Towel, 120, 90, kOrange, kCream));
    t.pictures.push_back(figure("corvel_use_tool_4.png", Motif::Shower, 110, 100, kGrey, kBlue));
    // Bubbles are hit by a 20 x 20 square from their centre, whatever their size.
    t.pictures.push_back(shape("ShampooBubble.png", Shape::Circle, {0.9, 0.96, 1.0, 0.85}, 80, 80));
    // Drops are hit by their whole box (the wiping tool's 30 x 30, the towel's 5 x 5).
    t.pictures.push_back(shape("corvel_spa_drop.png", Shape::Oval, {0.45, 0.75, 1.0, 0.9}, 26, 36));
    const Rgb mud{0.48, 0.33, 0.18, 0.9};
    t.pictures.push_back(shape("dirt_1.png", Shape::Splash, mud, 70, 56));
    t.pictures.push_back(shape("dirt_2.png", Shape::Splash, Rgb{0.42, 0.28, 0.15, 0.9}, 60, 60));
    t.pictures.push_back(shape("dirt_3.png", Shape::Splash, Rgb{0.56, 0.4, 0.22, 0.9}, 76, 52));
    t.pictures.push_back(shape("dirt_4.png", Shape::Splash, Rgb{0.36, 0.24, 0.12, 0.9}, 56, 64));

    // The bath: the mascot's box holds every lower and upper bubble and every drop place.
    t.pictures.push_back(figure("FC_bath_view.png", Motif::Bathroom, 1024, 768, {0.7, 0.88, 0.95}, {0.8, 0.92, 0.98}));
    t.pictures.push_back(panel("corvel_side_penal.png", 150, 640, {0.98, 0.95, 0.88}, kTeal));
    t.pictures.push_back(figure("corvel_character_boy.png", Motif::BathMascot, 300, 330, {0.55, 0.42, 0.32}));
    t.pictures.push_back(shape("pulka_bath_left-eye.png", Shape::Oval, {0.55, 0.42, 0.32}, 30, 26));
    t.pictures.push_back(shape("pulka_bath_right-eye.png", Shape::Oval, {0.55, 0.42, 0.32}, 30, 26));
    t.pictures.push_back(figure("corvel_duck.png", Motif::Duck, 90, 76, kSun, kOrange));
    // Lower bubbles stand at 0.6 to 0.7 of this size; the shampoo's centre must fall on one.
    t.pictures.push_back(shape("corvel_shamppo_bubble.png", Shape::Circle, {0.95, 0.97, 1.0, 0.9}, 50, 50));
    t.pictures.push_back(shape("corvel_shampoo_bubble.png", Shape::Circle, {0.92, 0.95, 1.0, 0.9}, 36, 36));
    t.series = {
        {"corvel_bathtube_water_%d.png", 1, 11, figure("", Motif::TubWater, 560, 170, kBlue, kWhite)},
        {"corvel_water_up_%d.png", 1, 7, figure("", Motif::TubWater, 560, 60, {0.6, 0.85, 1.0}, kWhite)},
    };
    return t;
}

} // namespace pictures::tables
