/*
 * Builds a drag-and-drop jigsaw from one content entry and runs it to its end. createScene stores
 * the key with which init reads the content, then buildPuzzle makes a draggable sprite and a
 * hidden target sprite for each piece, under the same index. A touch sets `selected`, moves carry
 * that piece, and the release compares its centre with its target's. dropRight swaps the piece for
 * its target and counts it in `placed`; dropWrong counts an error and sends it home. When `placed`
 * reaches the number of pieces, finish lights the picture and tells the overlay.
 */
#include "games/puzzles/designs/JigsawPuzzel.h"

#include "games/puzzles/kit/puzzle_rules.h"

#include "games/kit/overlay.h"
#include "core/screen/scenes.h"
#include "core/screen/touches.h"
#include "core/screen/voices.h"

#include "core/overlay/StarCount.h"
#include "core/state/globals.h"
#include "core/state/layout_scale.h"
#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/input/touch.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/services/audio/audio_engine.h"
#include "engine/visuals/particle_system.h"

using namespace engine;

std::string jigso_keyname;
StarCount* jigso_star = nullptr;

namespace {

constexpr const char* kSceneName = "JigsawPuzzel";
constexpr const char* kContentFile = "jigso_data.plist";
constexpr const char* kStartVoice = "(20)Solve the Jigsaw Puzzle.ogg";
constexpr const char* kBackground = "JigsawBg.png";
constexpr const char* kFallingStars = "fallingstar.plist";
constexpr const char* kSparkle = "toolComplete.plist";
constexpr const char* kTintedKey = "Purple";
constexpr Color3B kPurple{128, 0, 128};

constexpr int kOverlayZ = 99;
// One above the overlay's z, so a dragged piece is drawn over the overlay as well.
constexpr int kLiftedZ = 100;
// Above the placed targets, which stay at z 0, so the finished picture covers the cuts between
// them.
constexpr int kWholeZ = 5;
constexpr int kStarsZ = 5;
constexpr int kSparkleZ = 20;
constexpr uint8_t kFaint = 50;
constexpr float kMascotX = 144, kMascotY = 231;
constexpr float kBackgroundY = 340, kBackgroundStretchY = 1.25f;
constexpr float kPopInStep = 0.2f, kPopIn = 0.5f;
constexpr float kStarsSeconds = 2.0f;
constexpr float kPlaceGrow = 1.0f;
// The wait equals kPlaceGrow, so the last target has grown to full size before the whole picture
// fades in over it.
constexpr float kLightWait = 1.0f, kLightStep = 0.2f, kPulse = 1.1f;

} // namespace

Scene* JigsawPuzzel::createScene(std::string key) {
    // The key must be stored before the scene is made: init reads this global to find the entry,
    // and buildPuzzle to decide on the tint.
    jigso_keyname = std::move(key);
    return kit::sceneOf<JigsawPuzzel>(kSceneName);
}

bool JigsawPuzzel::init() {
    if (!Layer::init()) return false;
    buildOverlay();
    AudioEngine::getInstance().playEffect(kStartVoice, false, 1.0f, 0.0f, 1.0f);

    const puzzles::Checked<puzzles::JigsoData> read = puzzles::loadJigsoData(kContentFile, jigso_keyname);
    const LayoutScale s = LayoutScale::current();
    background = Sprite::create(kBackground);
    background->setPosition(s.at(512, kBackgroundY));
    background->setScale(s.sx, kBackgroundStretchY * s.sy);
    addChild(background, 0);
    // After a failed read no piece is made and no touch listener is set, so hasPuzzle() stays
    // false.
    if (!read) {
        puzzles::logContentError(read.error());
        return true; // scenery and overlay only: the child leaves through the overlay
    }
    content = *read;
    log("%s", content.imageName.c_str());
    buildPuzzle();
    buildInput();
    return true;
}

void JigsawPuzzel::buildOverlay() {
    if (!kit::attachOverlay(this, jigso_star, kOverlayZ)) return;
    if (Node* mascot = jigso_star->cornerMascot) mascot->setPosition(LayoutScale::current().at(kMascotX, kMascotY));
}

