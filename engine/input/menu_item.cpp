/*
 * Holds a callback and a hit box for one menu entry; Menu decides when to test the box and when to
 * activate.
 */
#include "engine/input/menu_item.h"

namespace engine {

MenuItem* MenuItem::create(Callback callback) {
    auto* item = createObject<MenuItem>();
    if (item) item->setCallback(std::move(callback));
    return item;
}

bool MenuItem::init() {
    setAnchorPoint({0.5f, 0.5f});
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    return true;
}

bool MenuItem::initWithCallback(Callback callback) {
    // The qualified call bypasses overrides, so a subclass's init can call this method without
    // recursion.
    if (!MenuItem::init()) return false;
    m_callback = std::move(callback);
    return true;
}

void MenuItem::activate() {
    if (!m_enabled || !m_callback) return;
    // The handler may replace itself or remove the item.
    RefPtr<MenuItem> keep(this);
    Callback callback = m_callback;
    callback(this);
}

bool MenuItem::containsWorldPoint(Vec2 world) const {
    const Size s = getContentSize();
    // Testing in the item's own space takes its position, scale and rotation into account.
    return Rect(0, 0, s.width, s.height).containsPoint(convertToNodeSpace(world));
}

} // namespace engine
