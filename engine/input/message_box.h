#pragma once
// Message boxes. Showing one never blocks: the caller goes on at once (often to
// a scene change) and the box stays up over whatever screen follows until its
// OK button or the back key closes it. Every box is recorded as (message, title)
// in order. In a window the host switches drawing on: each box is then an in-app
// modal panel on top of the running scene, later boxes in front; headless runs
// only record.

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

struct MessageBoxRecord {
    std::string message;
    std::string title;
    bool operator==(const MessageBoxRecord&) const = default;
};

// Records the box and, when drawing is on, puts up its panel. Returns at once.
void showMessageBox(const std::string& message, const std::string& title);

class MessageBoxes {
public:
    // Every box shown since the last clear, oldest first.
    [[nodiscard]] static const std::vector<MessageBoxRecord>& record();
    static void clearRecord();

    // On: boxes are drawn as modal panels (the desktop window). Off by default.
    static void setDrawnInWindow(bool on);
    [[nodiscard]] static bool isDrawnInWindow();
    // Panels still waiting for their OK.
    [[nodiscard]] static size_t openCount();
    // Closes the front-most panel, as its OK would.
    static void dismissFront();

    // Keeps open panels on the running scene (the Input phase calls it before
    // delivering queued events).
    static void attachToRunningScene();
    // Closes every panel and clears the record; drawing goes back to off.
    static void reset();
};

} // namespace engine
