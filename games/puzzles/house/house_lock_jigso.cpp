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
constexpr int kJigsawZ = 6, kLiftedZ = 1000, kSparkleZ = 50;
constexpr uint8_t kFaint = 50;
constexpr float kPopInStep = 0.2f, kPopIn = 0.5f, kWiggle = 0.3f, kPlaceGrow = 1.0f;
const Vec2 kWholeAt{280, 347};

} // namespace

Scene* house_lock_jigso::createScene(int level) {
    s_level = level;
    return kit::sceneOf<house_lock_jigso>(kSceneName);
}

bool house_lock_jigso::init() {
    if (!Layer::init()) return false;
    frame.build(this, house_lock_jigso_star, {});
    kit::playOnce("(20)Solve the Jigsaw Puzzle.ogg");
    const puzzles::Checked<puzzles::JigsoData> read = puzzles::loadJigsoData(kContentFile, std::to_string(s_level));
    if (read) {
        content = *read;
        for (const Vec2& p : content.panel) {
            log("%f", p.x);
            log("%f", p.y);
        }
        log("%s", content.imageName.c_str());
    } else {
        puzzles::logContentError(read.error()); // the story without its puzzle: the overlay leads out
    }
    frame.buildScenery();
    frame.setListener(kit::listenToTouches(this, kit::Input::TurnOn));
    frame.buildPopup([this](Layer* popup) { buildJigsaw(popup); });
    frame.buildMascot();
    const LayoutScale s = LayoutScale::current();
    sparkle = ParticleSystem::create("toolComplete.plist", false);
    sparkle->setScale(s.sx, s.sy);
    addChild(sparkle, kSparkleZ);
    return true;
}

void house_lock_jigso::buildJigsaw(Layer* popup) {
    if (content.pieces == 0) return;
    const LayoutScale s = LayoutScale::current();
    wholePicture = puzzles::addFaintPicture(popup, content.imageName, s.at(kWholeAt.x, kWholeAt.y), s, kFaint, kJigsawZ);
    const Size picture = wholePicture->getContentSize();
    const std::vector<Rect> cut = puzzles::jigsawCut(picture, content.pieces, puzzles::TwoPieceCut::Halves);
    for (int k = 1; k <= content.pieces; ++k) {
        const Rect& rect = cut[static_cast<size_t>(k - 1)];
        Sprite* piece = Sprite::createWithTexture(wholePicture->getTexture(), rect);
        piece->setPosition(content.panel[static_cast<size_t>(k - 1)]);
        piece->setScale(0);
        popup->addChild(piece, kJigsawZ);
        piece->runAction(Sequence::create(DelayTime::create(kPopInStep * static_cast<float>(k)),
                                          EaseBackOut::create(ScaleTo::create(kPopIn, s.sx, s.sy))));
        pieces.push_back(piece);
        Sprite* target = Sprite::createWithTexture(wholePicture->getTexture(), rect);
        target->setPosition(content.targets[static_cast<size_t>(k - 1)]);
        target->setScale(0);
        target->setVisible(false);
        popup->addChild(target, kJigsawZ);
        targets.push_back(target);
    }
}

bool house_lock_jigso::onTouchBegan(Touch* touch, Event*) {
    frame.touchBegan(touch->getLocation());
    if (!frame.popupOpen()) return true;
    const Vec2 at = frame.popup->convertToNodeSpace(touch->getLocation());
    for (int k = 1; k <= static_cast<int>(pieces.size()); ++k) {
        Sprite* piece = pieces[static_cast<size_t>(k - 1)];
        if (!piece->isVisible() || !piece->getBoundingBox().containsPoint(at)) continue;
        selected = k;
        selectedZ = piece->getLocalZOrder();
        piece->setLocalZOrder(kLiftedZ);
        piece->runAction(Sequence::create(RotateTo::create(kWiggle, -3), RotateTo::create(kWiggle, 3),
                                          RotateTo::create(kWiggle, 0)));
        kit::playTap();
        grabOffset = at - piece->getPosition();
    }
    return true;
}

void house_lock_jigso::onTouchMoved(Touch* touch, Event*) {
    if (!selected) return;
    pieces[static_cast<size_t>(selected - 1)]->setPosition(frame.popup->convertToNodeSpace(touch->getLocation()) -
                                                           grabOffset);
}

void house_lock_jigso::onTouchEnded(Touch*, Event*) {
    if (!selected) return;
    const int k = selected;
    const LayoutScale s = LayoutScale::current();
    Sprite* piece = pieces[static_cast<size_t>(k - 1)];
    Sprite* target = targets[static_cast<size_t>(k - 1)];
    if (!puzzles::centresSnap(piece->getBoundingBox(), target->getBoundingBox(), s)) {
        ++_errors;
        sendBack(k);
        wrong_appriciation();
        return;
    }
    target->setVisible(true);
    target->runAction(EaseBackOut::create(ScaleTo::create(kPlaceGrow, s.sx, s.sy)));
    piece->setVisible(false);
    sparkle->setPosition(frame.popup->convertToWorldSpace(target->getPosition()));
    sparkle->resetSystem();
    selected = 0;
    ++placed;
    appriciation();
    frame.rightAnswer(static_cast<int>(pieces.size()));
    if (placed == static_cast<int>(pieces.size())) frame.solved();
}

void house_lock_jigso::onTouchCancelled(Touch*, Event*) {
    if (selected) sendBack(selected);
}

void house_lock_jigso::sendBack(int k) {
    Sprite* piece = pieces[static_cast<size_t>(k - 1)];
    piece->setPosition(content.panel[static_cast<size_t>(k - 1)]);
    piece->setLocalZOrder(selectedZ);
    selected = 0;
}

void house_lock_jigso::appriciation() { puzzles::HouseFrame::appriciation(); }

void house_lock_jigso::wrong_appriciation() { puzzles::HouseFrame::wrong_appriciation(); }
