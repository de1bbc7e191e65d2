/*
 * Turns a game number into the items to be joined and works out where they stand. Each game is one
 * row of a constant table, written with one of three macros that fill in what its kind of game
 * does not show. roadGame copies a row out and asks styleOf how to show it; styleOf goes by ranges
 * of numbers and not by the row, so table and ranges have to change together. roadLayout does not
 * use the table: it needs just the number of pairs and the choice of turn.
 */
#include "games/puzzles/road/road_pairs.h"

#include "games/puzzles/kit/pair_rows.h"

#include <array>

namespace puzzles {

using engine::Vec2;

namespace {

using Four = std::array<const char*, 4>;

// One game: entry i on the left belongs with entry i on the right. Only the first n entries count,
// 2 to 4 in this table; roadGame does not read the rest of a Four.
struct Row {
    int n;
    Four left, right, leftText, rightText;
    PairScales leftScale, rightScale;
};

// Fills the slots after the first n, and the texts of games that have none.
constexpr const char* N = "";
constexpr Four kNone = {N, N, N, N};
// Texts-only games still make (hidden) pictures: these.
constexpr Four kCapitals = {"Alphabate_Capital_23.png", "Alphabate_Capital_24.png", "Alphabate_Capital_25.png",
                            "Alphabate_Capital_26.png"};
// In the same order as kCapitals, which matters for game 18, where the two sets are the visible
// pairs.
constexpr Four kSmalls = {"Alphabate_Small_23.png", "Alphabate_Small_24.png", "Alphabate_Small_25.png",
                          "Alphabate_Small_26.png"};
// Right pictures for word games, made by road_making and then hidden. They need not suit the
// items: game 9 sets them beside Fifteen to Eighteen.
constexpr Four kHands7to10 = {"FC_Number_Hand_7.png", "FC_Number_Hand_8.png", "FC_Number_Hand_9.png",
                              "FC_Number_Hand_10.png"};
// The fourth slot is filler, so this set is for rows with n = 3, as in games 21 to 23.
constexpr Four kHands1to3 = {"FC_Number_Hand_1.png", "FC_Number_Hand_2.png", "FC_Number_Hand_3.png", N};
constexpr float kHidden = 0.25f; // the scale of a right picture that is never shown

// List arguments are written Four({...}) because the preprocessor splits at commas that stand in
// braces but not in parentheses. The PairScales of game 1 has an extra pair of parentheses for the
// same reason.
#define PICTURES(l, r, ls, rs) {4, l, r, kNone, kNone, ls, rs}
// The third argument is a set of right pictures that is made but not shown, which is why its scale
// is fixed here. Game 21 becomes n = 3, Number_1.png to Number_3.png on the left and the words One
// to Three on the right.
#define TO_WORD(n, l, hidden, words, ls) {n, l, hidden, kNone, words, ls, all(kHidden)}
// The pictures are the same for each game of texts; with n = 2 just numbers 23 and 24 of each set
// are used. As they are hidden, `rs` changes nothing on the screen.
#define TEXTS(n, lt, rt, rs) {n, kCapitals, kSmalls, lt, rt, all(0.25f), all(rs)}

// A game's number is its position plus one; the numbers in the comments are for the reader alone.
// A row put in the middle would shift the later games against styleOf, so a new game belongs at
// the end, with kRoadGames raised by one. A row too many does not compile, while a row too few
// leaves a zeroed one at the end, with n = 0 and so no pairs.
constexpr std::array<Row, kRoadGames> kGames = {{
    /* 1 */ PICTURES(Four({"Ear.png", "One_Eye.png", "Teeth_1.png", "Nose.png"}),
                     Four({"Listen_Ear.png", "See_Eye.png", "Eat_Mouth.png", "Smell_Nose.png"}),
                     (PairScales{{0.78f, 0.8f, 0.6f, 0.8f}, {0.8f, 0.8f, 0.8f, 0.8f}}), all(0.8f)),
    /* 2 */ PICTURES(Four(NUM(6, 7, 8, 9)), Four(HAND(6, 7, 8, 9)), all(0.2f), all(0.8f)),
    /* 3 */ PICTURES(Four(CAP(5, 6, 7, 8)), Four(SMALL(5, 6, 7, 8)), all(0.25f), all(0.3f)),
    /* 4 */ PICTURES(Four(CAP(21, 22, 23, 24)), Four(SMALL(21, 22, 23, 24)), all(0.25f), all(0.3f)),
    /* 5 */ PICTURES(Four({"Square_2D.png", "Circle_2D.png", "Triangle_2D.png", "Rectangle_2D.png"}),
                     Four({"FC_shape_3_3.png", "Football.png", "FC_shape_4_3.png", "FC_shape_2_1.png"}), all(0.25f),
                     all(0.5f)),
    /* 6 */ PICTURES(Four({"Star_2D.png", "Pyramid.png", "Cube.png", "Cone.png"}),
                     Four({"flashcard_shape_3_3.png", "FC_Shape_Pyramid_2.png", "FC_Shape_Cube_3.png",
                           "FC_Shape_Cone_1.png"}),
                     all(0.25f), all(0.5f)),
    /* 7 */ TO_WORD(4, Four(NUM(6, 7, 8, 9)), Four(HAND(6, 7, 8, 9)), Four({"Six", "Seven", "Eight", "Nine"}),
                    all(0.25f)),
    /* 8 */ TO_WORD(4, Four(NUM(7, 8, 9, 10)), kHands7to10, Four({"Seven", "Eight", "Nine", "Ten"}), all(0.25f)),
    /* 9 */ TO_WORD(4, Four(NUM(15, 16, 17, 18)), kHands7to10, Four({"Fifteen", "Sixteen", "Seventeen", "Eighteen"}),
                    all(0.25f)),
    /* 10 */ TO_WORD(4, Four(NUM(17, 18, 19, 20)), kHands7to10,
                     Four({"Seventeen", "Eighteen", "Nineteen", "Twenty"}), all(0.25f)),
    /* 11 */ TO_WORD(3, Four({"Apple.png", "Mango.png", "Banana_Yellow.png", N}),
                     Four({"FC_Number_Hand_6.png", "FC_Number_Hand_6.png", "FC_Number_Hand_6.png", N}),
                     Four({"Apple", "Mango", "Banana", N}), all(0.25f)),
    /* 12 */ PICTURES(Four({"Ball.png", "Pencil.png", "Ball.png", "Pencil.png"}),
                      Four({"Ball.png", "Pencil.png", "Ball.png", "Pencil.png"}), each(0.25f, 0.15f, 0.15f, 0.25f),
                      each(0.25f, 0.15f, 0.15f, 0.25f)),
    /* 13 */ PICTURES(Four({"Football.png", "Plane.png", "Football.png", "Plane.png"}),
                      Four({"Football.png", "Plane.png", "Football.png", "Plane.png"}), each(0.55f, 0.15f, 0.4f, 0.25f),
                      each(0.55f, 0.15f, 0.4f, 0.25f)),
    /* 14 */ PICTURES(Four(CAP(1, 2, 3, 4)), Four(SMALL(1, 2, 3, 4)), all(0.25f), all(0.25f)),
    /* 15 */ PICTURES(Four(CAP(9, 10, 11, 12)), Four(SMALL(9, 10, 11, 12)), all(0.25f), all(0.25f)),
    /* 16 */ PICTURES(Four(CAP(13, 14, 15, 16)), Four(SMALL(13, 14, 15, 16)), all(0.25f), all(0.25f)),
    /* 17 */ PICTURES(Four(CAP(17, 18, 19, 20)), Four(SMALL(17, 18, 19, 20)), all(0.25f), all(0.25f)),
    /* 18 */ PICTURES(kCapitals, kSmalls, all(0.25f), all(0.25f)),
    /* 19 */ TEXTS(4, Four({"21", "22", "23", "24"}), Four({"Twenty One", "Twenty two", "Twenty three", "Twenty four"}),
                   0.25f),
    /* 20 */ TEXTS(4, Four({"25", "22", "23", "24"}), Four({"Twenty five", "Twenty two", "Twenty three", "Twenty four"}),
                   0.25f),
    /* 21 */ TO_WORD(3, Four({"Number_1.png", "Number_2.png", "Number_3.png", N}), kHands1to3,
                     Four({"One", "Two", "Three", N}), all(0.25f)),
    /* 22 */ TO_WORD(3, Four({"Apple.png", "Banana_Yellow.png", "blueberries  jigso.png", N}), kHands1to3,
                     Four({"Red", "Yellow", "Blue", N}), all(0.25f)),
    /* 23 */ TO_WORD(3, Four({"Leaf.png", "Orange.png", "Car_Purple.png", N}), kHands1to3,
                     Four({"Green", "Orange", "Purple", N}), all(0.25f)),
    /* 24 */ PICTURES(Four({"Tailor.png", "Barber.png", "Fireman.png", "Postman.png"}),
                      Four({"Tailor_use.png", "Barber_use.png", "Fire.png", "PostBox.png"}), all(0.25f), all(0.25f)),
    /* 25 */ TO_WORD(4, Four({"Eye.png", "Nose.png", "Mouth.png", "Ear.png"}), kHands7to10,
                     Four({"Eye", "Nose", "Mouth", "Ear"}), all(0.7f)),
    /* 26 */ TO_WORD(4, Four({"Forehead.png", "Chin.png", "Cheeks.png", "Tongue_2.png"}), kHands7to10,
                     Four({"Forehead", "Chin", "Cheek", "Tongue"}), each(0.25f, 0.2f, 0.3f, 0.7f)),
    /* 27 */ TO_WORD(4, Four({"Potato.png", "Tomato.png", "Bat.png", "Ball.png"}), kHands7to10,
                     Four({"Potato", "Tomato", "Bat", "Ball"}), all(0.25f)),
    /* 28 */ TO_WORD(4, Four({"Crow.png", "sparrow_new.png", "Pigeon_2.png", "Duck.png"}), kHands7to10,
                     Four({"Crow", "Sparrow", "Pigeon", "Duck"}), all(0.25f)),
    /* 29 */ TO_WORD(4, Four({"Boy Face Hair.png", "Boy Face Lips.png", "Teeth_1.png", "Leg.png"}), kHands7to10,
                     Four({"Hair", "Lips", "Teeth", "Leg"}), each(0.25f, 1, 1, 0.25f)),
    /* 30 */ TEXTS(4, Four({"25", "26", "27", "28"}),
                   Four({"Twenty five", "Twenty six", "Twenty seven", "Twenty eight"}), 0.25f),
    /* 31 */ TEXTS(4, Four({"29", "30", "27", "28"}), Four({"Twenty nine", "Thirty", "Twenty seven", "Twenty eight"}),
                   0.25f),
    /* 32 */ TEXTS(2, Four({"Ball", "Octopus", N, N}), Four({"a", "an", N, N}), 0.3f),
    /* 33 */ TEXTS(2, Four({"Egg", "Flower", N, N}), Four({"an", "a", N, N}), 0.3f),
    /* 34 */ TEXTS(2, Four({"Umbrella", "Pot", N, N}), Four({"an", "a", N, N}), 0.3f),
    /* 35 */ TEXTS(2, Four({"Anchor", "Tree", N, N}), Four({"an", "a", N, N}), 0.3f),
    /* 36 */ TEXTS(4, Four({"31", "32", "33", "34"}), Four({"Thirty One", "Thirty two", "Thirty three", "Thirty four"}),
                   0.25f),
    /* 37 */ TEXTS(4, Four({"35", "36", "37", "38"}),
                   Four({"Thirty five", "Thirty six", "Thirty seven", "Thirty eight"}), 0.25f),
    /* 38 */ TO_WORD(4, Four({"1_rupee.png", "2_rupee.png", "5_rupee.png", "10_rupee.png"}), kHands7to10,
                     Four({"1 Rs.", "2 Rs.", "5 Rs.", "10 Rs."}), all(0.25f)),
    /* 39 */ PICTURES(Four({"Tiger.png", "Octopus.png", "Crow.png", "Cow.png"}),
                      Four({"Den.png", "Sea_bed.png", "Nest.png", "Shed.png"}), all(0.25f), all(0.25f)),
    /* 40 */ TEXTS(4, Four({"utrkc", "lbte", "saslg", "lmap"}), Four({"truck", "belt", "glass", "lamp"}), 0.25f),
    /* 41 */ TEXTS(4, Four({"tpmsa", "forkc", "entt", "atpln"}), Four({"stamp", "frock", "tent", "plant"}), 0.25f),
    /* 42 */ PICTURES(Four({"Banana_Yellow.png", "Lemon.png", "Strawberry.png", "Tomato.png"}),
                      Four({"banana_lifecycle_6.png", "Lemon_plant.png", "Strawberry_plant.png", "Tamato_plant.png"}),
                      all(0.25f), all(0.25f)),
    /* 43 */ TO_WORD(4, Four({"Bufflo.png", "Cat.png", "Dog.png", "Cow.png"}),
                     Four({"Den.png", "Sea_bed.png", "Nest.png", "Shed.png"}), Four({"Bufflo", "Cat", "Dog", "Cow"}),
                     all(0.25f)),
    /* 44 */ PICTURES(Four({"1_O'Clock_Watch.png", "5_O'Clock_Watch.png", "7_O'Clock_Watch.png", "9_O'Clock_Watch.png"}),
                      Four({"1_O'Clock.png", "5_O'Clock.png", "7_O'Clock.png", "9_O'Clock.png"}), all(0.25f),
                      all(0.32f)),
}};

#undef CAP
#undef SMALL
#undef NUM
#undef HAND
#undef PICTURES
#undef TO_WORD
#undef TEXTS

// Both ends belong to the range: in(11, 7, 11) is true, in(12, 7, 11) is false.
constexpr bool in(int game, int from, int to) { return game >= from && game <= to; }

// Has to agree with the macro that wrote the row. A TO_WORD row that is missing from the first
// test would end up as Pictures and show the right pictures that should stay hidden.
RoadStyle styleOf(int game) {
    if (in(game, 7, 11) || in(game, 21, 23) || in(game, 25, 29) || game == 38 || game == 43)
        return RoadStyle::PictureToWord;
    // The TEXTS rows are split in two: these have a number on the left and its name on the right,
    // which road_making draws in different sizes.
    if (in(game, 19, 20) || in(game, 30, 31) || in(game, 36, 37)) return RoadStyle::NumeralToName;
    // The other TEXTS rows, such as "Ball" with "a" or "utrkc" with "truck", have one text size on
    // both sides.
    if (in(game, 32, 35) || in(game, 40, 41)) return RoadStyle::WordToWord;
    // What is left are the rows written with PICTURES.
    return RoadStyle::Pictures;
}

} // namespace

// Copies the row's texts into strings of the result, so a caller can change them without touching
// the table. Game 11 reads kGames[10]: style PictureToWord and three pairs, the first being
// Apple.png with the word "Apple".
std::optional<RoadGame> roadGame(int game) {
    // Tested before the index is made: game 0 would give -1, which as a size_t is a huge index.
    if (game < 1 || game > kRoadGames) return std::nullopt;
    const Row& row = kGames[static_cast<size_t>(game - 1)];
    RoadGame out;
    out.style = styleOf(game);
    // Goes by number and not by style: games 12 to 18 are Pictures too, but keep their right
    // labels visible.
    out.rightLabelHidden = in(game, 1, 6);
    for (size_t i = 0; i < static_cast<size_t>(row.n); ++i)
        out.pairs.push_back({row.left[i], row.right[i], row.leftText[i], row.rightText[i],
                             {row.leftScale.x[i], row.leftScale.y[i]}, {row.rightScale.x[i], row.rightScale.y[i]}});
    return out;
}

// The right column uses the heights of the left one, moved on by `turn` slots. `turn` has to stay
// between 1 and n - 1, since 0 or n would put each item straight across from its partner and give
// the answer away.
RoadLayout roadLayout(int n, int r) {
    // An r or n outside the known values gives empty columns, so a caller must not index the
    // result for such input.
    if (r != 1 && r != 2) return {};
    std::vector<float> ys;
    int turn = 0;
    switch (n) {
    case 4:
        ys = {54, 164, 266, 367};
        // With four pairs, r = 1 puts right items 0 to 3 at y 367, 54, 164 and 266; r = 2 puts
        // them at 266, 367, 54 and 164.
        turn = r == 1 ? 3 : 2;
        break;
    case 3:
        ys = {84, 210, 326};
        // With three pairs, r = 1 gives y 326, 84 and 210, and r = 2 gives 210, 326 and 84.
        turn = r == 1 ? 2 : 1;
        break;
    case 2:
        ys = {134, 287};
        // Two slots allow a single turn, so r makes no difference: right item 0 stands at 287 and
        // item 1 at 134.
        turn = 1;
        break;
    default: return {};
    }
    RoadLayout out;
    for (int i = 0; i < n; ++i) {
        out.left.push_back({320, ys[static_cast<size_t>(i)]});
        // The remainder wraps past the last slot: with n = 4 and turn = 3, item 1 takes slot (1 +
        // 3) % 4 = 0.
        out.right.push_back({724, ys[static_cast<size_t>((i + turn) % n)]});
    }
    return out;
}

} // namespace puzzles
