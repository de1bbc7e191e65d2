// The dress-up buttons and the snack-making scene's pictures. Sizes are where
// the scenes place them, in 1024 x 768 design pixels: an item is picked by its
// whole box and reaches the bowl when that box meets the drop zone
// ("close_Dummy.png", 70 x 90 at (504, 294)); the pieces jump from x 358 into the bowl.

#include "assets/pictures/generator/table_kit.h"

#include <string>

namespace pictures::tables {
namespace {

// The dress-up buttons: what each puts on the figure, by its number.
struct Garment {
    const char* name;
    const char* emoji;
};
constexpr Garment kBoyGarments[] = {{"T-shirt", "👕"}, {"Pants", "👖"}, {"Glasses", "👓"}, {"Shoes", "👟"}};
constexpr Garment kGirlGarments[] = {{"Dress", "👗"}, {"Pants", "👖"},   {"Blush", "💄"}, {"Top", "👚"},
                                     {"Crown", "👑"}, {"Glasses", "👓"}, {"Shoes", "👡"}};

} // namespace

Table snack() {
    const Style& s = styleOf("cards_play");
    Table t;
    int n = 0;
    for (const Garment& g : kBoyGarments)
        t.pictures.push_back(
            showingEmoji(item(("DressUP_Button_" + std::to_string(++n) + ".png").c_str(), g.name, s, 130, 130), g.emoji));
    n = 0;
    for (const Garment& g : kGirlGarments)
        t.pictures.push_back(
            showingEmoji(item(("DressUP_Button_Girl_" + std::to_string(++n) + ".png").c_str(), g.name, s, 130, 130), g.emoji));

    t.pictures.push_back(background("04_Shadow_Matching_Sent.png", Motif::Paper, {1.0, 0.93, 0.8}, {0.95, 0.82, 0.65}));
    t.pictures.push_back(panel("Bhel_Table.png", 1000, 260, kWood, {0.6, 0.4, 0.22}));
    t.pictures.push_back(
        {.name = "Bhel_DishShadow.png", .kind = Kind::Shadow, .width = 300, .height = 50, .fill = {0, 0, 0, 0.25}});
    t.pictures.push_back(figure("Bhel_Bowl.png", Motif::Bowl, 280, 150, {0.3, 0.55, 0.85}));
    t.pictures.push_back(figure("Bhel_BowlFront.png", Motif::BowlFront, 280, 150, {0.3, 0.55, 0.85}));
    // At (445, 72) the spoon stands inside the bottom edge.
    t.pictures.push_back(figure("Bhel_spoon.png", Motif::Spoon, 50, 140, {0.8, 0.82, 0.86}));
    // The food in the bowl, one heap per ingredient (each drawn over the last), and the mix.
    const struct {
        const char* file;
        Rgb colour;
        int w, h;
    } heaps[] = {
        {"Bhel_Main_tometo.png", {0.9, 0.2, 0.15}, 200, 56},     {"Bhel_Main_onian.png", {0.85, 0.6, 0.75}, 204, 58},
        {"Bhel_Main_pufrice.png", {0.98, 0.93, 0.8}, 214, 62},   {"Bhel_Main_imli.png", {0.45, 0.22, 0.12}, 210, 60},
        {"Bhel_Main_sev.png", {1.0, 0.8, 0.3}, 216, 64},         {"Bhel_Main_greenchili.png", {0.3, 0.7, 0.3}, 210, 60},
        {"Bhel_Main_peanut.png", {0.72, 0.5, 0.3}, 212, 62},     {"Bhel_Main_puri.png", {0.9, 0.72, 0.35}, 218, 66},
        {"Bhel_Main_tomatosauce.png", {0.8, 0.1, 0.1}, 206, 58}, {"Bhel_Main_pasley.png", {0.2, 0.6, 0.25}, 220, 66}};
    for (const auto& heap : heaps) t.pictures.push_back(shape(heap.file, Shape::Oval, heap.colour, heap.w, heap.h));
    t.pictures.push_back(shape("Bhel_Mix_1.png", Shape::Splash, {0.85, 0.55, 0.3}, 230, 80));
    t.pictures.push_back(shape("Bhel_Mix_2.png", Shape::Splash, {0.8, 0.45, 0.25}, 230, 80));
    t.pictures.push_back(shape("Bhel_Mix_3.png", Shape::Splash, {0.75, 0.5, 0.2}, 230, 80));

    // The ingredients at their homes.
    t.pictures.push_back(figure("Bhel_Use_dish.png", Motif::Dish, 150, 64, kWhite));
    t.pictures.push_back(showingEmoji(shape("Use_tometo.png", Shape::Oval, {0.9, 0.2, 0.15}, 100, 40), "🍅 🍅"));
    t.pictures.push_back(showingEmoji(shape("Use_Onion.png", Shape::Oval, {0.85, 0.6, 0.75}, 100, 40), "🧅 🧅"));
    t.pictures.push_back(showingEmoji(shape("Use_Pasley.png", Shape::Oval, {0.2, 0.6, 0.25}, 100, 40), "🌿 🌿"));
    // The dry ingredients in their bags and boxes: what is inside shows on them.
    t.pictures.push_back(showingEmoji(
        withText(figure("Use_puffrice_bag.png", Motif::Bag, 110, 150, {0.95, 0.5, 0.3}, kCream), "Puffed rice"), "🍚"));
    t.pictures.push_back(showingEmoji(
        withText(figure("Use_sev_bag.png", Motif::Bag, 110, 150, {0.95, 0.75, 0.2}, kCream), "Sev"), "🍜#yellow"));
    t.pictures.push_back(showingEmoji(
        withText(figure("Use_peanut_box.png", Motif::Box, 120, 110, {0.7, 0.45, 0.25}, kCream), "Peanuts"), "🥜"));
    t.pictures.push_back(showingEmoji(
        withText(figure("Use_puri_box.png", Motif::Box, 120, 110, {0.85, 0.3, 0.3}, kCream), "Puri"), "🫓"));
    t.pictures.push_back(figure("Use_Imli_Shadow.png", Motif::SauceBottle, 60, 150, {0.45, 0.22, 0.12}, kWood));
    t.pictures.push_back(figure("Use_Greenchilli_Shadow.png", Motif::SauceBottle, 60, 150, {0.3, 0.7, 0.3}, kWood));
    t.pictures.push_back(figure("Use_tomato_Shadow.png", Motif::SauceBottle, 60, 150, {0.85, 0.12, 0.1}, kWood));
    // The sauce streams, longer in each of the three frames.
    const struct {
        const char* prefix;
        Rgb colour;
    } sauces[] = {
        {"Imli_Saup_", {0.45, 0.22, 0.12}}, {"GreenChili_Saup_", {0.3, 0.7, 0.3}}, {"Tometo_Saup_", {0.85, 0.12, 0.1}}};
    for (const auto& sauce : sauces)
        for (int k = 1; k <= 3; ++k)
            t.pictures.push_back(shape((std::string(sauce.prefix) + std::to_string(k) + ".png").c_str(),
                                       Shape::Rectangle, sauce.colour, 18, 40 + 30 * k));

    // The pieces that jump into the bowl.
    for (int k = 1; k <= 6; ++k) {
        t.pictures.push_back(shape(("Use_Tomato_" + std::to_string(k) + ".png").c_str(), Shape::Circle,
                                   {0.9, 0.2 + 0.03 * k, 0.15}, 18 + k, 18 + k));
        t.pictures.push_back(shape(("Use_Puri_" + std::to_string(k) + ".png").c_str(), Shape::Circle,
                                   {0.9, 0.7 + 0.02 * k, 0.35}, 20 + k, 20 + k));
    }
    for (int k = 1; k <= 7; ++k)
        t.pictures.push_back(shape(("Use_Onion_" + std::to_string(k) + ".png").c_str(), Shape::Oval,
                                   {0.85, 0.55 + 0.02 * k, 0.75}, 18 + k, 14 + k));
    for (int k = 1; k <= 2; ++k)
        t.pictures.push_back(shape(("Use_Pasley_" + std::to_string(k) + ".png").c_str(), Shape::Splash,
                                   {0.2, 0.55 + 0.1 * k, 0.25}, 20, 20));
    t.pictures.push_back(shape("Use_pufrice.png", Shape::Oval, {0.98, 0.93, 0.8}, 16, 11));
    t.pictures.push_back(shape("Use_Sev_flow.png", Shape::Rectangle, {1.0, 0.8, 0.3}, 30, 7));
    t.pictures.push_back(shape("Use_peanut_1.png", Shape::Oval, {0.72, 0.5, 0.3}, 16, 12));
    return t;
}

} // namespace pictures::tables
