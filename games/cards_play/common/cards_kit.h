#pragma once
// What the flash-card, colouring and play scenes share beyond the games kit:
// the layout factors as these scenes apply them, the overlay as they put it
// on, and a log for content that does not fit (the scenes build what is valid
// and carry on). The sorting family links it too.

#include "core/state/layout_scale.h"
#include "engine/base/types.h"

#include <string>

namespace engine {
class Node;
class Sprite;
} // namespace engine
class StarCount;

namespace cards_kit {

// The running window's factors: x = width / 1024, y = height / 768.
[[nodiscard]] inline LayoutScale layout() { return LayoutScale::current(); }

// `node` scaled by `by` times the x factor in x and the y factor in y.
void stretched(engine::Node* node, const LayoutScale& s, float by = 1);
// A new sprite of `file` at the design point `design`, stretched by the layout
// factors, added to `parent` at `z`.
engine::Sprite* addPicture(engine::Node* parent, const std::string& file, engine::Vec2 design, int z,
                           const LayoutScale& s);
// `by` times the mean of the two factors, one scale for both axes.
[[nodiscard]] inline float meanScale(const LayoutScale& s, float by = 1) { return by * s.mean(); }

struct OverlayLook {
    int z = 100;
    bool doneShown = true;
    float mascotScale = -1; // below 0: the overlay's own
};

// Puts the overlay on `scene` at `look.z` and keeps it in `global` (null again
// once the overlay is released); shows or hides Done. Null when it cannot be built.
StarCount* putOverlay(engine::Node* scene, StarCount*& global, const OverlayLook& look = {});

// Logs "content: <file> <key>: <problem>" the first time this exact line comes up.
void contentProblem(const std::string& file, const std::string& key, const std::string& problem);
// Lets every line be logged again (tests).
void forgetContentProblems();

} // namespace cards_kit

namespace cards_kit {

// Members the sheets of this family carry that their own flow never calls.
struct SheetMembers {
    static void Touch_Enable();  // the event dispatcher on
    static void Touch_Disable(); // and off
    static void Tap_Sound();     // "Tap Button.ogg"
    static void Entry_Sound();   // an effect with an empty name
    static void Start_Vocal();   // likewise
};

} // namespace cards_kit
