#pragma once
// The memory cards inside the road story: the popup spins in with the cards; two
// are turned at a time. A right pair slides together and vanishes and pushes the
// road's left side on; a wrong pair shakes and turns back. The last pair sends
// the mascot to the car.

#include "games/puzzles/designs/framed_cards.h"
#include "games/puzzles/road/road_frame.h"

#include "engine/scene/scene.h"

#include <array>
#include <string>

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class ParticleSystem;
class Touch;
} // namespace engine

class StarCount;

// The key of the last createScene (a copy), read when the popup is built.
extern std::string roadMatchCardKeyName;
// The overlay of the running road memory cards.
extern StarCount* road_match_card_star;

class road_match_card : public engine::Layer {
public:
    // Copies `key` and returns a new scene named "road_match_card".
    static engine::Scene* createScene(const char* key);
    ENGINE_CREATE_FUNC(road_match_card)
    bool init() override;

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch*, engine::Event*) {}
    void onTouchEnded(engine::Touch*, engine::Event*) {}

    void create_popup();
    void randomize(int* values, int count);
    void cardMatch();
    void mismatch();
    // Seven praise voices; three wrong voices (the first "no.ogg"). Neither stops what plays.
    void appriciation();
    void depreciation();
    void touch_enable();
    void touch_disable();

    [[nodiscard]] bool hasPuzzle() const { return cards.pairs() > 0; }

    puzzles::RoadFrame frame;
    puzzles::FramedCards cards;
    std::array<engine::ParticleSystem*, 2> cardParticles{};
    engine::EventListenerTouchOneByOne* listener = nullptr;

private:
    void match();
};
