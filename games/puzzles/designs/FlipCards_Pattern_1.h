#pragma once
// The memory game on a plain background: n pairs of face-down cards. Two cards
// are turned at a time; a pair whose keys agree stays open and fills the bar, a
// wrong pair shakes, turns back and counts a wrong answer. The last pair ends the
// worksheet through the overlay.

#include "games/puzzles/designs/memory_cards.h"

#include "engine/scene/scene.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class Label;
class ParticleSystem;
class ProgressTimer;
class Sprite;
class Touch;
} // namespace engine

class StarCount;

// The key of the last createScene (a copy: callers may free theirs).
extern std::string FlipCard_key;
// The overlay of the running memory cards.
extern StarCount* o_flipcardPattern_1;

class FlipCards_Pattern_1 : public engine::Layer {
public:
    // Copies `key` and returns a new scene named "animal_jigso" holding the layer.
    static engine::Scene* createScene(const char* key);
    ENGINE_CREATE_FUNC(FlipCards_Pattern_1)
    bool init() override;

    // A touch turns the closed card under it; moves and lifts do nothing.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch*, engine::Event*) {}
    void onTouchEnded(engine::Touch*, engine::Event*) {}

    // The design's steps, as their names say.
    void randomize(int* values, int count);
    void match();
    void cardMatch();
    void mismatch();
    void depreciation();
    void progressParticle();
    void progresComplete();
    void levelComplete();
    void touch_enable();
    void touch_disable();

    [[nodiscard]] bool hasPuzzle() const { return !cards.empty(); }

    // ---- fields tests read
    puzzles::MatchCardGame game;
    engine::Sprite* background = nullptr;
    std::array<engine::ParticleSystem*, 2> cardSparkles{};
    engine::ParticleSystem* barStartSparkle = nullptr;
    engine::ParticleSystem* barEndSparkle = nullptr;
    engine::ParticleSystem* fullScreenStars = nullptr;
    std::vector<puzzles::CardNodes> cards; // card j in reading order
    std::vector<float> fitScales;          // per card, from the face's fit into 100 x 100
    std::vector<int> order;                // slot k holds card order[k]
    engine::ProgressTimer* bar = nullptr;
    engine::Sprite* barBackground = nullptr;
    puzzles::CardTurns turns;
    float wrongHold = 0;
    float flipTime = 0;
    engine::EventListenerTouchOneByOne* listener = nullptr;

private:
    void buildOverlay();
    void buildCards();
    void buildFaces();
    void buildBar();
    void buildSparkles();
    void buildInput();
    // The two faces and labels pulse; `last` steps run on the second card.
    void pulseCard(int card, uint8_t restOpacity, bool second);

    bool completed = false;
};
