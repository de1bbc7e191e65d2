/*
 * Runs the drag cycle of a jigsaw whose pieces slide home. build cuts the pieces and prepares one
 * target box for each; began takes a piece, moved carries it and refreshes dragBox, and ended or
 * cancelled lets it go. `taken` guards the cycle, while a piece's opacity tells whether it may be
 * picked, so the two have to change together.
 */
#include "games/puzzles/designs/gliding_jigsaw.h"

#include "core/screen/voices.h"
#include "engine/actions/actions.h"
#include "engine/render/sprite.h"

namespace puzzles {

using namespace engine;

namespace {

constexpr float kPopInStep = 0.2f, kPopIn = 0.5f, kGlide = 0.5f;

} // namespace

void GlidingJigsaw::build(Node* parent, const JigsoData& content, const GlidingJigsawLook& look) {
    m_look = look;
    // Without pieces the object stays empty: began finds nothing to take, the other handlers
    // return early, and solved() is false.
    if (content.pieces == 0) return;
    const LayoutScale s = LayoutScale::current();
    targets = content.targets;
    panel = content.panel;
    wholePicture = addFaintPicture(parent, content.imageName, s.at(look.faintAt.x, look.faintAt.y), s,
                                   look.faintOpacity, look.z);
    const std::vector<Rect> cut = jigsawCut(wholePicture->getContentSize(), content.pieces, look.two);
    for (size_t i = 0; i < cut.size(); ++i) {
        Sprite* piece = addPiece(parent, wholePicture, cut[i], panel[i], look.z);
        if (look.popIn) {
            piece->setScale(0);
            // The delay counts from 0, so the first piece grows at once; a sixth starts at 1.0 s
            // and is full size at 1.5 s.
            piece->runAction(Sequence::create(DelayTime::create(kPopInStep * static_cast<float>(i)),
                                              EaseBackOut::create(ScaleTo::create(kPopIn, s.sx, s.sy))));
        } else {
            piece->setScale(s.sx, s.sy);
        }
        pieces.push_back(piece);
        targetBoxes.push_back(dragBoxAt(targets[i], s));
    }
}

void GlidingJigsaw::began(Vec2 at) {
    // The loop ends with the first piece taken, and a second touch during a drag takes nothing.
    for (int k = 1; k <= count() && !taken; ++k) {
        Sprite* piece = pieces[static_cast<size_t>(k - 1)];
        // Opacity doubles as the free mark: 255 is free, and 254 looks the same but blocks
        // picking.
        if (piece->getOpacity() != kFree || !piece->getBoundingBox().containsPoint(at)) continue;
        taken = true;
        selected = k;
        piece->setLocalZOrder(kHeldZ);
        piece->setOpacity(kTaken);
        kit::playTap();
        grabOffset = m_look.keepGrabOffset ? at - piece->getPosition() : Vec2{};
    }
}

void GlidingJigsaw::moved(Vec2 at) {
    if (!taken) return;
    Sprite* piece = pieces[static_cast<size_t>(selected - 1)];
    piece->setPosition(at - grabOffset);
    dragBox = dragBoxAt(piece->getPosition(), LayoutScale::current());
}

GlidingJigsaw::Drop GlidingJigsaw::ended(std::function<void()> arrived) {
    if (!taken) return Drop::None;
    taken = false;
    const int k = selected;
    Sprite* piece = pieces[static_cast<size_t>(k - 1)];
    if (!dragBox.intersectsRect(targetBoxes[static_cast<size_t>(k - 1)])) {
        glideBack(k);
        return Drop::Wrong;
    }
    piece->runAction(Sequence::create(MoveTo::create(kGlide, targets[static_cast<size_t>(k - 1)]),
                                      CallFunc::create(std::move(arrived))));
    // Counted at the release, so solved() can already be true while the last piece is still
    // gliding and `arrived` has not run. The piece keeps opacity 254 and so cannot be taken again.
    ++placed;
    piece->setLocalZOrder(kRestZ);
    return Drop::Right;
}

void GlidingJigsaw::cancelled() {
    if (!taken) return;
    taken = false;
    glideBack(selected);
}

void GlidingJigsaw::glideBack(int k) {
    Sprite* piece = pieces[static_cast<size_t>(k - 1)];
    piece->setLocalZOrder(kRestZ);
    const std::optional<int> freeZ = m_look.freeZ;
    // The zero-length fade comes after the move, so the piece is free only once it has arrived,
    // 0.5 s later. The callback holds its own copy of freeZ and does not reach back into this
    // object.
    piece->runAction(Sequence::create(MoveTo::create(kGlide, panel[static_cast<size_t>(k - 1)]), FadeTo::create(0, kFree),
                                      CallFunc::create([piece, freeZ] {
                                          if (freeZ) piece->setLocalZOrder(*freeZ);
                                      })));
}

} // namespace puzzles
