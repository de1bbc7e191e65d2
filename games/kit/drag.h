#pragma once
// Drag-and-drop of one item at a time, with return to the start.
//
// The game lists the items that can be picked up and forwards its touches. A
// touch that begins on an item (the first listed whose box holds the point and
// that `canPick` allows; by default any visible item) picks it up: its z order is
// noted, it is raised, and follows the finger. When the finger lifts, the
// item moves to the lift point and `onDrop` decides: true keeps it where the
// game put it (placed); false sends it back to its start (its position when it
// was added, unless setStart moved it) and its z order, at once or over
// `returnSeconds`. A cancelled touch always sends it back. Other fingers are
// ignored while an item is held.
//
//   kit::DragAndDrop drag;                 // a member of the game layer
//   drag.add(card);                        // while building
//   drag.onDrop = [this](engine::Node* card, engine::Vec2 at) { return judge(card, at); };
//   bool onTouchBegan(Touch* t, Event*)  { return drag.began(t); }
//   void onTouchMoved(Touch* t, Event*)  { drag.moved(t); }
//   void onTouchEnded(Touch* t, Event*)  { drag.ended(t); }

#include "engine/base/ref.h"
#include "engine/base/types.h"
#include "engine/input/touch.h"
#include "engine/scene/node.h"

#include <cstddef>
#include <functional>
#include <vector>

namespace kit {

// The drawing order of an item lifted above the others while it is dragged:
// `raise` notes its z order and lifts it, `restore` gives back the z it had
// when it goes home (by a move of the game's own too), once. DragAndDrop keeps
// its held item's order in one; games with a drag of their own keep one too.
class LiftedOrder {
public:
    void raise(engine::Node* item, int z);
    // The noted z back on the lifted item; nothing when nothing is lifted.
    void restore();
    // The item stays at the z the game gives it (it was placed).
    void forget() { m_item = nullptr; }
    [[nodiscard]] engine::Node* item() const { return m_item.get(); }
    // The z the item had before it was lifted.
    [[nodiscard]] int noted() const { return m_z; }

private:
    engine::RefPtr<engine::Node> m_item;
    int m_z = 0;
};

class DragAndDrop {
public:
    // The z order of a held item.
    int raisedZ = 999;
    // 0: back at once; otherwise a move to the start over this many seconds.
    float returnSeconds = 0;
    // True: the item keeps its distance to the finger; false: its position is the finger.
    bool keepGrabOffset = false;

    // Whether `item` may be picked up now (default: it is visible).
    std::function<bool(engine::Node* item)> canPick;
    // After an item was picked up and raised.
    std::function<void(engine::Node* item)> onPick;
    // On every move of a held item, after it moved (`at`: its parent's space).
    std::function<void(engine::Node* item, engine::Vec2 at)> onMove;
    // When the finger lifts; `at` is the lift point in the item's parent's space.
    // True: placed, the item stays; false (or no handler): back to the start.
    std::function<bool(engine::Node* item, engine::Vec2 at)> onDrop;
    // After an item went (or began to go) back to its start.
    std::function<void(engine::Node* item)> onReturn;

    // The items, checked in the order they were added. Adding one again changes nothing.
    void add(engine::Node* item);
    void remove(engine::Node* item);
    void clear();
    [[nodiscard]] size_t size() const { return m_items.size(); }

    // The touch handlers; began returns true when it picked an item up.
    bool began(const engine::Touch* touch);
    void moved(const engine::Touch* touch);
    void ended(const engine::Touch* touch);
    void cancelled(const engine::Touch* touch);
    // The same by point, in world space, for one finger.
    bool beganAt(engine::Vec2 world);
    void movedTo(engine::Vec2 world);
    void endedAt(engine::Vec2 world);

    // The item being dragged, or null.
    [[nodiscard]] engine::Node* held() const { return m_held.node.get(); }
    // Where `item` goes back to; a node not in the list answers its own position.
    [[nodiscard]] engine::Vec2 startOf(const engine::Node* item) const;
    void setStart(const engine::Node* item, engine::Vec2 at);
    // Sends the held item back to its start now and lets go of it.
    void returnHeld();

private:
    struct Held {
        engine::RefPtr<engine::Node> node;
        engine::Vec2 start;
        LiftedOrder order;
        engine::Vec2 grabOffset;
        int touchId = -1;
    };
    struct Item {
        engine::RefPtr<engine::Node> node;
        engine::Vec2 start;
    };

    bool pick(engine::Vec2 world, int touchId);
    void follow(engine::Vec2 world);
    void drop(engine::Vec2 world, bool cancelled);
    void sendBack(Held h);

    std::vector<Item> m_items;
    Held m_held;
};

} // namespace kit
