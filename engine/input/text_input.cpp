#include "engine/input/text_input.h"

#include "engine/input/event_dispatcher.h"

namespace engine {

namespace {
struct Focus {
    TextInputTarget* target = nullptr;
    WeakPtr<Node> node;
    bool hookInstalled = false;
};

Focus& focusState() {
    static Focus f;
    return f;
}

// The focused target while its node lives and is on screen; else the focus goes.
TextInputTarget* live() {
    Focus& f = focusState();
    if (!f.target) return nullptr;
    Node* n = f.node.get();
    if (!n || !n->isRunning()) {
        f.target = nullptr;
        f.node = {};
        return nullptr;
    }
    return f.target;
}

bool inputAllowed() { return EventDispatcher::getInstance()->isEnabled(); }

void installHook() {
    Focus& f = focusState();
    if (f.hookInstalled) return;
    f.hookInstalled = true;
    EventDispatcher::getInstance()->setTouchBeganHook([](const Touch& touch) {
        TextInputTarget* t = live();
        if (t && !t->ownsPoint(touch.getLocation())) t->closeKeyboard();
    });
}
} // namespace

bool TextInput::typeText(const std::string& utf8) {
    TextInputTarget* t = live();
    if (!t || !inputAllowed()) return false;
    t->insertText(utf8);
    return true;
}

bool TextInput::deleteBackward() {
    TextInputTarget* t = live();
    if (!t || !inputAllowed()) return false;
    t->deleteBackward();
    return true;
}

bool TextInput::pressReturn() {
    TextInputTarget* t = live();
    if (!t || !inputAllowed()) return false;
    t->pressReturn();
    return true;
}

void TextInput::closeKeyboard() {
    if (TextInputTarget* t = live()) t->closeKeyboard();
}

bool TextInput::isKeyboardOpen() { return live() != nullptr; }

Node* TextInput::focusedNode() { return live() ? focusState().node.get() : nullptr; }

void TextInput::focus(TextInputTarget* target, Node* node) {
    installHook();
    TextInputTarget* previous = live();
    if (previous && previous != target) previous->closeKeyboard();
    Focus& f = focusState();
    f.target = target;
    f.node = WeakPtr<Node>(node);
}

void TextInput::release(TextInputTarget* target) {
    Focus& f = focusState();
    if (f.target == target) {
        f.target = nullptr;
        f.node = {};
    }
}

bool TextInput::hasFocus(const TextInputTarget* target) { return target && live() == target; }

void TextInput::reset() {
    Focus& f = focusState();
    f.target = nullptr;
    f.node = {};
}

} // namespace engine
