/*
 * Runs one picture jigsaw inside the car story by joining three parts: the frame with the car and
 * wires, the loaded content, and the jigsaw that handles the pieces. createScene stores the key
 * that init then uses to load the content. Touches are turned into layer space and handed to the
 * jigsaw, whose verdict on each drop picks the reaction. Once it reports itself solved, solvedStep
 * lights the whole picture and starts the frame's ending.
 */
#include "games/puzzles/car/Car_Reparing_Jigshow.h"

#include "games/puzzles/kit/puzzle_rules.h"

#include "core/screen/scenes.h"
#include "core/screen/touches.h"
#include "core/state/globals.h"
#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/render/sprite.h"
#include "engine/visuals/particle_system.h"

using namespace engine;

std::string carJigshowKeyName;
StarCount* o_carJigshowStar = nullptr;

namespace {

constexpr const char* kSceneName = "Car_Reparing_Jigshow";
constexpr const char* kContentFile = "carReparing_Jigshow.plist";
constexpr float kSpinOut = 3.7f;
// Lifts the finished picture above siblings of lower z before it lights up and grows.
constexpr int kLitZ = 50;
constexpr float kLightWait = 0.5f, kLightStep = 0.2f, kPulse = 1.1f;

const puzzles::CarFrameLook kFrameLook{.startVoice = "(20)Solve the Jigsaw Puzzle.ogg",
                                       .boardAt = {295, 330},
                                       .boardScale = {1.1f, 1},
                                       .boardAfterWireBox = true,
                                       .wireBoxAt = {805, 350},
                                       .wireBoxScale = 0.84f};
const puzzles::GlidingJigsawLook kJigsawLook{.faintAt = {280, 347}, .faintOpacity = 50, .z = 0,
                                             .two = puzzles::TwoPieceCut::Halves, .popIn = false,
                                             .keepGrabOffset = false, .freeZ = std::nullopt};

} // namespace

// The key must be stored before the scene is made, because init reads it from the global. A null
// key becomes an empty string, as a std::string can't be built from null.
Scene* Car_Reparing_Jigshow::createScene(const char* key) {
    carJigshowKeyName = key ? key : "";
    return kit::sceneOf<Car_Reparing_Jigshow>(kSceneName);
}

// The order matters: the content is loaded before the jigsaw is built from it, and the sparkles
// that solvedStep uses exist before touches are listened to.
bool Car_Reparing_Jigshow::init() {
    if (!Layer::init()) return false;
    frame.build(this, o_carJigshowStar, kFrameLook);
    content = puzzles::loadSceneJigsaw(kContentFile, carJigshowKeyName, true);
    frame.buildScenery();
    jigsaw.build(frame.buildPuzzleLayer(), content, kJigsawLook);
    frame.addSparkles();
    frame.setListener(kit::listenToTouches(this, kit::Input::TurnOn));
    return true;
}

// Returns true even while the puzzle is closed, so the later events of this touch still arrive.
// Only the press asks puzzleOpen(); moves and releases go to the jigsaw as they come.
bool Car_Reparing_Jigshow::onTouchBegan(Touch* touch, Event*) {
    touchPoint = kit::touchIn(this, touch);
    if (frame.puzzleOpen()) jigsaw.began(touchPoint); // unseen pieces are never picked
    return true;
}

void Car_Reparing_Jigshow::onTouchMoved(Touch* touch, Event*) {
    touchPoint = kit::touchIn(this, touch);
    jigsaw.moved(touchPoint);
}

// Praise is handed to the jigsaw as a callback, so only the wrong voice is played from here. A
// release that drops nothing ends without a sound or a count.
void Car_Reparing_Jigshow::onTouchEnded(Touch* touch, Event*) {
    touchPoint = kit::touchIn(this, touch);
    switch (jigsaw.ended([this] { appriciation(); })) {
    case puzzles::GlidingJigsaw::Drop::None: return;
    case puzzles::GlidingJigsaw::Drop::Wrong: depreciation(); return;
    case puzzles::GlidingJigsaw::Drop::Right: break;
    }
    if (jigsaw.solved()) solvedStep(); // the last piece still gliding
}

void Car_Reparing_Jigshow::onTouchCancelled(Touch*, Event*) { jigsaw.cancelled(); }

// The picture waits 0.5 s, fades in fully, swells to 1.1 and settles, done after 0.5 + 3 * 0.2 =
// 1.1 s. The sparkles and the repair start at once, without waiting for it.
void Car_Reparing_Jigshow::solvedStep() {
    const LayoutScale s = LayoutScale::current();
    Sprite* picture = jigsaw.wholePicture;
    picture->setLocalZOrder(kLitZ);
    picture->runAction(Sequence::create(DelayTime::create(kLightWait), FadeTo::create(kLightStep, 255),
                                        ScaleTo::create(kLightStep, kPulse * s.sx, kPulse * s.sy),
                                        ScaleTo::create(kLightStep, s.sx, s.sy)));
    frame.puzzleSparkle->setPosition(frame.wireBox->getPosition());
    frame.puzzleSparkle->resetSystem();
    frame.wireBoxSparkle->setPosition(picture->getPosition());
    frame.wireBoxSparkle->resetSystem();
    // The spark timer runs on: every end is repaired, so its sparks are silent and out of sight.
    frame.repairEnding(kSpinOut, false);
    // Wires are numbered from 1. No piece stands for a wire of its own here, so all are repaired
    // together at the end.
    for (int k = 1; k <= puzzles::CarFrame::kWires; ++k) frame.repairWire(k);
}

void Car_Reparing_Jigshow::appriciation() { puzzles::playVoice(puzzles::Voices::Praise, puzzles::StopEffects::Yes); }

void Car_Reparing_Jigshow::depreciation() {
    ++_errors;
    puzzles::playVoice(puzzles::Voices::Wrong, puzzles::StopEffects::Yes);
}
