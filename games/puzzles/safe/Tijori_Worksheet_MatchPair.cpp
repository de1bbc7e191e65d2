/*
 * Runs a line-joining game behind the safe door. The puzzle object follows the finger and judges
 * the lines, and reports back through hooks that drive the frame's sparkle, key bar and ending and
 * count the wrong answers. The key waits in a file-level string from createScene until
 * create_tijori reads it, so it has to be set before the layer is built.
 */
#include "games/puzzles/safe/Tijori_Worksheet_MatchPair.h"

#include "core/overlay/StarCount.h"
#include "core/screen/scenes.h"
#include "core/screen/touches.h"
#include "core/screen/voices.h"
#include "core/state/globals.h"
#include "engine/base/log.h"
#include "engine/visuals/particle_system.h"

using namespace engine;

StarCount* o_tijori_MatchPair_Star = nullptr;

namespace {

std::string s_key;

constexpr const char* kSceneName = "Tijori_Worksheet_MatchPair";
constexpr const char* kContentFile = "tijori_MatchPair.plist";
constexpr const char* kStartVoice = "Match the correct answers.ogg";
constexpr int kMaxRows = 4; // the rows below the fourth lie off the screen
constexpr float kVoiceAfter = 1.0f;
constexpr float kStepFill = 0.6f;

} // namespace

Scene* Tijori_Worksheet_MatchPair::createScene(std::string key) {
    s_key = std::move(key);
    return kit::sceneOf<Tijori_Worksheet_MatchPair>(kSceneName);
}

bool Tijori_Worksheet_MatchPair::init() {
    if (!SafeStory::init()) return false;
    puzzles::SafeFrameLook look;
    look.mascot = puzzles::SafeFrameLook::Mascot::Keep;
    look.teaserWait = 0.4f;
    look.boardStretchX = 1;
    // Swapped axes make the frame scale the board and bar by the vertical factor across and the
    // horizontal one up.
    look.swappedAxes = true;
    look.shellZ = 0;
    look.keyBarX = 905;
    frame.build(this, o_tijori_MatchPair_Star, look);
    frame.buildScenery();
    create_tijori();
    scheduleOnce([this](float) { Start_Vocal(); }, "Start_Vocal", kVoiceAfter);
    kit::listenToTouches(this, kit::Input::TurnOn);
    return true;
}

void Tijori_Worksheet_MatchPair::create_tijori() {
    Layer* layer = frame.buildShell();
    const puzzles::Checked<puzzles::LinePairs> read = puzzles::loadLinePairs(kContentFile, s_key, kMaxRows);
    if (!read) {
        puzzles::logContentError(read.error()); // the story without its puzzle: the overlay leads out
        return;
    }
    // Copied out because the hooks outlive the local read result.
    const int pairs = read->pairs();
    puzzles::LinePairsLook placeLook;
    placeLook.rightTextSize = s_key == "Game_25" ? 25 : 30;
    puzzles::LinePairsHooks hooks;
    // Uses the sparkle without a check, so the look has to keep its key bar: buildShell makes
    // puzzleSparkle only along with one.
    hooks.lineParticle = [this](Vec2 at) {
        frame.puzzleSparkle->setPosition(at);
        frame.puzzleSparkle->resetSystem();
    };
    // Whole-number shares: three pairs fill 33, 66 and 99, and the frame then lifts the bar to
    // 100. Four give 25 each. A right line needs a pair, so the divisor is not zero when this
    // runs.
    hooks.progressStep = [this, pairs] { frame.progressStep(0, kStepFill, static_cast<float>(100 / pairs)); };
    hooks.solvedStep = [this] {
        frame.solvedStep([] {
            if (o_tijori_MatchPair_Star) o_tijori_MatchPair_Star->jumpAnimation(1.0f);
        });
    };
    // The count is raised here because this class has no depreciation of its own to do it.
    hooks.wrongLine = [this] {
        ++_errors;
        depreciation();
    };
    puzzle.build(layer, *read, placeLook, std::move(hooks));
    puzzle.generateRightRandom();
}

void Tijori_Worksheet_MatchPair::Start_Vocal() { kit::playOnce(kStartVoice); }

bool Tijori_Worksheet_MatchPair::onTouchBegan(Touch* touch, Event*) {
    if (frame.touchBegan(touch->getLocation())) return true;
    // Until the layer is fully open a touch is swallowed, so no line can start on a growing board.
    if (frame.puzzleOpen()) puzzle.began(frame.puzzleLayer->convertToNodeSpace(touch->getLocation()));
    return true;
}

void Tijori_Worksheet_MatchPair::onTouchMoved(Touch* touch, Event*) {
    if (puzzle.drawing) puzzle.moved(frame.puzzleLayer->convertToNodeSpace(touch->getLocation()));
}

// No point is passed on release, so the line is judged by what began and moved have already
// reported.
void Tijori_Worksheet_MatchPair::onTouchEnded(Touch*, Event*) { puzzle.ended(); }

void Tijori_Worksheet_MatchPair::onTouchCancelled(Touch*, Event*) { puzzle.cancelled(); }
