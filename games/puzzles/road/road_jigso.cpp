/*
 * Plays a jigsaw inside the road story. createScene stores the puzzle number, init loads that
 * puzzle's content and builds the frame around it, and create_popup lays the board, the pieces and
 * the star burst into the frame's popup. Touches are turned into popup coordinates and passed to
 * the jigsaw; its verdict on release decides between an error with a voice and a step of the road,
 * and the last right piece starts the frame's ending.
 */
#include "games/puzzles/road/road_jigso.h"

#include "games/puzzles/kit/puzzle_rules.h"

#include "core/screen/scenes.h"
#include "core/screen/touches.h"
#include "core/screen/voices.h"
#include "core/state/globals.h"
#include "engine/base/log.h"
#include "engine/render/sprite.h"
#include "engine/visuals/particle_system.h"

using namespace engine;

StarCount* road_jigso_star = nullptr;

namespace {

// Carries the number from createScene to init, which takes no arguments; it has to be set before
// the scene is made.
int s_number = 0;

constexpr const char* kSceneName = "road_jigso";
constexpr const char* kContentFile = "road_jigso_data.plist";
constexpr int kBoardZ = 1, kStarZ = 200;
// Longer than the 1 s road move, so the last push is finished before the ending begins.
constexpr float kBoardStretch = 1.1f, kEndingAfter = 1.5f;
const puzzles::LiftedJigsawLook kLook{.faintAt = {728, 325}, .faintOpacity = 50, .z = 6,
                                      .two = puzzles::TwoPieceCut::MiddleThird, .wiggle = 5, .logGrab = true};

} // namespace

Scene* road_jigso::createScene(int number) {
    s_number = number;
    return kit::sceneOf<road_jigso>(kSceneName);
}

bool road_jigso::init() {
    if (!Layer::init()) return false;
    // The content entry is keyed by the number as text, so 3 looks up "3". This must come before
    // create_popup, which builds the pieces from it.
    content = puzzles::loadSceneJigsaw(kContentFile, std::to_string(s_number), false);
    frame.build(this, road_jigso_star);
    kit::playOnce("(20)Solve the Jigsaw Puzzle.ogg");
    frame.buildScenery();
    frame.setListener(kit::listenToTouches(this, kit::Input::TurnOn));
    create_popup();
    return true;
}

void road_jigso::create_popup() {
    const LayoutScale s = LayoutScale::current();
    Layer* popup = frame.createPopupLayer();
    Sprite* board = Sprite::create("Puzzle_bg.png");
    board->setPosition(s.at(734, 330));
    board->setScale(kBoardStretch * s.sx, s.sy);
    popup->addChild(board, kBoardZ);
    jigsaw.build(popup, content, kLook);
    star = ParticleSystem::create("Pink_Star_Particle.plist", false);
    star->setPosition(s.at(265, 420));
    star->setScale(s.sx, s.sy);
    popup->addChild(star, kStarZ);
}

bool road_jigso::onTouchBegan(Touch* touch, Event*) {
    jigsaw.began(kit::touchIn(frame.popup, touch));
    // Claims the touch even when no piece was hit; onTouchEnded then gets Drop::None and leaves
    // without counting an error.
    return true;
}

void road_jigso::onTouchMoved(Touch* touch, Event*) { jigsaw.moved(kit::touchIn(frame.popup, touch)); }

void road_jigso::onTouchEnded(Touch*, Event*) {
    int k = 0;
    switch (jigsaw.ended(k)) {
    case puzzles::LiftedJigsaw::Drop::None: return;
    case puzzles::LiftedJigsaw::Drop::Wrong:
        ++_errors;
        wrong_appriciation(0);
        return;
    case puzzles::LiftedJigsaw::Drop::Right: break;
    }
    // k counts from 1, so piece 1 belongs to targets[0]. The one particle node is moved there and
    // restarted for each right drop.
    star->setPosition(jigsaw.targets[static_cast<size_t>(k - 1)]->getPosition());
    star->resetSystem();
    appriciation(0);
    frame.roadStep(jigsaw.count());
    if (jigsaw.solved()) frame.solved(kEndingAfter);
}

void road_jigso::onTouchCancelled(Touch*, Event*) { jigsaw.cancelled(); }

void road_jigso::appriciation(float) { puzzles::playVoice(puzzles::Voices::Praise, puzzles::StopEffects::No); }

void road_jigso::wrong_appriciation(float) { puzzles::playVoice(puzzles::Voices::Wrong, puzzles::StopEffects::No); }
