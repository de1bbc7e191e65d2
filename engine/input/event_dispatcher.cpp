/*
 * Delivers touches and key releases to listeners from the front of the picture to the back,
 * ranking them by the order in which the running scene draws its nodes. Input either arrives
 * directly or waits in a queue that the director's input phase empties. A began touch collects
 * claimants, which are kept under the finger's id, and later phases go to those claimants alone.
 * Callbacks may change listeners, nodes and touches, so the loops work on copies and check the
 * live state again before each call.
 */
#include "engine/input/event_dispatcher.h"

#include "engine/base/log.h"
#include "engine/base/reset_hooks.h"
#include "engine/input/exit_confirmation.h"
#include "engine/input/input_state.h"
#include "engine/input/message_box.h"
#include "engine/input/modal_panel.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"

#include <algorithm>
#include <utility>

namespace engine {

EventDispatcher* EventDispatcher::getInstance() {
    // Never destroyed, like the director: nodes released at exit still call in.
    static EventDispatcher* instance = new EventDispatcher();
    return instance;
}

EventDispatcher::EventDispatcher() {
    Node::addObserver(this);
    addResetHook("engine.input", [] { resetInputState(); });
    Director::getInstance()->addFramePhase(FramePhase::Input, "input.events", [this](Ticks) {
        // Runs before delivery, so that anything attached here is already ranked when this frame's
        // queued input goes out.
        MessageBoxes::attachToRunningScene();
        ExitConfirmation::attachToRunningScene();
        deliverQueued();
    });
}

// ---- registration

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (!listener || !node) {
        log("addEventListenerWithSceneGraphPriority: null listener or node ignored");
        return;
    }
    if (listener->m_registered) {
        log("addEventListenerWithSceneGraphPriority: listener already registered; ignored");
        return;
    }
    listener->m_registered = true;
    listener->m_node = node;
    // Breaks ties between listeners on the same node: the one added earlier is called first.
    listener->m_sequence = nextListenerSequence();
    m_listeners.emplace_back(listener);
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    if (!listener || !listener->m_registered) return;
    // The list may hold the last reference, and the listener must outlive its own removal.
    RefPtr<EventListener> keep(listener);
    listener->m_registered = false;
    listener->m_node = nullptr;
    m_listeners.erase(std::remove_if(m_listeners.begin(), m_listeners.end(),
                                     [&](const RefPtr<EventListener>& l) { return l.get() == listener; }),
                      m_listeners.end());
}

void EventDispatcher::removeEventListenersForTarget(Node* node) {
    if (!node) return;
    // Releasing a listener may release captured nodes and call back in here, so
    // the list is made consistent before anything is released.
    std::vector<RefPtr<EventListener>> removed;
    // Compacts the list in place: A, X, B, X becomes A, B, with both X entries moved into
    // `removed`. Those are released when the method returns, after the tail has been erased.
    auto keep = m_listeners.begin();
    for (auto it = m_listeners.begin(); it != m_listeners.end(); ++it) {
        if ((*it)->m_node == node) {
            (*it)->m_registered = false;
            (*it)->m_node = nullptr;
            removed.push_back(std::move(*it));
        } else {
            if (keep != it) *keep = std::move(*it);
            ++keep;
        }
    }
    m_listeners.erase(keep, m_listeners.end());
}

void EventDispatcher::onNodeCleanup(Node* node) {
    // A node being cleaned up also lifts the confinement it set, so input elsewhere is admitted
    // again.
    if (node && node == m_confinement.get()) m_confinement = {};
    removeEventListenersForTarget(node);
}

// ---- confinement

void EventDispatcher::confineInputTo(Node* node) { m_confinement = WeakPtr<Node>(node); }

bool EventDispatcher::admits(const Node* node) const {
    const Node* within = m_confinement.get();
    if (!within) return true;
    // Only while the confining node is part of the running scene.
    const Node* root = within;
    while (root->getParent()) root = root->getParent();
    if (root != Director::getInstance()->getRunningScene()) return true;
    // A node passes if it is the confining node, lies below it, or is or lies below a ModalPanel.
    // Panels therefore keep working outside the confined part.
    for (const Node* n = node; n; n = n->getParent())
        if (n == within || dynamic_cast<const ModalPanel*>(n)) return true;
    return false;
}

void EventDispatcher::reset() {
    m_enabled = true;
    m_confinement = {};
    m_order = DrawOrder{};
    m_queue.clear();
    std::map<int, TouchState> touches;
    touches.swap(m_touches);
    std::vector<RefPtr<EventListener>> listeners;
    // Swapped into a local, so that the listeners are released on return, when the member list is
    // already empty. A release that calls back in here finds nothing left to remove.
    listeners.swap(m_listeners);
    for (auto& l : listeners) {
        l->m_registered = false;
        l->m_node = nullptr;
    }
}

