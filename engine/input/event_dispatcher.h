#pragma once
// Delivers touches and key releases to listeners bound to nodes of the running
// scene, front-most first (reverse draw order), ties in registration order.
// One application-wide switch gates all delivery; it survives scene changes.
// While it is off events are dropped, not kept; a touch whose began was dropped
// is never claimed, even if the switch comes on while the finger is down.
//
// Within one dispatch, a listener disabled or removed by an earlier callback is
// not called; one added takes part from the next event. Layers whose keyboard
// flag is on take part in key dispatch with their keyboard sequence.
//
// Events queued by the host or the harness are delivered in the Input phase of
// a frame (see Director), after open message boxes and the exit confirmation
// have moved onto the running scene. A handler's Touch stays the same object from began to end.
//
// The draw order is walked once and kept until the running scene or the node
// tree (Node::treeGeneration) changes, so a drag costs no tree walk per move.

#include "engine/base/ref.h"
#include "engine/base/types.h"
#include "engine/input/event_listener.h"
#include "engine/input/event_listener_keyboard.h"
#include "engine/input/event_listener_touch.h"
#include "engine/input/touch.h"
#include "engine/scene/node.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class Layer;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// One row of the listener registry, for tests and tools.
struct ListenerRecord {
    static constexpr size_t kNotInScene = static_cast<size_t>(-1);
    const void* listener = nullptr; // the listener, or the layer for a layer keyboard entry
    Node* node = nullptr;
    EventListener::Kind kind = EventListener::Kind::TouchOneByOne;
    size_t priority = kNotInScene;  // 0 = visited first; kNotInScene when not in the running scene
    bool swallow = false;
    bool enabled = true;
    uint64_t sequence = 0;
    bool layerKeyboard = false;     // the listener a layer's keyboard flag stands for
};

class EventDispatcher final : public NodeObserver {
public:
    static EventDispatcher* getInstance();

    // The application-wide switch (on at start).
    void setEnabled(bool on) { m_enabled = on; }
    [[nodiscard]] bool isEnabled() const { return m_enabled; }

    // Retains `listener` and binds it to `node`. Ignored (logged) for a null
    // argument or a listener already registered.
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    // Unbinds and releases the listener; it is not called again.
    void removeEventListener(EventListener* listener);
    // Removes every listener bound to `node` (not its children).
    void removeEventListenersForTarget(Node* node);

    // Confines touches and key releases to the listeners of `node` and of the nodes
    // under it, and to the modal panels (message boxes, the exit confirmation), while
    // `node` is in the running scene: listeners elsewhere get nothing, those added
    // later and the rest of touches they claimed included. Null ends it, and so does
    // the node's cleanup.
    void confineInputTo(Node* node);
    [[nodiscard]] Node* inputConfinement() const { return m_confinement.get(); }

    // Immediate delivery of one touch event at `viewPoint` (top-left origin).
    void dispatchTouch(TouchPhase phase, int id, Vec2 viewPoint);
    // Immediate delivery of a key release.
    void dispatchKeyReleased(int keyCode);

    // Queued delivery in the Input phase of the next frame, or `framesLater`
    // frames after it. Queued events pass the switch when they are delivered.
    void queueTouch(TouchPhase phase, int id, Vec2 viewPoint, int framesLater = 0);
    void queueKeyReleased(int keyCode, int framesLater = 0);
    [[nodiscard]] size_t queuedEventCount() const { return m_queue.size(); }
    // Delivers the queued events that are due by the current frame, in order.
    void deliverQueued();

    // True while a finger with this id is down (whether or not it was delivered).
    [[nodiscard]] bool isTouchActive(int id) const { return m_touches.count(id) != 0; }
    [[nodiscard]] size_t activeTouchCount() const { return m_touches.size(); }

    // Every registered listener and every keyboard-enabled layer of the running
    // scene, in the order a dispatch would visit them; listeners of nodes outside
    // the running scene come last.
    [[nodiscard]] std::vector<ListenerRecord> listenerRegistry() const;
    [[nodiscard]] size_t listenerCount() const { return m_listeners.size(); }
    // How often the draw order was walked since start (it is kept between events).
    [[nodiscard]] uint64_t drawOrderBuilds() const { return m_orderBuilds; }

    // Run before any listener sees a delivered touch-began, and a delivered end or
    // cancel of a touch (text input focus).
    using TouchHook = std::function<void(const Touch&)>;
    void setTouchBeganHook(TouchHook hook) { m_beganHook = std::move(hook); }
    void setTouchEndingHook(TouchHook hook) { m_endingHook = std::move(hook); }

    // Back to the start state: switch on, no queued events, no fingers down, no
    // listeners.
    void reset();

    void onNodeCleanup(Node* node) override;

private:
    EventDispatcher();

    struct Candidate {
        RefPtr<EventListener> listener; // null for a layer keyboard entry
        WeakPtr<Node> layer;
        uint64_t sequence = 0;
        size_t order = 0;
    };
    struct TouchState {
        // One object per finger from its began to its end, so handlers see the same touch.
        std::shared_ptr<Touch> touch;
        bool claimable = true;
        uint64_t generation = 0;
        std::vector<RefPtr<EventListenerTouchOneByOne>> claimants;
    };
    struct Queued {
        bool key = false;
        TouchPhase phase = TouchPhase::Began;
        int id = 0;
        Vec2 point;
        int keyCode = 0;
        uint64_t dueFrame = 0;
    };

    // Draw-order index of every node of the running scene, front-most = highest,
    // and its layers in draw order. Callers must not hold it across callbacks:
    // a callback that changes the tree makes the next call rebuild it.
    struct DrawOrder {
        const Node* scene = nullptr;
        WeakPtr<Node> sceneAlive; // a new scene at a freed one's address is a new scene
        uint64_t tree = 0;      // Node::treeGeneration() at the build
        bool built = false;
        std::unordered_map<const Node*, size_t> index;
        std::vector<std::pair<Layer*, size_t>> layers;
    };
    [[nodiscard]] const DrawOrder& drawOrder() const;
    [[nodiscard]] std::vector<Candidate> candidates(EventListener::Kind kind, bool withLayers) const;
    void beginTouch(int id, Vec2 view);
    void continueTouch(TouchPhase phase, int id, Vec2 view);
    // Ends the touch's claims; with `notify` the claimants' cancel callbacks run.
    void abandonTouch(int id, bool notify);

    // False for a listener's node outside the confinement (while there is one).
    [[nodiscard]] bool admits(const Node* node) const;

    bool m_enabled = true;
    WeakPtr<Node> m_confinement;
    std::vector<RefPtr<EventListener>> m_listeners;
    std::map<int, TouchState> m_touches;
    uint64_t m_touchGeneration = 0;
    std::vector<Queued> m_queue;
    TouchHook m_beganHook;
    TouchHook m_endingHook;
    mutable DrawOrder m_order;
    mutable uint64_t m_orderBuilds = 0;
};

} // namespace engine
