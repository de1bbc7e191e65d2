#pragma once
// Synthetic input for tests and the desktop host. Design coordinates are the
// world's (bottom-left origin, y up); view coordinates are the window's
// (top-left origin). Queued calls are delivered in the Input phase of the next
// frame; the *Now variants deliver at once (unit tests).

#include "engine/base/types.h"
#include "engine/input/event_dispatcher.h"

#include <vector>

namespace engine {

class InputHarness {
public:
    // ---- queued, design coordinates
    static void press(int id, Vec2 point, int framesLater = 0);
    static void move(int id, Vec2 point, int framesLater = 0);
    static void lift(int id, Vec2 point, int framesLater = 0);
    static void cancel(int id, Vec2 point, int framesLater = 0);
    // ---- queued, view coordinates
    static void pressInView(int id, Vec2 point, int framesLater = 0);
    static void moveInView(int id, Vec2 point, int framesLater = 0);
    static void liftInView(int id, Vec2 point, int framesLater = 0);
    static void cancelInView(int id, Vec2 point, int framesLater = 0);
    // Press and lift at `point` in the same frame.
    static void tap(Vec2 point, int id = 0);
    // Press at the first point, one move per later point `framesPerStep` frames
    // apart, lift at the last point. Returns the frames the drag spans.
    static int drag(const std::vector<Vec2>& path, int id = 0, int framesPerStep = 1);
    // Release of the back key (or any key code).
    static void backKey(int framesLater = 0);
    static void keyRelease(int keyCode, int framesLater = 0);

    // ---- immediate, design coordinates
    static void pressNow(int id, Vec2 point);
    static void moveNow(int id, Vec2 point);
    static void liftNow(int id, Vec2 point);
    static void cancelNow(int id, Vec2 point);
    static void tapNow(Vec2 point, int id = 0);
    static void dragNow(const std::vector<Vec2>& path, int id = 0);
    static void backKeyNow();

    // ---- queries
    [[nodiscard]] static bool dispatchEnabled();
    [[nodiscard]] static std::vector<ListenerRecord> listeners();
};

} // namespace engine
