/*
 * Holds what the crayon sheets share: the row of crayons, the sprite makers, the guide dot tests
 * and the overlay hook. A dot's opacity serves as its traced flag: makeGuideDot starts it at
 * kUntraced, penTouches reads it, and markTraced and markUntraced switch it. CrayonRow keeps one
 * chosen crayon at the raised height and the others at rest.
 */
#include "tracing/crayon/kit/crayon_kit.h"

#include "core/overlay/StarCount.h"
#include "core/screen/voices.h"
#include "core/state/layout_scale.h"
#include "engine/base/log.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "games/kit/overlay.h"

using namespace engine;

namespace crayon {

namespace {

// While this is null, attachOverlay uses the kit's own overlay.
OverlayMaker overlayMaker = nullptr;

constexpr float kPenX = 491, kPenY = 722, kPenScale = 1.5f;

} // namespace

void CrayonRow::build(Node* parent) {
    const LayoutScale s = LayoutScale::current();
    for (int i = 0; i < kCrayons; ++i) {
        Sprite* c = Sprite::create(kCrayonPicture);
        c->setName("crayon_" + std::to_string(i));
        c->setScale(s.sx, s.sy);
        c->setColor(kPalette[static_cast<size_t>(i)]);
        m_crayons[static_cast<size_t>(i)] = c;
        place(i, kRestY);
        parent->addChild(c, 0);
    }
    // One crayon is chosen from the start, so tracing has a colour before any crayon is touched.
    m_chosen = 0;
    place(m_chosen, kRaisedY);
}

void CrayonRow::place(int i, float designY) {
    Sprite* c = m_crayons[static_cast<size_t>(i)];
    if (c) c->setPosition(LayoutScale::current().at(kFirstX + kStepX * static_cast<float>(i), designY));
}

bool CrayonRow::chooseAt(Vec2 at) {
    for (int i = 0; i < kCrayons; ++i) {
        Sprite* c = m_crayons[static_cast<size_t>(i)];
        // The chosen crayon is skipped, so touching it again returns false. Where boxes overlap,
        // the lowest other index wins.
        if (i == m_chosen || !c || !c->getBoundingBox().containsPoint(at)) continue;
        // The old crayon must go down before m_chosen changes, as its index is lost after that.
        place(m_chosen, kRestY);
        m_chosen = i;
        place(m_chosen, kRaisedY);
        return true;
    }
    return false;
}

Sprite* layoutSprite(const std::string& picture, const std::string& name, Vec2 at) {
    const LayoutScale s = LayoutScale::current();
    Sprite* sprite = Sprite::create(picture);
    sprite->setName(name);
    sprite->setScale(s.sx, s.sy);
    sprite->setPosition(at);
    return sprite;
}

Sprite* centredBackground(const std::string& picture) {
    const Size win = Director::getInstance()->getWinSize();
    return layoutSprite(picture, "background", {win.width / 2, win.height / 2});
}

Sprite* makeGuideDot(Vec2 at, float scaleX, float scaleY, Color3B tint) {
    Sprite* dot = Sprite::create(kDotPicture);
    dot->setPosition(at);
    dot->setScale(scaleX, scaleY);
    dot->setColor(tint);
    dot->setOpacity(kUntraced);
    // The dot is invisible, so its opacity is free to carry the traced flag.
    dot->setVisible(false);
    return dot;
}

Sprite* makePenDot() {
    const LayoutScale s = LayoutScale::current();
    Sprite* pen = Sprite::create(kDotPicture);
    pen->setName("penDot");
    pen->setPosition(s.at(kPenX, kPenY));
    pen->setScale(kPenScale * s.sx, kPenScale * s.sy);
    pen->setVisible(false);
    return pen;
}

bool penTouches(const Sprite* dot, const Sprite* pen) {
    // A traced dot does not count as touched until markUntraced resets it, so passing over it
    // twice has no effect; a null sprite gives false.
    return dot && pen && dot->getOpacity() == kUntraced && dot->getBoundingBox().intersectsRect(pen->getBoundingBox());
}

void markTraced(Sprite* dot) {
    if (dot) dot->setOpacity(kTraced);
}

void markUntraced(Sprite* dot) {
    if (dot) dot->setOpacity(kUntraced);
}

const char* appriciation() { return kit::playPraise(); }

void logBadContent(const std::string& key, const std::string& reason) {
    log("bad content for %s: %s", key.c_str(), reason.c_str());
}

StarCount* attachOverlay(Node* game, StarCount*& global, int z) {
    if (!overlayMaker) return kit::attachOverlay(game, global, z);
    // global is the caller's own variable, so a maker that returns null leaves it null as well.
    global = overlayMaker();
    if (!global) {
        log("%s: no overlay", game ? game->getName().c_str() : "game");
        return nullptr;
    }
    game->addChild(global, z);
    kit::clearOnRelease(global, global);
    return global;
}

void setOverlayMaker(OverlayMaker maker) { overlayMaker = maker; }

} // namespace crayon
