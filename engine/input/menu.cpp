/*
 * Tracks one finger over a set of items and activates the pressed item when the finger lifts on
 * it. The began callback hit-tests the items and stores the item and touch id; the later callbacks
 * ignore other ids. Every end of a press goes through clearPress, which deselects the item and
 * frees the menu for the next touch.
 */
#include "engine/input/menu.h"

#include "engine/input/event_dispatcher.h"
#include "engine/scene/director.h"

namespace engine {

Menu* Menu::create() { return createWithItems({}); }

Menu* Menu::create(MenuItem* item) { return createWithItems({item}); }

Menu* Menu::createWithItems(const std::vector<MenuItem*>& items) {
    auto* menu = new (std::nothrow) Menu();
    if (menu && menu->initWithItems(items)) {
        menu->autorelease();
        return menu;
    }
    delete menu;
    return nullptr;
}

bool Menu::init() { return initWithItems({}); }

bool Menu::initWithItems(const std::vector<MenuItem*>& items) {
    if (!Layer::init()) return false;
    const Size win = Director::getInstance()->getWinSize();
    setPosition(win.width / 2, win.height / 2);
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    for (MenuItem* item : items)
        if (item) addChild(item);

    m_listener = EventListenerTouchOneByOne::create();
    m_listener->setSwallowTouches(true);
    // The callbacks hold a bare pointer, since an owning one would form a cycle with m_listener.
    // They rely on the dispatcher dropping the listener at the menu's cleanup.
    m_listener->onTouchBegan = [this](Touch* t, Event*) { return onTouchBegan(t); };
    m_listener->onTouchMoved = [this](Touch* t, Event*) { onTouchMoved(t); };
    m_listener->onTouchEnded = [this](Touch* t, Event*) { onTouchEnded(t); };
    m_listener->onTouchCancelled = [this](Touch* t, Event*) { onTouchCancelled(t); };
    EventDispatcher::getInstance()->addEventListenerWithSceneGraphPriority(m_listener.get(), this);
    return true;
}

void Menu::setEnabled(bool on) {
    m_enabled = on;
    if (!on) clearPress();
}

MenuItem* Menu::itemAt(Vec2 world) const {
    const auto& children = getChildren();
    // Walks the children backwards so that the front-most of overlapping items wins.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (item && item->isVisible() && item->isEnabled() && item->containsWorldPoint(world)) return item;
    }
    return nullptr;
}

void Menu::clearPress() {
    // The weak pointer is null if the item died during the press; the touch id is still cleared.
    if (MenuItem* item = m_pressed.get()) item->unselected();
    m_pressed = {};
    m_touchId = -1;
}

bool Menu::onTouchBegan(Touch* touch) {
    if (!m_enabled || !isRunning() || !isVisibleInTree()) return false;
    // While finger 0 is followed and down, a began of finger 1 is refused. A new began of finger 0
    // itself drops the old press and starts over.
    if (m_touchId >= 0) {
        // One touch at a time, unless the one we follow ended unseen.
        if (EventDispatcher::getInstance()->isTouchActive(m_touchId) && m_touchId != touch->getId()) return false;
        clearPress();
    }
    MenuItem* item = itemAt(touch->getLocation());
    if (!item) return false;
    m_pressed = item;
    m_touchId = touch->getId();
    item->selected();
    return true;
}

void Menu::onTouchMoved(Touch* touch) {
    if (touch->getId() != m_touchId) return;
    MenuItem* item = m_pressed.get();
    if (!item) return;
    // A finger that slides onto another item deselects the pressed one without selecting the
    // other; sliding back selects it again.
    const bool inside = itemAt(touch->getLocation()) == item;
    if (inside && !item->isSelected())
        item->selected();
    else if (!inside && item->isSelected())
        item->unselected();
}

void Menu::onTouchEnded(Touch* touch) {
    if (touch->getId() != m_touchId) return;
    RefPtr<Menu> keep(this);
    RefPtr<MenuItem> item(m_pressed.get());
    // Must be worked out before clearPress, which deselects the item and forgets it.
    const bool activate = item && item->isSelected() && m_enabled && itemAt(touch->getLocation()) == item.get();
    clearPress();
    // Runs last, with the press already cleared, because the handler may remove the menu or start
    // another press; the local references keep menu and item alive.
    if (activate) item->activate();
}

void Menu::onTouchCancelled(Touch* touch) {
    if (touch->getId() == m_touchId) clearPress();
}

} // namespace engine
