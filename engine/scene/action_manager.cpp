#include "engine/scene/action_manager.h"

#include "engine/base/log.h"
#include "engine/scene/action.h"
#include "engine/scene/node.h"

#include <algorithm>

namespace engine {

void ActionManager::addAction(Action* action, Node* target) {
    if (!action || !target) return;
    for (const Entry& e : m_entries)
        if (e.action == action && !e.removed) {
            log("runAction: action already running; ignored");
            return;
        }
    action->retain();
    action->startWithTarget(target);
    m_entries.push_back({action, target, false, false, ++m_seq});
}

// Stopping at once clears the action's target, so a composite in the middle of
// its own step (a remove-self inside a sequence) sees it and goes no further.
static void markRemoved(bool& removed, Action* action) {
    if (removed) return;
    removed = true;
    action->stop();
}

void ActionManager::removeAction(Action* action) {
    for (Entry& e : m_entries)
        if (e.action == action) markRemoved(e.removed, e.action);
    if (!m_updating) purge();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    for (Entry& e : m_entries)
        if (e.target == target) markRemoved(e.removed, e.action);
    if (!m_updating) purge();
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    for (Entry& e : m_entries)
        if (!e.removed && e.target == target && e.action->getTag() == tag) {
            markRemoved(e.removed, e.action);
            break;
        }
    if (!m_updating) purge();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    for (const Entry& e : m_entries)
        if (!e.removed && e.target == target && e.action->getTag() == tag) return e.action;
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    size_t n = 0;
    for (const Entry& e : m_entries)
        if (!e.removed && e.target == target && !e.action->isDone()) ++n;
    return n;
}

std::vector<Action*> ActionManager::actionsOf(const Node* target) const {
    std::vector<Action*> out;
    for (const Entry& e : m_entries)
        if (!e.removed && e.target == target) out.push_back(e.action);
    return out;
}

void ActionManager::removeAllActions() {
    for (Entry& e : m_entries) markRemoved(e.removed, e.action);
    if (!m_updating) purge();
}

size_t ActionManager::totalActions() const {
    return static_cast<size_t>(std::count_if(m_entries.begin(), m_entries.end(), [](const Entry& e) { return !e.removed; }));
}

void ActionManager::purge() {
    auto keep = std::stable_partition(m_entries.begin(), m_entries.end(), [](const Entry& e) { return !e.removed; });
    std::vector<Action*> gone;
    for (auto it = keep; it != m_entries.end(); ++it) gone.push_back(it->action);
    m_entries.erase(keep, m_entries.end());
    // Released after the list is consistent: a destructor may touch the manager.
    for (Action* a : gone) a->release();
}

void ActionManager::update(Ticks dt) {
    ++m_updating;
    // Actions started during this update (by a call step) wait for the next frame.
    const size_t count = m_entries.size();
    for (size_t i = 0; i < count; ++i) {
        // Entries may be appended meanwhile; index, never hold a reference.
        if (m_entries[i].removed) continue;
        Node* target = m_entries[i].target;
        if (!target->isRunning() || target->isPaused()) continue;
        Action* action = m_entries[i].action;
        // The first step of a new action counts no time, so it runs its full
        // duration from the frame it was started in.
        const Ticks step = m_entries[i].started ? dt : 0;
        m_entries[i].started = true;
        RefPtr<Action> keep(action);
        action->step(step);
        if (!m_entries[i].removed && action->isDone()) markRemoved(m_entries[i].removed, action);
    }
    --m_updating;
    purge();
}

} // namespace engine
