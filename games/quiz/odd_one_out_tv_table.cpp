// The 35 games of the odd one out on the television: three pictures that
// belong together, the odd one last, their scales (x and y) and, for six
// games, the question shown in place of the instruction line.

#include "games/quiz/odd_one_out_tv.h"

namespace {

using namespace quiz;

// Question position for games 5, 6 and 10: x 512 is the middle of the 1024-wide layout, and y 570
// lies well above the pictures, which stand at 377.
constexpr engine::Vec2 kLeftQuestion{512, 570};
// Used by games 33 to 35, at the same height but 12 units further left.
constexpr engine::Vec2 kQuestion{500, 570};
// Shared by all six questions, so a change here resizes each of them.
constexpr float kQuestionSize = 40;

const std::array<OddOneOutRow, 35> kGames = {{
    oddRow("Ball.png", "Orange.png", "Quarter.png", "Gift.png", {0.2f, 0.2f, 0.2f, 0.2f}),
    oddRow("pichkrai_3_1.png", "pichkrai_3_2.png", "pichkrai_3_3.png", "Igloo.png", {0.6f, 0.6f, 0.6f, 0.3f}),
    oddRow("popup_item_1.png", "popup_item_4.png", "popup_item_5.png", "Train_Obj_2.png", {0.7f, 0.7f, 0.7f, 0.7f}),
    oddRow("IceCream_Cone.png", "FC_Shape_Cone_3.png", "FC_Shape_Cone_2.png", "FC_shape_4_2.png", {0.25f, 0.5f, 0.5f, 0.7f}),
    withQuestion(oddRow("board_school.png", "football_playground.png", "School_ground.png", "Bathtub.png", {0.4f, 0.4f, 0.4f, 0.4f}),
          "Select the picture which has use of water.", kLeftQuestion, kQuestionSize),
    withQuestion({{"board_school.png", "football_playground.png", "School_ground.png", "water_drink.png"},
           {0.4f, 0.4f, 0.4f, 0.4f}, {0.4f, 0.4f, 0.4f, 0.35f}},
          "Select the picture which has use of water.", kLeftQuestion, kQuestionSize),
    oddRow("frog.png", "gokal_gay.png", "Earth_warm.png", "Lion.png", {0.8f, 0.4f, 0.4f, 0.2f}),
    {{"water_drink.png", "Bathing.png", "Brushing.png", "football_playground.png"},
     {0.35f, 0.3f, 0.2f, 0.4f}, {0.35f, 0.25f, 0.2f, 0.4f}},
    oddRow("Kettle.png", "Pen.png", "sorting_blue_Object_3.png", "Apple.png", {0.25f, 0.25f, 0.25f, 0.22f}),
    withQuestion(oddRow("spongue.png", "Shocks_2.png", "Newspaper.png", "Ball_Cricket.png", {0.25f, 0.25f, 0.25f, 0.22f}),
          "Select the item that does not absorb water.", kLeftQuestion, kQuestionSize),
    oddRow("Square_Purpule.png", "Square_Blue.png", "Square_Pink.png", "Triangle_pink.png", {1, 1, 1, 1}),
    oddRow("Butter.png", "cheese.png", "paneer.png", "Apple.png", {0.3f, 0.28f, 0.3f, 0.25f}),
    oddRow3("Potato.png", "Carrot.png", {0.26f, 0.26f, 0.26f, 0.24f}),
    oddRow3("Cucumber.png", "Peas.png", {0.26f, 0.26f, 0.26f, 0.24f}),
    oddRow3("Peas.png", "Potato.png", {0.26f, 0.26f, 0.26f, 0.24f}),
    oddRow3("Carrot.png", "Cucumber.png", {0.24f, 0.24f, 0.24f, 0.26f}),
    oddRow3("Car_Purple.png", "Scooter.png", {0.3f, 0.3f, 0.3f, 0.3f}),
    oddRow3("Bus.png", "Helicopter.png", {0.3f, 0.3f, 0.3f, 0.3f}),
    oddRow3("Cycle.png", "Plane.png", {0.3f, 0.3f, 0.3f, 0.3f}),
    oddRow("FC_Bath_bucket.png", "Bath_Tub.png", "Soap.png", "Bag.png", {0.65f, 0.3f, 0.3f, 0.25f}),
    oddRow3("Rain_Coat.png", "sweater.png", {0.27f, 0.27f, 0.27f, 0.25f}),
    oddRow3("Umbrella.png", "winter_gloves.png", {0.27f, 0.27f, 0.27f, 0.27f}),
    oddRow3("Rose.png", "Hibiscus.png", {0.27f, 0.27f, 0.27f, 0.27f}),
    oddRow3("lotus.png", "marigold.png", {0.27f, 0.27f, 0.27f, 0.27f}),
    oddRow3("Fireman.png", "Postman.png", {0.27f, 0.27f, 0.27f, 0.27f}),
    oddRow3("Postman.png", "Fireman.png", {0.27f, 0.27f, 0.27f, 0.27f}),
    oddRow("sofa.png", "Tv_display.png", "center_tabel.png", "Bathtub_bathroom.png", {0.3f, 0.3f, 0.27f, 0.3f}),
    oddRow("Bathtub_bathroom.png", "Bath_Tub.png", "Shower_bathroom.png", "dining_tabel.png", {0.27f, 0.27f, 0.27f, 0.27f}),
    oddRow("food_bowl.png", "dining_tabel.png", "Fruit-basket.png", "bed.png", {0.27f, 0.27f, 1, 0.27f}),
    oddRow("Stove.png", "gas_bottel.png", "Fridge.png", "sofa.png", {0.27f, 0.27f, 0.27f, 0.27f}),
    {{"Concept_Boy.png", "Boy_Image2.png", "FC_dad.png", "FC_Grandmother.png"},
     {0.27f, 0.5f, 0.2f, 0.2f}, {0.27f, 0.5f, 0.19f, 0.19f}},
    {{"MainGirl.png", "FC_girl.png", "FC_mom.png", "BoyMain.png"}, {0.25f, 0.35f, 0.2f, 0.22f}, {0.25f, 0.35f, 0.18f, 0.22f}},
    withQuestion(oddRow("Hot_Coffee.png", "Butter.png", "icecream_candy_cup.png", "food_bowl.png", {0.25f, 0.35f, 0.35f, 0.3f}),
          "Select the item which is not made from the milk.", kQuestion, kQuestionSize),
    withQuestion(oddRow("car_rep_step1_car2_part2.png", "Gumboot.png", "Eraser.png", "Table.png", {1, 0.31f, 0.35f, 0.3f}),
          "Select the item which is not made from the rubber.", kQuestion, kQuestionSize),
    withQuestion(oddRow("Cucumber.png", "Carrot.png", "Onion.png", "Brinjal.png", {0.35f, 0.3f, 0.3f, 0.3f}),
          "Select the vegetable that can not eaten raw.", kQuestion, kQuestionSize),
}};

} // namespace

// The span owns nothing and points into the constant array, which lives until the program ends, so
// a scene may hold on to a row. The array's length has to agree with odd_one_out_tv::kGames, which
// the scene passes on as the number of games when it chains to the next. A row too many does not
// compile, but a row too few does and leaves an empty game at the end.
std::span<const quiz::OddOneOutRow> oddOneOutTvGames() { return kGames; }
