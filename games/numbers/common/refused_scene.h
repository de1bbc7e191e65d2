#pragma once
// What a number game shows when its arguments or content cannot be played:
// its background and the overlay, nothing to touch or judge. The overlay's
// buttons (Done, home, level, replay) lead out as on any scene.

#include <string>

namespace engine {
class Layer;
}
class StarCount;

namespace number_kit {

// Adds `background` at the window centre, scaled to the window, and the overlay
// at `overlayZ` (attached here, into `global`, unless `global` already names an
// overlay on this layer); logs `why` once and switches input on so the overlay
// answers. Returns the overlay.
StarCount* refuseScene(engine::Layer* layer, StarCount*& global, const std::string& background, int overlayZ,
                       const std::string& why);

} // namespace number_kit