// ---- priority

const EventDispatcher::DrawOrder& EventDispatcher::drawOrder() const {
    Scene* scene = Director::getInstance()->getRunningScene();
    DrawOrder& cache = m_order;
    // The cached order holds while the scene and the tree generation are unchanged. The weak
    // pointer catches a new scene that was allocated at the address of a destroyed one.
    if (cache.built && cache.scene == scene && cache.sceneAlive.get() == scene && cache.tree == Node::treeGeneration())
        return cache;
    ++m_orderBuilds;
    cache.index.clear();
    cache.layers.clear();
    cache.scene = scene;
    cache.sceneAlive = WeakPtr<Node>(scene);
    cache.built = true;
    if (scene) {
        size_t next = 0;
        // Same walk as drawing: children below zero, the node itself, the rest.
        std::function<void(Node*)> walk = [&](Node* n) {
            const auto& children = n->getChildren();
            size_t i = 0;
            for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) walk(children[i]);
            if (auto* layer = dynamic_cast<Layer*>(n)) cache.layers.emplace_back(layer, next);
            // A node P with child A at -1 and child B at 0 gives A 0, P 1, B 2. Input goes from
            // the highest number down: B, P, A. The walk relies on the children being sorted by z
            // order.
            cache.index.emplace(n, next++);
            for (; i < children.size(); ++i) walk(children[i]);
        };
        walk(scene);
    }
    cache.tree = Node::treeGeneration();
    return cache;
}

std::vector<EventDispatcher::Candidate> EventDispatcher::candidates(EventListener::Kind kind, bool withLayers) const {
    const DrawOrder& order = drawOrder();
    std::vector<Candidate> list;
    for (const auto& l : m_listeners) {
        if (l->m_kind != kind || !l->m_registered) continue;
        auto it = order.index.find(l->m_node);
        // A node outside the running scene has no index, so its listeners stay registered but
        // receive nothing.
        if (it == order.index.end()) continue;
        list.push_back({l, {}, l->m_sequence, it->second});
    }
    if (withLayers) {
        for (const auto& [layer, index] : order.layers) {
            if (layer->isKeyboardEnabled())
                list.push_back({nullptr, WeakPtr<Node>(layer), layer->keyboardSequence(), index});
        }
    }
    std::stable_sort(list.begin(), list.end(), [](const Candidate& a, const Candidate& b) {
        if (a.order != b.order) return a.order > b.order;
        return a.sequence < b.sequence;
    });
    return list;
}

std::vector<ListenerRecord> EventDispatcher::listenerRegistry() const {
    std::vector<ListenerRecord> rows;
    std::vector<Candidate> all = candidates(EventListener::Kind::TouchOneByOne, false);
    std::vector<Candidate> keys = candidates(EventListener::Kind::Keyboard, true);
    // Both lists are already sorted, but touch and key listeners share one ranking here, so the
    // joined list is sorted again.
    all.insert(all.end(), keys.begin(), keys.end());
    std::stable_sort(all.begin(), all.end(), [](const Candidate& a, const Candidate& b) {
        if (a.order != b.order) return a.order > b.order;
        return a.sequence < b.sequence;
    });
    size_t rank = 0;
    for (const Candidate& c : all) {
        ListenerRecord r;
        r.priority = rank++;
        r.sequence = c.sequence;
        if (c.listener) {
            r.listener = c.listener.get();
            r.node = c.listener->m_node;
            r.kind = c.listener->m_kind;
            r.enabled = c.listener->m_enabled;
            if (r.kind == EventListener::Kind::TouchOneByOne)
                r.swallow = static_cast<const EventListenerTouchOneByOne*>(c.listener.get())->isSwallowTouches();
        } else {
            r.node = c.layer.get();
            r.listener = r.node;
            r.kind = EventListener::Kind::Keyboard;
            r.layerKeyboard = true;
        }
        rows.push_back(r);
    }
    const DrawOrder& order = drawOrder();
    for (const auto& l : m_listeners) {
        // Listeners whose node is not in the running scene follow the ranked rows and keep the
        // record's default priority.
        if (order.index.count(l->m_node)) continue;
        ListenerRecord r;
        r.listener = l.get();
        r.node = l->m_node;
        r.kind = l->m_kind;
        r.enabled = l->m_enabled;
        r.sequence = l->m_sequence;
        if (r.kind == EventListener::Kind::TouchOneByOne)
            r.swallow = static_cast<const EventListenerTouchOneByOne*>(l.get())->isSwallowTouches();
        rows.push_back(r);
    }
    return rows;
}

