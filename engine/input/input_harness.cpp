/*
 * Turns synthetic presses, moves, lifts and key releases into event dispatcher calls. Queued calls
 * go through queue() and wait for the Input phase, while the immediate ones go through now() and
 * run the listeners before they return. Both end in view coordinates: design points are converted
 * on the way, points already in view coordinates pass unchanged.
 */
#include "engine/input/input_harness.h"

#include "engine/scene/director.h"

namespace engine {

namespace {
EventDispatcher& dispatcher() { return *EventDispatcher::getInstance(); }
Vec2 toView(Vec2 design) { return Director::getInstance()->convertToUI(design); }
void queue(TouchPhase phase, int id, Vec2 view, int framesLater) { dispatcher().queueTouch(phase, id, view, framesLater); }
void now(TouchPhase phase, int id, Vec2 design) { dispatcher().dispatchTouch(phase, id, toView(design)); }
} // namespace

// The point is converted when it is queued, not when it is delivered.
void InputHarness::press(int id, Vec2 point, int framesLater) { queue(TouchPhase::Began, id, toView(point), framesLater); }
void InputHarness::move(int id, Vec2 point, int framesLater) { queue(TouchPhase::Moved, id, toView(point), framesLater); }
void InputHarness::lift(int id, Vec2 point, int framesLater) { queue(TouchPhase::Ended, id, toView(point), framesLater); }
void InputHarness::cancel(int id, Vec2 point, int framesLater) { queue(TouchPhase::Cancelled, id, toView(point), framesLater); }

void InputHarness::pressInView(int id, Vec2 point, int framesLater) { queue(TouchPhase::Began, id, point, framesLater); }
void InputHarness::moveInView(int id, Vec2 point, int framesLater) { queue(TouchPhase::Moved, id, point, framesLater); }
void InputHarness::liftInView(int id, Vec2 point, int framesLater) { queue(TouchPhase::Ended, id, point, framesLater); }
void InputHarness::cancelInView(int id, Vec2 point, int framesLater) { queue(TouchPhase::Cancelled, id, point, framesLater); }

// Both events are due in the same frame, so the press must be queued before the lift.
void InputHarness::tap(Vec2 point, int id) {
    press(id, point);
    lift(id, point);
}

int InputHarness::drag(const std::vector<Vec2>& path, int id, int framesPerStep) {
    if (path.empty()) return 0;
    // A negative step counts as 0, which puts the whole drag into one frame.
    const int step = framesPerStep < 0 ? 0 : framesPerStep;
    int frame = 0;
    press(id, path.front(), frame);
    for (size_t i = 1; i < path.size(); ++i) {
        // Three points with a step of 2 give a press at frame 0, moves at 2 and 4 and a lift at 4;
        // the result is 5. A single point gives a press and a lift at frame 0 and the result 1.
        frame += step;
        move(id, path[i], frame);
    }
    lift(id, path.back(), frame);
    return frame + 1;
}

void InputHarness::backKey(int framesLater) { keyRelease(kKeyCodeBack, framesLater); }
void InputHarness::keyRelease(int keyCode, int framesLater) { dispatcher().queueKeyReleased(keyCode, framesLater); }

void InputHarness::pressNow(int id, Vec2 point) { now(TouchPhase::Began, id, point); }
void InputHarness::moveNow(int id, Vec2 point) { now(TouchPhase::Moved, id, point); }
void InputHarness::liftNow(int id, Vec2 point) { now(TouchPhase::Ended, id, point); }
void InputHarness::cancelNow(int id, Vec2 point) { now(TouchPhase::Cancelled, id, point); }

void InputHarness::tapNow(Vec2 point, int id) {
    pressNow(id, point);
    liftNow(id, point);
}

// No frame passes between the steps, so scheduled updates do not run during the drag. An empty
// path sends nothing.
void InputHarness::dragNow(const std::vector<Vec2>& path, int id) {
    if (path.empty()) return;
    pressNow(id, path.front());
    for (size_t i = 1; i < path.size(); ++i) moveNow(id, path[i]);
    liftNow(id, path.back());
}

void InputHarness::backKeyNow() { dispatcher().dispatchKeyReleased(kKeyCodeBack); }

bool InputHarness::dispatchEnabled() { return dispatcher().isEnabled(); }

std::vector<ListenerRecord> InputHarness::listeners() { return dispatcher().listenerRegistry(); }

} // namespace engine
