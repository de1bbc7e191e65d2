/*
 * Builds a modal panel and turns raw touches and key releases into onButton() and onBack() calls
 * for the derived class. initWithBox() must come first: it creates the box that addText() and
 * addButton() fill and the listeners that onEnter() registers. A press is remembered as a button
 * index and a touch id, and it counts only if the same touch lifts on the same button.
 */
#include "engine/input/modal_panel.h"

#include "engine/input/event_dispatcher.h"
#include "engine/render/label.h"
#include "engine/scene/director.h"

namespace engine {

namespace {
constexpr float kButtonTextSize = 30;
} // namespace

bool ModalPanel::initWithBox(Size size) {
    if (!Layer::init()) return false;
    const Size win = Director::getInstance()->getWinSize();
    // Added before the box, so the box draws over it.
    if (LayerColor* backdrop = LayerColor::create(kBackdrop)) addChild(backdrop);
    m_box = LayerColor::create(kBoxColor);
    if (!m_box) return false;
    m_box->setContentSize(size);
    m_box->setPosition((win.width - size.width) / 2, (win.height - size.height) / 2);
    addChild(m_box);

    m_touches = EventListenerTouchOneByOne::create();
    m_touches->setSwallowTouches(true);
    m_touches->onTouchBegan = [this](Touch* touch, Event*) {
        // -1 when the touch misses the buttons; the touch is still claimed. Only the latest touch
        // is tracked, so a second finger's press replaces the first one's.
        m_pressed = buttonAt(touch->getLocation());
        m_pressedTouch = touch->getId();
        return true; // modal: every touch stops here
    };
    m_touches->onTouchEnded = [this](Touch* touch, Event*) {
        if (touch->getId() != m_pressedTouch) return;
        // The press is copied and cleared before the handler runs, because the handler may close
        // the panel.
        const int pressed = m_pressed;
        m_pressed = m_pressedTouch = -1;
        if (pressed < 0 || buttonAt(touch->getLocation()) != pressed) return;
        // onButton() may drop the last outside reference to the panel, which owns this listener;
        // the local one keeps both alive until the call returns.
        RefPtr<ModalPanel> keep(this);
        onButton(static_cast<size_t>(pressed));
    };
    m_touches->onTouchCancelled = [this](Touch* touch, Event*) {
        if (touch->getId() == m_pressedTouch) m_pressed = m_pressedTouch = -1;
    };

    m_keys = EventListenerKeyboard::create();
    m_keys->onKeyReleased = [this](int keyCode, Event* event) {
        // Keys meant for the screen below must not act under the panel.
        event->stopPropagation();
        if (keyCode != kKeyCodeBack) return;
        // Needed as for the buttons: onBack() may close the panel.
        RefPtr<ModalPanel> keep(this);
        onBack();
    };
    return true;
}

Label* ModalPanel::addText(const std::string& text, float fontSize, float centreY, float width) {
    // Height 0 leaves the label free to grow downwards with as many lines as the wrapping needs.
    Label* label = Label::createWithSystemFont(text, "", fontSize, {width, 0}, TextHAlignment::CENTER);
    if (!label) return nullptr;
    label->setAnchorPoint({0.5f, 0.5f});
    label->setPosition(m_box->getContentSize().width / 2, centreY);
    label->setColor(Color3B::BLACK);
    m_box->addChild(label);
    return label;
}

Node* ModalPanel::addButton(const std::string& caption, const Color4B& fill, Size size, Vec2 centre) {
    LayerColor* button = LayerColor::create(fill);
    if (!button) return nullptr;
    button->setContentSize(size);
    // The layer is placed by its lower left corner, so half the size comes off: a 160 x 64 button
    // centred at (200, 56) goes to (120, 24).
    button->setPosition(centre.x - size.width / 2, centre.y - size.height / 2);
    m_box->addChild(button);
    if (Label* label = Label::createWithSystemFont(caption, "", kButtonTextSize)) {
        label->setAnchorPoint({0.5f, 0.5f});
        label->setPosition(size.width / 2, size.height / 2);
        label->setColor(Color3B::WHITE);
        button->addChild(label);
    }
    m_buttons.push_back(button);
    return button;
}

// Returns the index of the first added button whose world box holds the point, or -1. The index is
// the one onButton() receives, so it follows the order of the addButton() calls.
int ModalPanel::buttonAt(Vec2 world) const {
    for (size_t i = 0; i < m_buttons.size(); ++i)
        if (m_buttons[i]->getWorldBoundingBox().containsPoint(world)) return static_cast<int>(i);
    return -1;
}

void ModalPanel::onEnter() {
    Layer::onEnter();
    EventDispatcher* dispatcher = EventDispatcher::getInstance();
    // The check keeps a listener that is still registered from being added twice when the panel
    // enters a scene again.
    if (!m_touches->isRegistered()) dispatcher->addEventListenerWithSceneGraphPriority(m_touches.get(), this);
    if (!m_keys->isRegistered()) dispatcher->addEventListenerWithSceneGraphPriority(m_keys.get(), this);
}

} // namespace engine
