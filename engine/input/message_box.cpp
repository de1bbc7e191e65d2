/*
 * Keeps the record of shown boxes and the list of open panels in one function-local state that
 * showMessageBox() and the MessageBoxes calls share. Showing a box records it and, with drawing
 * on, opens a panel that attachToRunningScene() puts on the running scene. Calling that again
 * after a scene change moves the open panels across.
 */
#include "engine/input/message_box.h"

#include "engine/base/ref.h"
#include "engine/input/message_box_panel.h"
#include "engine/scene/director.h"

namespace engine {

namespace {
struct State {
    std::vector<MessageBoxRecord> record;
    std::vector<RefPtr<MessageBoxPanel>> open; // oldest first; the newest is in front
    bool drawn = false;
};

State& state() {
    static State s;
    return s;
}

} // namespace

void showMessageBox(const std::string& message, const std::string& title) {
    State& s = state();
    s.record.push_back({message, title});
    if (!s.drawn) return;
    if (MessageBoxPanel* panel = MessageBoxPanel::create(message, title)) {
        // The list holds its own reference, so a panel outlives the scene it was on, and one
        // opened with no running scene waits here for a later attach.
        s.open.emplace_back(panel);
        MessageBoxes::attachToRunningScene();
    }
}

const std::vector<MessageBoxRecord>& MessageBoxes::record() { return state().record; }

void MessageBoxes::clearRecord() { state().record.clear(); }

void MessageBoxes::setDrawnInWindow(bool on) { state().drawn = on; }

bool MessageBoxes::isDrawnInWindow() { return state().drawn; }

size_t MessageBoxes::openCount() { return state().open.size(); }

void MessageBoxes::dismissFront() {
    State& s = state();
    if (s.open.empty()) return;
    // This reference keeps the panel alive past pop_back(), until it has left its parent.
    RefPtr<MessageBoxPanel> panel = s.open.back();
    s.open.pop_back();
    panel->removeFromParent();
}

void MessageBoxes::attachToRunningScene() {
    Scene* scene = Director::getInstance()->getRunningScene();
    if (!scene) return;
    // Copy: entering a scene may run code that shows or closes boxes.
    std::vector<RefPtr<MessageBoxPanel>> open = state().open;
    for (size_t i = 0; i < open.size(); ++i) {
        MessageBoxPanel* panel = open[i].get();
        if (panel->getParent() == scene) continue;
        panel->removeFromParentAndCleanup(false);
        // Later boxes above earlier ones.
        scene->addChild(panel, MessageBoxPanel::kZOrder + static_cast<int>(i));
    }
}

void MessageBoxes::reset() {
    State& s = state();
    std::vector<RefPtr<MessageBoxPanel>> open;
    // Emptying the shared list first means code run by the removals sees no open boxes and cannot
    // disturb this loop.
    open.swap(s.open);
    for (auto& panel : open) panel->removeFromParent();
    s.record.clear();
    s.drawn = false;
}

} // namespace engine
