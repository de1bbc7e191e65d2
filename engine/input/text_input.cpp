#include "engine/input/text_input.h"

#include "engine/input/event_dispatcher.h"
#include "engine/input/focus_mark.h"
#include "engine/input/widget.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"

#include <vector>

namespace engine {

namespace {
// A touch that began outside the focused widget, and the widget it will close.
struct Closing {
    int touchId = -1;
    TextInputTarget* target = nullptr;
    WeakPtr<Node> node;
};

struct Focus {
    TextInputTarget* target = nullptr;
    WeakPtr<Node> node;
    WeakPtr<Node> mark; // the focus mark, a child of node
    std::vector<Closing> closing;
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

void dropMark() {
    Focus& f = focusState();
    if (Node* mark = f.mark.get()) mark->removeFromParent();
    f.mark = {};
}

// The text widgets in `node`'s subtree that a click could focus (shown, taking touches), in tree order.
void collectTargets(Node* node, std::vector<TextInputTarget*>& out) {
    if (!node->isVisible()) return;
    auto* widget = dynamic_cast<Widget*>(node);
    if (auto* target = dynamic_cast<TextInputTarget*>(node); target && (!widget || (widget->isEnabled() && widget->isTouchEnabled())))
        out.push_back(target);
    for (Node* child : node->getChildren()) collectTargets(child, out);
}

void installHook() {
    Focus& f = focusState();
    if (f.hookInstalled) return;
    f.hookInstalled = true;
    // The keyboard stays open until the touch ends: a screen that moves when it closes
    // (a form raised over the keyboard) keeps its place under the finger, so the
    // button the press landed on still takes the release.
    EventDispatcher::getInstance()->setTouchBeganHook([](const Touch& touch) {
        auto& closing = focusState().closing;
        // An end that was never delivered (dispatch off) closes nothing later.
        std::erase_if(closing, [&](const Closing& c) { return c.touchId == touch.getId(); });
        TextInputTarget* t = live();
        if (t && !t->ownsPoint(touch.getLocation())) closing.push_back({touch.getId(), t, focusState().node});
    });
    EventDispatcher::getInstance()->setTouchEndingHook([](const Touch& touch) {
        auto& closing = focusState().closing;
        for (auto it = closing.begin(); it != closing.end(); ++it) {
            if (it->touchId != touch.getId()) continue;
            const Closing c = *it;
            closing.erase(it);
            // Only the widget that had the focus at the press, if it still has it.
            if (live() == c.target && c.node.get() && focusState().node.get() == c.node.get()) c.target->closeKeyboard();
            return;
        }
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

bool TextInput::focusNext() {
    Scene* scene = Director::getInstance()->getRunningScene();
    if (!scene || !inputAllowed()) return false;
    std::vector<TextInputTarget*> targets;
    collectTargets(scene, targets);
    if (targets.empty()) return false;
    TextInputTarget* current = live();
    size_t next = 0;
    for (size_t i = 0; i < targets.size(); ++i)
        if (targets[i] == current) next = (i + 1) % targets.size();
    TextInputTarget* target = targets[next];
    if (target == current) return true;
    if (current) current->closeKeyboard();
    target->openKeyboard();
    return true;
}

bool TextInput::isKeyboardOpen() { return live() != nullptr; }

Node* TextInput::focusedNode() { return live() ? focusState().node.get() : nullptr; }

void TextInput::focus(TextInputTarget* target, Node* node) {
    installHook();
    TextInputTarget* previous = live();
    if (previous && previous != target) previous->closeKeyboard();
    Focus& f = focusState();
    if (f.target != target) dropMark();
    f.target = target;
    f.node = WeakPtr<Node>(node);
    if (!f.mark.get() && node) {
        if (FocusMark* mark = FocusMark::create(target)) {
            node->addChild(mark, 1 << 20);
            f.mark = WeakPtr<Node>(mark);
        }
    }
}

void TextInput::release(TextInputTarget* target) {
    Focus& f = focusState();
    if (f.target == target) {
        dropMark();
        f.target = nullptr;
        f.node = {};
    }
}

bool TextInput::hasFocus(const TextInputTarget* target) { return target && live() == target; }

void TextInput::reset() {
    dropMark();
    Focus& f = focusState();
    f.target = nullptr;
    f.node = {};
    f.closing.clear();
}

} // namespace engine
