// The eighteen balloon sets as the game reads them.

#include "games/target/ballon_content.h"

#include <gtest/gtest.h>

namespace {

// What one set must contain, sampled rather than listed in full: the count, both end names, the
// voice of voiceItem and the text size of sizeItem.
struct SetRow {
    int set;
    BalloonClass kind;
    int count;
    const char* first;
    const char* last;
    int voiceItem;
    const char* voice;
    float itemScale, boardScale;
    int sizeItem, textSize;
};

// The two end names and the count together catch a list that has been shifted or cut. In set 15
// item n shows n + 10, so item 1 is "11" and item 90 is "100".
const SetRow kSets[] = {
    {1, BalloonClass::Picture, 26, "Alphabate_Capital_1.png", "Alphabate_Capital_26.png", 26, "Latter_Z.ogg", 0.3f, 0.3f, 1, 0},
    {2, BalloonClass::Picture, 10, "Number_1.png", "Number_10.png", 7, "7.ogg", 0.22f, 0.3f, 1, 0},
    {3, BalloonClass::Picture, 10, "corvel_use_image_balon_1.png", "corvel_use_image_balon_10.png", 6, "papurle.ogg", 1.0f, 0.0f, 1, 0},
    {4, BalloonClass::Picture, 10, "FC_Number_Hand_1.png", "FC_Number_Hand_10.png", 10, "10.ogg", 1.0f, 1.0f, 1, 0},
    {5, BalloonClass::Picture, 26, "Alphabate_Small_1.png", "Alphabate_Small_26.png", 1, "Latter_A.ogg", 0.3f, 0.3f, 1, 0},
    {6, BalloonClass::LetterPicture, 26, "Alphabate_Capital_1.png", "Alphabate_Capital_26.png", 2, "Latter_B.ogg", 1.0f, 0.3f, 1, 0},
    {7, BalloonClass::Picture, 13, "Hindi_alphabet_1.png", "Hindi_alphabet_13.png", 10, "hindi_vovel_10.ogg", 0.3f, 0.3f, 1, 0},
    {8, BalloonClass::Text, 40, "a", "Thank You", 23, "No.ogg", 0.0f, 0.0f, 30, 40},
    {9, BalloonClass::LetterPicture, 26, "Alphabate_Small_1.png", "Alphabate_Small_26.png", 26, "Latter_Z.ogg", 1.0f, 0.3f, 1, 0},
    {10, BalloonClass::Size, 5, "corvel_use_image_balon_1.png", "corvel_use_image_balon_5.png", 1, "", 0.0f, 0.0f, 1, 0},
    {11, BalloonClass::Size, 5, "corvel_use_image_balon_1.png", "corvel_use_image_balon_5.png", 5, "", 0.0f, 0.0f, 1, 0},
    {12, BalloonClass::Text, 3, "the", "an", 2, "a.ogg", 0.0f, 0.0f, 3, 80},
    {13, BalloonClass::Picture, 4, "Apple.png", "Chiku.png", 3, "banana.ogg", 0.3f, 0.3f, 1, 0},
    {14, BalloonClass::Picture, 26, "Alphabate_Small_1.png", "Alphabate_Small_26.png", 26, "Latter_Z.ogg", 0.3f, 0.3f, 1, 0},
    {15, BalloonClass::Text, 90, "11", "100", 90, "100.ogg", 1.0f, 0.3f, 1, 0},
    {16, BalloonClass::Text, 36, "\u0915", "\u0936\u094D\u0930", 35, "hindi_sound_35.ogg", 0.0f, 0.0f, 1, 0},
    {17, BalloonClass::Picture, 13, "Eye.png", "Skull.png", 12, "rib-cage.ogg", 1.0f, 1.0f, 1, 0},
    {18, BalloonClass::Text, 54, "Fourty three", "Ninety nine", 54, "99.ogg", 0.0f, 0.0f, 5, 35},
};

} // namespace