// ---- touches

void EventDispatcher::dispatchTouch(TouchPhase phase, int id, Vec2 viewPoint) {
    if (phase == TouchPhase::Began)
        beginTouch(id, viewPoint);
    else
        continueTouch(phase, id, viewPoint);
}

void EventDispatcher::beginTouch(int id, Vec2 view) {
    const Vec2 gl = Director::getInstance()->convertToGL(view);
    // A new began for a finger still down means its end was never reported.
    if (m_touches.count(id)) abandonTouch(id, m_enabled);
    // An entry is made even while input is off. Such a touch is not claimable, so switching input
    // on halfway through does not deliver its later phases.
    TouchState& state = m_touches[id];
    state.touch = std::make_shared<Touch>(id, view, gl);
    state.claimable = m_enabled;
    // Tells this touch from a later one with the same finger id, which a callback may start while
    // this one is still being delivered.
    state.generation = ++m_touchGeneration;
    if (!m_enabled) return;
    const uint64_t generation = state.generation;
    const std::shared_ptr<Touch> touch = state.touch;
    if (m_beganHook) {
        // Called through a copy, so the callback may replace the hook without destroying the
        // function that is running. The listener callbacks below are copied for the same reason.
        TouchHook hook = m_beganHook;
        hook(*touch);
    }
    Event event(Event::Type::Touch);
    // The list is a snapshot: a listener added by a callback does not hear this began, and one
    // removed or disabled meanwhile is skipped by the check below.
    for (const Candidate& c : candidates(EventListener::Kind::TouchOneByOne, false)) {
        auto* listener = static_cast<EventListenerTouchOneByOne*>(c.listener.get());
        if (!listener->isRegistered() || !listener->isEnabled() || !listener->onTouchBegan) continue;
        if (!admits(listener->getAssociatedNode())) continue;
        RefPtr<EventListenerTouchOneByOne> keep(listener);
        event.setCurrentTarget(listener->getAssociatedNode());
        auto began = listener->onTouchBegan;
        const bool claimed = began(touch.get(), &event);
        auto it = m_touches.find(id);
        // The callback may have ended or replaced this touch, so the entry is looked up again
        // instead of using `state`, which may refer to an erased entry.
        if (it == m_touches.end() || it->second.generation != generation) return;
        if (claimed) {
            it->second.claimants.push_back(keep);
            // A claimant that does not swallow leaves the touch open to listeners behind it, so
            // one touch can have several claimants.
            if (listener->isSwallowTouches()) break;
        }
        if (event.isStopped()) break;
    }
}

void EventDispatcher::continueTouch(TouchPhase phase, int id, Vec2 view) {
    auto it = m_touches.find(id);
    if (it == m_touches.end()) return;
    // The position is updated before the checks below, so it stays current even when nothing is
    // delivered.
    it->second.touch->moveTo(view, Director::getInstance()->convertToGL(view));
    const uint64_t generation = it->second.generation;
    // The hook runs for ended and cancelled touches, ahead of the listeners. It may itself finish
    // this touch, hence the second lookup.
    if (phase != TouchPhase::Moved && m_enabled && it->second.claimable && m_endingHook) {
        const std::shared_ptr<Touch> touch = it->second.touch;
        TouchHook hook = m_endingHook;
        hook(*touch);
        it = m_touches.find(id);
        if (it == m_touches.end() || it->second.generation != generation) return;
    }
    if (m_enabled && it->second.claimable && !it->second.claimants.empty()) {
        const std::shared_ptr<Touch> touch = it->second.touch;
        auto claimants = it->second.claimants;
        const DrawOrder& order = drawOrder();
        // Claimants are ranked by the current draw order, since the tree may have changed after
        // the began. One whose node has left the running scene is passed over.
        std::vector<std::pair<size_t, RefPtr<EventListenerTouchOneByOne>>> ranked;
        for (auto& l : claimants) {
            auto o = order.index.find(l->getAssociatedNode());
            if (o != order.index.end()) ranked.emplace_back(o->second, l);
        }
        std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) {
            if (a.first != b.first) return a.first > b.first;
            return a.second->getSequence() < b.second->getSequence();
        });
        Event event(Event::Type::Touch);
        for (auto& [rank, listener] : ranked) {
            if (!listener->isRegistered() || !listener->isEnabled()) continue;
            if (!admits(listener->getAssociatedNode())) continue;
            auto callback = phase == TouchPhase::Moved   ? listener->onTouchMoved
                            : phase == TouchPhase::Ended ? listener->onTouchEnded
                                                         : listener->onTouchCancelled;
            if (callback) {
                event.setCurrentTarget(listener->getAssociatedNode());
                callback(touch.get(), &event);
            }
            // If A claimed without swallowing and B behind it swallowed, both hear the move.
            // Should B since have come to the front, it is called first and A hears nothing.
            if (listener->isSwallowTouches() || event.isStopped()) break;
        }
    }
    if (phase == TouchPhase::Moved) return;
    it = m_touches.find(id);
    // Erases only the touch this call started with; a callback may have begun a new one under the
    // same id.
    if (it != m_touches.end() && it->second.generation == generation) m_touches.erase(it);
}

