/*
 * Builds the patterns once, during static initialisation, as one constant list that
 * smallBigPatterns() hands out by reference. Two helpers fill most rows: one sets two different
 * pictures side by side at a shared scale, the other sets two counts of the same picture against
 * each other. Rows whose sides need scales of their own are written out in full. No row gives a
 * font size, so each takes the struct's default of 44. Nothing here looks a key up or checks that
 * it is unique.
 */
#include "games/quiz/content/small_big_table.h"

namespace quiz_content {

namespace {

constexpr float kCard = 0.45f;  // one picture of the games' cards
// At 1.3 a 100-point picture comes out at 130 points, against 55 for a copy at kCopy.
constexpr float kThing = 1.3f;  // one of the family's own 100-point pictures
constexpr float kCopy = 0.55f;  // a copy in a group

// Both sides get a count of 1 and the same scale. A row whose sides need different scales, such as
// Long_Short with one pencil at 0.6 and 0.3, has to bypass this helper.
SmallBigPattern pair(const char* key, const char* t1, const char* t2, const char* left, const char* right,
                     float scale = kCard) {
    return {key, t1, t2, {left, 1, scale}, {right, 1, scale}};
}

// Only the counts differ between the sides: "2_3" gives two balls on the left and three on the
// right. The texts are not derived from the counts, so change both together. A count of 0 is
// stored as it is: the left group of "0_1" names the apple but holds none.
SmallBigPattern groups(const char* key, const char* t1, const char* t2, const char* picture, int left, int right) {
    return {key, t1, t2, {picture, left, kCopy}, {picture, right, kCopy}};
}

// A key has to stay exactly as the worksheets pass it, even where its spelling differs from the
// answers: "Hoy_Cool" carries "Hot" and "Cold".
const std::vector<SmallBigPattern> kPatterns = {
    {"Small_Big1", "Small", "Big", {"quiz_ball.png", 1, 0.6f}, {"quiz_ball.png", 1, 1.6f}},
    pair("Wet_Dry", "Wet", "Dry", "Vast_wet.png", "Vest.png"),
    pair("Sweet_Solty", "Sweet", "Salty", "IceCream_Cone.png", "salt wefars.png"),
    pair("Happy_Sad", "Happy", "Sad", "happySymball.png", "sadSymball.png"),
    pair("Hoy_Cool", "Hot", "Cold", "Soup.png", "Cold_Coffee.png"),
    pair("Rough_Smooth", "Rough", "Smooth", "OJ_2_belvox.png", "soft_OJ_01_belvox.png"),
    pair("Hard_Soft", "Hard", "Soft", "Ring.png", "Toy_8.png"),
    pair("Red_Yellow", "Red", "Yellow", "Tomato.png", "Banana_Yellow.png"),
    pair("Animal__Bird", "Animal", "Bird", "Cow.png", "Parrot.png"),
    pair("Full_Empty", "Full", "Empty", "Glass_Full.png", "Glass_Empty.png"),
    pair("Sweet_Sour", "Sweet", "Sour", "Mango.png", "green_Mango.png"),
    pair("Salty_Bitter", "Salty", "Bitter", "buiskit.png", "Hot_Coffee.png"),
    pair("Sink_Float", "Sink", "Float", "LionStandStone2.png", "boat_river.png"),
    pair("Tall_Short", "Tall", "Short", "Girrafe.png", "Rabbit.png"),
    pair("Lock_Key", "Lock", "Key", "Lock.png", "Key.png"),
    pair("Shoes_Socks", "Shoes", "Socks", "Gumboot.png", "Shocks.png"),
    // the upright bat, narrow, is shown as tall as the ball's card
    {"Bat_Ball", "Bat", "Ball", {"Bat.png", 1, 0.7f}, {"Ball_Cricket.png", 1, kCard}},
    pair("Pencil_Rubber", "Pencil", "Rubber", "Pencil.png", "Eraser.png"),
    pair("Brush_Toothpaste", "Brush", "Toothpaste", "Tooth_Brush.png", "Brushing.png"),
    pair("Fat_Thin", "Fat", "Thin", "Elephant.png", "Deer_full.png"),
    pair("Thick_Thin", "Thick", "Thin", "Elephant.png", "Deer_full.png"),
    pair("Plant_Part", "Plant", "Flower", "quiz_plant.png", "quiz_flower.png", kThing),
    {"Long_Short", "Long", "Short", {"Pencil.png", 1, 0.6f}, {"Pencil.png", 1, 0.3f}},
    pair("Masculine_Feminine", "Man", "Woman", "FC_dad.png", "FC_mom.png"),
    pair("Masculine_Feminine_2", "Boy", "Girl", "BoyMain.png", "MainGirl.png"),
    pair("Left_Right", "Left", "Right", "Left_direction.png", "Right_direction.png"),
    pair("a_an", "a", "an", "quiz_ball.png", "quiz_apple.png", kThing),
    pair("an_the", "an", "the", "quiz_egg.png", "quiz_sun.png", kThing),
    groups("Odd_Even_1", "Odd", "Even", "quiz_star.png", 3, 4),
    groups("Odd_Even_2", "Odd", "Even", "quiz_apple.png", 5, 6),
    groups("0_1", "0", "1", "quiz_apple.png", 0, 1),
    groups("2_3", "2", "3", "quiz_ball.png", 2, 3),
    groups("4_5", "4", "5", "quiz_star.png", 4, 5),
    groups("6_7", "6", "7", "quiz_flower.png", 6, 7),
    groups("8_9", "8", "9", "quiz_egg.png", 8, 9),
    groups("10_11", "10", "11", "quiz_apple.png", 10, 11),
    groups("12_13", "12", "13", "quiz_ball.png", 12, 13),
    groups("14_15", "14", "15", "quiz_star.png", 14, 15),
    groups("singular_plural", "Singular", "Plural", "quiz_cat.png", 1, 5),
    pair("Full_Half", "Full", "Half", "Glass_Full.png", "Glass_Half.png"),
    pair("Heavy_Light", "Heavy", "Light", "LionStandStone2.png", "cotton_balls.png"),
    groups("One_many", "One", "Many", "quiz_kite.png", 1, 6),
    groups("Few_Many", "Few", "Many", "quiz_owl.png", 2, 9),
    groups("Less_More", "Less", "More", "quiz_flower.png", 3, 8),
    groups("One_More", "One", "More", "quiz_moon.png", 1, 4),
    pair("Above_Under", "Above", "Under", "Above.png", "Bellowe_1.png"),
    pair("Pulses_Grains", "Pulses", "Grains", "chickpeas.png", "wheat.png"),
    pair("Front_back", "Front", "Back", "Front.png", "Back.png"),
    pair("Open_Close", "Open", "Close", "corvel_open_Door.png", "corvel_Close_Door.png"),
};

} // namespace

// The reference stays valid until the program ends, but the list is filled at start-up, so the
// initialiser of a global in another source file must not rely on it.
const std::vector<SmallBigPattern>& smallBigPatterns() { return kPatterns; }

} // namespace quiz_content
