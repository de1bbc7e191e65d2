#pragma once
// The shadow match: pictures (or numbers) wait on a panel at the bottom of a
// river landscape, each with a black shadow somewhere in it. The child drags each
// onto its own shadow; a right drop settles it there, a wrong one sends it back
// and counts a wrong answer. The last match ends the worksheet.

#include "games/puzzles/shadow/river_scenery.h"
#include "games/puzzles/shadow/shadow_content.h"

#include "engine/scene/scene.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class Event;
class Label;
class ParticleSystem;
class Sprite;
class Touch;
} // namespace engine

class StarCount;

// The key of the last createScene (a copy: callers may free theirs).
extern std::string matchShedowKeyName;
// The overlay of the running shadow match.
extern StarCount* MatchTheShedowStar;

class MatchTheShedow : public engine::Layer {
public:
    static constexpr int kShadowTag = 101, kShadowTextTag = 201, kPanelTag = 301, kPanelTextTag = 401;

    // Copies `key` and returns a new scene named "MatchTheShedow" holding the layer.
    static engine::Scene* createScene(const char* key);
    ENGINE_CREATE_FUNC(MatchTheShedow)
    bool init() override;

    // The landscape, the mascot and the overlay.
    void BackgroundCreate();
    // Reads the content; false (logged) when it cannot be used.
    bool createView(int unused);
    // Scatter the panel pictures over the panel slots and the shadows over their places.
    void RandomImage();
    void RandomShedow();
    void lionIdleAnimation(float unused);

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    // A cancelled drag flies back as after a wrong drop, without a count or a voice.
    void onTouchCancelled(engine::Touch* touch, engine::Event* event);

    // 0.1 s after a drop: praise, or the wrong voice with every wrong drop since
    // the last one counted.
    void appriciation(float unused);
    void wrong_appriciation(float unused);

    [[nodiscard]] bool hasPuzzle() const { return !panelPictures.empty(); }

    // ---- fields tests read
    std::vector<puzzles::ShadowItem> items;
    puzzles::RiverScenery scenery;
    std::array<engine::Color3B, 5> textColours{};
    std::vector<engine::Sprite*> shadowPictures, panelPictures;
    std::vector<engine::Label*> shadowTexts, panelTexts;
    engine::ParticleSystem* sparkles = nullptr;
    bool dragging = false;
    int dragged = -1;
    engine::Vec2 startPosition;
    engine::Vec2 grabOffset;
    int draggedTag = 0;
    engine::Vec2 pickScale;
    int matched = 0;
    int pendingErrors = 0; // wrong drops whose count waits for wrong_appriciation

private:
    void buildItems();
    void buildSparkles();
    void dropRight(int i);
    // Flies item i back to where it was picked up; it is free again 1.1 s later.
    void flyBack(int i);
    void placeShuffled(std::vector<engine::Node*> nodes, std::vector<engine::Node*> texts,
                       const std::vector<engine::Vec2>& places, const char* logFormat);
};
