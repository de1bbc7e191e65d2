/*
 * Counts requests to leave the app and, when drawing is on, keeps one modal panel up until it is
 * answered. The static methods share one function-local state, whose panel reference both owns the
 * panel and tells whether one is up. A request stores the panel and then attaches it; an answer
 * takes the panel down first and runs the quit callback last.
 */
#include "engine/input/exit_confirmation.h"

#include "engine/base/ref.h"
#include "engine/input/exit_confirmation_panel.h"
#include "engine/scene/director.h"

#include <utility>

namespace engine {

namespace {
struct State {
    int requests = 0;
    RefPtr<ExitConfirmationPanel> open;
    bool drawn = false;
    std::function<void()> quit;
};

State& state() {
    static State s;
    return s;
}

// Takes the panel down; the caller may be one of its own listeners.
void close() {
    // Moving the reference out empties the state before the removal runs, while the local
    // reference keeps the panel alive until this returns.
    RefPtr<ExitConfirmationPanel> panel = std::move(state().open);
    if (panel) panel->removeFromParent();
}
} // namespace

void ExitConfirmation::request() {
    State& s = state();
    ++s.requests;
    // A second back key while it is up asks nothing new.
    if (!s.drawn || s.open) return;
    if (ExitConfirmationPanel* panel = ExitConfirmationPanel::create()) {
        s.open = panel;
        attachToRunningScene();
    }
}

int ExitConfirmation::requestCount() { return state().requests; }

void ExitConfirmation::clearRecord() { state().requests = 0; }

void ExitConfirmation::setDrawnInWindow(bool on) { state().drawn = on; }

bool ExitConfirmation::isDrawnInWindow() { return state().drawn; }

void ExitConfirmation::setQuitCallback(std::function<void()> callback) { state().quit = std::move(callback); }

ExitConfirmationPanel* ExitConfirmation::panel() { return state().open.get(); }

void ExitConfirmation::answer(bool quit) {
    if (!state().open) return;
    close();
    if (!quit) return;
    // Copy: the callback may replace itself.
    if (std::function<void()> callback = state().quit) callback();
}

void ExitConfirmation::attachToRunningScene() {
    Scene* scene = Director::getInstance()->getRunningScene();
    ExitConfirmationPanel* panel = state().open.get();
    // Without a running scene the panel stays open but unattached until a later call.
    if (!scene || !panel || panel->getParent() == scene) return;
    RefPtr<ExitConfirmationPanel> keep(panel);
    // Cleanup is off because it would drop the listeners bound to the panel's nodes.
    panel->removeFromParentAndCleanup(false);
    scene->addChild(panel, ExitConfirmationPanel::kZOrder);
}

void ExitConfirmation::reset() {
    close();
    State& s = state();
    s.requests = 0;
    s.drawn = false;
    s.quit = nullptr;
}

} // namespace engine
