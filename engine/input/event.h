#pragma once
// The event handed to listener callbacks alongside the touch or key code. A
// handler may stop propagation: listeners after it in priority order are skipped
// for this event.

namespace engine {

class Node;

class Event {
public:
    enum class Type { Touch, Keyboard };

    explicit Event(Type type) : m_type(type) {}

    [[nodiscard]] Type getType() const { return m_type; }
    // No later listener receives this event.
    void stopPropagation() { m_stopped = true; }
    [[nodiscard]] bool isStopped() const { return m_stopped; }
    // The node of the listener being called.
    [[nodiscard]] Node* getCurrentTarget() const { return m_target; }
    void setCurrentTarget(Node* node) { m_target = node; }

private:
    Type m_type;
    bool m_stopped = false;
    Node* m_target = nullptr;
};

} // namespace engine
