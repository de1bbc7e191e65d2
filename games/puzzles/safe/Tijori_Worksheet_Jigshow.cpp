/*
 * Runs a picture jigsaw behind the safe door: a key picks the content, a shared frame object draws
 * the room and the key bar, and a gliding jigsaw handles the dragging. The key goes into a global
 * before the layer is made, and init reads it back from there, so that order matters. Touches go
 * to the frame first and reach the jigsaw once the puzzle is open. The outcome of a drop then
 * picks the wrong answer, a bar step or, after the last piece, the closing animation as well.
 */
#include "games/puzzles/safe/Tijori_Worksheet_Jigshow.h"

#include "games/puzzles/kit/puzzle_rules.h"

#include "core/screen/scenes.h"
#include "core/screen/touches.h"
#include "core/screen/voices.h"

#include "core/overlay/StarCount.h"
#include "core/state/globals.h"
#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/render/sprite.h"
#include "engine/visuals/particle_system.h"

using namespace engine;

std::string tijori_Jigshow_KeyName;
StarCount* o_tijori_Jigshow_star = nullptr;

namespace {

constexpr const char* kSceneName = "Tijori_Worksheet_Jigshow";
constexpr const char* kContentFile = "tijori_JigsawPuzzel.plist";
constexpr int kFreeZ = 2, kWholeZ = 5;
constexpr float kStepWait = 0.1f, kStepFill = 0.1f;
constexpr float kLightWait = 0.5f, kLightStep = 0.2f, kPulse = 1.1f;
const puzzles::GlidingJigsawLook kJigsawLook{.faintAt = {518, 319}, .faintOpacity = 100, .z = 1,
                                             .two = puzzles::TwoPieceCut::MiddleThird, .popIn = true,
                                             .keepGrabOffset = true, .freeZ = kFreeZ};

} // namespace

Scene* Tijori_Worksheet_Jigshow::createScene(const char* key) {
    // A null key becomes an empty one, because a std::string must not be built from a null
    // pointer.
    tijori_Jigshow_KeyName = key ? key : "";
    return kit::sceneOf<Tijori_Worksheet_Jigshow>(kSceneName);
}

bool Tijori_Worksheet_Jigshow::init() {
    if (!SafeStory::init()) return false;
    frame.build(this, o_tijori_Jigshow_star, {});
    content = puzzles::loadSceneJigsaw(kContentFile, tijori_Jigshow_KeyName, false);
    frame.buildScenery();
    create_tijori();
    kit::listenToTouches(this, kit::Input::TurnOn);
    return true;
}

void Tijori_Worksheet_Jigshow::create_tijori() {
    Layer* puzzle = frame.buildShell();
    // The shell already stands at this point, so content without pieces still leaves a working
    // story, and the division below never meets a zero.
    if (content.pieces == 0) return;
    // Integer division drops the remainder: three pieces give 33 each, 99 in all, which
    // SafeFrame::progresComplete lifts to 100.
    share = static_cast<float>(100 / content.pieces);
    jigsaw.build(puzzle, content, kJigsawLook);
}

bool Tijori_Worksheet_Jigshow::onTouchBegan(Touch* touch, Event*) {
    touchPoint = convertToNodeSpace(touch->getLocation());
    if (frame.touchBegan(touch->getLocation())) return true;
    if (!frame.puzzleOpen()) return true; // unseen pieces in the closed layer are never picked
    jigsaw.began(frame.puzzleLayer->convertToNodeSpace(touch->getLocation()));
    return true;
}

void Tijori_Worksheet_Jigshow::onTouchMoved(Touch* touch, Event*) {
    touchPoint = convertToNodeSpace(touch->getLocation());
    if (jigsaw.taken) jigsaw.moved(frame.puzzleLayer->convertToNodeSpace(touch->getLocation()));
}

void Tijori_Worksheet_Jigshow::onTouchEnded(Touch* touch, Event*) {
    touchPoint = convertToNodeSpace(touch->getLocation());
    switch (jigsaw.ended([this] { appriciation(); })) {
    case puzzles::GlidingJigsaw::Drop::None: return;
    case puzzles::GlidingJigsaw::Drop::Wrong: depreciation(); return;
    case puzzles::GlidingJigsaw::Drop::Right: break;
    }
    frame.progressStep(kStepWait, kStepFill, share);
    if (jigsaw.solved()) finish();
}

void Tijori_Worksheet_Jigshow::onTouchCancelled(Touch*, Event*) { jigsaw.cancelled(); }

void Tijori_Worksheet_Jigshow::changeZOrder() {
    // The selection counts from 1, so 3 means pieces[2]; 0 or a number past the end changes
    // nothing.
    const int k = jigsaw.selected;
    if (k >= 1 && k <= jigsaw.count()) jigsaw.pieces[static_cast<size_t>(k - 1)]->setLocalZOrder(kFreeZ);
}

void Tijori_Worksheet_Jigshow::finish() {
    const LayoutScale s = LayoutScale::current();
    Sprite* wholePicture = jigsaw.wholePicture;
    if (frame.puzzleSparkle) {
        frame.puzzleSparkle->setPosition(wholePicture->getPosition());
        frame.puzzleSparkle->resetSystem();
    }
    wholePicture->setLocalZOrder(kWholeZ);
    // Waits 0.5 s, then fades in, swells by a tenth and settles, 0.2 s apiece. That makes 1.1 s,
    // over well before solvedStep's 4 s wait ends and the puzzle layer shrinks.
    wholePicture->runAction(Sequence::create(DelayTime::create(kLightWait), FadeTo::create(kLightStep, 255),
                                             ScaleTo::create(kLightStep, kPulse * s.sx, kPulse * s.sy),
                                             ScaleTo::create(kLightStep, s.sx, s.sy)));
    frame.solvedStep([] {
        if (o_tijori_Jigshow_star) o_tijori_Jigshow_star->jumpAnimation(1.0f);
    });
}

void Tijori_Worksheet_Jigshow::depreciation() {
    SafeStory::depreciation();
    ++_errors;
}
