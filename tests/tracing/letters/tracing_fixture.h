#pragma once
// A running letter-tracing scene on the virtual clock, with the generated glyph
// pictures and figures, and small helpers to trace it.

#include "tracing/letters/Letter_Tracing.h"
#include "tracing/letters/glyph_table.h"

#include "engine/base/types.h"

#include <gtest/gtest.h>

#include <string>

class TracingTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Builds and runs the scene of `key`; the layer is null when none was built.
    Letter_Tracing* open(const std::string& key, int bgType = 1);

    [[nodiscard]] engine::Vec2 dotAt(int dot) const;
    [[nodiscard]] int litCount() const; // dots 1 .. N that are visible
    [[nodiscard]] static int effectCount(const std::string& file);
    [[nodiscard]] static int praiseCount();
    // One touch delivered at once: down on `from`, one move onto each dot `from` .. `to`, up.
    void traceDots(int from, int to);
    // The same moves handed to the layer's handlers directly (many scenes, no dispatch).
    void traceDotsDirect(int from, int to);
    // One move onto each dot 1 .. N of the open glyph `entry`: one praise per
    // stroke end (each distinct list value 2 .. N + 1), one completion, and the
    // result screen with five stars. Returns the number of stroke ends.
    int expectTracedToFiveStars(const GlyphEntry& entry);

    Letter_Tracing* layer = nullptr;
};
