#include "games/puzzles/car/Car_Reparing_MatchPair.h"

#include "games/puzzles/kit/content_error.h"
#include "games/puzzles/kit/puzzle_rules.h"

#include "core/screen/scenes.h"
#include "core/screen/touches.h"
#include "core/state/globals.h"
#include "engine/render/sprite.h"
#include "engine/visuals/particle_system.h"

using namespace engine;

std::string carKeyName;
StarCount* o_carRepairStar = nullptr;

namespace {

constexpr const char* kSceneName = "Car_Reparing_MatchPair";
constexpr const char* kContentFile = "carReparing_Puzzle.plist";
// From the fourth line on, each right line names two sparks from its own number:
// a sixth would name a seventh.
constexpr int kMaxPairs = 5;
constexpr float kSpinOut = 3.2f;

} // namespace

Scene* Car_Reparing_MatchPair::createScene(const char* key) {
    carKeyName = key ? key : "";
    return kit::sceneOf<Car_Reparing_MatchPair>(kSceneName);
}

bool Car_Reparing_MatchPair::init() {
    if (!Layer::init()) return false;
    frame.build(this, o_carRepairStar, {});
    frame.buildScenery();
    buildPuzzle(frame.buildPuzzleLayer());
    frame.addSparkles();
    frame.setListener(kit::listenToTouches(this, kit::Input::TurnOn));
    return true;
}

void Car_Reparing_MatchPair::buildPuzzle(Layer* layer) {
    const puzzles::Checked<puzzles::LinePairs> read = puzzles::loadLinePairs(kContentFile, carKeyName, kMaxPairs);
    if (!read) {
        puzzles::logContentError(read.error()); // the story without its puzzle: the overlay leads out
        return;
    }
    puzzles::LinePairsLook look;
    look.leftStart = {90, -230};
    look.rightStart = {420, 1000};
    look.leftX = 85;
    look.rightX = 417;
    look.rightTextSlotX = 427;
    look.leftDotX = 165;
    look.rightDotX = 328;
    look.labelSizesFromContent = true;
    // The board's inside runs from 40 to 466: a left text stays between it and its dot at 165, a right
    // one (centred at 427) wraps before the rim, one row high.
    look.rightLabelWidth = 78;
    look.leftLabelMaxWidth = 96;
    look.rightLabelMaxHeight = 140;
    look.hideMarker = false; // it lies under the backdrop
    look.logScaledLeft = true;
    puzzles::LinePairsHooks hooks;
    hooks.lineParticle = [this](Vec2 at) {
        frame.puzzleSparkle->setPosition(at);
        frame.puzzleSparkle->resetSystem();
    };
    hooks.progressStep = [this] {
        progressStep(puzzle.joined);
        frame.wireBoxSparkle->resetSystem();
    };
    hooks.solvedStep = [this] { solvedStep(); };
    hooks.wrongLine = [] {
        ++_errors;
        puzzles::playVoice(puzzles::Voices::Wrong, puzzles::StopEffects::Yes);
    };
    puzzle.build(layer, *read, look, std::move(hooks));
    puzzle.generateRightRandom();
}

void Car_Reparing_MatchPair::progressStep(int line) {
    if (line <= puzzles::CarFrame::kWires) {
        frame.repairWire(line);
        return;
    }
    frame.sparkAway(line);
    frame.sparkAway(line + 1);
}

void Car_Reparing_MatchPair::solvedStep() {
    frame.repairEnding(kSpinOut, true);
    // With one or two pairs the last wire shows whole under its ends.
    frame.fullWires[2]->setScale(LayoutScale::current().sx, LayoutScale::current().sy);
    frame.sparkAway(3);
}

bool Car_Reparing_MatchPair::onTouchBegan(Touch* touch, Event*) {
    if (puzzle.pairs() >= 2 && frame.puzzleOpen()) puzzle.began(kit::touchIn(this, touch));
    return true;
}

void Car_Reparing_MatchPair::onTouchMoved(Touch* touch, Event*) { puzzle.moved(kit::touchIn(this, touch)); }

void Car_Reparing_MatchPair::onTouchEnded(Touch*, Event*) { puzzle.ended(); }

void Car_Reparing_MatchPair::onTouchCancelled(Touch*, Event*) { puzzle.cancelled(); }
