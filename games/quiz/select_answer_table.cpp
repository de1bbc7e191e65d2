// The 103 games of the concept words on pictures: kind (1 two pictures, 2 two
// groups of copies), the pictures and their scales, the two words, the picture
// and word tags that pair them and, in the counting games, where each copy
// stands. Rows 56, 57, 65 and 81 keep their given copy places; the other
// counting rows stand their larger group above the panel of "More", "Many" or
// "Plural" (rows 83 and 56, 86 and 59, 68 and 70 share one layout).

#include "games/quiz/select_answer.h"

namespace {

using quiz::ConceptPair;

// A row's position is its game number, so inserting or moving a row renumbers the games after it.
// Keep the row count equal to select_answer::kGames, which is the only bound init checks before
// indexing. In each row both tag pairs hold 1 and 2 once, so every word finds a panel. Rows of
// kind 1 leave the copy lists empty. In rows 65, 69 and 81 the first list stands on the right
// half, so pair the words by where the copies stand: in 69 "Singular" has tag 2 and goes to the
// right panel, under the single pencil at x 683.
const std::vector<ConceptPair> kGames = {
    {1, "Water_Glass.png", 0.5f, "OJ_4_belvox.png", 1, "Rough", "Smooth", {1, 2}, {1, 2}}, // 1
    {1, "HS_OJ_6.png", 1, "OJ_6_belvox.png", 1, "Smooth", "Rough", {1, 2}, {2, 1}}, // 2
    {1, "OJ_2_belvox.png", 1.3f, "soft_OJ_01_belvox.png", 0.5f, "Rough", "Smooth", {1, 2}, {1, 2}}, // 3
    {1, "OJ_3_belvox.png", 1.5f, "soft_OJ_04_belvox.png", 0.8f, "Rough", "Smooth", {1, 2}, {1, 2}}, // 4
    {1, "Rat.png", 0.3f, "Elephant.png", 0.6f, "Small", "Big", {1, 2}, {1, 2}}, // 5
    {1, "Ant.png", 0.3f, "Ball.png", 0.5f, "Big", "Small", {2, 1}, {1, 2}}, // 6
    {1, "Bottle.png", 0.6f, "Cup.png", 0.3f, "Big", "Small", {1, 2}, {1, 2}}, // 7
    {1, "Hen.png", 0.6f, "Nest.png", 0.3f, "Small", "Big", {2, 1}, {1, 2}}, // 8
    {1, "Watermelon.png", 0.6f, "Orange.png", 0.3f, "Big", "Small", {1, 2}, {1, 2}}, // 9
    {1, "Lion.png", 0.2f, "Igloo.png", 0.5f, "Small", "Big", {1, 2}, {1, 2}}, // 10
    {1, "Igloo.png", 0.3f, "Igloo.png", 0.5f, "Small", "Big", {1, 2}, {1, 2}}, // 11
    {1, "Butterfly.png", 0.5f, "Butterfly.png", 0.3f, "Small", "Big", {1, 2}, {2, 1}}, // 12
    {1, "Duck.png", 0.5f, "Duck.png", 0.3f, "Small", "Big", {1, 2}, {2, 1}}, // 13
    {1, "Doll.png", 0.5f, "Doll.png", 0.3f, "Small", "Big", {1, 2}, {2, 1}}, // 14
    {1, "Cane.png", 0.5f, "Cane.png", 0.3f, "Big", "Small", {1, 2}, {1, 2}}, // 15
    {1, "Jug.png", 0.3f, "Jug.png", 0.5f, "Small", "Big", {1, 2}, {1, 2}}, // 16
    {1, "Watch.png", 0.3f, "Watch.png", 0.5f, "Small", "Big", {1, 2}, {1, 2}}, // 17
    {1, "Table.png", 0.5f, "Table.png", 0.3f, "Small", "Big", {1, 2}, {2, 1}}, // 18
    {1, "Number_2.png", 0.6f, "Number_3.png", 0.6f, "Odd", "Even", {1, 2}, {2, 1}}, // 19
    {1, "Number_4.png", 0.6f, "Number_1.png", 0.6f, "Even", "Odd", {1, 2}, {1, 2}}, // 20
    {1, "Number_5.png", 0.6f, "Number_2.png", 0.6f, "Odd", "Even", {1, 2}, {1, 2}}, // 21
    {1, "Number_3.png", 0.6f, "Number_8.png", 0.6f, "Odd", "Even", {1, 2}, {1, 2}}, // 22
    {1, "FC_Number_Hand_1.png", 1, "FC_Number_Hand_6.png", 1, "Even", "Odd", {1, 2}, {2, 1}}, // 23
    {1, "FC_Number_Hand_4.png", 1, "FC_Number_Hand_7.png", 1, "Odd", "Even", {1, 2}, {2, 1}}, // 24
    {1, "FC_Number_Hand_9.png", 1, "FC_Number_Hand_2.png", 1, "Even", "Odd", {1, 2}, {2, 1}}, // 25
    {1, "FC_Number_Hand_3.png", 1, "FC_Number_Hand_8.png", 1, "Odd", "Even", {1, 2}, {1, 2}}, // 26
    {1, "Number_9.png", 0.6f, "Number_4.png", 0.6f, "Even", "Odd", {1, 2}, {2, 1}}, // 27
    {1, "Number_3.png", 0.6f, "Number_10.png", 0.3f, "Odd", "Even", {1, 2}, {1, 2}}, // 28
    {1, "FC_Shape_Cube_1.png", 0.7f, "Ball.png", 0.4f, "Cube", "Ball", {1, 2}, {1, 2}}, // 29
    {1, "Eraser.png", 0.6f, "Pencil.png", 0.6f, "Pencil", "Eraser", {1, 2}, {2, 1}}, // 30
    {1, "Cup.png", 0.5f, "Cold_Coffee.png", 0.4f, "Hot", "Cold", {1, 2}, {1, 2}}, // 31
    {1, "FC_Shape_Cone_1.png", 1, "Soup.png", 0.6f, "Cold", "Hot", {1, 2}, {1, 2}}, // 32
    {1, "Cane.png", 0.6f, "hot_water.png", 0.6f, "Cold", "Hot", {1, 2}, {1, 2}}, // 33
    {1, "Vast_wet.png", 0.6f, "Vest.png", 0.6f, "Dry", "Wet", {1, 2}, {2, 1}}, // 34
    {1, "In.png", 0.6f, "Out.png", 0.6f, "In", "Out", {1, 2}, {1, 2}}, // 35
    {1, "Above.png", 0.6f, "Bellowe_1.png", 0.6f, "Under", "Above", {1, 2}, {2, 1}}, // 36
    {1, "Near.png", 0.78f, "Far.png", 0.78f, "Near", "Far", {1, 2}, {1, 2}}, // 37
    {1, "Front.png", 0.6f, "Back.png", 0.6f, "Front", "Back", {1, 2}, {1, 2}}, // 38
    {1, "Top_Wall.png", 0.6f, "Bottom.png", 0.6f, "Bottom", "Top", {1, 2}, {2, 1}}, // 39
    {1, "Cat.png", 0.6f, "Cat.png", -0.6f, "Left", "Right", {1, 2}, {1, 2}}, // 40
    {1, "Square_2D.png", 0.6f, "Square_2D.png", 0.3f, "Big", "Small", {1, 2}, {1, 2}}, // 41
    {1, "Circle_2D.png", 0.3f, "Circle_2D.png", 0.6f, "Small", "Big", {1, 2}, {1, 2}}, // 42
    {1, "Ball.png", 0.3f, "Ball.png", 0.5f, "Small", "Big", {1, 2}, {1, 2}}, // 43
    {1, "Pencil.png", 0.6f, "Pencil.png", 0.3f, "Small", "Big", {1, 2}, {2, 1}}, // 44
    {1, "Football.png", 0.6f, "Football.png", 1, "Small", "Big", {1, 2}, {1, 2}}, // 45
    {1, "Plane.png", 0.6f, "Plane.png", 0.3f, "Small", "Big", {1, 2}, {2, 1}}, // 46
    {1, "Ball_Cricket.png", 0.6f, "Ball_Cricket.png", 0.3f, "Small", "Big", {1, 2}, {2, 1}}, // 47
    {1, "Ball_Orange.png", 0.3f, "Ball_Orange.png", 0.6f, "Small", "Big", {1, 2}, {1, 2}}, // 48
    {1, "Bottle_1.png", 0.6f, "Bottle_1.png", 0.3f, "Small", "Big", {1, 2}, {2, 1}}, // 49
    {1, "Pencil.png", 0.3f, "Traceing_tree.kor.png", 0.3f, "Short", "Tall", {1, 2}, {1, 2}}, // 50
    {1, "Girrafe.png", 0.6f, "Rabbit.png", 0.3f, "Tall", "Short", {1, 2}, {1, 2}}, // 51
    {1, "Apple.png", 0.5f, "green_Apple.png", 0.5f, "Raw", "Ripe", {1, 2}, {2, 1}}, // 52
    {1, "green_Mango.png", 0.5f, "Mango.png", 0.5f, "Raw", "Ripe", {1, 2}, {1, 2}}, // 53
    {1, "Banana_Yellow.png", 0.55f, "green_Banana.png", 0.55f, "Raw", "Ripe", {1, 2}, {2, 1}}, // 54
    {1, "green_Tomato.png", 0.55f, "Tomato.png", 0.55f, "Raw", "Ripe", {1, 2}, {1, 2}}, // 55
    {2, "Cauliflower.png", 0.2f, "Cauliflower.png", 0.2f, "More", "Less", {1, 2}, {2, 1},
     {{240, 542}, {319, 542}, {402, 542}, {240, 461}},
     {{765, 542}, {679, 542}, {593, 541}, {767, 469}, {688, 463}, {597, 463}, {766, 392}}}, // 56
    {2, "Carrot.png", 0.2f, "Carrot.png", 0.2f, "More", "Less", {1, 2}, {1, 2},
     {{228.47f, 535.75f}, {270.4f, 535.75f}, {314.33f, 535.75f}, {362.25f, 535.75f}, {410.17f, 535.75f}, {271.4f, 461.87f}, {314.33f, 461.87f}, {359.25f, 461.87f}, {408.17f, 461.87f}, {454.1f, 461.87f}, {454.1f, 535.75f}, {497.03f, 461.87f}, {230.46f, 461.87f}},
     {{622.82f, 530.76f}, {680.72f, 530.76f}, {734.64f, 530.76f}, {662.75f, 450.89f}, {716.66f, 450.89f}, {764.59f, 450.89f}}}, // 57
    {2, "Brinjal.png", 0.2f, "Brinjal.png", 0.2f, "Less", "More", {2, 1}, {1, 2},
     {{240, 535}, {303, 535}, {366, 535}, {429, 535}, {492, 535}},
     {{641, 535}, {683, 535}, {724, 535}}}, // 58
    {2, "Dog.png", 0.2f, "Tomato.png", 0.2f, "Less", "More", {2, 1}, {2, 1},
     {{303, 535}, {366, 535}},
     {{600, 535}, {641, 535}, {683, 535}, {724, 535}}}, // 59
    {2, "Pencil.png", 0.2f, "Eraser.png", 0.2f, "More", "Less", {2, 1}, {1, 2},
     {{303, 535}, {366, 535}},
     {{600, 535}, {641, 535}, {683, 535}, {724, 535}, {765, 535}}}, // 60
    {2, "Parrot.png", 0.2f, "Chili.png", 0.2f, "Less", "More", {2, 1}, {2, 1},
     {{303, 535}, {366, 535}, {429, 535}},
     {{600, 535}, {641, 535}, {683, 535}, {724, 535}, {765, 535}, {641, 460}, {683, 460}, {724, 460}}}, // 61
    {2, "Duck.png", 0.2f, "Duck.png", 0.2f, "One", "Many", {1, 2}, {1, 2},
     {{366, 535}},
     {{600, 535}, {641, 535}, {683, 535}, {724, 535}, {765, 535}, {683, 460}}}, // 62
    {2, "Alarm.png", 0.2f, "Alarm.png", 0.2f, "One", "Many", {1, 2}, {2, 1},
     {{303, 535}, {366, 535}, {429, 535}},
     {{683, 535}}}, // 63
    {2, "Chili.png", 0.2f, "Chili.png", 0.2f, "Many", "One", {1, 2}, {1, 2},
     {{240, 535}, {303, 535}, {366, 535}, {429, 535}, {492, 535}, {303, 460}, {366, 460}, {429, 460}},
     {{683, 535}}}, // 64
    {2, "Umbrella.png", 0.2f, "Umbrella.png", 0.2f, "One", "Many", {1, 2}, {2, 1},
     {{689.71f, 441.91f}},
     {{281.38f, 462.87f}, {392.2f, 470.86f}, {350.27f, 382}}}, // 65
    {2, "Tomato.png", 0.2f, "Tomato.png", 0.2f, "One", "Many", {1, 2}, {2, 1},
     {{240, 535}, {303, 535}, {366, 535}, {429, 535}, {492, 535}, {366, 460}},
     {{683, 535}}}, // 66
    {2, "Mango.png", 0.2f, "Mango.png", 0.2f, "One", "Many", {1, 2}, {2, 1},
     {{240, 535}, {303, 535}, {366, 535}, {429, 535}},
     {{683, 535}}}, // 67
    {2, "Ball.png", 0.2f, "Ball.png", 0.2f, "Singular", "Plural", {1, 2}, {2, 1},
     {{240, 535}, {303, 535}, {366, 535}, {429, 535}},
     {{683, 535}}}, // 68
    {2, "Pencil.png", 0.2f, "Pencil.png", 0.2f, "Singular", "Plural", {1, 2}, {2, 1},
     {{683, 535}},
     {{240, 535}, {303, 535}, {366, 535}, {429, 535}, {492, 535}}}, // 69
    {2, "Eraser.png", 0.2f, "Eraser.png", 0.2f, "Singular", "Plural", {1, 2}, {2, 1},
     {{240, 535}, {303, 535}, {366, 535}, {429, 535}},
     {{683, 535}}}, // 70
    {1, "Glass_Full.png", 0.6f, "Glass_Half.png", 0.6f, "Full", "Half", {1, 2}, {1, 2}}, // 71
    {1, "Glass_Empty.png", 0.6f, "Glass_Full.png", 0.6f, "Full", "Empty", {1, 2}, {2, 1}}, // 72
    {1, "Bead_Empty.png", 0.6f, "Bead_Full.png", 0.6f, "Full", "Empty", {1, 2}, {2, 1}}, // 73
    {1, "Bead_Empty.png", 0.6f, "Bead_Full.png", 0.6f, "Full", "Empty", {1, 2}, {2, 1}}, // 74
    {1, "LionStandStone2.png", 0.7f, "OJ_5_obj.png", 1, "Heavy", "Light", {1, 2}, {1, 2}}, // 75
    {1, "sunflower.png", 0.6f, "Watermelon.png", 0.6f, "Heavy", "Light", {1, 2}, {2, 1}}, // 76
    {1, "Bat.png", 0.8f, "cotton_balls.png", 0.4f, "Heavy", "Light", {1, 2}, {1, 2}}, // 77
    {1, "Lock.png", 0.6f, "Key.png", 0.6f, "Heavy", "Light", {1, 2}, {1, 2}}, // 78
    {2, "Apple.png", 0.2f, "Apple.png", 0.2f, "One", "Many", {1, 2}, {2, 1},
     {{240, 535}, {303, 535}, {366, 535}, {429, 535}, {492, 535}, {366, 460}},
     {{683, 535}}}, // 79
    {2, "Chokolate.png", 0.3f, "Chokolate.png", 0.5f, "One", "Many", {1, 2}, {2, 1},
     {{240, 535}, {303, 535}, {366, 535}, {429, 535}, {492, 535}, {240, 460}, {303, 460}, {366, 460}, {429, 460}},
     {{683, 535}}}, // 80
    {2, "Cap.png", 0.3f, "Cap.png", 0.5f, "Many", "One", {1, 2}, {2, 1},
     {{740.63f, 518.78f}, {614.83f, 518.78f}, {740.63f, 437.91f}, {614.83f, 437.91f}, {655.76f, 359.04f}},
     {{318.32f, 433.92f}}}, // 81
    {2, "Bottle_1.png", 0.3f, "Bottle_1.png", 0.5f, "One", "Many", {1, 2}, {2, 1},
     {{240, 535}, {303, 535}, {366, 535}, {429, 535}},
     {{683, 535}}}, // 82
    {2, "Apple.png", 0.2f, "Apple.png", 0.2f, "Many", "Few", {1, 2}, {2, 1},
     {{240, 542}, {319, 542}, {402, 542}, {240, 461}},
     {{765, 542}, {679, 542}, {593, 541}, {767, 469}, {688, 463}, {597, 463}, {766, 392}}}, // 83
    {2, "Banana_Yellow.png", 0.2f, "Banana_Yellow.png", 0.2f, "Many", "Few", {1, 2}, {1, 2},
     {{240, 535}, {303, 535}, {366, 535}, {429, 535}, {492, 535}, {240, 460}, {303, 460}, {366, 460}, {429, 460}, {492, 460}, {303, 385}, {366, 385}},
     {{600, 535}, {641, 535}, {683, 535}, {724, 535}, {765, 535}, {683, 460}}}, // 84
    {2, "Tooth_Brush.png", 0.5f, "Tooth_Brush.png", 0.5f, "Few", "Many", {2, 1}, {1, 2},
     {{240, 535}, {303, 535}, {366, 535}, {429, 535}, {492, 535}},
     {{641, 535}, {683, 535}, {724, 535}}}, // 85
    {2, "Toy_10.png", 0.2f, "Toy_10.png", 0.2f, "Few", "Many", {2, 1}, {2, 1},
     {{303, 535}, {366, 535}},
     {{600, 535}, {641, 535}, {683, 535}, {724, 535}}}, // 86
    {2, "Helicopter_2.png", 0.4f, "Helicopter_2.png", 0.4f, "Many", "Few", {2, 1}, {1, 2},
     {{303, 535}, {366, 535}},
     {{641, 535}, {683, 535}, {724, 535}}}, // 87
    {1, "Tomato.png", 0.5f, "Duck.png", 0.5f, "Red", "Yellow", {1, 2}, {1, 2}}, // 88
    {1, "Ring.png", 0.5f, "Toy_8.png", 0.5f, "Hard", "Soft", {1, 2}, {1, 2}}, // 89
    {1, "Shocks.png", 0.5f, "Toy_6.png", 0.5f, "Hard", "Soft", {1, 2}, {2, 1}}, // 90
    {1, "Mat.png", 0.5f, "Nail.png", 0.5f, "Soft", "Hard", {1, 2}, {1, 2}}, // 91
    {1, "Apple.png", 0.5f, "buiskit.png", 0.5f, "Sweet", "Salty", {1, 2}, {1, 2}}, // 92
    {1, "French Fries.png", 0.5f, "Banana_Yellow.png", 0.5f, "Sweet", "Salty", {1, 2}, {2, 1}}, // 93
    {1, "IceCream_Cone.png", 0.5f, "salt wefars.png", 0.5f, "Sweet", "Salty", {1, 2}, {1, 2}}, // 94
    {1, "happySymball.png", 0.5f, "sadSymball.png", 0.5f, "Sad", "Happy", {1, 2}, {2, 1}}, // 95
    {1, "symbol_sad2.png", 0.5f, "happysymbol_2.png", 0.5f, "Sad", "Happy", {1, 2}, {1, 2}}, // 96
    {1, "Elephant.png", 0.7f, "Deer_full.png", 0.5f, "Fat", "Thin", {1, 2}, {1, 2}}, // 97
    {1, "Elephant.png", 0.7f, "Deer_full.png", 0.5f, "Thick", "Thin", {1, 2}, {1, 2}}, // 98
    {1, "Number_15.png", 0.4f, "Number_16.png", 0.4f, "Sixteen", "Fifteen", {1, 2}, {2, 1}}, // 99
    {1, "Number_17.png", 0.4f, "Number_18.png", 0.4f, "Eighteen", "Seventeen", {1, 2}, {2, 1}}, // 100
    {1, "Number_19.png", 0.4f, "Number_20.png", 0.4f, "Twenty", "Nineteen", {1, 2}, {2, 1}}, // 101
    {1, "chickpeas.png", 0.4f, "wheat.png", 0.4f, "Grain", "Pulse", {1, 2}, {2, 1}}, // 102
    {1, "corvel_open_Door.png", 1, "corvel_Close_Door.png", 1, "Open", "Close", {1, 2}, {1, 2}}, // 103
};

} // namespace

// Returns a view, not a copy: the rows belong to the constant vector above and live until the
// program ends, so a layer may keep a pointer to one, as init does with row. The vector is filled
// during start-up, so don't call this from the initialiser of a global in another source file,
// which might run earlier and see no rows. The span does not check an index; callers must test the
// game number first and subtract 1, so game 56 is element 55.
std::span<const quiz::ConceptPair> conceptPairs() { return kGames; }
