#pragma once
// The memory cards inside the safe story: tap the safe and the teaser, then turn
// two cards at a time on the card board. A right pair meets, leaps into the key
// bar (+10 each) and spins away; a wrong pair shakes and turns back. The last pair
// opens the padlock and the safe.

#include "games/puzzles/designs/framed_cards.h"
#include "games/puzzles/safe/safe_story.h"

#include "engine/scene/scene.h"

#include <string>

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class ParticleSystem;
class Touch;
} // namespace engine

class StarCount;

// The key of the last createScene (a copy), read when the puzzle layer is built.
extern std::string caveKeyName;
// The overlay of the running safe memory cards.
extern StarCount* o_tijori_MatchCard_star;

class Tijori_Worksheet_MatchCard : public SafeStory {
public:
    // Copies `key` and returns a new scene named "Tijori_Worksheet_MatchCard".
    static engine::Scene* createScene(const char* key);
    ENGINE_CREATE_FUNC(Tijori_Worksheet_MatchCard)
    bool init() override;

    void create_tijori() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch*, engine::Event*) override {}
    void onTouchEnded(engine::Touch*, engine::Event*) override {}
    void onTouchCancelled(engine::Touch*, engine::Event*) override {}

    // The memory game's steps, as their names say.
    void randomize(int* values, int count);
    void match();
    void cardMatch();
    void mismatch();
    // Stops the effects, the mascot's sad reaction and a wrong voice.
    void depreciation() override;
    void progressParticle();
    void progresComplete();
    void touch_enable();
    void touch_disable();

    [[nodiscard]] bool hasPuzzle() const { return cards.pairs() > 0; }

    // ---- fields tests read
    puzzles::FramedCards cards;
    engine::ParticleSystem* secondSparkle = nullptr; // the first is the frame's puzzle sparkle
    engine::EventListenerTouchOneByOne* listener = nullptr;
};
