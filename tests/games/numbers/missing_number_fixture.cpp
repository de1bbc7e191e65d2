/*
 * Prepares a folder of test levels, opens a scene that reads from it and plays it by touch. SetUp
 * has to run before open, because the search path set there leads to the content. open stores the
 * layer that the tile, drop and solve helpers work on, so after a level swap a test has to point
 * layer at the new one.
 */
#include "tests/games/numbers/missing_number_fixture.h"

#include "engine/input/input_harness.h"
#include "engine/render/label.h"
#include "engine/services/audio/audio_engine.h"
#include "engine/services/files/file_utils.h"
#include "games/numbers/common/number_voices.h"
#include "tests/support/recorded_audio.h"

#include <filesystem>

using namespace engine;

void MissingNumberTest::SetUp() {
    NumberGameTest::SetUp();
    ASSERT_TRUE(content.made());
    const std::string fixture = std::string(NUMBERS_FIXTURES) + "/missing_levels.plist";
    for (const char* name : {"board_missingNumber.plist", "tv_missingNumber.plist", "magic_missingNumber.plist"})
        std::filesystem::copy_file(fixture, content / name);
    FileUtils::getInstance().setSearchPaths({content.dir()});
    AudioEngine::getInstance().clearCalls();
}

void MissingNumberTest::TearDown() {
    NumberGameTest::TearDown();
    // FileUtils is shared by the whole test program, so the search path to this folder must not
    // outlive the test.
    FileUtils::getInstance().reset();
}

MissingNumberLayer* MissingNumberTest::open(const std::string& cls, const std::string& key, int level) {
    return layer = openScene<MissingNumberLayer>(cls, {SceneArg::ofText(key), SceneArg::ofInt(level)});
}

Label* MissingNumberTest::tile(const std::string& text) const {
    for (Label* t : layer->tileLabels)
        if (t->getName() == text) return t;
    // Records the failure and goes on, since an ASSERT macro cannot be used in a function that
    // returns a value. The fallback needs at least one tile.
    ADD_FAILURE() << "no tile " << text;
    return layer->tileLabels.front();
}

Vec2 MissingNumberTest::onNumber(int k) const {
    // The carried label stands on the point (anchor at its bottom centre).
    return layer->questionLabels[static_cast<size_t>(k)]->getPosition() + Vec2{0, -30};
}

void MissingNumberTest::carry(const std::string& text, Vec2 to) {
    const Vec2 from = tile(text)->getPosition();
    InputHarness::pressNow(1, from);
    InputHarness::moveNow(1, to);
    InputHarness::liftNow(1, to);
}

void MissingNumberTest::solve() {
    // gapOpen is read anew on each pass, so a gap that an earlier carry closed is skipped.
    for (int k = 0; k < layer->rowLength; ++k)
        if (layer->gapOpen[static_cast<size_t>(k)]) carry(layer->questionLabels[static_cast<size_t>(k)]->getName(), onNumber(k));
}

int MissingNumberTest::effectCount(const std::string& file) { return testing_support::playedEffectCount(file); }

int MissingNumberTest::praiseCount() {
    int n = 0;
    for (const char* f : kit::kPraiseVoices) n += effectCount(f);
    return n;
}

int MissingNumberTest::wrongCount() {
    int n = 0;
    for (const char* f : kit::kWrongVoices) n += effectCount(f);
    return n;
}
