/*
 * Carries out the actions that finish in one call. Each execute() acts on the current target and
 * does nothing without one. Show and Hide reverse into new objects of each other's type.
 */
#include "engine/actions/instant_actions.h"

#include "engine/base/log.h"
#include "engine/scene/node.h"

namespace engine {

Show* Show::create() { return createObject<Show>(); }
void Show::execute() {
    if (m_target) m_target->setVisible(true);
}
FiniteTimeAction* Show::reverse() const { return Hide::create(); }

Hide* Hide::create() { return createObject<Hide>(); }
void Hide::execute() {
    if (m_target) m_target->setVisible(false);
}
FiniteTimeAction* Hide::reverse() const { return Show::create(); }

Place* Place::create(Vec2 position) { return createObject<Place>(position); }
bool Place::init(Vec2 position) {
    m_position = position;
    return true;
}
void Place::execute() {
    if (m_target) m_target->setPosition(m_position);
}

CallFunc* CallFunc::create(std::function<void()> fn) { return createObject<CallFunc>(std::move(fn)); }
bool CallFunc::init(std::function<void()> fn) {
    // Calling an empty std::function throws, so it is refused here and execute() can call m_fn
    // without a check.
    if (!fn) {
        log("CallFunc: empty function; no action created");
        return false;
    }
    m_fn = std::move(fn);
    return true;
}
void CallFunc::execute() {
    // The target is tested before the call because the function may do anything, including ending
    // this action; nothing is read after it.
    if (m_target) m_fn();
}

RemoveSelf* RemoveSelf::create() { return createObject<RemoveSelf>(); }
void RemoveSelf::execute() {
    // The node may be destroyed inside; nothing of it is touched afterwards.
    if (Node* node = m_target) node->removeFromParentAndCleanup(true);
}

} // namespace engine
