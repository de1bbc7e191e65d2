#pragma once
// Train-track tracing: three dotted rectangular tracks in the background, each
// traced dot by dot (the bottom right to left, the left side up, the top left to
// right, the right side down). A finished side shows its arrow; a finished track
// turns one of the train's dotted boxes into a coloured box and plays its praise;
// the third box brings the stars and the end of the sheet. No crayon colour.

#include "engine/base/types.h"
#include "engine/scene/scene.h"

#include <array>

namespace engine {
class Event;
class ParticleSystem;
class Ref;
class Sprite;
class Touch;
} // namespace engine

class StarCount;

// The overlay of the running train-track scene.
extern StarCount* star_concept;

class concept_tacing_line : public engine::Layer {
public:
    static constexpr int kTracks = 3;
    static constexpr int kSides = 4;          // bottom, left, top, right
    static constexpr int kDotsPerTrack = 12;  // three a side
    static constexpr int kDots = kTracks * kDotsPerTrack;

    // Dot states.
    static constexpr int kOpen = 0, kHit = 1, kConfirmed = 2, kClosed = 5;
    // Lift states.
    static constexpr int kNoLift = 0, kMiddleLift = 1, kSafeLift = 2;

    // A scene named "concept_tacing_line" holding a new layer (none when it cannot be built).
    static engine::Scene* createScene();
    ENGINE_CREATE_FUNC(concept_tacing_line)
    bool init() override;

    // Claims every touch; tests nothing.
    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);

    void box_1_show(float dt);
    void box_2_show(float dt);
    void box_3_show(float dt);
    void particle_show(float dt);
    // Kept with the class; nothing calls them.
    void train_move(float dt);
    void menuCloseCallback(engine::Ref* sender);

    // ---- members (tests read them)
    engine::Sprite* background = nullptr;
    engine::Sprite* train = nullptr;
    engine::ParticleSystem* smoke = nullptr;
    engine::ParticleSystem* stars = nullptr;
    std::array<engine::Sprite*, kTracks> boxOutlines{};
    std::array<engine::Sprite*, kTracks> colourBoxes{};
    std::array<std::array<engine::Sprite*, kSides>, kTracks> sideArrows{}; // [track][bottom, left, top, right]
    std::array<engine::Sprite*, kDots> dots{};
    engine::Sprite* penDot = nullptr;
    std::array<int, kDots> dotState{};
    std::array<int, kTracks> trackDone{};
    int liftState = kNoLift;

private:
    void runTrack(int track);
    void boxShow(int track);
    [[nodiscard]] bool hit(int track, int k) const; // k from 1
    [[nodiscard]] int& state(int track, int k) { return dotState[static_cast<size_t>(track * kDotsPerTrack + k - 1)]; }
};
