#pragma once
// The desktop window: shows the frame buffer stretched to the window (exact
// fit), turns the mouse into touch 0, Escape into the back key and typed text
// into the focused text field; minimising runs the background step.

#include <functional>
#include <optional>

namespace engine {
class Renderer;
}

namespace lumakin {

// Opens the window and what shows frames in it, ahead of runWindow (which
// otherwise opens it); false, logged, when none opens. Opening it before the
// start-up step lets its set-up overlap the work started in the background.
bool openWindow(const engine::Renderer& renderer);
// Runs until the window closes, closeWindow() is called or `seconds` of frames
// have passed; `afterFirstFrame` runs once the first frame is shown (slow start-up
// work that need not delay it). Returns false when no window could be opened.
bool runWindow(engine::Renderer& renderer, std::optional<double> seconds,
               const std::function<void()>& afterFirstFrame = {});
// Ends the window loop after the current frame (the exit confirmation's yes).
void closeWindow();

} // namespace lumakin