void EventDispatcher::abandonTouch(int id, bool notify) {
    auto it = m_touches.find(id);
    if (it == m_touches.end()) return;
    const bool deliver = notify && it->second.claimable;
    const std::shared_ptr<Touch> touch = it->second.touch;
    auto claimants = std::move(it->second.claimants);
    // Removed before any callback runs, so callbacks already find the finger gone.
    m_touches.erase(it);
    if (!deliver) return;
    if (m_endingHook) {
        TouchHook hook = m_endingHook;
        hook(*touch);
    }
    Event event(Event::Type::Touch);
    // Here swallowing does not end the loop: each claimant that is still active and admitted is
    // told of the cancel, in the order of claiming.
    for (auto& listener : claimants) {
        if (!listener->isRegistered() || !listener->isEnabled() || !listener->onTouchCancelled) continue;
        if (!admits(listener->getAssociatedNode())) continue;
        event.setCurrentTarget(listener->getAssociatedNode());
        auto callback = listener->onTouchCancelled;
        callback(touch.get(), &event);
    }
}

// ---- keys

void EventDispatcher::dispatchKeyReleased(int keyCode) {
    if (!m_enabled) return;
    Event event(Event::Type::Keyboard);
    // Keys have no claimants: each release goes down the whole ranking until a handler stops the
    // event.
    for (const Candidate& c : candidates(EventListener::Kind::Keyboard, true)) {
        if (c.listener) {
            auto* listener = static_cast<EventListenerKeyboard*>(c.listener.get());
            if (!listener->isRegistered() || !listener->isEnabled() || !listener->onKeyReleased) continue;
            if (!admits(listener->getAssociatedNode())) continue;
            event.setCurrentTarget(listener->getAssociatedNode());
            auto callback = listener->onKeyReleased;
            callback(keyCode, &event);
        } else {
            // The layer's own listener: switched off (or re-registered) since the
            // dispatch began means it is not called in this one.
            auto* layer = static_cast<Layer*>(c.layer.get());
            if (!layer || !layer->isKeyboardEnabled() || layer->keyboardSequence() != c.sequence || !layer->isRunning())
                continue;
            if (!admits(layer)) continue;
            RefPtr<Layer> keep(layer);
            event.setCurrentTarget(layer);
            // The layer gets the key code without the event, while listener callbacks receive
            // both.
            layer->onKeyReleased(keyCode);
        }
        if (event.isStopped()) break;
    }
}

// ---- queue

void EventDispatcher::queueTouch(TouchPhase phase, int id, Vec2 viewPoint, int framesLater) {
    Queued q;
    q.phase = phase;
    q.id = id;
    q.point = viewPoint;
    // At frame 10, a delay of 0 is due at frame 11 and a delay of 2 at frame 13. Negative delays
    // count as 0.
    q.dueFrame = Director::getInstance()->frameCount() + 1 + static_cast<uint64_t>(std::max(0, framesLater));
    m_queue.push_back(q);
}

void EventDispatcher::queueKeyReleased(int keyCode, int framesLater) {
    Queued q;
    q.key = true;
    q.keyCode = keyCode;
    q.dueFrame = Director::getInstance()->frameCount() + 1 + static_cast<uint64_t>(std::max(0, framesLater));
    m_queue.push_back(q);
}

void EventDispatcher::deliverQueued() {
    const uint64_t frame = Director::getInstance()->frameCount();
    std::vector<Queued> due;
    std::vector<Queued> later;
    // Both halves keep the order of queueing, so a began queued before its end is also delivered
    // before it when both fall due together.
    for (Queued& q : m_queue) (q.dueFrame <= frame ? due : later).push_back(q);
    m_queue.swap(later);
    // Events queued by callbacks meanwhile wait for their own frame.
    for (const Queued& q : due) {
        if (q.key)
            dispatchKeyReleased(q.keyCode);
        else
            dispatchTouch(q.phase, q.id, q.point);
    }
}

} // namespace engine
