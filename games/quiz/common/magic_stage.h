#pragma once
// The magician's stage of the magic show scenes: the opening with the large
// bubbling pot, the two mascot figures and their idle cycle, the small pots
// with their bursts, the stage lights, the curtains, the sparkles and the title.
// One builder for both shows; `MagicShowLook` holds what differs.

#include "games/kit/hint_hand.h"

#include "core/state/layout_scale.h"
#include "engine/base/types.h"

#include <functional>
#include <vector>

namespace engine {
class EventListenerTouchOneByOne;
class Figure;
class Label;
class Layer;
class Node;
class ParticleSystem;
class Sprite;
} // namespace engine

class StarCount;

namespace quiz {

struct MagicShowLook {
    std::vector<float> potXs;   // the small pots, left to right
    bool tagPots = false;       // 1000, 2000, ... from the left
    engine::Vec2 secondFigureStart;
    engine::Vec2 secondFigureStage; // where it walks to after the opening
    float secondFigureWalk = 0;     // seconds of that walk
    float idleAgainAfter = 0;       // the idle cycle's first draw after the opening tap
    const char* title = "";
    int titleSize = 0;
};
[[nodiscard]] const MagicShowLook& oddOneOutShow();
[[nodiscard]] const MagicShowLook& wordBuildingShow();

inline constexpr int kMagicOverlayZ = 100;
inline constexpr const char* kMagicFigure = "pulka_MagicView.json";
inline constexpr const char* kMagicFigureAtlas = "pulka_MagicView.atlas";

// The wobble of a tapped pot or a wrong picture: 8, -8, 4, -4 and 0 degrees, 0.1 s each.
void magicWobble(engine::Node* node);

class MagicStage {
public:
    // The backdrop, the opening layer (its backdrop, the large pot and its water,
    // the first figure), the blinking hint hand, the second figure, the small pots
    // with their bursts and water, and the two stage lights, on `layer`.
    void build(engine::Layer* layer, const MagicShowLook& look);
    // The curtains, the sparkles and the title (over what the scene adds between).
    void buildFront();
    // The idle cycle of both figures every 3 s, first after `first` seconds.
    void startIdle(float first);
    void stopIdle();
    void pylkaAnimation();
    // Stops the idle cycle, the second figure plays "Tap_01", the cycle again after 2 s.
    void cheer();

    // Whether a touch at `world` opens the show: on the large pot while it is at opacity 255.
    [[nodiscard]] bool opensAt(engine::Vec2 world) const;
    // The show's start, shared by both scenes: the tap sound, the pot's wobble, the
    // opening layer leaving (then, `openingWait` seconds later, `afterOpening`), the
    // curtains folding (the left one then calls `afterCurtain`), the title, the
    // lights, the second figure's walk, the little burst; touch is switched off
    // until the scene switches it on again.
    void open(std::function<void()> afterOpening, float openingWait, std::function<void()> afterCurtain);

    void touchOn(bool on);
    void listen(engine::EventListenerTouchOneByOne* l) { listener = l; }

    // ---- nodes (tests read them)
    LayoutScale scale;
    engine::Layer* owner = nullptr;
    const MagicShowLook* look = nullptr;
    engine::Sprite* backdrop = nullptr;
    engine::Layer* opening = nullptr;
    engine::Sprite* openingBackdrop = nullptr;
    engine::Sprite* bigPot = nullptr;
    engine::Figure* firstFigure = nullptr;
    kit::HintHand hand;
    engine::Figure* secondFigure = nullptr;
    std::vector<engine::Sprite*> pots;
    std::vector<engine::ParticleSystem*> bursts;
    engine::Sprite* lights[2] = {};
    engine::Sprite* frontCurtain = nullptr;
    engine::Sprite* leftCurtain = nullptr;
    engine::Sprite* rightCurtain = nullptr;
    engine::ParticleSystem* sparkles = nullptr;
    engine::Label* title = nullptr;
    engine::EventListenerTouchOneByOne* listener = nullptr;
};

} // namespace quiz
