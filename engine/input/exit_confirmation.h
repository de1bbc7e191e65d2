#pragma once
// The in-app exit confirmation the host asks for (the back key on the subject
// menu, the forced-update screen). Every request is counted. In a window the
// host switches drawing on: a request then puts up a modal panel on top of the
// running scene asking whether to quit; "Yes" closes it and calls the quit
// callback, "No" or the back key only closes it. Headless runs only count:
// nothing is drawn and nothing quits.

#include <functional>

namespace engine {

class ExitConfirmationPanel;

class ExitConfirmation {
public:
    // Counts the request and, when drawing is on and no panel is up, puts one
    // up. Returns at once.
    static void request();
    // Requests since the last clear.
    [[nodiscard]] static int requestCount();
    static void clearRecord();

    // On: requests are drawn as a modal panel (the desktop window). Off by default.
    static void setDrawnInWindow(bool on);
    [[nodiscard]] static bool isDrawnInWindow();
    // Called once per "Yes" (the host ends its window loop).
    static void setQuitCallback(std::function<void()> callback);

    // The panel while it is up, else null.
    [[nodiscard]] static ExitConfirmationPanel* panel();
    [[nodiscard]] static bool isOpen() { return panel() != nullptr; }
    // Closes the panel; with `quit` the quit callback runs afterwards. Nothing
    // happens when no panel is up.
    static void answer(bool quit);

    // Keeps an open panel on the running scene (the Input phase calls it).
    static void attachToRunningScene();
    // Closes the panel, clears the count and the callback; drawing goes back to off.
    static void reset();
};

} // namespace engine
