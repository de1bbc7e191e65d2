/*
 * Holds one hand sprite and swaps the endless action that runs on it. Each motion stops the
 * running one first, so two never pull at the same opacity or position. Apart from create, the
 * methods do nothing while there is no hand.
 */
#include "games/kit/hint_hand.h"

#include "core/state/layout_scale.h"
#include "engine/actions/actions.h"

namespace kit {

using namespace engine;

Sprite* HintHand::create(Node* parent, Vec2 at, const HintHandLook& look) {
    // Taken off its parent before the pointer moves on, or the old hand would stay drawn beside
    // the new one.
    if (m_hand && m_hand->getParent()) m_hand->removeFromParent();
    m_hand = Sprite::create(look.picture);
    if (!m_hand) return nullptr;
    if (look.layoutScale) {
        const LayoutScale s = LayoutScale::current();
        m_hand->setScale(s.sx, s.sy);
    }
    m_hand->setAnchorPoint(look.anchor);
    m_hand->setRotation(look.rotation);
    m_hand->setPosition(at);
    m_hand->setVisible(look.visible);
    m_hand->setOpacity(look.opacity);
    if (parent) parent->addChild(m_hand.get(), look.z);
    return m_hand.get();
}

void HintHand::blink(const Blink& t) {
    if (!m_hand) return;
    m_hand->stopAllActions();
    m_hand->runAction(RepeatForever::create(
        Sequence::create(FadeOut::create(t.fadeOut), DelayTime::create(t.wait), FadeIn::create(t.fadeIn))));
}

void HintHand::tour(Vec2 from, Vec2 to, const Tour& t) {
    if (!m_hand) return;
    m_hand->stopAllActions();
    m_hand->setPosition(from);
    // The way back runs at opacity 0, so only the trip to the target is seen. With the default
    // timing a round lasts 0.2 + 0.2 + 1 + 0.2 + 1 = 2.6 s.
    m_hand->runAction(RepeatForever::create(Sequence::create(DelayTime::create(t.wait), FadeTo::create(t.fadeIn, 255),
                                                             MoveTo::create(t.there, to), FadeTo::create(t.fadeOut, 0),
                                                             MoveTo::create(t.back, from))));
}

void HintHand::stop() {
    if (m_hand) m_hand->stopAllActions();
}

void HintHand::sendBehind(int z) {
    if (!m_hand) return;
    stop();
    m_hand->setLocalZOrder(z);
}

void HintHand::park(Vec2 far) {
    if (!m_hand) return;
    stop();
    m_hand->setPosition(far);
}

} // namespace kit
