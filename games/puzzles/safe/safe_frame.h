#pragma once
// The safe story around a puzzle: a padlocked safe between two torches beside a
// camp fire. The child taps the safe, then the teaser panel, and the puzzle layer
// grows; right moves fill the key bar; the solved step opens the padlock, shrinks
// the puzzle away, opens the safe with a burst of 400 diamonds and ends the
// worksheet through the overlay. One frame, with each scene's values as a look.

#include "core/state/layout_scale.h"
#include "engine/base/types.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Layer;
class Node;
class ParticleSystem;
class ProgressTimer;
class Sprite;
} // namespace engine

class StarCount;

namespace puzzles {

// What differs between the scenes that use the frame.
struct SafeFrameLook {
    enum class Mascot { MoveTo, ShiftBy, Keep };
    Mascot mascot = Mascot::MoveTo; // after scaling the corner mascot to 0.5
    engine::Vec2 mascotAt{105, 45};  // MoveTo: design place; ShiftBy: offset
    float teaserWait = 0.2f;         // before the teaser panel shrinks away
    const char* board = "Puzzle_bg.png";
    engine::Vec2 boardAt{512, 327};
    float boardStretchX = 1.15f;
    bool swappedAxes = false;        // board and key bar frame: x scaled by sy, y by sx
    int shellZ = 1;                  // board, key bar frame and key bar
    bool keyBar = true;              // key bar frame, key progress bar and the three particles
    float keyBarX = 920;
    // The torch flames' frames, 0.5 s each.
    std::vector<const char*> flames{"mash_anim_1.png", "mash_anim_2.png", "mash_anim_4.png"};
};

class SafeFrame {
public:
    // The overlay (z 50) into `overlay`, its corner mascot placed as the look says.
    void build(engine::Layer* layer, StarCount*& overlay, const SafeFrameLook& look);
    // The room in the table's order and its running actions (after a scene's content).
    void buildScenery();
    // The puzzle layer at scale 0 with the board and, with a key bar, the bar and the particles.
    engine::Layer* buildShell();
    // The frame's touch tests (safe, teaser, mascot); true when one of them took the touch.
    bool touchBegan(engine::Vec2 world);
    // Puzzle touches count only while the puzzle layer stands at exactly 1.0.
    [[nodiscard]] bool puzzleOpen() const;
    // After a right move: wait d, restart the start particle, fill by `share` in t, top up above 90 %.
    void progressStep(float d, float t, float share);
    void progressParticle();
    void progresComplete();
    // The move that solves the puzzle: the padlock opens, the puzzle shrinks from
    // 4 s, the safe opens at 5 s and the worksheet ends. `reaction` is the mascot's.
    void solvedStep(const std::function<void()>& reaction);
    void last_popup(float unused);
    void completePuzzle();

    // ---- nodes (tests read them)
    engine::Sprite* background = nullptr;
    engine::Sprite* safe = nullptr;
    engine::Sprite* shadow = nullptr;
    engine::Sprite* padlock = nullptr;
    engine::Sprite* leftTorch = nullptr;
    engine::Sprite* rightTorch = nullptr;
    engine::Sprite* leftFlame = nullptr;
    engine::Sprite* rightFlame = nullptr;
    engine::Sprite* hand = nullptr;
    engine::Sprite* light = nullptr;
    engine::Sprite* campFire = nullptr;
    engine::Sprite* darkScreen = nullptr;
    engine::Sprite* teaser = nullptr;
    engine::Layer* puzzleLayer = nullptr;
    engine::Sprite* board = nullptr;
    engine::Sprite* keyBarFrame = nullptr;
    engine::ProgressTimer* keyBar = nullptr;
    engine::ParticleSystem* puzzleSparkle = nullptr;
    engine::ParticleSystem* progressStart = nullptr;
    engine::ParticleSystem* progressFull = nullptr;
    int diamonds = 0; // made by the burst

private:
    void burstDiamonds();

    engine::Layer* m_layer = nullptr;
    StarCount** m_overlay = nullptr;
    SafeFrameLook m_look;
};

} // namespace puzzles
