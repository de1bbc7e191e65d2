/*
 * Builds the five constant tables that PickerFrame reads to lay out and animate a picker. Each
 * make function starts from the PickerTheme defaults and overrides what differs, so changing a
 * default in the header also changes the themes that don't set that field. The accessors at the
 * end build a table on first use and hand out that one copy.
 */
#include "menus/pickers/picker_theme.h"

namespace {

// Frames shown for 0.1 s each, forever.
SceneryPiece animated(const char* first, engine::Vec2 at, const char* pattern, int from, int to, int depth = 0) {
    // Fields left out keep the SceneryPiece defaults, which is where the 0.1 s comes from. The
    // pattern's number is not padded: "Gorila_In_Cage_Ani_0%d.png" ends in 01 for frame 1 and in
    // 010 for frame 10.
    return {.picture = first, .place = at, .depth = depth, .framePattern = pattern, .firstFrame = from,
            .lastFrame = to};
}

SceneryPiece still(const char* picture, engine::Vec2 at) { return {.picture = picture, .place = at}; }

SceneryPiece background(const char* picture) { return {.picture = picture, .atWindowCentre = true}; }

// Tiles in rows, top row first, each row left to right.
std::vector<engine::Vec2> gridOf(const std::vector<float>& rows, const std::vector<float>& columns) {
    std::vector<engine::Vec2> homes;
    // Slots fill across before going down: in makeA the fifth home is {276, 392}, the start of the
    // second row. Rows times columns must equal tilesPerPage.
    for (float y : rows)
        for (float x : columns) homes.push_back({x, y});
    return homes;
}

PickerTheme makeA() {
    PickerTheme t;
    t.className = "Level_Screen_A";
    t.tilesPerPage = 12;
    t.homes = gridOf({572, 392, 186}, {276, 417, 564, 719});
    t.scenery = {
        background("Flash_Card_Background.png"),
        animated("Fire_Camp_Ani_1.png", {93, 105}, "Fire_Camp_Ani_%d.png", 1, 17, 10),
        animated("Left_Fire_Stand_Ani_01.png", {39, 289}, "Left_Fire_Stand_Ani_0%d.png", 1, 8),
        animated("Left_Fire_Stand_Ani_01.png", {985, 289}, "Left_Fire_Stand_Ani_0%d.png", 1, 8),
    };
    // Relies on the right stand being last in the list; a piece added after it would be mirrored
    // instead.
    t.scenery.back().mirrored = true; // the right stand is the left one turned round
    t.tilePicture = "Flash_Card_Level_Numbers_Back_Part.png";
    t.tileFacePicture = "Flash_Card_Level_Numbers.png";
    // The float divisor matters: 1 / 5 would be integer division and give 0, putting the label on
    // the bottom edge.
    t.labelAt = {1 / 1.7f, 1 / 5.0f};
    t.markerAt = {0.5f, 1 / 1.5f};
    t.markerMotion = MarkerMotion::Pulse;
    t.markerDepth = 100;
    t.markerDimmedWhenBuilt = true;
    t.turn = TileTurn::Drop;
    return t;
}

PickerTheme makeB() {
    PickerTheme t;
    t.className = "Level_Screen_B";
    t.tilesPerPage = 8;
    t.homes = gridOf({509, 340}, {571, 683, 790, 898});
    t.scenery = {background("story_sublevel_Bg.png")};
    t.tilePicture = "Story-Level-Screen_Book_Number_1.png";
    t.tileAnchor = {0.5f, 0};
    t.labelAt = {1 / 1.7f, 1 / 3.0f};
    t.markerAt = {0.5f, 1};
    t.markerHopHeight = 20;
    t.turn = TileTurn::Fold;
    return t;
}

PickerTheme makeC() {
    PickerTheme t;
    t.className = "Level_Screen_C";
    t.tilesPerPage = 10;
    t.homes = {{166, 66}, {365, 163}, {556, 62}, {857, 62}, {943, 245},
               {822, 336}, {669, 393}, {498, 299}, {327, 337}, {361, 495}};
    // Covers 1600 units across in each 5 s leg, 320 a second; the walker below does 185 in 2 s,
    // about 93 a second.
    SceneryPiece plane{.picture = "skyhill_Boy_Plane_Ani.png", .place = {1500, 433}, .depth = 10,
                       .patrolTo = {-100, 333}, .patrolBack = {1500, 333}, .patrolLeg = 5};
    SceneryPiece walker{.picture = "skyhill_Boy_Walk_Ani_01.png", .place = {457, 83},
                        .patrolTo = {272, 83}, .patrolBack = {457, 83}, .patrolLeg = 2};
    t.scenery = {
        background("sunwithcolor_bg_sk.png"),
        animated("skyhill_Boy_Jump_Ani_01.png", {40, 417}, "skyhill_Boy_Jump_Ani_0%d.png", 1, 3),
        plane,
        walker,
        animated("skyhill_Boy_Play_Slider_Ani_01.png", {527, 577}, "skyhill_Boy_Play_Slider_Ani_0%d.png", 1, 5),
        animated("skyhill_Alpha_Ani_01.png", {613, 273}, "skyhill_Alpha_Ani_0%d.png", 1, 3),
        animated("skyhill_Numerical_Ani_01.png", {675, 273}, "skyhill_Numerical_Ani_0%d.png", 1, 3),
    };
    // Positions in the list above, counted from 0: the slider, alpha and numerical pieces. Adding
    // or removing a piece before them shifts these numbers.
    for (size_t i : {4u, 5u, 6u}) t.scenery[i].frameDelay = 0.3f;
    t.tilePicture = "Level_Board_Numbers.png";
    t.tileAnchor = {0.5f, 0};
    t.labelAt = {1 / 2.3f, 1 / 2.3f};
    t.markerAt = {1 / 2.5f, 1 / 1.2f};
    t.turn = TileTurn::Walk;
    // The page changes 1 + 1.1 = 2.1 s after the other arrow starts to fade in. Only the backward
    // plan lets the tapped arrow turn touch on.
    t.forward = {.tappedArrowEnablesTouch = false, .waitBeforeChange = 1.1f};
    t.backward = {.tappedArrowEnablesTouch = true, .waitBeforeChange = 1.1f};
    return t;
}

PickerTheme makeD() {
    PickerTheme t;
    t.className = "Level_Screen_D";
    t.tilesPerPage = 9;
    t.homes = {{930, 151}, {706, 251}, {430, 202}, {289, 308}, {193, 466},
               {206, 590}, {442, 599}, {659, 620}, {875, 639}};
    SceneryPiece blackFish = animated("Black_Fish_Ani_01.png", {120, 321}, "Black_Fish_Ani_0%d.png", 1, 9);
    // Each run waits 2 s unseen, shows nine frames in 0.9 s, then hides again. The blue fish below
    // has no hideAfterRun, so it is unseen only before its first run.
    blackFish.hiddenAtStart = blackFish.showForRun = blackFish.hideAfterRun = true;
    blackFish.leadIn = 2;
    SceneryPiece blueFish = animated("Blue_Fish_Ani_01.png", {871, 266}, "Blue_Fish_Ani_0%d.png", 1, 12);
    blueFish.hiddenAtStart = blueFish.showForRun = true;
    blueFish.leadIn = 2;
    SceneryPiece frog = animated("Frog_Ani_01.png", {403, 370}, "Frog_Ani_0%d.png", 1, 4);
    frog.leadIn = 0.5f;
    t.scenery = {
        animated("Concept_Water_Ani_0.jpg", {512, 384}, "Concept_Water_Ani_%d.jpg", 0, 9),
        still("Goal_House.png", {624, 377}),
        still("Ice_Base.png", {545, 315}),
        blackFish,
        blueFish,
        frog,
        animated("Wayel_Ani_01.png", {128, 160}, "Wayel_Ani_0%d.png", 1, 8),
    };
    t.tilePicture = "Level_Board_Numbers.png";
    t.labelAt = {1 / 2.3f, 1 / 2.3f};
    t.markerAt = {1 / 2.5f, 1 / 1.2f};
    t.turn = TileTurn::Hop;
    t.unlock = UnlockRule::StoredLimit;
    t.forward = {.tappedArrowEnablesTouch = false, .waitBeforeChange = 1.1f};
    t.backward = {.tappedArrowEnablesTouch = true, .waitBeforeChange = 1.1f};
    t.backKeyToChooser = false;
    return t;
}

PickerTheme makeE() {
    PickerTheme t;
    t.className = "Level_Screen_E";
    t.tilesPerPage = 10;
    t.homes = {{330, 350}, {295, 475}, {431, 552}, {576, 560}, {665, 513},
               {762, 460}, {800, 363}, {692, 254}, {578, 193}, {453, 129}};
    t.nextArrowAt = {980, 587};
    t.prevArrowAt = {50, 587};
    t.returnAt = {120, 620};
    t.scenery = {
        background("sunwithcolor_bg_sk.png"),
        animated("Fun_With_Numbers_Water_Ani_01.jpg", {512, 384}, "Fun_With_Numbers_Water_Ani_0%d.jpg", 1, 10),
        still("Fun_With_NumbersGarden.png", {512, 384}),
        animated("Clown_Juggling_Ani_01.png", {152, 522}, "Clown_Juggling_Ani_0%d.png", 1, 7),
        animated("Clown_Rolling_Ball_Ani_01.png", {355, 240}, "Clown_Rolling_Ball_Ani_0%d.png", 1, 8),
        animated("Eliphonte_Ani_01.png", {64, 316}, "Eliphonte_Ani_0%d.png", 1, 7),
        animated("Gorila_In_Cage_Ani_01.png", {930, 291}, "Gorila_In_Cage_Ani_0%d.png", 1, 10),
        animated("Merry_Go_Round_Ani_01.png", {906, 517}, "Merry_Go_Round_Ani_0%d.png", 1, 8),
    };
    t.tilePicture = "Fun_With_Numbers_Level_Board_Numbers_1.png";
    t.tileAnchor = {0.5f, 0};
    t.labelAt = {1 / 1.5f, 1 / 1.5f};
    // A quarter of the way across and a fixed 30 above the bottom edge, whatever the tile's
    // height: (w · 0.25 + 0, h · 0 + 30).
    t.markerAt = {0.25f, 0, 0, 30};
    t.turn = TileTurn::Pop;
    t.unlock = UnlockRule::StoredLimit;
    // Touch comes back 2.5 s after the page change, not with the arrow's wiggle: 1 + 1.1 + 2.5 =
    // 4.6 s after the fade-in starts.
    t.forward = {.tappedArrowEnablesTouch = false, .waitBeforeChange = 1.1f, .enableAfterChange = 2.5f};
    // Copies the plan as it stands, so it must follow the line that sets it.
    t.backward = t.forward;
    t.backKeyToChooser = false;
    return t;
}

} // namespace

// The function-local static is built once, on the first call, and lives until the program ends.
// PickerFrame keeps only a reference to its theme, so returning a temporary here would leave it
// dangling.
const PickerTheme& themeA() {
    static const PickerTheme t = makeA();
    return t;
}
const PickerTheme& themeB() {
    static const PickerTheme t = makeB();
    return t;
}
const PickerTheme& themeC() {
    static const PickerTheme t = makeC();
    return t;
}
const PickerTheme& themeD() {
    static const PickerTheme t = makeD();
    return t;
}
const PickerTheme& themeE() {
    static const PickerTheme t = makeE();
    return t;
}
