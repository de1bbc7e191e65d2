// The pictures of the quiz family's scenes and of its shipped content. Sizes
// are where the scenes show them, in 1024 x 768 design pixels.

#include "assets/pictures/generator/picture_recipe.h"

namespace pictures {
namespace {

constexpr Rgb kCream{1.0, 0.97, 0.88};
constexpr Rgb kWood{0.76, 0.53, 0.32};
constexpr Rgb kDeepBlue{0.16, 0.25, 0.55};
constexpr Rgb kSun{1.0, 0.8, 0.25};
constexpr Rgb kGreen{0.45, 0.78, 0.35};
constexpr Rgb kCoral{0.97, 0.5, 0.45};
constexpr Rgb kSteel{0.62, 0.66, 0.72};

Recipe thing(const char* name, const char* drawing, int w, int h, Rgb fill, Rgb accent = kSun) {
    return {.name = name, .kind = Kind::Thing, .width = w, .height = h, .fill = fill, .accent = accent,
            .text = drawing};
}

Recipe card(const char* name, int w, int h, Rgb fill, Rgb accent) {
    return {.name = name, .kind = Kind::Panel, .width = w, .height = h, .fill = fill, .accent = accent};
}

Recipe shape(const char* name, const char* drawing, Rgb fill) { return thing(name, drawing, 100, 100, fill); }

} // namespace

std::vector<Recipe> quizPictures() {
    Recipe sky = {.name = "select_answer_sky.jpg", .kind = Kind::Background, .width = 1024, .height = 768,
                  .fill = {0.55, 0.8, 0.98}, .accent = {0.9, 0.96, 1.0}, .motif = Motif::SunnySky};
    Recipe houseSky = sky;
    houseSky.name = "New_HouseBackSky.png";
    return {
        // shared by the family
        thing("corvel_Hand.png", "hand", 90, 130, {1.0, 0.84, 0.68}, {0.6, 0.4, 0.3}),

        // car scenery
        thing("select_answer_car.png", "car garden", 1024, 768, {0.9, 0.25, 0.25}),
        thing("flower_back_up.png", "flower strip", 1024, 60, kCoral, {0.7, 0.5, 0.95}),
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
        thing("select_ans_River.png", "river", 1024, 200, {0.35, 0.62, 0.92}),
        thing("select_ans_Back_BG.png", "hills", 1024, 320, {0.55, 0.8, 0.45}, {0.7, 0.86, 0.6}),
        thing("select_ans_grass.png", "grass band", 1024, 120, {0.45, 0.75, 0.35}),
        thing("select_ans_up_grass.png", "grass band", 1024, 124, {0.38, 0.68, 0.3}),
        thing("question_wood_bridge.png", "bridge", 760, 180, kWood),
        card("select_answer_Panel.png", 1000, 130, {0.62, 0.42, 0.25}, {0.45, 0.3, 0.18}),
        thing("select_answer_river_grass.png", "tuft", 90, 34, {0.3, 0.62, 0.25}),

        // house
        houseSky,
        thing("New_HouseBackrainbow.png", "rainbow", 520, 260, kCoral),
        thing("New_HouseBack.png", "house", 1024, 768, {1.0, 0.92, 0.75}, {0.85, 0.35, 0.3}),
        card("New_HouseBackPopup.png", 440, 190, kDeepBlue, kSun),
        thing("New_HouseBackup.png", "bushes", 1024, 768, kGreen),
        card("New_HouseBackpanel.png", 1000, 120, kWood, {0.55, 0.36, 0.2}),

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
    };
}

} // namespace pictures
