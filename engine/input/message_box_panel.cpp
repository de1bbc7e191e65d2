#include "engine/input/message_box_panel.h"

#include "engine/input/event_dispatcher.h"
#include "engine/input/message_box.h"
#include "engine/render/label.h"
#include "engine/scene/director.h"

namespace engine {

namespace {
constexpr Size kBoxSize{640, 280};
constexpr float kTitleSize = 30;
constexpr float kMessageSize = 24;
} // namespace

MessageBoxPanel* MessageBoxPanel::create(const std::string& message, const std::string& title) {
    auto* panel = new (std::nothrow) MessageBoxPanel();
    if (panel && panel->initWithText(message, title)) {
        panel->autorelease();
        return panel;
    }
    delete panel;
    return nullptr;
}

bool MessageBoxPanel::initWithText(const std::string& message, const std::string& title) {
    if (!Layer::init()) return false;
    m_message = message;
    m_title = title;
    const Size win = Director::getInstance()->getWinSize();

    if (LayerColor* backdrop = LayerColor::create({0, 0, 0, 150})) addChild(backdrop);
    LayerColor* box = LayerColor::create({255, 255, 255, 240});
    if (!box) return false;
    box->setContentSize(kBoxSize);
    box->setPosition((win.width - kBoxSize.width) / 2, (win.height - kBoxSize.height) / 2);
    addChild(box);

    struct Line {
        const std::string& text;
        float size;
        float y;
    };
    const Size lineBox{kBoxSize.width - 40, 0};
    for (const Line& line : {Line{title, kTitleSize, kBoxSize.height * 0.78f}, Line{message, kMessageSize, kBoxSize.height * 0.45f}}) {
        Label* text = Label::createWithSystemFont(line.text, "", line.size, lineBox, TextHAlignment::CENTER);
        text->setAnchorPoint({0.5f, 0.5f});
        text->setPosition(kBoxSize.width / 2, line.y);
        text->setColor(Color3B::BLACK);
        box->addChild(text);
    }

    m_listener = EventListenerTouchOneByOne::create();
    m_listener->setSwallowTouches(true);
    m_listener->onTouchBegan = [](Touch*, Event*) { return true; };
    m_listener->onTouchEnded = [this](Touch*, Event*) {
        RefPtr<MessageBoxPanel> keep(this);
        MessageBoxes::dismissFront();
    };
    return true;
}

void MessageBoxPanel::onEnter() {
    Layer::onEnter();
    if (!m_listener->isRegistered())
        EventDispatcher::getInstance()->addEventListenerWithSceneGraphPriority(m_listener.get(), this);
}

} // namespace engine
