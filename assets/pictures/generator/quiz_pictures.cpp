// The pictures of the quiz family's scenes and of its shipped content. Sizes
// are where the scenes show them, in 1024 x 768 design pixels.

#include "assets/pictures/generator/picture_recipe.h"
#include "assets/pictures/generator/table_kit.h"

#include <iterator>
#include <string>
#include <string_view>

namespace pictures {
namespace {

constexpr Rgb kDeepBlue{0.16, 0.25, 0.55};
constexpr Rgb kSteel{0.62, 0.66, 0.72};

Recipe thing(const char* name, const char* drawing, int w, int h, Rgb fill, Rgb accent = kSun) {
    return {.name = name, .kind = Kind::Thing, .width = w, .height = h, .fill = fill, .accent = accent,
            .text = drawing};
}

Recipe card(const char* name, int w, int h, Rgb fill, Rgb accent) {
    return {.name = name, .kind = Kind::Panel, .width = w, .height = h, .fill = fill, .accent = accent};
}

// The letter strip: only its lower 80 is drawn, around the letter cards at 180, so that the third word
// at 270 stays clear of it.
Recipe downPanel() {
    Recipe r = card("FC_Shape_Downpanel.png", 1000, 140, {0.3, 0.5, 0.75}, kWood);
    r.card = {4, 58, 992, 78};
    return r;
}

Recipe shape(const char* name, const char* drawing, Rgb fill) { return thing(name, drawing, 100, 100, fill); }

// The odd-one-out and concept games' pictures: a rounded card with the thing's name, drawn
// at a side that their table scales show at about a television screen.
struct Card {
    const char* name;
    int side;
    int width = 0; // narrower than tall, for a thing that stands upright
};
const Card kOddOneOutCards[] = {
    {"Activity_cloth.png", 188},
    {"cake.png", 360},
    {"Envelope.png", 360},
    {"Angoor.png", 360},
    {"Bag_1.png", 360},
    {"Ball_Cricket.png", 360},
    {"Barber.png", 360},
    {"Bath_Tub.png", 360},
    {"Bathing.png", 360},
    {"Bathtub.png", 360},
    {"Bathtub_bathroom.png", 360},
    {"Blue_Fish.png", 360},
    {"Bottle_1.png", 360},
    {"BoyMain.png", 360},
    {"BoyPent.png", 188},
    {"Boy_Image2.png", 300},
    {"Brinjal.png", 360},
    {"Brushing.png", 360},
    {"Bufflo.png", 360},
    {"Bus.png", 360},
    {"Butter.png", 360},
    {"Butterfly.png", 360},
    {"Cabbage.png", 360},
    {"Car_Purple.png", 360},
    {"Carrot.png", 360},
    {"Compass_1.png", 360},
    {"Compass_2.png", 360},
    {"Corn.png", 360},
    {"Cow.png", 360},
    {"Crow.png", 360},
    {"Cucumber.png", 360},
    {"Cycle.png", 360},
    {"Deer_full.png", 360},
    {"Drum.png", 360},
    {"Earth_warm.png", 300},
    {"English_readiness.png", 150},
    {"Eraser.png", 360},
    {"FC_Bath_bucket.png", 230},
    {"FC_Girl_down_dress.png", 188},
    {"FC_Grandmother.png", 360},
    {"FC_Shape_Cone_2.png", 300},
    {"FC_Shape_Cone_3.png", 300},
    {"FC_dad.png", 360},
    {"FC_girl.png", 360},
    {"FC_mom.png", 360},
    {"FC_shape_2_1.png", 250},
    {"FC_shape_4_2.png", 214},
    {"Fireman.png", 360},
    {"French Fries.png", 360},
    {"Fridge.png", 360},
    {"Fruit-basket.png", 150},
    {"Gift.png", 360},
    {"GirlPenti.png", 150},
    {"Gumboot.png", 360},
    {"HS_OJ_6.png", 188},
    {"Helicopter.png", 360},
    {"Hibiscus.png", 360},
    {"Hot_Coffee.png", 360},
    {"IceCream_Cone.png", 360},
    {"Ladyfinger.png", 360},
    {"Left_direction.png", 360},
    {"MainGirl.png", 360},
    {"Muffler.png", 360},
    {"Newspaper.png", 360},
    {"OJ_6_belvox.png", 150},
    {"Onion.png", 360},
    {"Peas.png", 360},
    {"Pencil.png", 360},
    {"Pigeon_2.png", 360},
    {"Plane.png", 360},
    {"Postman.png", 360},
    {"Potato.png", 360},
    {"Potato1.png", 360},
    {"Quarter.png", 360},
    {"Rain_Coat.png", 360},
    {"Right_direction.png", 360},
    {"Rocket.png", 360},
    {"School_ground.png", 360},
    {"Scooter.png", 360},
    {"See_Eye.png", 125}, // the road line pairs show it at 0.8 on their lowest row, y 54
    {"Shocks_2.png", 360},
    {"Shower_bathroom.png", 360},
    {"Smiley_HeadPhone.png", 360},
    {"Sparrow_Full.png", 360},
    {"Square_Blue.png", 88},
    {"Square_Pink.png", 88},
    {"Square_Purpule.png", 88},
    {"Square_pattan.png", 150},
    {"StarFish_full.png", 360},
    {"Stove.png", 360},
    {"Straight_direction.png", 360},
    {"Sunglasses.png", 360},
    {"Sweeper.png", 360},
    {"T_Circle_Blue.png", 150},
    {"T_Circle_Pink.png", 150},
    {"T_Circle_Purpule.png", 150},
    {"T_shirt.png", 360},
    {"Tailor.png", 360},
    {"Tomato.png", 360},
    {"Train_Obj_2.png", 214},
    {"Triangle_Purpule.png", 125},
    {"Triangle_Red.png", 125},
    {"Triangle_pink.png", 150},
    {"Truck.png", 360},
    {"Tv_display.png", 360},
    {"Winter_Cap.png", 360},
    {"bed.png", 360},
    {"board_school.png", 360},
    {"boat_river.png", 360},
    {"car.png", 360},
    {"car_rep_step1_car2_part2.png", 150},
    {"center_tabel.png", 360},
    {"cheese.png", 360},
    {"cleaning.png", 360},
    {"dining_tabel.png", 360},
    {"flashcard_shape_2_1.png", 250},
    {"flashcard_shape_2_2.png", 250},
    {"flashcard_shape_2_3.png", 250},
    {"food_bowl.png", 360},
    {"football_playground.png", 360},
    {"frog.png", 150},
    {"gas_bottel.png", 360},
    {"ghee.png", 360},
    {"glossy_paper_Airoplane.png", 360},
    {"gokal_gay.png", 300},
    {"honeybee.png", 360},
    {"icecream_candy_cup.png", 360},
    {"ladybug.png", 360},
    {"lotus.png", 360},
    {"marigold.png", 360},
    {"match_panel_2_left_1.png", 300},
    {"paneer.png", 360},
    {"pichkrai_2_1.png", 360},
    {"pichkrai_2_2.png", 360},
    {"pichkrai_2_3.png", 360},
    {"pichkrai_3_1.png", 250},
    {"pichkrai_3_2.png", 250},
    {"pichkrai_3_3.png", 250},
    {"popup_item_1.png", 214},
    {"popup_item_4.png", 214},
    {"popup_item_5.png", 214},
    {"snow_man.png", 360},
    {"sofa.png", 360},
    {"soft_OJ_01_belvox.png", 360},
    {"soft_OJ_04_belvox.png", 250},
    {"sorting_blue_Object_3.png", 360},
    {"spider.png", 360},
    {"spongue.png", 360},
    {"sweater.png", 360},
    {"water_drink.png", 360},
    {"winter_gloves.png", 360},
    // the concept words on pictures ("Football.png" and "Ball_Orange.png" are the football game's balls)
    {"Above.png", 250},
    {"Alarm.png", 360},
    {"Back.png", 250},
    // An upright bat: the counting boat shows five at 0.5 on places 43 apart, where 76 wide they stand apart;
    // 240 tall it is about as long as the things beside it in the other games' fixed scales.
    {"Bat.png", 240, 76},
    {"Bead_Empty.png", 250},
    {"Bead_Full.png", 250},
    {"Bellowe_1.png", 250},
    {"Bottom.png", 250},
    {"Cap.png", 300},
    {"Cauliflower.png", 360},
    {"Chili.png", 360},
    {"Chokolate.png", 300},
    {"Circle_2D.png", 250},
    {"Cold_Coffee.png", 360},
    {"FC_Shape_Cone_1.png", 150},
    {"FC_Shape_Cube_1.png", 214},
    {"Far.png", 192},
    {"Front.png", 250},
    {"Girrafe.png", 250},
    {"Glass_Empty.png", 250},
    {"Glass_Full.png", 250},
    {"Glass_Half.png", 250},
    {"Helicopter_2.png", 360},
    {"In.png", 250},
    {"Mat.png", 300},
    {"Near.png", 192},
    {"OJ_2_belvox.png", 115},
    {"OJ_3_belvox.png", 100},
    {"OJ_4_belvox.png", 150},
    {"OJ_5_obj.png", 150},
    {"Out.png", 250},
    {"Rabbit.png", 360},
    {"Ring.png", 300},
    {"Soup.png", 250},
    {"Square_2D.png", 250},
    {"Tooth_Brush.png", 300},
    {"Top_Wall.png", 250},
    {"Toy_10.png", 360},
    {"Toy_6.png", 300},
    {"Toy_8.png", 300},
    {"Traceing_tree.kor.png", 360},
    {"Vast_wet.png", 250},
    {"Vest.png", 250},
    {"Water_Glass.png", 300},
    {"buiskit.png", 300},
    {"chickpeas.png", 360},
    {"corvel_Close_Door.png", 150},
    {"corvel_open_Door.png", 150},
    {"cotton_balls.png", 360},
    {"green_Apple.png", 300},
    {"green_Banana.png", 273},
    {"green_Mango.png", 300},
    {"green_Tomato.png", 273},
    {"happySymball.png", 300},
    {"happysymbol_2.png", 300},
    {"hot_water.png", 250},
    {"sadSymball.png", 300},
    {"salt wefars.png", 300},
    {"sunflower.png", 250},
    {"symbol_sad2.png", 300},
    {"wheat.png", 360},
    {"Number_15.png", 375},
    {"Number_16.png", 375},
    {"Number_17.png", 375},
    {"Number_18.png", 375},
    {"Number_19.png", 375},
    {"Number_20.png", 375},
};

// What a card shows where its name alone does not say it (the game's content
// gives the meaning: the rough and smooth pairs, the odd ones out, the concepts).
struct Shown {
    const char* name;
    const char* emoji;
};
const Shown kShown[] = {
    {"Ball_Cricket.png", "=cricket ball"}, {"Bat.png", "=cricket bat"}, {"BoyPent.png", "👖"}, {"GirlPenti.png", "🩳"}, {"FC_Girl_down_dress.png", "👗"},
    {"Compass_1.png", "=drawing compass"}, {"Compass_2.png", "📐"}, {"Earth_warm.png", "🪱"}, {"Hot_Coffee.png", "☕"},
    {"Postman.png", "🧑 ✉️"}, {"Smiley_HeadPhone.png", "🎧#blue"}, {"StarFish_full.png", "⭐#orange"},
    {"car_rep_step1_car2_part2.png", "🛞"}, {"match_panel_2_left_1.png", "🧽"}, {"English_readiness.png", "📖"},
    {"Eraser.png", "=eraser"}, {"FC_Shape_Cone_1.png", "🍦"}, {"FC_Shape_Cone_2.png", "=traffic cone"},
    {"FC_Shape_Cone_3.png", "🎉"}, {"FC_shape_4_2.png", "📦"}, {"FC_Shape_Cube_1.png", "🧊"},
    {"FC_shape_2_1.png", "⚽"}, {"flashcard_shape_2_1.png", "📕"}, {"flashcard_shape_2_2.png", "🚪"},
    {"flashcard_shape_2_3.png", "📱"}, {"Fridge.png", "=fridge"},
    // rough and smooth, soft and hard, heavy and light
    {"OJ_4_belvox.png", "🍍"}, {"HS_OJ_6.png", "🪨"}, {"OJ_6_belvox.png", "🥚"}, {"OJ_2_belvox.png", "🪵"},
    {"soft_OJ_01_belvox.png", "🎈"}, {"OJ_3_belvox.png", "🥥"}, {"soft_OJ_04_belvox.png", "🧸"},
    {"OJ_5_obj.png", "🪶"}, {"Quarter.png", "🪙"}, {"Square_pattan.png", "🏁"},
    {"popup_item_1.png", "🪴"}, {"popup_item_4.png", "🛋️"},
    {"popup_item_5.png", "🪑"}, {"sorting_blue_Object_3.png", "🧢"},
    // the concepts
    {"Above.png", "⬆️"}, {"Bellowe_1.png", "⬇️"}, {"Top_Wall.png", "⬆️"}, {"Bottom.png", "⬇️"},
    {"Front.png", "🧑"}, {"Back.png", "👤"}, {"In.png", "📥"}, {"Out.png", "📤"}, {"Near.png", "🌳"},
    {"Far.png", "🌳@0.4"}, {"Bead_Empty.png", "🫙"}, {"Bead_Full.png", "🍯"}, {"Mat.png", "=mat"},
    {"Vast_wet.png", "🎽 💦"},
    {"cotton_balls.png", "☁️"}, {"hot_water.png", "♨️"},
};

// The shape pieces of the odd-one-out rows: the shape itself in its colour.
struct ShapeCard {
    const char* name;
    Shape shape;
    Rgb colour;
};
constexpr Rgb kRed{0.9, 0.2, 0.2};
const ShapeCard kShapeCards[] = {
    {"Square_Blue.png", Shape::Square, kBlue},         {"Square_Pink.png", Shape::Square, kPink},
    {"Square_Purpule.png", Shape::Square, kPurple},    {"Square_2D.png", Shape::Square, kBlue},
    {"T_Circle_Blue.png", Shape::Circle, kBlue},       {"T_Circle_Pink.png", Shape::Circle, kPink},
    {"T_Circle_Purpule.png", Shape::Circle, kPurple},  {"Circle_2D.png", Shape::Circle, kCoral},
    {"Triangle_Purpule.png", Shape::Triangle, kPurple}, {"Triangle_Red.png", Shape::Triangle, kRed},
    {"Triangle_pink.png", Shape::Triangle, kPink},
    // empty, half and full: the generator's glasses, filled to their level with water
    {"Glass_Empty.png", Shape::GlassEmpty, kBlue}, {"Glass_Half.png", Shape::GlassHalf, kBlue},
    {"Glass_Full.png", Shape::GlassFull, kBlue},
    {"Water_Glass.png", Shape::GlassFull, kBlue}, {"center_tabel.png", Shape::Table, kWood}, {"dining_tabel.png", Shape::Table, kWood},
};

// The card drawn as what it shows: a shape, a set picture, or its number (which the game reads).
Recipe shown(Recipe card, const std::string& caption) {
    const std::string_view name = card.name;
    for (const ShapeCard& c : kShapeCards)
        if (name == c.name) return showingShape(card, c.shape, c.colour);
    for (const Shown& c : kShown)
        if (name == c.name) return showingEmoji(card, c.emoji);
    if (name.starts_with("Number_")) {
        // the digits alone, filling a card as the other number cards do (the counting boat shows them at 0.25)
        card.kind = Kind::Card;
        card.text = caption.substr(caption.find(' ') + 1);
        card.accent = {1, 1, 1, 0.95};
        card.ink = {0.2, 0.2, 0.32};
        return asWords(card);
    }
    return showing(card, caption);
}

constexpr Rgb kCardColours[] = {{0.98, 0.6, 0.5}, {0.55, 0.75, 0.98}, {0.6, 0.88, 0.55}, {1.0, 0.82, 0.4},
                                {0.8, 0.65, 0.95}, {0.5, 0.85, 0.85}};

} // namespace

std::vector<Recipe> quizPictures() {
    Recipe sky = {.name = "select_answer_sky.jpg", .kind = Kind::Background, .width = 1024, .height = 768,
                  .fill = {0.55, 0.8, 0.98}, .accent = {0.9, 0.96, 1.0}, .motif = Motif::SunnySky};
    Recipe houseSky = sky;
    houseSky.name = "New_HouseBackSky.png";
    std::vector<Recipe> all = {
        // shared by the family
        thing("corvel_Hand.png", "hand", 90, 130, {1.0, 0.84, 0.68}, {0.6, 0.4, 0.3}),

        // car scenery
        thing("select_answer_car.png", "car garden", 1024, 768, {0.9, 0.25, 0.25}),
        // at (625, 25) it ends inside the screen: 227..1023 x 0..50
        thing("flower_back_up.png", "flower strip", 796, 50, kCoral, {0.7, 0.5, 0.95}),
        thing("up_grass.png", "front grass", 1024, 768, {0.4, 0.72, 0.3}),
        thing("Balloon_select_answer.png", "balloon", 90, 150, kCoral),
        thing("select_answer_Face-flower.png", "face flower", 110, 110, {1.0, 0.75, 0.3}, {1.0, 0.9, 0.5}),
        thing("butterfly_select_answer.png", "butterfly", 90, 70, {0.7, 0.5, 0.95}, kSun),

        // safe scenery
        thing("candy_select_answer_bg.jpg", "candy room", 1024, 768, {1.0, 0.85, 0.9}, {1.0, 0.95, 0.85}),
        thing("question_panel_bg.png", "safe board", 760, 470, kSteel, kSun),

        // river road
        sky,
        thing("New_HouseBackcloud.png", "cloud", 300, 150, {1, 1, 1, 0.95}),
        // the river (at x 489) and the grass band (at 504) span the screen's width
        thing("select_ans_River.png", "river", 1070, 200, {0.35, 0.62, 0.92}),
        thing("select_ans_Back_BG.png", "hills", 1024, 320, {0.55, 0.8, 0.45}, {0.7, 0.86, 0.6}),
        thing("select_ans_grass.png", "grass band", 1040, 120, {0.45, 0.75, 0.35}),
        thing("select_ans_up_grass.png", "grass band", 1024, 124, {0.38, 0.68, 0.3}),
        thing("question_wood_bridge.png", "bridge", 760, 180, kWood),
        // at (540, 61) it ends inside the screen: 60..1020 x 1..121
        card("select_answer_Panel.png", 960, 120, {0.62, 0.42, 0.25}, {0.45, 0.3, 0.18}),
        thing("select_answer_river_grass.png", "tuft", 90, 34, {0.3, 0.62, 0.25}),

        // house
        houseSky,
        thing("New_HouseBackrainbow.png", "rainbow", 520, 260, kCoral),
        thing("New_HouseBack.png", "house", 1024, 768, {1.0, 0.92, 0.75}, {0.85, 0.35, 0.3}),
        card("New_HouseBackPopup.png", 440, 190, kDeepBlue, kSun),
        thing("New_HouseBackup.png", "bushes", 1024, 768, kGreen),
        // at (489, 54) it ends inside the screen: 9..969 x 2..106
        card("New_HouseBackpanel.png", 960, 104, kWood, {0.55, 0.36, 0.2}),

        // the content's answer panels and cards
        card("car_quiz_panel.png", 200, 130, kWood, {0.55, 0.36, 0.2}),
        card("car_quiz_card.png", 180, 110, kDeepBlue, kSun),
        card("safe_quiz_panel.png", 170, 220, kSteel, {0.4, 0.42, 0.48}),
        card("safe_quiz_card.png", 170, 220, kCream, kCoral),
        card("road_quiz_panel.png", 200, 130, {0.62, 0.42, 0.25}, {0.45, 0.3, 0.18}),
        card("road_quiz_card.png", 190, 120, {0.45, 0.3, 0.18}, kSun),
        card("house_quiz_panel.png", 170, 110, kWood, {0.55, 0.36, 0.2}),
        card("house_quiz_card.png", 160, 100, kCream, {0.3, 0.45, 0.8}),

        // the content's pictures
        thing("quiz_apple.png", "apple", 100, 100, {0.9, 0.2, 0.2}),
        thing("quiz_ball.png", "ball", 100, 100, {0.3, 0.55, 0.95}),
        {.name = "quiz_star.png", .kind = Kind::Star, .width = 100, .height = 100, .fill = kSun,
         .accent = {1.0, 0.64, 0.28}},
        thing("quiz_flower.png", "flower", 100, 100, {1.0, 0.6, 0.75}, {1.0, 0.85, 0.2}),
        thing("quiz_plant.png", "plant", 100, 100, kGreen),
        thing("quiz_egg.png", "egg", 100, 100, {1.0, 0.95, 0.85}),
        thing("quiz_owl.png", "owl", 100, 100, {0.6, 0.45, 0.3}),
        thing("quiz_cat.png", "cat", 100, 100, {0.95, 0.65, 0.3}),
        thing("quiz_kite.png", "kite", 100, 100, kCoral, {0.9, 0.2, 0.3}),
        thing("quiz_sun.png", "sun", 100, 100, kSun, {1.0, 0.6, 0.2}),
        thing("quiz_moon.png", "moon", 100, 100, {1.0, 0.95, 0.6}),
        shape("quiz_shape_circle.png", "shape circle", {0.95, 0.45, 0.4}),
        shape("quiz_shape_square.png", "shape square", {0.4, 0.6, 0.95}),
        shape("quiz_shape_triangle.png", "shape triangle", {0.45, 0.8, 0.4}),
        shape("quiz_shape_rectangle.png", "shape rectangle", {0.95, 0.7, 0.3}),
        shape("quiz_shape_star.png", "shape star", kSun),
        shape("quiz_shape_oval.png", "shape oval", {0.7, 0.5, 0.95}),
        shape("quiz_shape_semicircle.png", "shape semicircle", {0.3, 0.75, 0.75}),
        shape("quiz_shape_pentagon.png", "shape pentagon", {0.95, 0.5, 0.7}),
        shape("quiz_shape_hexagon.png", "shape hexagon", {0.5, 0.7, 0.3}),
        shape("quiz_shape_cube.png", "shape cube", {0.4, 0.6, 0.95}),
        shape("quiz_shape_pyramid.png", "shape pyramid", {0.95, 0.75, 0.35}),
        shape("quiz_shape_cone.png", "shape cone", {0.95, 0.45, 0.4}),
        shape("quiz_shape_sphere.png", "shape sphere", {0.4, 0.75, 0.45}),
        shape("quiz_shape_cylinder.png", "shape cylinder", {0.7, 0.5, 0.95}),

        // odd one out on the television
        thing("odd_one_out_back-wall.png", "wall", 1060, 520, {0.98, 0.9, 0.75}, {0.95, 0.8, 0.6}),
        thing("odd_one_out_bg.png", "room floor", 1024, 768, {0.8, 0.6, 0.42}, {0.6, 0.42, 0.28}),
        // the tables and sets ("odd_one_out_TABLE.png", "odd_one_out_tv.png") come from the number games' pictures
        thing("tv_back_black.png", "black screen", 170, 125, {0.05, 0.05, 0.08}),
        {.name = "odd_wall_patten.png", .kind = Kind::Star, .width = 70, .height = 70, .fill = {1, 1, 1, 0.9},
         .accent = {0.95, 0.8, 0.6}},

        // odd one out with the water gun
        thing("color_background_1.png", "sky", 1024, 768, {0.55, 0.8, 0.98}, {0.9, 0.96, 1.0}),
        thing("color_background_2.png", "ground", 1024, 768, {0.55, 0.82, 0.42}, {0.42, 0.7, 0.32}),
        thing("background_Sun.png", "sun", 160, 160, kSun, {1.0, 0.6, 0.2}),
        thing("color_Skech_Bord.png", "sketch board", 210, 250, {1.0, 0.99, 0.95}, kWood),

        // comparing two picture groups
        thing("Answer_BG.png", "sky", 1024, 768, {0.62, 0.85, 0.98}, {0.93, 0.97, 1.0}),
        card("Answerholder.png", 320, 260, {1.0, 0.98, 0.9}, kWood),
        card("Answerpanal_button.png", 240, 90, {0.2, 0.35, 0.65}, kSun),
        // the bottom panel "Answerpanal.png" comes from the number games' pictures

        // fill-in-the-blank sentences (the blank markers lie behind the scenery)
        thing("blanks_Sky.png", "sky", 1024, 768, {0.55, 0.8, 0.98}, {0.9, 0.96, 1.0}),
        thing("bg_blanks.png", "ground", 1024, 768, {0.55, 0.82, 0.42}, {0.42, 0.7, 0.32}),
        thing("corvel_cloud.png", "cloud", 200, 110, {1, 1, 1}),
        card("que_popoup.png", 620, 230, kCream, {0.95, 0.6, 0.3}),
        card("corvel_panal.png", 170, 100, {1.0, 0.9, 0.55}, kWood),
        card("Article_dummy.png", 300, 160, kSteel, kSteel),

        // missing letters of words (the gap markers are never shown)
        downPanel(),
        card("close_Dummy.png", 70, 90, kSteel, kSteel),

        // concept words on pictures
        thing("Fill_Blank_bg.png", "sky", 1024, 768, {0.98, 0.9, 0.78}, {0.95, 0.82, 0.66}),
        card("Fill_Blank_board.png", 820, 420, {0.25, 0.45, 0.35}, kWood),
        card("Panel_Back.png", 230, 90, kCream, {0.95, 0.6, 0.3}),
        asWords({.name = "Apple3.png", .kind = Kind::Badge, .width = 120, .height = 120, .fill = {0.45, 0.78, 0.35},
                 .accent = kCream, .text = "+"}),

        // sentence making: the sky, the clouds, the board's leaf garland and writing line
        thing("SM_bg.png", "sky", 1024, 768, {0.6, 0.84, 0.98}, {0.92, 0.97, 1.0}),
        thing("SM_cloud.png", "cloud", 220, 120, {1, 1, 1}),
        thing("SM_Leaf.png", "tuft", 700, 110, kGreen),
        {.name = "SM_line.png", .kind = Kind::Line, .width = 860, .height = 8, .fill = kWood},

        // classroom sentences: the room, its boards, projector and benches, the pencil with its face
        card("Fill_Blank_stripe.png", 1024, 60, {0.95, 0.72, 0.45}, {0.9, 0.6, 0.35}),
        thing("Fill_Blank_bg_2.png", "room floor", 1024, 304, {0.8, 0.6, 0.42}, {0.6, 0.42, 0.28}),
        card("Fill_Blank_board_A.png", 170, 120, kCream, kCoral),
        card("Fill_Blank_board_B.png", 170, 120, kCream, {0.3, 0.45, 0.8}),
        card("Fill_Blank_projector.png", 160, 60, kSteel, {0.4, 0.42, 0.48}),
        card("Fill_Blank_bench.png", 320, 120, kWood, {0.55, 0.36, 0.2}),
        card("Fill_Blank_pencil.png", 140, 280, kSun, kCoral), // the face sits at (57..83, 131..151)
        {.name = "Fill_Blank_eyeBrow_L.png", .kind = Kind::Line, .width = 26, .height = 6, .fill = {0.2, 0.15, 0.1}},
        {.name = "Fill_Blank_eyeBrow_R.png", .kind = Kind::Line, .width = 26, .height = 6, .fill = {0.2, 0.15, 0.1}},
        {.name = "Fill_Blank_eyeBlink_L.png", .kind = Kind::Dot, .width = 20, .height = 20, .fill = kSun},
        {.name = "Fill_Blank_eyeBlink_R.png", .kind = Kind::Dot, .width = 20, .height = 20, .fill = kSun},
        asWords({.name = "Fill_Blank_board_A_1.png", .kind = Kind::Badge, .width = 64, .height = 64, .fill = kCoral,
                 .accent = kCream, .text = "A"}),
        asWords({.name = "Fill_Blank_board_B_1.png", .kind = Kind::Badge, .width = 64, .height = 64,
                 .fill = {0.3, 0.45, 0.8}, .accent = kCream, .text = "B"}),

        // choosing a or an: the word frames, the round article boxes, the tick
        thing("Pop_the_Ballon_Background_kor.png", "sky", 1024, 768, {0.62, 0.85, 0.98}, {0.95, 0.98, 1.0}),
        card("corvel_use_box.png", 330, 150, kCream, kWood),
        {.name = "Pattern-No_01_Butterfly-to-Tree_Play-Screen_Button_torum.png", .kind = Kind::Badge, .width = 64,
         .height = 64, .fill = {1.0, 0.9, 0.55}, .accent = kWood},
        {.name = "Right_Sign.png", .kind = Kind::Badge, .width = 80, .height = 80, .fill = kGreen, .accent = kCream,
         .symbol = Symbol::Tick},

        // the magic show: the opening's backdrop (the stage itself comes from the number games' pictures), the wrong sign
        thing("magic_mainScreen_bg.png", "sky", 1024, 768, {0.3, 0.2, 0.45}, {0.55, 0.35, 0.7}),
        {.name = "Wrong_Sign.png", .kind = Kind::Badge, .width = 80, .height = 80, .fill = kCoral, .accent = kCream,
         .symbol = Symbol::Close},
    };
    // The bird's frames "BalloonPoping_WithObject_Birds_%d_kor.png" come from the balloon game's pictures.
    for (const Card& c : kOddOneOutCards) {
        size_t colour = 0; // by the name, so a card keeps its colour when rows are added
        for (const char* ch = c.name; *ch; ++ch) colour += static_cast<unsigned char>(*ch);
        std::string caption = c.name;
        caption.erase(caption.size() - 4); // ".png"
        for (char& ch : caption)
            if (ch == '_') ch = ' ';
        Recipe card = thing(c.name, "name card", c.width ? c.width : c.side, c.side, kCardColours[colour % std::size(kCardColours)]);
        card.ink = {0.2, 0.15, 0.15};
        card.textAt = 0;
        card.symbol = Symbol::None;
        card.text = "card " + caption;
        all.push_back(shown(card, caption));
    }
    return all;
}

} // namespace pictures