void JigsawPuzzel::buildPuzzle() {
    const LayoutScale s = LayoutScale::current();
    const Size win = Director::getInstance()->getWinSize();
    const Vec2 centre{win.width / 2, win.height / 2};
    // For this one key the faint picture, the pieces and the targets all get the same tint, so a
    // target looks like the piece it replaces.
    const bool tinted = jigso_keyname == kTintedKey;

    wholePicture = puzzles::addFaintPicture(this, content.imageName, centre, s, kFaint, 0);
    if (tinted) wholePicture->setColor(kPurple);
    const Size picture = wholePicture->getContentSize();

    // The cut is measured in the picture's unscaled size, and the sprites below share its texture;
    // scaling is left to each sprite. The loop indexes the rects by piece number, so
    // content.pieces must be 2, 4 or 6: for another count jigsawCut returns no rects.
    pieceRects = puzzles::jigsawCut(picture, content.pieces, puzzles::TwoPieceCut::Halves);
    order = puzzles::panelOrder(puzzles::drawPanelBit());
    for (int k = 1; k <= content.pieces; ++k) {
        const Rect& rect = pieceRects[static_cast<size_t>(k - 1)];
        Sprite* target = Sprite::createWithTexture(wholePicture->getTexture(), rect);
        target->setPosition(content.targets[static_cast<size_t>(k - 1)]);
        // At scale 0 the box shrinks to a point at the target's position. That is enough for
        // onTouchEnded, which uses only the box's centre, and it is the size from which dropRight
        // grows the target.
        target->setScale(0);
        target->setVisible(false);
        addChild(target, 0);
        targets.push_back(target);

        Sprite* piece = Sprite::createWithTexture(wholePicture->getTexture(), rect);
        // `order` counts panel places from 1, hence the second - 1. With order {2, 1, 4, 3, 6, 5},
        // piece 1 starts at panel[1] and piece 2 at panel[0].
        piece->setPosition(content.panel[static_cast<size_t>(order[static_cast<size_t>(k - 1)] - 1)]);
        piece->setScale(0);
        addChild(piece, 0);
        // Piece k waits 0.2 * k seconds: piece 1 starts growing at 0.2 s, piece 6 at 1.2 s,
        // reaching full size at 1.7 s. Only the scale is animated, so a drag can move a piece that
        // is still growing.
        piece->runAction(Sequence::create(DelayTime::create(kPopInStep * static_cast<float>(k)),
                                          EaseBackOut::create(ScaleTo::create(kPopIn, s.sx, s.sy))));
        pieces.push_back(piece);
        if (tinted) {
            target->setColor(kPurple);
            piece->setColor(kPurple);
        }
    }

    fallingStars = ParticleSystem::create(kFallingStars, false);
    fallingStars->setPosition(centre);
    fallingStars->setScale(s.sx, s.sy);
    fallingStars->setDuration(kStarsSeconds);
    addChild(fallingStars, kStarsZ);

    sparkle = ParticleSystem::create(kSparkle, false);
    sparkle->setScale(s.sx, s.sy);
    addChild(sparkle, kSparkleZ);
}

void JigsawPuzzel::buildInput() { kit::listenToTouches(this); }

bool JigsawPuzzel::onTouchBegan(Touch* touch, Event*) {
    const Vec2 at = touch->getLocation();
    // Every piece under the finger is taken in turn; the last one stays picked.
    for (int k = 1; k <= static_cast<int>(pieces.size()); ++k) {
        Sprite* piece = pieces[static_cast<size_t>(k - 1)];
        // dropRight hides a placed piece, and the visibility test keeps it from being picked up
        // again.
        if (!piece->isVisible() || !piece->getBoundingBox().containsPoint(at)) continue;
        kit::playTap();
        selected = k;
        // Read before the lift, because sendBack restores this z.
        selectedZ = piece->getLocalZOrder();
        piece->setLocalZOrder(kLiftedZ);
        log("which_move %d", k);
    }
    // The touch is claimed even when it hits no piece; the later handlers then find `selected` at
    // 0 and do nothing.
    return true;
}

void JigsawPuzzel::onTouchMoved(Touch* touch, Event*) {
    if (selected) pieces[static_cast<size_t>(selected - 1)]->setPosition(touch->getLocation());
}

void JigsawPuzzel::onTouchEnded(Touch*, Event*) {
    if (!selected) return;
    const int k = selected;
    // Only the centres count, not how far the pictures overlap. At layout scale 1 a piece 40 units
    // right of and 30 above its target snaps; one 50 units to the right does not.
    const bool right = puzzles::centresSnap(pieces[static_cast<size_t>(k - 1)]->getBoundingBox(),
                                            targets[static_cast<size_t>(k - 1)]->getBoundingBox(),
                                            LayoutScale::current());
    if (right)
        dropRight(k);
    else
        dropWrong(k);
}

void JigsawPuzzel::onTouchCancelled(Touch*, Event*) {
    if (selected) sendBack(selected);
}

// The dragged piece is not moved into place: it is hidden where it was dropped, and the target
// copy grows from nothing in its stead.
void JigsawPuzzel::dropRight(int k) {
    const LayoutScale s = LayoutScale::current();
    Sprite* target = targets[static_cast<size_t>(k - 1)];
    sparkle->setPosition(target->getPosition());
    sparkle->resetSystem();
    target->setVisible(true);
    target->runAction(EaseBackOut::create(ScaleTo::create(kPlaceGrow, s.sx, s.sy)));
    pieces[static_cast<size_t>(k - 1)]->setVisible(false);
    selected = 0;
    ++placed;
    appriciation();
    // A hidden piece cannot be selected, so each piece is counted once and equality is reached
    // with the last one.
    if (placed == static_cast<int>(pieces.size())) finish();
}

void JigsawPuzzel::dropWrong(int k) {
    ++_errors;
    sendBack(k);
    wrong_appriciation();
}

// The piece jumps home without an animation, to the same panel place that buildPuzzle gave it.
void JigsawPuzzel::sendBack(int k) {
    Sprite* piece = pieces[static_cast<size_t>(k - 1)];
    piece->setPosition(content.panel[static_cast<size_t>(order[static_cast<size_t>(k - 1)] - 1)]);
    piece->setLocalZOrder(selectedZ);
    selected = 0;
}

void JigsawPuzzel::finish() {
    const LayoutScale s = LayoutScale::current();
    fallingStars->resetSystem();
    wholePicture->setLocalZOrder(kWholeZ);
    wholePicture->runAction(Sequence::create(DelayTime::create(kLightWait), FadeTo::create(kLightStep, 255),
                                             ScaleTo::create(kLightStep, kPulse * s.sx, kPulse * s.sy),
                                             ScaleTo::create(kLightStep, s.sx, s.sy)));
    if (jigso_star) jigso_star->call_level_complete();
}

void JigsawPuzzel::appriciation() { puzzles::playVoice(puzzles::Voices::Praise, puzzles::StopEffects::Yes); }

void JigsawPuzzel::wrong_appriciation() { puzzles::playVoice(puzzles::Voices::Wrong, puzzles::StopEffects::Yes); }
