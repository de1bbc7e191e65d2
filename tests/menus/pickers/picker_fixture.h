#pragma once
// Picker tests: a memory store, a progress file in the test's own writable
// folder, a worksheet set of numbers 101, 102, ... and the picker opened
// through the scene registry, as the sub-topic chooser and sessions open it.

#include "engine/base/types.h"
#include "menus/pickers/picker_frame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class PickerTest : public ::testing::Test {
protected:
    static constexpr int kFirstWorksheet = 101;

    void SetUp() override;
    void TearDown() override;

    // selectedLevel = count, "Last Played", kFirstWorksheet ..., next-row link.
    static void useSet(int count);
    // A progress record for the worksheet at each 1-based position of the set.
    static void play(const std::vector<int>& positions);
    // The stored limit of the older pickers (grade 0, sub-level 0).
    static void storeLimit(int limit);
    // Opens the class and runs one frame; the picker layer, or null.
    static PickerFrame* open(const std::string& className);

    // Taps the middle of the node (in the layer) and runs the frame that takes it.
    static void tapOn(const engine::Node* node);
    static int effectCount(const std::string& file);
    // Turns one page with the arrow and waits until every tile is home.
    static void turn(PickerFrame* picker, bool forward);
    // The positions whose tiles are bright on the page shown.
    static std::vector<int> brightPositions(const PickerFrame* picker);
    static std::vector<std::string> labels(const PickerFrame* picker);
};
