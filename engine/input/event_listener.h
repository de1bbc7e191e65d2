#pragma once
// Base of the listeners the event dispatcher calls. A listener is bound to one
// node (scene-graph priority) when registered and lives while it is registered;
// it is dropped when its node is cleaned up.

#include "engine/base/ref.h"

#include <cstdint>

namespace engine {

class Node;

class EventListener : public Ref {
public:
    enum class Kind { TouchOneByOne, Keyboard };

    [[nodiscard]] Kind getKind() const { return m_kind; }
    // Off: the listener receives nothing, including the rest of touches it claimed.
    void setEnabled(bool on) { m_enabled = on; }
    [[nodiscard]] bool isEnabled() const { return m_enabled; }
    // The bound node while registered, else null.
    [[nodiscard]] Node* getAssociatedNode() const { return m_node; }
    [[nodiscard]] bool isRegistered() const { return m_registered; }
    // Registration order shared by every listener kind (orders ties).
    [[nodiscard]] uint64_t getSequence() const { return m_sequence; }

protected:
    explicit EventListener(Kind kind) : m_kind(kind) {}

private:
    friend class EventDispatcher;
    Kind m_kind;
    bool m_enabled = true;
    bool m_registered = false;
    Node* m_node = nullptr;
    uint64_t m_sequence = 0;
};

} // namespace engine
