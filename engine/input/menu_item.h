#pragma once
// An entry of a Menu: a node with a box (its content rect), an optional
// handler, an enabled flag and a selected state shown while it is pressed.
// Anchored at its centre.

#include "engine/scene/node.h"

#include <functional>

namespace engine {

class MenuItem : public Node {
public:
    using Callback = std::function<void(Ref* sender)>;

    static MenuItem* create(Callback callback = nullptr);
    bool init() override;
    bool initWithCallback(Callback callback);
    [[nodiscard]] const char* kind() const override { return "MenuItem"; }

    // Replaces the handler (null: activation does nothing).
    void setCallback(Callback callback) { m_callback = std::move(callback); }
    [[nodiscard]] bool hasCallback() const { return static_cast<bool>(m_callback); }
    // Runs the handler when the item is enabled.
    virtual void activate();
    // Pressed look on / off.
    virtual void selected() { m_selected = true; }
    virtual void unselected() { m_selected = false; }
    [[nodiscard]] bool isSelected() const { return m_selected; }
    // Off: the menu neither selects nor activates the item.
    virtual void setEnabled(bool on) { m_enabled = on; }
    [[nodiscard]] bool isEnabled() const { return m_enabled; }

    // True when the world point lies in the item's content rect (through the
    // world-to-node conversion, so mirrored and turned items work; never for a
    // singular chain).
    [[nodiscard]] bool containsWorldPoint(Vec2 world) const;

private:
    Callback m_callback;
    bool m_enabled = true;
    bool m_selected = false;
};

} // namespace engine
