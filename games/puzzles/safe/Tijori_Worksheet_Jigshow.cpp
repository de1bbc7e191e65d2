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
constexpr int kPieceZ = 1, kTakenZ = 10, kRestZ = 5, kFreeZ = 2, kWholeZ = 5;
constexpr uint8_t kFaint = 100;
constexpr float kPopInStep = 0.2f, kPopIn = 0.5f, kGlide = 0.5f;
constexpr float kStepWait = 0.1f, kStepFill = 0.1f;
constexpr float kLightWait = 0.5f, kLightStep = 0.2f, kPulse = 1.1f;
const Vec2 kWholeAt{518, 319};

} // namespace

Scene* Tijori_Worksheet_Jigshow::createScene(const char* key) {
    tijori_Jigshow_KeyName = key ? key : "";
    return kit::sceneOf<Tijori_Worksheet_Jigshow>(kSceneName);
}

bool Tijori_Worksheet_Jigshow::init() {
    if (!SafeStory::init()) return false;
    frame.build(this, o_tijori_Jigshow_star, {});
    const puzzles::Checked<puzzles::JigsoData> read = puzzles::loadJigsoData(kContentFile, tijori_Jigshow_KeyName);
    if (read) {
        content = *read;
        log("%s", content.imageName.c_str());
    } else {
        puzzles::logContentError(read.error()); // the story without its puzzle: the overlay leads out
    }
    frame.buildScenery();
    create_tijori();
    kit::listenToTouches(this, kit::Input::TurnOn);
    return true;
}

void Tijori_Worksheet_Jigshow::create_tijori() {
    Layer* puzzle = frame.buildShell();
    if (content.pieces == 0) return;
    const LayoutScale s = LayoutScale::current();
    taken = false;
    selected = 0;
    placed = 0;
    share = static_cast<float>(100 / content.pieces);

    wholePicture = puzzles::addFaintPicture(puzzle, content.imageName, s.at(kWholeAt.x, kWholeAt.y), s, kFaint, kPieceZ);
    const Size picture = wholePicture->getContentSize();

    const std::vector<Rect> cut = puzzles::jigsawCut(picture, content.pieces, puzzles::TwoPieceCut::MiddleThird);
    for (int k = 1; k <= content.pieces; ++k) {
        Sprite* piece = Sprite::createWithTexture(wholePicture->getTexture(), cut[static_cast<size_t>(k - 1)]);
        piece->setPosition(content.panel[static_cast<size_t>(k - 1)]);
        piece->setScale(0);
        puzzle->addChild(piece, kPieceZ);
        piece->runAction(Sequence::create(DelayTime::create(kPopInStep * static_cast<float>(k - 1)),
                                          EaseBackOut::create(ScaleTo::create(kPopIn, s.sx, s.sy))));
        pieces.push_back(piece);
        targetBoxes.push_back(puzzles::dragBoxAt(content.targets[static_cast<size_t>(k - 1)], s));
    }
}

bool Tijori_Worksheet_Jigshow::onTouchBegan(Touch* touch, Event*) {
    touchPoint = convertToNodeSpace(touch->getLocation());
    if (frame.touchBegan(touch->getLocation())) return true;
    if (!frame.puzzleOpen()) return true; // unseen pieces in the closed layer are never picked
    const Vec2 at = frame.puzzleLayer->convertToNodeSpace(touch->getLocation());
    for (int k = 1; k <= static_cast<int>(pieces.size()) && !taken; ++k) {
        Sprite* piece = pieces[static_cast<size_t>(k - 1)];
        if (piece->getOpacity() != 255 || !piece->getBoundingBox().containsPoint(at)) continue;
        taken = true;
        selected = k;
        piece->setLocalZOrder(kTakenZ);
        piece->setOpacity(254);
        kit::playTap();
        grabOffset = at - piece->getPosition();
    }
    return true;
}

void Tijori_Worksheet_Jigshow::onTouchMoved(Touch* touch, Event*) {
    touchPoint = convertToNodeSpace(touch->getLocation());
    if (!taken) return;
    Sprite* piece = pieces[static_cast<size_t>(selected - 1)];
    piece->setPosition(frame.puzzleLayer->convertToNodeSpace(touch->getLocation()) - grabOffset);
    dragBox = puzzles::dragBoxAt(piece->getPosition(), LayoutScale::current());
}

void Tijori_Worksheet_Jigshow::onTouchEnded(Touch* touch, Event*) {
    touchPoint = convertToNodeSpace(touch->getLocation());
    if (!taken) return;
    taken = false;
    const int k = selected;
    Sprite* piece = pieces[static_cast<size_t>(k - 1)];
    if (!dragBox.intersectsRect(targetBoxes[static_cast<size_t>(k - 1)])) {
        depreciation();
        glideBack(k);
        return;
    }
    piece->runAction(Sequence::create(MoveTo::create(kGlide, content.targets[static_cast<size_t>(k - 1)]),
                                      CallFunc::create([this] { appriciation(); })));
    ++placed;
    frame.progressStep(kStepWait, kStepFill, share);
    piece->setLocalZOrder(kRestZ);
    if (placed == static_cast<int>(pieces.size())) finish();
}

void Tijori_Worksheet_Jigshow::onTouchCancelled(Touch*, Event*) {
    if (!taken) return;
    taken = false;
    glideBack(selected);
}

void Tijori_Worksheet_Jigshow::glideBack(int k) {
    Sprite* piece = pieces[static_cast<size_t>(k - 1)];
    piece->setLocalZOrder(kRestZ);
    piece->runAction(Sequence::create(MoveTo::create(kGlide, content.panel[static_cast<size_t>(k - 1)]),
                                      FadeTo::create(0, 255),
                                      CallFunc::create([piece] { piece->setLocalZOrder(kFreeZ); })));
}

void Tijori_Worksheet_Jigshow::changeZOrder() {
    if (selected >= 1 && selected <= static_cast<int>(pieces.size()))
        pieces[static_cast<size_t>(selected - 1)]->setLocalZOrder(kFreeZ);
}

void Tijori_Worksheet_Jigshow::finish() {
    const LayoutScale s = LayoutScale::current();
    if (frame.puzzleSparkle) {
        frame.puzzleSparkle->setPosition(wholePicture->getPosition());
        frame.puzzleSparkle->resetSystem();
    }
    wholePicture->setLocalZOrder(kWholeZ);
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
