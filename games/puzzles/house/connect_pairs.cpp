/*
 * Turns a game number and an arrangement number into plain data for a matching puzzle: which
 * pictures or words belong together, how large the pictures are, and where both columns stand.
 * connectGame copies one row of a fixed table out as pairs, and connectLayout gives places in the
 * same pair order. They share no state, so a caller passes the pair count on and uses one index
 * for both results.
 */
#include "games/puzzles/house/connect_pairs.h"

#include "games/puzzles/kit/pair_rows.h"

#include <array>

namespace puzzles {

using engine::Vec2;

namespace {

// One game in column form. Index i of each list describes pair i, so moving an entry in one list
// without the others joins the wrong items or gives a picture another's scale.
struct Row {
    int n;
    ConnectStyle style;
    std::array<const char*, 4> left, right, text;
    PairScales leftScale, rightScale;
};

using S = ConnectStyle;
// Fills places a row has no use for: the fourth pair of a three-pair game, and the text of a game
// without words. It can't be null, because connectGame builds a std::string even from unused text
// entries.
constexpr const char* N = "";

// Row order is the game number, so a row inserted in the middle renumbers those after it. Too many
// rows fail to compile, but too few don't: the rest are zero-filled, and with n = 0 connectGame
// would return a game without pairs.
constexpr std::array<Row, kConnectGames> kGames = {{
    {3, S::PicturesNoLabel, {"match_panel_1_left_1.png", "match_panel_1_left_2.png", "match_panel_1_left_3.png", N},
     {"match_panel_1_right_1.png", "match_panel_1_right_2.png", "match_panel_1_right_3.png", N}, {N, N, N, N},
     all(0.8f), all(0.8f)},
    {3, S::PicturesNoLabel, {"match_panel_2_left_1.png", "match_panel_2_left_2.png", "match_panel_1_left_3.png", N},
     {"match_panel_2_right_1.png", "match_panel_2_right_2.png", "match_panel_1_right_3.png", N}, {N, N, N, N},
     all(0.8f), all(0.8f)},
    {4, S::PicturesNoLabel, NUM(1, 2, 3, 4), HAND(1, 2, 3, 4), {N, N, N, N}, all(0.4f), all(0.8f)},
    {4, S::PicturesNoLabel, CAP(9, 10, 11, 12), SMALL(9, 10, 11, 12), {N, N, N, N}, all(0.35f), all(0.35f)},
    {4, S::PicturesNoLabel, CAP(1, 2, 25, 26), SMALL(1, 2, 25, 26), {N, N, N, N}, all(0.35f), all(0.35f)},
    {4, S::PictureToWord, NUM(0, 1, 2, 3), HAND(1, 2, 3, 4), {"Zero", "One", "Two", "Three"}, all(0.25f), all(0.35f)},
    {4, S::PictureToWord, NUM(2, 3, 4, 5), HAND(1, 2, 3, 4), {"Two", "Three", "Four", "Five"}, all(0.35f), all(0.35f)},
    {4, S::Pictures, {"Ball_Cricket.png", "Bottle_1.png", "Ball_Cricket.png", "Bottle_1.png"},
     {"Ball_Cricket.png", "Bottle_1.png", "Ball_Cricket.png", "Bottle_1.png"}, {N, N, N, N},
     each(0.3f, 0.2f, 0.2f, 0.3f), each(0.3f, 0.2f, 0.2f, 0.3f)},
    {4, S::Pictures, {"Ball_Orange.png", "Bag_1.png", "Ball_Orange.png", "Bag_1.png"},
     {"Ball_Orange.png", "Bag_1.png", "Ball_Orange.png", "Bag_1.png"}, {N, N, N, N},
     each(0.25f, 0.15f, 0.15f, 0.25f), each(0.25f, 0.15f, 0.15f, 0.25f)},
    {4, S::Pictures, CAP(1, 2, 3, 4), SMALL(1, 2, 3, 4), {N, N, N, N}, all(0.35f), all(0.35f)},
    {4, S::Pictures, CAP(5, 6, 7, 8), SMALL(5, 6, 7, 8), {N, N, N, N}, all(0.35f), all(0.35f)},
    {4, S::Pictures, CAP(13, 14, 15, 16), SMALL(13, 14, 15, 16), {N, N, N, N}, all(0.35f), all(0.35f)},
    {4, S::Pictures, CAP(17, 18, 19, 20), SMALL(17, 18, 19, 20), {N, N, N, N}, all(0.35f), all(0.35f)},
    {4, S::Pictures, CAP(21, 22, 23, 24), SMALL(21, 22, 23, 24), {N, N, N, N}, all(0.35f), all(0.35f)},
    {4, S::Pictures, {"Football.png", "Bat.png", "Hockey_Stick.png", "Carrom_Cookies.png"},
     {"football_net_03_kor.png", "Ball_Cricket.png", "Hockyball.png", "FC_shape_3_2.png"}, {N, N, N, N},
     each(0.65f, 0.55f, 0.25f, 0.35f), each(0.25f, 0.35f, 0.35f, 0.55f)},
    {4, S::Pictures, {"Circle_2D.png", "Square_2D.png", "Triangle_2D.png", "Rectangle_2D.png"},
     {"Ball_Cricket.png", "FC_shape_3_1.png", "FC_shape_4_4.png", "FC_shape_2_1.png"}, {N, N, N, N}, all(0.35f),
     each(0.35f, 0.55f, 0.55f, 0.55f)},
    {4, S::PictureToWord, NUM(15, 16, 17, 18), HAND(7, 8, 9, 10), {"Fifteen", "Sixteen", "Seventeen", "Eighteen"},
     all(0.25f), all(0.3f)},
    {4, S::PictureToWord, NUM(17, 18, 19, 20), HAND(7, 8, 9, 10), {"Seventeen", "Eighteen", "Nineteen", "Twenty"},
     all(0.25f), all(0.3f)},
    {4, S::Pictures, {"Ear.png", "One_Eye.png", "Teeth_1.png", "Nose.png"},
     {"Listen_Ear.png", "See_Eye.png", "Eat_Mouth.png", "Smell_Nose.png"}, {N, N, N, N},
     {{0.78f, 0.8f, 0.6f, 0.8f}, {0.8f, 0.8f, 0.8f, 0.8f}}, all(0.8f)},
    {4, S::PictureToWord, NUM(11, 12, 13, 14), HAND(7, 8, 9, 10), {"Eleven", "Twelve", "Thirteen", "Fourteen"},
     all(0.25f), all(0.3f)},
    {4, S::PictureToWord, NUM(5, 6, 7, 8), HAND(5, 6, 7, 8), {"Five", "Six", "Seven", "Eight"}, all(0.3f),
     all(0.35f)},
    {4, S::PictureToWord, NUM(9, 10, 7, 8), HAND(9, 10, 7, 8), {"Nine", "Ten", "Seven", "Eight"}, all(0.3f),
     all(0.35f)},
    {4, S::PicturesNoLabel, {"Lock.png", "FC_Girl_girl_shoes.png", "Bat.png", "Pencil.png"},
     {"Key.png", "Shocks.png", "Ball.png", "Eraser.png"}, {N, N, N, N}, each(0.3f, 0.8f, 0.4f, 0.3f), all(0.3f)},
    {4, S::Pictures, {"Butterfly.png", "honeybee.png", "Dog.png", "sparrow_new.png"},
     {"Rose.png", "Hive.png", "Kennel.png", "Nest.png"}, {N, N, N, N}, all(0.2f), all(0.2f)},
    {4, S::Pictures, {"Doctor.png", "Sweeper.png", "Police.png", "Fireman.png"},
     {"Doctor_use.png", "Sweeper_use.png", "Police_use.png", "Fire.png"}, {N, N, N, N}, all(0.35f), all(0.35f)},
    {4, S::PictureToWord, {"planet_Earth.png", "Jupiter.png", "Mars.png", "Mercury.png"},
     {"Doctor_use.png", "Sweeper_use.png", "Police_use.png", "Fire.png"}, {"Earth", "Jupiter", "Mars", "Mercury"},
     all(0.35f), all(0.35f)},
}};

#undef CAP
#undef SMALL
#undef NUM
#undef HAND

} // namespace

std::optional<ConnectGame> connectGame(int game) {
    // Tested before the subtraction below, which maps games 1..26 to rows 0..25; game 0 would
    // otherwise wrap to a huge index.
    if (game < 1 || game > kConnectGames) return std::nullopt;
    const Row& row = kGames[static_cast<size_t>(game - 1)];
    ConnectGame out;
    out.style = row.style;
    // The bound is the row's n, not the array size of 4, so game 1 gives three pairs and its
    // filler is left out. Game 23 reads row 22, whose pair 0 joins Lock.png to Key.png.
    for (size_t i = 0; i < static_cast<size_t>(row.n); ++i)
        out.pairs.push_back({row.left[i], row.right[i], row.text[i], {row.leftScale.x[i], row.leftScale.y[i]},
                             {row.rightScale.x[i], row.rightScale.y[i]}});
    return out;
}

// Each right column holds the same heights as its left one in another order, so a height changed
// in one list must change in the other to keep the rows level. For n = 4 and r = 1, pair 0 runs
// from (96, 545) to (452, 98), while pair 2 is level at 235.
ConnectLayout connectLayout(int n, int r) {
    const auto column = [](float x, std::initializer_list<float> ys) {
        std::vector<Vec2> out;
        for (float y : ys) out.push_back({x, y});
        return out;
    };
    // An unknown r is refused before n is looked at, so the choices below can take anything but 1
    // to mean 2.
    if (r != 1 && r != 2) return {};
    switch (n) {
    case 4:
        return r == 1 ? ConnectLayout{column(96, {545, 394, 235, 98}), column(452, {98, 545, 235, 394})}
                      : ConnectLayout{column(96, {98, 235, 394, 545}), column(452, {394, 545, 98, 235})};
    case 3:
        return {column(96, {538, 343, 126}), r == 1 ? column(452, {343, 126, 538}) : column(452, {126, 538, 343})};
    // With two pairs both arrangements are the same: the lines cross whichever r is given.
    case 2:
        return {column(96, {538, 126}), column(452, {126, 538})};
    default:
        return {};
    }
}

} // namespace puzzles
