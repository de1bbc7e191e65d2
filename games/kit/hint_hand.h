#pragma once
// The hint hand: the pointing hand "corvel_Hand.png" that shows a child what to
// do. Most games give it its fingertip as anchor (0.75, 1), turn it by -50
// degrees and scale it by the layout factors; each game gives it one of two
// motions, a blink in place or a tour from a start to a target and back.
//
//   kit::HintHand hand;                                   // a member of the game layer
//   hand.create(this, cardHome);                          // fingertip on the card
//   hand.tour(cardHome, boxPlace);                        // forever, until...
//   hand.stop(); hand.sendBehind(-1000);                  // ...the first pick-up

#include "engine/base/ref.h"
#include "engine/base/types.h"

#include <cstdint>

#include "engine/render/sprite.h"

namespace kit {

struct HintHandLook {
    const char* picture = "corvel_Hand.png";
    engine::Vec2 anchor{0.75f, 1.0f};
    float rotation = -50;
    int z = 500;
    bool layoutScale = true; // scaled by the layout's x and y factors
    bool visible = true;
    uint8_t opacity = 255;
};

// A blink in place, forever: fade out, wait, fade in.
struct Blink {
    float fadeOut = 1.5f;
    float wait = 0.5f;
    float fadeIn = 1.5f;
};

// A tour, forever: wait, fade in, move to the target, fade out, move back.
struct Tour {
    float wait = 0.2f;
    float fadeIn = 0.2f;
    float there = 1.0f;
    float fadeOut = 0.2f;
    float back = 1.0f;
};

class HintHand {
public:
    // Makes the hand at `at` on `parent` (replacing a hand made before).
    engine::Sprite* create(engine::Node* parent, engine::Vec2 at, const HintHandLook& look = {});
    [[nodiscard]] engine::Sprite* sprite() const { return m_hand.get(); }
    [[nodiscard]] bool exists() const { return m_hand.get() != nullptr; }

    // The motions replace whatever the hand was doing; without a hand they do nothing.
    void blink(const Blink& timing = {});
    void tour(engine::Vec2 from, engine::Vec2 to, const Tour& timing = {});

    // Stops the motion where the hand is.
    void stop();
    // Stops it and sends it behind the scenery, for good.
    void sendBehind(int z = -1000);
    // Stops it and moves it out of sight.
    void park(engine::Vec2 far = {44444, 55655});

private:
    engine::RefPtr<engine::Sprite> m_hand;
};

} // namespace kit
