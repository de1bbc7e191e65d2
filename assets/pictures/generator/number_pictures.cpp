// The pictures of the number games' scenes. Sizes are where the scenes show
// them, in 1024 x 768 design pixels; boxes are picture pixels from the top-left.

#include "assets/pictures/generator/picture_recipe.h"
#include "assets/pictures/generator/table_kit.h"

namespace pictures {
namespace {

constexpr Rgb kBoard{0.16, 0.36, 0.22};
constexpr Rgb kCurtain{0.72, 0.1, 0.16};
constexpr Rgb kNight{0.2, 0.12, 0.32};
constexpr Rgb kDarkWood{0.5, 0.33, 0.18};
constexpr Rgb kTableWood{0.64, 0.44, 0.26};
constexpr Rgb kDarkCurtain{0.42, 0.05, 0.1};
constexpr Rgb kDusk{0.38, 0.3, 0.55};
constexpr Rgb kRed{0.9, 0.22, 0.2};
constexpr Rgb kDarkRed{0.6, 0.1, 0.1};
constexpr Rgb kYellow{1.0, 0.85, 0.25};
constexpr Rgb kDarkYellow{0.85, 0.6, 0.1};

Recipe pill(const char* name, int w, int h, Rgb fill, Rgb accent) {
    return {.name = name, .kind = Kind::Pill, .width = w, .height = h, .fill = fill, .accent = accent, .ink = kWhite};
}

Recipe background(const char* name, Rgb top, Rgb bottom, Motif motif = Motif::Paper) {
    return {.name = name, .kind = Kind::Background, .width = 1024, .height = 768, .fill = top, .accent = bottom,
            .motif = motif};
}

Recipe thing(const char* name, const char* drawing, int w, int h, Rgb fill, Rgb accent = kSun) {
    return {.name = name, .kind = Kind::Thing, .width = w, .height = h, .fill = fill, .accent = accent,
            .text = drawing};
}

Recipe button(const char* name, Rgb fill, int size) {
    return {.name = name, .kind = Kind::Button, .width = size, .height = size, .fill = fill, .accent = kWhite,
            .symbol = Symbol::Close};
}

// The badge of a thing, showing it: `shows` when given (the stages of a cycle must differ from each other
// where the dictionary would draw two alike), else what its word names.
Recipe badge(const char* name, const char* word, int w, int h, const char* shows) {
    Recipe r = {.name = name, .kind = Kind::Badge, .width = w, .height = h, .fill = kSun, .accent = kWood,
                .ink = kWhite, .text = word};
    return shows ? showingEmoji(r, shows) : showing(r);
}

// A thing the boat carries or a picture of a pattern.
Recipe label(const char* name, const char* word, int size, const char* shows = nullptr) {
    return badge(name, word, size, size, shows);
}

// A stage of a life cycle: fitted to 110 on the candy panel's slots at y 48, a picture 200 x 170 ends
// above the screen's edge.
Recipe order(const char* name, const char* word, const char* shows = nullptr) {
    return badge(name, word, 200, 170, shows);
}

// One frame of a little animation: its own picture with its own look.
Recipe frame(const char* name, Kind kind, int w, int h, Rgb fill) {
    return {.name = name, .kind = kind, .width = w, .height = h, .fill = fill};
}

// A plane shape alone, as the pattern boards show them.
Recipe plane(const char* name, Shape shape, Rgb fill, int w = 100, int h = 100) {
    return {.name = name, .kind = Kind::Shape, .width = w, .height = h, .fill = fill, .shape = shape};
}

} // namespace

std::vector<Recipe> numberPictures() {
    // The missing numbers on a board in a classroom.
    // Drawn lower than the picture's centre, so that the fill-in-the-blank words at 570, 420 and 270
    // all stand on it while its top stays under the title at 700.
    Recipe board = panel("Line Tracing_Board_kor.png", 900, 480, kBoard, kWood);
    board.card = {4, 28, 892, 448};

    // ... on TV sets in front of a door.
    Recipe tv = panel("odd_one_out_tv.png", 220, 180, kGrey, kDeepTeal);
    tv.wells = {{18, 18, 184, 128}}; // the screen the number shows on

    // The pattern board's frame stands over its cells: the rows of cells show through.
    Recipe patternBoard = panel("Home_Ripering_black_Panal.png", 980, 540, {0.22, 0.22, 0.26}, kDarkWood);
    patternBoard.holes = {{25, 50, 930, 302}};

    // ... on pots on a magic stage: the valance and the edges of the stage;
    // the pots and the tiles show through.
    Recipe front = panel("magic_front_curtain.png", 1024, 768, kCurtain, kSun);
    front.card = {0, 0, 1024, 768};
    front.holes = {{40, 110, 944, 700}};

    // The see-saw's picture pan holds its places (14..398 across); the card starts 14 in, so that tilted
    // with the beam by -14 degrees its upper left corner stays inside the left edge.
    Recipe seesawPan = panel("seaShow_item_Panel.png", 410, 200, kCream, kWood);
    seesawPan.card = {14, 8, 390, 184};

    return {
        background("Line Tracing_Bg_kor.png", {0.93, 0.88, 0.76}, {0.84, 0.74, 0.6}),
        board,
        panel("Answerpanal.png", 1000, 130, kWood, kDarkWood),
        // 104 wide: the board's fifth tile slot at x 982 shows it at 0.8, ending at the right edge.
        panel("bg_Panal.png", 104, 120, kCream, kGreen),

        background("car_rep_step2_bg.png", {0.98, 0.9, 0.78}, {0.86, 0.7, 0.55}),
        panel("Door.png", 240, 380, kWood, kDarkWood),
        panel("odd_one_out_TABLE.png", 230, 120, kTableWood, kDarkWood),
        tv,
        pill("Layer-5.png", 190, 110, kPurple, kWhite),

        background("magic_bg.png", kNight, kDusk),
        panel("magic_pot.png", 200, 230, {0.3, 0.26, 0.36}, kSun),
        pill("magic_option_button.png", 140, 100, kPurple, kSun),
        front,
        panel("magic_left_curtain.png", 520, 700, kCurtain, kDarkCurtain),
        panel("magic_right_curtain.png", 520, 700, kCurtain, kDarkCurtain),
        // the bubbling water and the swinging lamps' glow, frame by frame; 128 wide, so that turned up by 90
        // degrees at (906, 656) and (115, 656) from their hook (0.87, 0.95) the lamps end at the top edge
        frame("magic_water_ani_01.png", Kind::Shadow, 150, 40, {0.4, 0.7, 1.0, 0.8}),
        frame("magic_water_ani_02.png", Kind::Shadow, 150, 40, {0.5, 0.78, 1.0, 0.9}),
        frame("magic_water_ani_03.png", Kind::Shadow, 150, 40, {0.45, 0.74, 1.0, 1.0}),
        frame("magic_anim_Light_01.png", Kind::Rays, 128, 160, {1, 0.95, 0.6, 0.5}),
        frame("magic_anim_Light_02.png", Kind::Rays, 128, 160, {1, 0.95, 0.6, 0.6}),
        frame("magic_anim_Light_03.png", Kind::Rays, 128, 160, {1, 0.95, 0.6, 0.7}),
        frame("magic_anim_Light_04.png", Kind::Rays, 128, 160, {1, 0.95, 0.6, 0.8}),
        frame("magic_anim_Light_05.png", Kind::Rays, 128, 160, {1, 0.95, 0.6, 0.9}),

        // Tens and ones: a meadow, a board, two columns of blocks (nine fit below the top edge).
        background("tens_ones_bg.png", {0.6, 0.83, 0.98}, {0.86, 0.95, 1.0}, Motif::Meadow),
        thing("tens_ones_bg_2.png", "front grass", 1024, 768, kGreen),
        thing("tens_ones_bg_tree.png", "plant", 150, 420, kGreen, kWood), // at x 75: ends at the left edge
        thing("seaShow_Cloud.png", "cloud", 200, 110, kWhite),
        thing("tens_ones_grass_1.png", "tuft", 110, 80, kGreen),
        thing("tens_ones_grass_2.png", "tuft", 90, 70, kLeaf),
        panel("tens_ones_board.png", 300, 300, kCream, kWood),
        panel("tens_ones_red_btn.png", 150, 96, kRed, kDarkRed), // below the remove buttons of empty columns
        panel("tens_ones_yellow_btn.png", 150, 96, kYellow, kDarkYellow),
        pill("tens_ones_ok_button.png", 200, 110, kGreen, kWhite),
        button("tens_ones_remove_red.png", kRed, 56),
        button("tens_ones_remove_yellow.png", kDarkYellow, 56),
        panel("tens_ones_red_block.png", 120, 60, kRed, kDarkRed),
        panel("tens_ones_yellow_block.png", 120, 60, kYellow, kDarkYellow),
        // Comparing with signs: two boards of pictures, one kind per group.
        panel("SM_board.png", 872, 500, kCream, kWood), // wide enough for the longest sentence (2872) inside its rim
        thing("compare_apple.png", "apple", 80, 80, kRed),
        thing("compare_ball.png", "ball", 80, 80, {0.36, 0.64, 0.95}),
        thing("compare_flower.png", "flower", 80, 80, {0.98, 0.6, 0.75}),
        thing("compare_balloon.png", "balloon", 80, 100, kPurple),
        {.name = "compare_star.png", .kind = Kind::Star, .width = 80, .height = 80, .fill = kSun, .accent = kDarkYellow},
        // The counting boat: a river, a boat and the things it carries (the number cards come with the
        // balloon game's pictures).
        background("background_sky.png", {0.55, 0.8, 0.98}, {0.86, 0.95, 1.0}, Motif::SunnySky),
        thing("bg_river.png", "river", 1024, 504, {0.4, 0.7, 0.95}),
        thing("bg_Grass.png", "tuft", 72, 80, kGreen), // the tuft at x 40 stays inside while it sways
        thing("bg_Leaf.png", "tuft", 50, 40, kLeaf),
        panel("bg_Bot_behind.png", 700, 260, kDarkWood, kWood),
        panel("bg_Bot_Up.png", 720, 80, kWood, kDarkWood), // low enough to show the things on board
        panel("bg_Number_Panal.png", 140, 140, kCream, kSun),
        frame("water_animation_1.png", Kind::Veil, 1024, 504, {0.3, 0.6, 0.95, 0.3}),
        frame("water_animation_2.png", Kind::Veil, 1024, 504, {0.3, 0.6, 0.95, 0.3}),
        frame("water_animation_3.png", Kind::Veil, 1024, 504, {0.3, 0.6, 0.95, 0.4}),
        frame("water_animation_4.png", Kind::Veil, 1024, 504, {0.3, 0.6, 0.95, 0.5}),
        frame("water_animation_5.png", Kind::Veil, 1024, 504, {0.3, 0.6, 0.95, 0.5}),
        label("Arrow.png", "arrow", 280, "🏹"),
        label("Helicopter_1.png", "heli", 318),
        label("X_ray.png", "x-ray", 350, "🩻"),
        label("Pressure_Cooker.png", "cooker", 350),
        // The see-saw in the park.
        thing("seaShow_bg.png", "front grass", 1024, 768, kGreen),
        background("seaShow_Sky.png", {0.55, 0.8, 0.98}, {0.86, 0.95, 1.0}, Motif::SunnySky),
        panel("seaShow_board.png", 960, 50, kWood, kDarkWood),
        frame("seaShow_Shadow.png", Kind::Shadow, 900, 60, {0, 0, 0, 0.3}),
        panel("seaShow_Behind_Arm.png", 60, 150, kDarkWood, kDarkWood),
        panel("seaShow_Front_Arm.png", 70, 160, kWood, kDarkWood),
        panel("seaShow_Number_Icon.png", 150, 150, kCream, kSun),
        seesawPan,
        asWords({.name = "Right_Text.png", .kind = Kind::Pill, .width = 320, .height = 96, .fill = kSun,
                 .accent = kWhite, .ink = kWhite, .text = "Right!"}),
        // Ordering candies: six sticks (a bar filled from its bottom edge; full, it reaches the tallest cap), caps,
        // shadows, the panel.
        background("Ascending_BG.png", {0.98, 0.85, 0.9}, {1.0, 0.95, 0.85}, Motif::SunnySky),
        panel("Candystick.png", 46, 534, {1.0, 0.55, 0.7}, kWhite),
        frame("Candy_Shadow.png", Kind::Shadow, 130, 34, {0, 0, 0, 0.3}),
        panel("ice_creamDisplay.png", 130, 70, kCream, {1.0, 0.55, 0.7}),
        // The corner candies stand at (71, 57) and (985, 57): narrow enough for the right one to end at the edge.
        badge("Ascending_candy.png", "candy", 76, 110, "🍭"),
        panel("Ascending_PanalCandy.png", 900, 110, kWood, kDarkWood),
        // the life cycles and the plant's growth, stage by stage
        order("Order_Egg.png", "egg", "🥚@0.7"), order("Order_Larva.png", "larva", "🐛@0.55"),
        order("Order_Caterpillar.png", "caterpillar"), order("Order_Pupa.png", "pupa"),
        order("Order_Cocoon.png", "cocoon"), order("Order_Butterfly.png", "butterfly"),
        order("Order_Baby.png", "baby"), order("Order_Toddler.png", "toddler", "🧒@0.75"),
        order("Order_Child.png", "child"), order("Order_Teen.png", "teen", "🧑‍🎓"),
        order("Order_Adult.png", "adult", "🧑‍💼"), order("Order_Elder.png", "elder"),
        order("Order_Seed.png", "seed", "🫘"), order("Order_Sprout.png", "sprout", "🌱@0.6"),
        order("Order_Seedling.png", "seedling", "🌿"), order("Order_Plant.png", "plant"),
        order("Order_Bud.png", "bud"), order("Order_Flower.png", "flower", "🌻"),
        // The pattern run: a board of cells over a panel, the piece boxes, the question marks and the
        // pictures of its patterns that no other family draws. Plane shapes are drawn at 100 (board scales
        // 0.7 to 1.0 keep them inside a cell box); cards at 360 or 400 for the scales 0.25 and 0.22, 450 for 0.2.
        background("corvel_jigso_view_background.png", {0.75, 0.9, 0.98}, {0.95, 0.9, 0.75}, Motif::SunnySky),
        asWords({.name = "corvel_bg_Done.png", .kind = Kind::Pill, .width = 500, .height = 200, .fill = kGreen,
                 .accent = kWhite, .ink = kWhite, .text = "Well done!"}),
        panel("Home_Ripering_Behind_black_Panal.png", 1000, 560, kDarkWood, kWood), patternBoard,
        panel("Home_Ripering_black_Eat.png", 104, 92, kCream, kGrey), // the cell and piece boxes: their hit rectangle
        asWords({.name = "corvel_question_mark.png", .kind = Kind::Pill, .width = 70, .height = 90, .fill = kWhite,
                 .accent = kWhite, .ink = {0.15, 0.15, 0.2}, .text = "?"}), // white, so the scene's tint shows
        plane("Circle_Blue.png", Shape::Circle, {0.25, 0.5, 0.95}),
        plane("Circle_Red.png", Shape::Circle, kRed),
        plane("Circle_Purpule.png", Shape::Circle, kPurple),
        plane("T_Circle_Green.png", Shape::Circle, kGreen),
        plane("Circle_Pattan.png", Shape::Circle, {1.0, 0.6, 0.3}),
        plane("Recatangal_Green.png", Shape::Rectangle, kGreen, 110, 70),
        plane("Recatangal_Blue.png", Shape::Rectangle, {0.25, 0.5, 0.95}, 110, 70),
        plane("Rhombus_Red.png", Shape::Diamond, kRed),
        plane("Rhombus_Purpule.png", Shape::Diamond, kPurple),
        plane("haf_Circle_Purpule.png", Shape::Semicircle, kPurple, 110, 60),
        plane("haf_Circle_Green.png", Shape::Semicircle, kGreen, 110, 60),
        plane("haf_Circle_Red.png", Shape::Semicircle, kRed, 110, 60),
        plane("haxagone.png", Shape::Hexagon, {0.3, 0.75, 0.8}),
        plane("Star_Yello.png", Shape::Star, kYellow),
        plane("Star_Green.png", Shape::Star, kGreen),
        plane("Star_Blue.png", Shape::Star, {0.25, 0.5, 0.95}),
        plane("Semicircle_2D.png", Shape::Semicircle, kPurple, 450, 250),
        showingShape(plane("Sphere.png", Shape::Circle, kBlue, 450, 450), Shape::Sphere, kBlue),
        showingShape(label("Cylinder.png", "cylinder", 450), Shape::Cylinder, kBlue), label("coconut.png", "coconut", 450),
        label("Peacock.png", "peacock", 450),
        label("Eag_Crack_1.png", "egg", 360), label("Eag_Crack_2.png", "crack", 360, "🥚&⚡@0.5"),
        label("Eag_Crack_3.png", "open", 360, "🐣"), label("Eag_Crack_4.png", "chick", 360, "🐥"),
        label("tree_part_1.png", "tree 1", 360, "🌳"), label("tree_part_2.png", "tree 2", 360, "🌲"),
        label("tree_part_3.png", "tree 3", 360, "🌴"), label("tree_part_4.png", "tree 4", 360, "🎄"),
        label("grapes_part_1.png", "grapes 1", 360, "🍇"), label("grapes_part_2.png", "grapes 2", 360, "🍇*2"),
        label("grapes_part_3.png", "grapes 3", 360, "🍇*3"), label("grapes_part_4.png", "grapes 4", 360, "🍇*4"),
        label("candy_part_1.png", "candy 1", 360, "🍬"), label("candy_part_2.png", "candy 2", 360, "🍭"),
        label("candy_part_3.png", "candy 3", 360, "🍫"), label("candy_part_4.png", "candy 4", 360, "🧁"),
        label("Plant_Cycle_3.png", "sprout", 360, "🌱@0.6"), label("Plant_Cycle_4.png", "seedling", 360, "🌿"),
        label("Plant_Cycle_5.png", "plant", 360), label("Plant_Cycle_6.png", "flower", 360, "🌻"),
        label("banana_lifecycle_2.png", "shoot", 360, "🌱"), label("banana_lifecycle_3.png", "young", 360, "🌴"),
        label("banana_lifecycle_4.png", "bloom", 360, "🌴&🌺@0.4"),
        label("rain_lifecycle_1.png", "sea", 400), label("rain_lifecycle_2.png", "vapour", 400, "♨️#grey"),
        label("rain_lifecycle_4.png", "cloud", 400), label("rain_lifecycle_5.png", "rain", 400),
        label("butterfly_lifecycle_1.png", "egg", 400, "🥚@0.7"), label("butterfly_lifecycle_2.png", "larva", 400, "🐛"),
        label("butterfly_lifecycle_5.png", "wings", 400, "🫛"), label("butterfly_lifecycle_6.png", "butterfly", 400),
    };
}

} // namespace pictures
