#pragma once
// The memory cards inside the house story: tap the door, then turn two cards at a
// time beside the key bar. A right pair flies onto the key and vanishes, the bar
// rises by 10 and the key turns; a wrong pair shakes and turns back. All pairs
// found, the lock returns with its handle; its tap lets the mascot in.

#include "games/puzzles/designs/framed_cards.h"
#include "games/puzzles/house/house_frame.h"

#include "engine/scene/scene.h"

#include <array>
#include <string>

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class Layer;
class ParticleSystem;
class Touch;
} // namespace engine

class StarCount;

// The key of the last createScene (a copy), read when the popup is built.
extern std::string LockOpenkeyname;
// The overlay of the running house memory cards.
extern StarCount* lock_open_1_star;

class lock_open_1 : public engine::Layer {
public:
    // Copies `key` and returns a new scene named "lock_open_1".
    static engine::Scene* createScene(const char* key);
    ENGINE_CREATE_FUNC(lock_open_1)
    bool init() override;

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch*, engine::Event*) {}
    void onTouchEnded(engine::Touch*, engine::Event*) {}

    // The cards in the popup, after the frame's shell.
    void open_puzzle(engine::Layer* popup);
    void randomize(int* values, int count);
    void cardMatch();
    void mismatch();
    void depreciation();
    // Seven praise voices; nothing playing is stopped.
    void appriciation();
    // Above 90 %: full, the bar-top burst and the lock parts turn.
    void progresComplete();
    void touch_enable();
    void touch_disable();

    [[nodiscard]] bool hasPuzzle() const { return cards.pairs() > 0; }

    puzzles::HouseFrame frame;
    puzzles::FramedCards cards;
    std::array<engine::ParticleSystem*, 2> cardSparkles{};
    engine::EventListenerTouchOneByOne* listener = nullptr;

private:
    void match();
};
