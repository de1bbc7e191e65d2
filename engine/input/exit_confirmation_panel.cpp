#include "engine/input/exit_confirmation_panel.h"

#include "engine/input/event_dispatcher.h"
#include "engine/input/exit_confirmation.h"
#include "engine/render/label.h"
#include "engine/scene/director.h"

namespace engine {

namespace {
constexpr Size kBoxSize{560, 260};
constexpr Size kButtonSize{180, 72};
constexpr float kQuestionSize = 30;
constexpr float kButtonTextSize = 30;
constexpr Color4B kYesFill{86, 178, 92, 255};
constexpr Color4B kNoFill{226, 96, 84, 255};
} // namespace

bool ExitConfirmationPanel::init() {
    if (!Layer::init()) return false;
    const Size win = Director::getInstance()->getWinSize();

    if (LayerColor* backdrop = LayerColor::create({0, 0, 0, 150})) addChild(backdrop);
    LayerColor* box = LayerColor::create({255, 255, 255, 240});
    if (!box) return false;
    box->setContentSize(kBoxSize);
    box->setPosition((win.width - kBoxSize.width) / 2, (win.height - kBoxSize.height) / 2);
    addChild(box);

    Label* question = Label::createWithSystemFont(m_question, "", kQuestionSize, {kBoxSize.width - 40, 0},
                                                  TextHAlignment::CENTER);
    if (!question) return false;
    question->setAnchorPoint({0.5f, 0.5f});
    question->setPosition(kBoxSize.width / 2, kBoxSize.height * 0.7f);
    question->setColor(Color3B::BLACK);
    box->addChild(question);

    m_yes = makeButton(box, "Yes", kYesFill, kBoxSize.width * 0.28f);
    m_no = makeButton(box, "No", kNoFill, kBoxSize.width * 0.72f);
    if (!m_yes || !m_no) return false;

    m_touches = EventListenerTouchOneByOne::create();
    m_touches->setSwallowTouches(true);
    m_touches->onTouchBegan = [this](Touch* touch, Event*) {
        m_pressed = choiceAt(touch->getLocation());
        m_pressedTouch = touch->getId();
        return true; // modal: every touch stops here
    };
    m_touches->onTouchEnded = [this](Touch* touch, Event*) {
        if (touch->getId() != m_pressedTouch) return;
        const Choice pressed = m_pressed;
        m_pressed = Choice::None;
        m_pressedTouch = -1;
        if (pressed == Choice::None || choiceAt(touch->getLocation()) != pressed) return;
        RefPtr<ExitConfirmationPanel> keep(this);
        ExitConfirmation::answer(pressed == Choice::Yes);
    };
    m_touches->onTouchCancelled = [this](Touch* touch, Event*) {
        if (touch->getId() != m_pressedTouch) return;
        m_pressed = Choice::None;
        m_pressedTouch = -1;
    };

    m_keys = EventListenerKeyboard::create();
    m_keys->onKeyReleased = [this](int keyCode, Event* event) {
        // Keys meant for the screen below must not act under the panel (the
        // menu's back key would ask again).
        event->stopPropagation();
        if (keyCode != kKeyCodeBack) return;
        RefPtr<ExitConfirmationPanel> keep(this);
        ExitConfirmation::answer(false);
    };
    return true;
}

Node* ExitConfirmationPanel::makeButton(Node* box, const char* text, const Color4B& fill, float centreX) {
    LayerColor* button = LayerColor::create(fill);
    if (!button) return nullptr;
    button->setContentSize(kButtonSize);
    button->setPosition(centreX - kButtonSize.width / 2, kBoxSize.height * 0.28f - kButtonSize.height / 2);
    box->addChild(button);
    if (Label* label = Label::createWithSystemFont(text, "", kButtonTextSize)) {
        label->setAnchorPoint({0.5f, 0.5f});
        label->setPosition(kButtonSize.width / 2, kButtonSize.height / 2);
        label->setColor(Color3B::WHITE);
        button->addChild(label);
    }
    return button;
}

ExitConfirmationPanel::Choice ExitConfirmationPanel::choiceAt(Vec2 world) const {
    if (m_yes->getWorldBoundingBox().containsPoint(world)) return Choice::Yes;
    if (m_no->getWorldBoundingBox().containsPoint(world)) return Choice::No;
    return Choice::None;
}

void ExitConfirmationPanel::onEnter() {
    Layer::onEnter();
    EventDispatcher* dispatcher = EventDispatcher::getInstance();
    if (!m_touches->isRegistered()) dispatcher->addEventListenerWithSceneGraphPriority(m_touches.get(), this);
    if (!m_keys->isRegistered()) dispatcher->addEventListenerWithSceneGraphPriority(m_keys.get(), this);
}

} // namespace engine
