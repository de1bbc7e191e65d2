#pragma once
// A missing-number scene of any skin on the virtual clock, reading the small
// fixture content (fixtures/missing_levels.plist, copied under the three
// content names), with helpers that carry a tile by touch.

#include "games/numbers/missing_number/missing_number_layer.h"
#include "tests/games/numbers/number_game_test.h"
#include "tests/support/temp_folder.h"

#include "engine/base/types.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
class Label;
}

class MissingNumberTest : public NumberGameTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Opens `cls` ("Board_MissingNumber", ...) through the scene registry, as the
    // router does, and runs it one frame; the layer (null when none).
    MissingNumberLayer* open(const std::string& cls, const std::string& key, int level);
    // The running scene's layer, after a level swap.
    [[nodiscard]] static MissingNumberLayer* runningLayer() { return NumberGameTest::runningLayer<MissingNumberLayer>(); }

    [[nodiscard]] engine::Label* tile(const std::string& text) const;
    // Where a drop touches question number k (its label box and nothing else).
    [[nodiscard]] engine::Vec2 onNumber(int k) const;
    // Down on the tile, one move to `to`, up there (finger 1, delivered at once).
    void carry(const std::string& text, engine::Vec2 to);
    // Carries the tile onto every open gap it fills, in order.
    void solve();

    [[nodiscard]] static int effectCount(const std::string& file);
    [[nodiscard]] static int praiseCount();
    [[nodiscard]] static int wrongCount();

    testing_support::TempFolder content{"lumakin-numbers"};
    MissingNumberLayer* layer = nullptr;
};
