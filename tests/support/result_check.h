#pragma once
// What a scripted session checks once a worksheet is won: the result screen
// shows its stars and the progress file holds the play.

#include "core/progress/PlayedWorksheetData.h"
#include "core/result/LevelCompleted.h"
#include "core/state/globals.h"

#include <gtest/gtest.h>

namespace testing_support {

// The first play of `worksheet` ended with `stars` on the screen and in the progress file.
inline void expectFirstPlayRecorded(int worksheet, int stars) {
    ASSERT_NE(level_complete, nullptr);
    EXPECT_TRUE(level_complete->isVisible());
    EXPECT_EQ(level_complete->starCount, stars);
    const auto record = PlayedWorksheetData::load(*PlayedWorksheetData::pathOfStoredUser()).record(worksheet);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->TotalPlayed, 1);
    EXPECT_EQ(record->TotalStar, stars);
}

} // namespace testing_support
