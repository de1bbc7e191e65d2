/*
 * Runs a drag-and-drop jigsaw: build makes, for each cut of the picture, a movable piece at its
 * panel place and a hidden copy at its final place. began takes hold of a piece through selected,
 * moved drags it, and ended or cancelled lets it go. pieces, targets and panel run in parallel, so
 * piece number k stands for element k - 1 in each. build comes first, since the touch methods work
 * on the lists it fills.
 */
#include "games/puzzles/designs/lifted_jigsaw.h"

#include "core/screen/voices.h"
#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/render/sprite.h"

namespace puzzles {

using namespace engine;

namespace {

constexpr float kPopInStep = 0.2f, kPopIn = 0.5f, kWiggle = 0.3f, kPlaceGrow = 1.0f;

} // namespace

void LiftedJigsaw::build(Node* parent, const JigsoData& content, const LiftedJigsawLook& look) {
    m_look = look;
    // With no pieces nothing is built, and solved stays false because it asks for a non-empty
    // list.
    if (content.pieces == 0) return;
    const LayoutScale s = LayoutScale::current();
    panel = content.panel;
    wholePicture = addFaintPicture(parent, content.imageName, s.at(look.faintAt.x, look.faintAt.y), s,
                                   look.faintOpacity, look.z);
    const std::vector<Rect> cut = jigsawCut(wholePicture->getContentSize(), content.pieces, look.two);
    for (size_t i = 0; i < cut.size(); ++i) {
        Sprite* piece = addPiece(parent, wholePicture, cut[i], content.panel[i], look.z);
        piece->setScale(0);
        // Each piece waits 0.2 s longer than the one before it: the third starts after 0.6 s and
        // is full size at 1.1 s.
        piece->runAction(Sequence::create(DelayTime::create(kPopInStep * static_cast<float>(i + 1)),
                                          EaseBackOut::create(ScaleTo::create(kPopIn, s.sx, s.sy))));
        pieces.push_back(piece);
        Sprite* target = addPiece(parent, wholePicture, cut[i], content.targets[i], look.z);
        // Scale 0 shrinks the copy's bounding box to a point at its place, and ended measures the
        // drop against that point.
        target->setScale(0);
        target->setVisible(false);
        targets.push_back(target);
    }
}

void LiftedJigsaw::began(Vec2 at) {
    for (int k = 1; k <= count(); ++k) {
        Sprite* piece = pieces[static_cast<size_t>(k - 1)];
        if (!piece->isVisible() || !piece->getBoundingBox().containsPoint(at)) continue;
        selected = k;
        selectedZ = piece->getLocalZOrder();
        piece->setLocalZOrder(kLiftedZ);
        piece->runAction(Sequence::create(RotateTo::create(kWiggle, -m_look.wiggle), RotateTo::create(kWiggle, m_look.wiggle),
                                          RotateTo::create(kWiggle, 0)));
        // Keeps the piece from jumping to the finger: a touch at (310, 200) on a piece at (300,
        // 180) gives (10, 20), which moved subtracts again.
        grabOffset = at - piece->getPosition();
        if (m_look.logGrab) {
            log("%.2f , %.2f", piece->getPosition().x, piece->getPosition().y);
            log("%.2f , %.2f", grabOffset.x, grabOffset.y);
        }
        kit::playTap();
    }
}

void LiftedJigsaw::moved(Vec2 at) {
    if (selected) pieces[static_cast<size_t>(selected - 1)]->setPosition(at - grabOffset);
}

LiftedJigsaw::Drop LiftedJigsaw::ended(int& k) {
    // Copied before sendBack clears selected, so the host still learns the number after a wrong
    // drop; it is 0 with Drop::None.
    k = selected;
    if (!selected) return Drop::None;
    const LayoutScale s = LayoutScale::current();
    Sprite* piece = pieces[static_cast<size_t>(k - 1)];
    Sprite* target = targets[static_cast<size_t>(k - 1)];
    if (!centresSnap(piece->getBoundingBox(), target->getBoundingBox(), s)) {
        sendBack(k);
        return Drop::Wrong;
    }
    target->setVisible(true);
    target->runAction(EaseBackOut::create(ScaleTo::create(kPlaceGrow, s.sx, s.sy)));
    piece->setVisible(false);
    selected = 0;
    ++placed;
    return Drop::Right;
}

void LiftedJigsaw::cancelled() {
    if (selected) sendBack(selected);
}

void LiftedJigsaw::sendBack(int k) {
    Sprite* piece = pieces[static_cast<size_t>(k - 1)];
    piece->setPosition(panel[static_cast<size_t>(k - 1)]);
    piece->setLocalZOrder(selectedZ);
    selected = 0;
}

} // namespace puzzles
