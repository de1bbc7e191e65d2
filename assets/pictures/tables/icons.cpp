// The topic and sub-topic icons the icon lists name (TopicIconList.plist,
// SubTopicIconList.plist): round badges the menus fit into 100 and 75 pixel
// boxes, drawn at 120 so they stay crisp at both.

#include "assets/pictures/generator/table_kit.h"

namespace pictures::tables {
namespace {

Recipe icon(const char* name, Rgb fill, const char* text, Symbol symbol = Symbol::None) {
    return {.name = name, .kind = Kind::Badge, .width = 120, .height = 120, .fill = fill, .accent = kWhite,
            .ink = kWhite, .text = text, .symbol = symbol};
}

} // namespace

Table icons() {
    Table t;
    t.pictures = {
        icon("Topic_Capital_Letters.png", kCoral, "ABC"),
        icon("Topic_Number_Tracing.png", kBlue, "123"),
        icon("Topic_Warm_Up.png", kGreen, "", Symbol::Star),
        icon("SubTopic_L_and_H.png", kOrange, "L H"),
        icon("SubTopic_T_and_I.png", kPurple, "T I"),
        icon("SubTopic_First_Games.png", kTeal, "", Symbol::Star),
    };
    // One colour per sub-topic of numbers, so neighbours in the list differ.
    const Rgb colours[] = {kBlue, kOrange, kGreen, kPurple, kCoral, kTeal, kPink, kSun, kWood, kDeepTeal};
    for (int i = 0; i < 10; ++i) {
        Recipe r = icon("", colours[i], "123");
        r.name = "SubTopic_Numbers_" + std::to_string(i + 1) + ".png";
        t.pictures.push_back(std::move(r));
    }
    return t;
}

} // namespace pictures::tables