TEST(BalloonContent, EverySet) {
    for (const SetRow& r : kSets) {
        SCOPED_TRACE(r.set);
        // The target is 1 throughout. The board scale and the held balloon can depend on it, so
        // these rows hold for target 1 and the next test tries others.
        const BalloonContent c = balloonContent(r.set, 1);
        EXPECT_EQ(c.kind, r.kind);
        EXPECT_EQ(balloonClassOf(r.set), r.kind);
        // Stops here on a wrong count, since the checks below use it as the index of the last
        // item.
        ASSERT_EQ(c.count, r.count);
        EXPECT_EQ(c.name(1), r.first);
        EXPECT_EQ(c.name(r.count), r.last);
        EXPECT_EQ(c.voice(r.voiceItem), r.voice);
        EXPECT_FLOAT_EQ(c.itemScale, r.itemScale);
        EXPECT_FLOAT_EQ(c.boardScale, r.boardScale);
        EXPECT_EQ(c.textSize(r.sizeItem), r.textSize);
        // In set 3 the held balloon has the target's number, here 1. The other sets keep balloon 3
        // whatever the target is in this table.
        EXPECT_EQ(c.heldBalloon, r.set == 3 ? "corvel_use_image_balon_1.png" : "corvel_use_image_balon_3.png");
        // Nothing outside the set.
        EXPECT_EQ(c.name(0), "");
        // Items run from 1 to count. An index on either side gives an empty string instead of
        // reading past the list.
        EXPECT_EQ(c.name(r.count + 1), "");
        EXPECT_EQ(c.voice(r.count + 1), "");
    }
}

// Covers what the end samples above miss: values that change with the target, items in the middle
// of a list, two sets with equal content, and set numbers that do not exist.
TEST(BalloonContent, ItemsTheWorksheetsRelyOn) {
    // In set 2 the board scale depends on the target: 10 gets 0.2, while 9 keeps the 0.3 that
    // target 1 has.
    EXPECT_FLOAT_EQ(balloonContent(2, 10).boardScale, 0.2f);
    EXPECT_FLOAT_EQ(balloonContent(2, 9).boardScale, 0.3f);
    EXPECT_EQ(balloonContent(3, 7).heldBalloon, "corvel_use_image_balon_7.png");

    // Names, voices and sizes cannot be worked out from the item number. In set 18 item 1 is 43
    // and item 5 is 47, but item 9 is 21 and item 33 is 54. In set 8 the size goes down from 80
    // for "no" to 22 for "Thank You".
    const struct {
        int set, item;
        const char* name;
        const char* voice;
        int size;
    } items[] = {
        {8, 2, "I", "i.ogg", 80},          {8, 23, "no", "No.ogg", 80},           {8, 30, "untill", "untill.ogg", 40},
        {8, 37, "Welcome", "Welcome.ogg", 27}, {8, 40, "Thank You", "Thank You.ogg", 22},
        {18, 1, "Fourty three", "43.ogg", 40}, {18, 5, "Fourty seven", "47.ogg", 35},
        {18, 9, "Twenty one", "21.ogg", 40},   {18, 33, "Fifty four", "54.ogg", 40},
        {16, 34, "\u091C\u094D\u091E", "hindi_sound_34.ogg", 0}, {16, 36, "\u0936\u094D\u0930", "hindi_sound_36.ogg", 0},
        {15, 1, "11", "11.ogg", 0},        {17, 7, "Brain.png", "brain.ogg", 0},  {3, 7, "corvel_use_image_balon_7.png", "black.ogg", 0},
    };
    for (const auto& i : items) {
        SCOPED_TRACE(testing::Message() << "set " << i.set << " item " << i.item);
        const BalloonContent c = balloonContent(i.set, 1);
        EXPECT_EQ(c.name(i.item), i.name);
        EXPECT_EQ(c.voice(i.item), i.voice);
        EXPECT_EQ(c.textSize(i.item), i.size);
    }

    // Sets 5 and 14 must stay equal in names, voices and scales, so a change to one has to be made
    // in the other as well.
    const BalloonContent five = balloonContent(5, 11), fourteen = balloonContent(14, 11);
    EXPECT_EQ(fourteen.names, five.names);
    EXPECT_EQ(fourteen.voices, five.voices);
    EXPECT_EQ(fourteen.itemScale, five.itemScale);
    EXPECT_EQ(fourteen.boardScale, five.boardScale);

    // The values just below and just above the range, and a negative one, give an empty content of
    // kind None that a caller can recognise by its count of 0.
    for (int set : {0, 19, -3}) {
        const BalloonContent none = balloonContent(set, 1);
        EXPECT_EQ(none.kind, BalloonClass::None) << set;
        EXPECT_EQ(none.count, 0) << set;
    }
}
