/*
 * Puts a drag jigsaw into the house popup. init() loads the pieces for the stored level, and the
 * popup's build callback places them. Touches go to the frame first and, once the popup is open,
 * to the jigsaw in popup coordinates. The result of a release decides between a wrong count and a
 * raised key bar, and the last piece starts the frame's ending.
 */
#include "games/puzzles/house/house_lock_jigso.h"

#include "games/puzzles/kit/puzzle_rules.h"

#include "core/overlay/StarCount.h"
#include "core/screen/scenes.h"
#include "core/screen/touches.h"
#include "core/screen/voices.h"
#include "core/state/globals.h"
#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/render/sprite.h"
#include "engine/visuals/particle_system.h"

using namespace engine;

StarCount* house_lock_jigso_star = nullptr;

namespace {

int s_level = 0;

constexpr const char* kSceneName = "house_lock_jigso";
constexpr const char* kContentFile = "house_jigso_data.plist";
constexpr int kJigsawZ = 6, kSparkleZ = 50;
constexpr uint8_t kFaint = 50;
const Vec2 kWholeAt{280, 347};

} // namespace

Scene* house_lock_jigso::createScene(int level) {
    s_level = level;
    return kit::sceneOf<house_lock_jigso>(kSceneName);
}

bool house_lock_jigso::init() {
    if (!Layer::init()) return false;
    // The empty look means the frame's defaults: touches return 6 s after the door tap, and the
    // close-up follows the last piece by 2 s.
    frame.build(this, house_lock_jigso_star, {});
    kit::playOnce("(20)Solve the Jigsaw Puzzle.ogg");
    // Must come before buildPopup(), whose callback reads `content` at once.
    content = puzzles::loadSceneJigsaw(kContentFile, std::to_string(s_level), true);
    frame.buildScenery();
    frame.setListener(kit::listenToTouches(this, kit::Input::TurnOn));
    frame.buildPopup([this](Layer* popup) {
        jigsaw.build(popup, content, {.faintAt = kWholeAt, .faintOpacity = kFaint, .z = kJigsawZ});
    });
    frame.buildMascot();
    const LayoutScale s = LayoutScale::current();
    sparkle = ParticleSystem::create("toolComplete.plist", false);
    sparkle->setScale(s.sx, s.sy);
    // A child of the scene and not of the popup, so it draws above the whole popup, which is at z
    // 10.
    addChild(sparkle, kSparkleZ);
    return true;
}

bool house_lock_jigso::onTouchBegan(Touch* touch, Event*) {
    frame.touchBegan(touch->getLocation());
    if (frame.popupOpen()) jigsaw.began(frame.popup->convertToNodeSpace(touch->getLocation()));
    return true;
}

void house_lock_jigso::onTouchMoved(Touch* touch, Event*) {
    jigsaw.moved(frame.popup->convertToNodeSpace(touch->getLocation()));
}

void house_lock_jigso::onTouchEnded(Touch*, Event*) {
    int k = 0;
    switch (jigsaw.ended(k)) {
    case puzzles::LiftedJigsaw::Drop::None: return;
    case puzzles::LiftedJigsaw::Drop::Wrong:
        ++_errors;
        wrong_appriciation();
        return;
    case puzzles::LiftedJigsaw::Drop::Right: break;
    }
    // k counts from 1, so piece 3 is targets[2]. The target's place is in popup space and the
    // sparkle is outside it, hence the conversion.
    sparkle->setPosition(frame.popup->convertToWorldSpace(jigsaw.targets[static_cast<size_t>(k - 1)]->getPosition()));
    sparkle->resetSystem();
    appriciation();
    frame.rightAnswer(jigsaw.count());
    if (jigsaw.solved()) frame.solved();
}

void house_lock_jigso::onTouchCancelled(Touch*, Event*) { jigsaw.cancelled(); }

void house_lock_jigso::appriciation() { puzzles::HouseFrame::appriciation(); }

void house_lock_jigso::wrong_appriciation() { puzzles::HouseFrame::wrong_appriciation(); }
