#pragma once
// Puts all input state back to its start: dispatch switch on, no
// listeners, no queued events or fingers down, no keyboard focus, no message
// boxes, no exit confirmation. Registered as the module's reset hook.

namespace engine {

void resetInputState();

} // namespace engine
