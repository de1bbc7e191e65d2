// The pictures of the find-the-target games: their scenery, the balloons and
// the item cards the balloons carry. Sizes follow where the games show them
// (a letter card is drawn at 0.3, so 300 pixels make a 90-pixel card on a
// balloon body about 136 pixels wide).

#include "assets/pictures/generator/picture_recipe.h"
#include "assets/pictures/generator/table_kit.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <string>

namespace pictures {
namespace {

constexpr Rgb kInk{0.2, 0.2, 0.32};
constexpr Rgb kCardEdge{1, 1, 1, 0.95};

// Card colours, cycled by item number so neighbours differ.
constexpr std::array<Rgb, 6> kCardColours{{{1.0, 0.78, 0.45},
                                           {0.62, 0.84, 1.0},
                                           {0.72, 0.92, 0.6},
                                           {1.0, 0.7, 0.78},
                                           {0.84, 0.76, 1.0},
                                           {1.0, 0.9, 0.45}}};

// The ten balloon colours, in the order of their numbers and colour voices.
constexpr std::array<Rgb, 10> kBalloonColours{{{0.93, 0.2, 0.2},  {1.0, 0.85, 0.15}, {0.2, 0.45, 0.95},
                                               {0.25, 0.7, 0.3},  {1.0, 0.55, 0.1},  {0.6, 0.3, 0.8},
                                               {0.18, 0.18, 0.2}, {0.96, 0.96, 0.94}, {1.0, 0.5, 0.75},
                                               {0.55, 0.33, 0.18}}};

std::string numbered(const char* pattern, int n) {
    char buf[160];
    std::snprintf(buf, sizeof buf, pattern, n);
    return buf;
}

Recipe card(std::string name, int size, std::string text, int colour) {
    return {.name = std::move(name), .kind = Kind::Card, .width = size, .height = size,
            .fill = kCardColours[static_cast<size_t>(colour) % kCardColours.size()], .accent = kCardEdge, .ink = kInk,
            .text = std::move(text)};
}

Recipe figure(std::string name, Motif motif, int w, int h, Rgb fill = {1, 1, 1, 1}) {
    return {.name = std::move(name), .kind = Kind::Figure, .width = w, .height = h, .fill = fill, .motif = motif};
}

// Frames `from`..`to` of `pattern`, numbered as the game prints them.
void series(std::vector<Recipe>& out, const char* pattern, int from, int to, Recipe r) {
    for (int n = from; n <= to; ++n) {
        r.name = numbered(pattern, n);
        r.frame = n - from;
        r.frames = to - from + 1;
        out.push_back(r);
    }
}

// Word pictures: the file name and the word the card shows.
struct Word {
    const char* file;
    const char* text;
};

// Three things for each letter A..Z, then the fruits and body parts not among them.
// The hands "FC_Number_Hand_%d.png" come from the puzzle pictures.
constexpr Word kWords[] = {
    {"Ant.png", "Ant"},         {"Anchor.png", "Anchor"},  {"Bag.png", "Bag"},
    {"Ball.png", "Ball"},     {"Bottle.png", "Bottle"},   {"Cane.png", "Cane"},      {"Cup.png", "Cup"},
    {"Cat.png", "Cat"},       {"Dog.png", "Dog"},         {"Doll.png", "Doll"},      {"Duck.png", "Duck"},
    {"Elephant.png", "Elephant"}, {"Elbow.png", "Elbow"}, {"Engine.png", "Engine"},  {"Fan.png", "Fan"},
    {"Finger.png", "Finger"}, {"Fish.png", "Fish"},       {"Goat.png", "Goat"},      {"Girl.png", "Girl"},
    {"Gate.png", "Gate"},     {"Hat.png", "Hat"},         {"Hen.png", "Hen"},        {"Horse.png", "Horse"},
    {"Igloo.png", "Igloo"},   {"India.png", "India"},     {"Ink.png", "Ink"},        {"Jug.png", "Jug"},
    {"Juice.png", "Juice"},   {"Jar.png", "Jar"},         {"Kettle.png", "Kettle"},  {"Key.png", "Key"},
    {"King.png", "King"},     {"Leaf.png", "Leaf"},       {"Lion.png", "Lion"},      {"Lock.png", "Lock"},
    {"Mango.png", "Mango"},   {"Monkey.png", "Monkey"},   {"Mug.png", "Mug"},        {"Nest.png", "Nest"},
    {"Nail.png", "Nail"},     {"Nut.png", "Nut"},         {"Orange.png", "Orange"},  {"Ox.png", "Ox"},
    {"Octopus.png", "Octopus"}, {"Parrot.png", "Parrot"}, {"Pot.png", "Pot"},        {"Pen.png", "Pen"},
    {"Queen.png", "Queen"},   {"Quill.png", "Quill"},     {"Quilt.png", "Quilt"},    {"Rainbow.png", "Rainbow"},
    {"Rat.png", "Rat"},       {"Rose.png", "Rose"},       {"Shocks.png", "Socks"},   {"Sun.png", "Sun"},
    {"Soap.png", "Soap"},     {"Table.png", "Table"},     {"Tiger.png", "Tiger"},    {"Top.png", "Top"},
    {"Umbrella.png", "Umbrella"}, {"Uncle.png", "Uncle"}, {"Up.png", "Up"},          {"Van.png", "Van"},
    {"Violin.png", "Violin"}, {"Vase.png", "Vase"},       {"Wall.png", "Wall"},      {"Watch.png", "Watch"},
    {"Watermelon.png", "Watermelon"}, {"Fox.png", "Fox"}, {"Box.png", "Box"},        {"Fix.png", "Fix"},
    {"Yak.png", "Yak"},       {"Yarn.png", "Yarn"},       {"Yacht.png", "Yacht"},    {"Zebra.png", "Zebra"},
    {"Zip.png", "Zip"},       {"Zoo.png", "Zoo"},
    {"Banana_Yellow.png", "Banana"}, {"Chiku.png", "Chiku"},
};

// Body parts 1..6 are drawn at 1.0, 7..13 at 0.3: both come out about 100 pixels.
constexpr Word kBodyParts[] = {
    {"Eye.png", "Eye"},     {"Ear.png", "Ear"},       {"Mouth.png", "Mouth"},         {"Nose.png", "Nose"},
    {"Tongue_2.png", "Tongue"}, {"Hand.png", "Hand"}, {"Brain.png", "Brain"},         {"Heart.png", "Heart"},
    {"intestine.png", "Intestine"}, {"Kidney.png", "Kidney"}, {"Lungs.png", "Lungs"}, {"rib_cage.png", "Rib cage"},
    {"Skull.png", "Skull"},
};

// The letter games' things the dictionary has no word for: the closest picture.
constexpr Word kShown[] = {
    {"Up.png", "⬆️"}, {"Fix.png", "🔧"}, {"Zip.png", "=zip"}, {"India.png", "🇮🇳"}, {"Ink.png", "=ink"},
    {"Quilt.png", "=quilt"}, {"Quill.png", "🪶"}, {"Wall.png", "🧱"}, {"Cane.png", "🦯"}, {"Nail.png", "=nail"},
    {"Gate.png", "=gate"}, {"Orange.png", "🍊"}, {"Top.png", "=spinning top"}, {"Heart.png", "🫀"},
    
};

// A word picture shows its thing (from the dictionary or the list above).
Recipe shown(Recipe r) {
    if (r.name == "Table.png") return showingShape(std::move(r), Shape::Table, kWood); // no set draws a table
    for (const Word& w : kShown)
        if (r.name == w.file) return showingEmoji(std::move(r), w.text);
    return showing(std::move(r));
}

constexpr const char* kHindiVowels[] = {"\u0905", "\u0906", "\u0907", "\u0908", "\u0909", "\u090A", "\u090B",
                                        "\u090F", "\u0910", "\u0913", "\u0914", "\u0905\u0902", "\u0905\u0903"};

void balloonScenery(std::vector<Recipe>& out) {
    const std::string screen = "Balloon Poping  With Object_Play Screen_";
    out.push_back({.name = screen + "sky_kor.png", .kind = Kind::Background, .width = 1024, .height = 768,
                   .fill = {0.42, 0.72, 0.97}, .accent = {0.82, 0.93, 1.0}, .motif = Motif::BalloonSky});
    out.push_back({.name = screen + "Play Screen_Rays_kor.png", .kind = Kind::Rays, .width = 760, .height = 760,
                   .fill = {1, 0.95, 0.6, 0.4}});
    // The eye picture sits at (54, 55) of the sun, its middle.
    out.push_back(figure(screen + "Play Screen_sun_kor.png", Motif::SunFace, 110, 110));
    out.push_back(figure(screen + "Play Screen_eye_kor.png", Motif::SunEyes, 62, 22));
    out.push_back({.name = screen + "bg_kor.png", .kind = Kind::Background, .width = 1024, .height = 768,
                   .motif = Motif::BalloonTown});
    series(out, "BalloonPoping_WithObject_Birds_%d_kor.png", 1, 6, figure("", Motif::Birds, 170, 90));
    // Balloons: the body's middle at 20 % of the height, where the balloon point is.
    for (int c = 1; c <= static_cast<int>(kBalloonColours.size()); ++c)
        out.push_back(figure(numbered("corvel_use_image_balon_%d.png", c), Motif::Balloon, 150, 320,
                             kBalloonColours[static_cast<size_t>(c - 1)]));
    series(out, "ballon_1_%d_kor.png", 1, 8, figure("", Motif::BalloonBurst, 200, 200));
}

void itemCards(std::vector<Recipe>& out) {
    for (int i = 1; i <= 26; ++i) {
        out.push_back(asWords(card(numbered("Alphabate_Capital_%d.png", i), 300, std::string(1, static_cast<char>('A' + i - 1)), i)));
        out.push_back(asWords(card(numbered("Alphabate_Small_%d.png", i), 300, std::string(1, static_cast<char>('a' + i - 1)), i + 2)));
    }
    for (int i = 1; i <= 10; ++i) out.push_back(asWords(card(numbered("Number_%d.png", i), 400, std::to_string(i), i)));
    int k = 0;
    for (const char* v : kHindiVowels) {
        ++k;
        // Drawn white on nothing: the game tints the vowels red.
        Recipe vowel = card(numbered("Hindi_alphabet_%d.png", k), 250, v, k);
        vowel.fill = {1, 1, 1, 0};
        vowel.ink = {1, 1, 1, 1};
        out.push_back(asWords(vowel));
    }
    k = 0;
    for (const Word& w : kWords) {
        ++k;
        out.push_back(shown(card(w.file, 240, w.text, k)));
    }
    // The apple stands beside the mango, the banana and the tomato in the pattern, sorting and loading games
    // at their scales (0.16 .. 0.3), so it is drawn as large as they are.
    out.push_back(shown(card("Apple.png", 240, "Apple", 0)));
    k = 0;
    for (const Word& w : kBodyParts) {
        ++k;
        out.push_back(shown(card(w.file, k <= 6 ? 100 : 330, w.text, k)));
    }
}

// The stadium: the goal at (512, 473) is wide enough to take the kicked ball at
// (512, 480); the crowd band stands behind it. The board's "Layer-5.png" and
// "Ball_Cricket.png" come from the number and quiz pictures.
void footballScenery(std::vector<Recipe>& out) {
    out.push_back({.name = "cricket- (1).png", .kind = Kind::Background, .width = 1024, .height = 768,
                   .motif = Motif::Stadium});
    series(out, "cricket_crowd_%d.png", 1, 4, figure("", Motif::Crowd, 1024, 170));
    out.push_back(figure("cricket_orbalun.png", Motif::Blimp, 180, 90));
    out.push_back(figure("lights_animation.png", Motif::Floodlight, 110, 230));
    out.push_back(figure("football_net_03_kor.png", Motif::GoalNet, 420, 230));
    Recipe front = figure("football_net_02_kor.png", Motif::GoalNet, 420, 230);
    front.accent.a = 0.5; // the posts and a light mesh in front of the balls
    out.push_back(front);
    auto ball = [](const char* name, const char* kind, Rgb fill) {
        Recipe r = figure(name, Motif::SportBall, 120, 120, fill);
        r.text = kind;
        return r;
    };
    out.push_back(ball("Football.png", "football", {0.97, 0.97, 0.97})); // light, so the colour set's tints show
    out.push_back(ball("Ball_Orange.png", "orange", {1.0, 0.55, 0.12}));
    out.push_back(ball("Hockyball.png", "hockey", {0.96, 0.96, 0.9}));
    out.push_back({.name = "bubble_Back_Panle_kor.png", .kind = Kind::Panel, .width = 180, .height = 50,
                   .fill = {0.1, 0.15, 0.3, 0.6}, .accent = {1, 1, 1, 0.8}});
    series(out, "bubble_pp0%d_kor.png", 1, 5, figure("", Motif::CounterBall, 180, 50, {0.97, 0.97, 0.97}));
    out.push_back({.name = "Shadow.png", .kind = Kind::Shadow, .width = 200, .height = 50, .fill = {0, 0, 0, 0.3}});
}

// The bunny holes: bands of lawn placed by the game at the heights below, each
// with the holes of the row behind it dug in and its top edge where the row in
// front of it starts, so what pops out of a hole rises from behind the grass.
// The ship "bunny_hole_bg1_kor_New_Ship.png" comes from the puzzle pictures.
void bunnyScenery(std::vector<Recipe>& out) {
    constexpr double kHoleXs[] = {277, 502, 710};
    // A band of height h whose middle stands at world y `at`: its top edge at world
    // y `edge` and the holes (if any) at world y `holeY`.
    auto band = [&](const char* name, int h, double at, double edge, double holeY, Rgb grass) {
        Recipe r = figure(name, Motif::HoleBand, 1024, h, grass);
        const double top = at + h / 2.0;
        r.card = {std::fmod(at, 5.0), top - edge, 1024, 0};
        if (holeY > -1000)
            for (double x : kHoleXs) r.wells.push_back({x - 60, top - holeY - 20, 120, 40});
        out.push_back(r);
    };
    out.push_back({.name = "bunny_hole_bg1_kor_New-bg.png", .kind = Kind::Background, .width = 1024, .height = 768,
                   .fill = {0.55, 0.8, 0.98}, .accent = {0.86, 0.95, 1.0}, .motif = Motif::Meadow});
    out.push_back({.name = "bunny_hole_bg1_kor_Full Part.png", .kind = Kind::Veil, .width = 1024, .height = 400,
                   .fill = {0.42, 0.72, 0.34, 1}});
    band("bunny_hole_bg1_kor.png", 260, 349, 419, 270, {0.55, 0.8, 0.42});
    band("bunny_hole_bg2_kor.png", 280, 240, 258, 130, {0.5, 0.76, 0.38});
    band("bunny_hole_bg3_kor.png", 280, 103, 118, 5, {0.46, 0.72, 0.35});
    band("bunny_hole_bg4_kor.png", 120, 17, -8, -2000, {0.42, 0.68, 0.32});
    out.push_back(figure("bunny_hole_bg1_kor_loan.png", Motif::Bushes, 1024, 768));
    out.push_back({.name = "bunny_hole_Panel_Play Screen.png", .kind = Kind::Panel, .width = 300, .height = 480,
                   .fill = {0.76, 0.53, 0.32}, .accent = {1.0, 0.97, 0.88}});
}

// The cricket ground: the sky band, clouds and a pitch open at the top over them; a light
// ball so the colour keys' tints show; the Hit button. The runner's sky, three hill bands
// open at the top, and the coin (its item fits 90 x 90 inside).
void cricketAndRunnerScenery(std::vector<Recipe>& out) {
    out.push_back({.name = "cricket_sky.png", .kind = Kind::Background, .width = 1024, .height = 768,
                   .fill = {0.45, 0.75, 0.98}, .accent = {0.85, 0.94, 1.0}, .motif = Motif::SunnySky});
    out.push_back({.name = "cricket_cloud.png", .kind = Kind::Riverside, .width = 220, .height = 120,
                   .fill = {1, 1, 1, 1}, .motif = Motif::Cloud});
    out.push_back({.name = "cricket_bg.png", .kind = Kind::Panel, .width = 1024, .height = 768,
                   .fill = {0.45, 0.72, 0.32}, .accent = {0.9, 0.85, 0.6}, .card = {0, 420, 1024, 348}});
    out.push_back({.name = "cricket_ball_shadow.png", .kind = Kind::Shadow, .width = 120, .height = 40,
                   .fill = {0, 0, 0, 0.3}});
    out.push_back({.name = "cricket_Hit_button.png", .kind = Kind::Pill, .width = 170, .height = 100,
                   .fill = {0.95, 0.45, 0.2}, .accent = {1, 1, 1}, .ink = {1, 1, 1}, .text = "Hit"});
    Recipe ball = figure("cricket_ball.png", Motif::SportBall, 200, 200, {0.97, 0.95, 0.92});
    ball.text = "cricket";
    out.push_back(ball);
    // The stumps stand at y 66 on the bottom edge: 132 high, they end on it.
    out.push_back({.name = "cricket_stumps.png", .kind = Kind::Riverside, .width = 90, .height = 132,
                   .fill = {0.85, 0.7, 0.45}, .motif = Motif::Stick});
    out.push_back({.name = "cricket_bold.png", .kind = Kind::Riverside, .width = 90, .height = 132,
                   .fill = {0.9, 0.35, 0.25}, .motif = Motif::Stick});
    // Clouds and no sun: the sky scrolls beside a mirrored copy of itself.
    out.push_back({.name = "RAJ_Sky.png", .kind = Kind::Background, .width = 1024, .height = 768,
                   .fill = {0.5, 0.78, 0.98}, .accent = {0.88, 0.95, 1.0}, .motif = Motif::BalloonSky});
    const Rgb hills[] = {{0.62, 0.8, 0.55}, {0.5, 0.72, 0.42}, {0.38, 0.62, 0.32}};
    for (int i = 1; i <= 3; ++i)
        out.push_back({.name = numbered("RAJ_BG_%d.png", i), .kind = Kind::Panel, .width = 1024, .height = 768,
                       .fill = hills[i - 1], .accent = hills[i - 1], .card = {0, 260.0 + 90 * i, 1024, 508.0 - 90 * i}});
    out.push_back({.name = "RAJ_Coin.png", .kind = Kind::Dot, .width = 120, .height = 120, .fill = {1.0, 0.8, 0.2}});
}

} // namespace

std::vector<Recipe> targetGamePictures() {
    std::vector<Recipe> out;
    balloonScenery(out);
    footballScenery(out);
    bunnyScenery(out);
    cricketAndRunnerScenery(out);
    itemCards(out);
    return out;
}

} // namespace pictures
