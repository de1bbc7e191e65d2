// Where Next leads from a set of worksheets, and the sub-topic name it stores.
#include "core/state/globals.h"
#include "core/progress/next_worksheet.h"

#include <memory>

#include <gtest/gtest.h>

namespace {

struct NextCase {
    const char* label;
    int worksheet;
    int link;      // the set's next-row link
    int rowCount;  // count of the linked row, when the link names one
    NextRule want;
};

// The set {10, 11, 12} with its link.
WorksheetSet setWithLink(int link) {
    WorksheetSet set{};
    set = {3, 0, 10, 11, 12, link};
    return set;
}

} // namespace

TEST(NextRule, FromTheSetAndItsLink) {
    const NextCase cases[] = {
        {"first of the set", 10, 0, 0, NextRule::WithinSet},
        {"middle of the set", 11, 5, 2, NextRule::WithinSet},
        {"last, link to a filled row", 12, 5, 2, NextRule::IntoNextSubtopic},
        {"last, link to an empty row", 12, 5, 0, NextRule::Disabled},
        {"last, link 0", 12, 0, 2, NextRule::Disabled},
        {"last, link to the last row", 12, 499, 1, NextRule::IntoNextSubtopic},
        {"last, link 500", 12, 500, 2, NextRule::Disabled},
        {"last, link 2000", 12, 2000, 2, NextRule::Disabled},
        {"last, negative link", 12, -3, 2, NextRule::Disabled},
        {"not in the set", 99, 5, 2, NextRule::NotInSet},
    };
    auto rows = std::make_unique<std::array<WorksheetSet, kWorksheetRows>>();
    for (const NextCase& c : cases) {
        SCOPED_TRACE(c.label);
        rows->fill({});
        if (c.link > 0 && c.link < kWorksheetRows) (*rows)[static_cast<size_t>(c.link)][0] = c.rowCount;
        EXPECT_EQ(nextRuleFor(setWithLink(c.link), *rows, c.worksheet), c.want);
    }
}

TEST(NextRule, SearchesStopAtTheSetsSize) {
    WorksheetSet set{};
    set = {2, 0, 10, 11, 0, 77};  // 77 lies after the set and its link
    EXPECT_EQ(positionInSet(set, 11), 1);
    EXPECT_FALSE(positionInSet(set, 77));
    // A count beyond the table: the numbers and the link stay inside it.
    set.fill(9);
    set[0] = 1 << 30;
    EXPECT_EQ(positionInSet(set, 9), 0);
    EXPECT_EQ(nextRowLink(set), 9);
    auto rows = std::make_unique<std::array<WorksheetSet, kWorksheetRows>>();
    EXPECT_EQ(nextRuleFor(set, *rows, 9), NextRule::Disabled);  // links to row 9, which is empty
}

TEST(NextRule, SubTopicNameComesFromTheChoosersTable) {
    resetSharedGlobals();
    EXPECT_EQ(subTopicNameOfRow(5), "");
    SubTopicId[2][7] = 5;
    SubTopicName[2][7] = "Shapes";
    EXPECT_EQ(subTopicNameOfRow(5), "Shapes");
    EXPECT_EQ(subTopicNameOfRow(0), "");  // untouched cells hold 0: never a match
    resetSharedGlobals();
}
