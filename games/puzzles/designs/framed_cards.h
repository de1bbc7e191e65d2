#pragma once
// The memory cards of the safe, the house and the road: a card is a back and its
// face at one point (no front plate); the face turns by its own x scale and carries
// its label, a text in "GROBOLD.ttf" 80 with a magenta glow. One four-column grid
// whatever the pair count, the backs "candy_crush_cardBack_%d.png". What a right
// pair does is each story's own; turning, judging and the wrong pair are shared.

#include "games/puzzles/designs/memory_cards.h"

#include "core/state/layout_scale.h"
#include "engine/base/types.h"

#include <functional>
#include <vector>

namespace engine {
class FiniteTimeAction;
class Layer;
class Node;
class ParticleSystem;
} // namespace engine

namespace puzzles {

enum class FaceSize {
    FromContent, // element 1 times the mean layout scale
    FitInto100,  // the face's fit into 100 x 100, not scaled by the layout
};

struct FramedCardsLook {
    engine::Vec2 firstSlot; // design point of slot 0
    FaceSize size = FaceSize::FitInto100;
};

class FramedCards {
public:
    static constexpr float kWrongHold = 1.5f;
    static constexpr float kFlip = 0.2f;

    // Into `layer` at z 1: one back look drawn 1..6, the 2n backs, their shuffled
    // order and grid, then each face (and its label in a random colour).
    void build(engine::Layer* layer, const MatchCardGame& content, const FramedCardsLook& look);
    // The closed card whose back holds `point` (layer coordinates), -1 for none.
    [[nodiscard]] int cardAt(engine::Vec2 point) const;

    // A tap at `point` (layer coordinates) turns the closed card there ("Tap Button.ogg");
    // as the second of a turn it judges the pair: a right one is settled, then `right`
    // runs, else `wrong`.
    void tapAt(engine::Vec2 point, const std::function<void()>& right, const std::function<void()>& wrong);
    // The back narrows to nothing in the flip time, then the face grows to its size.
    void turnOpen(int card);
    // Whether the two open cards (first(), second()) are a pair.
    [[nodiscard]] bool judgeOpen() const;
    // The wrong pair, one more wrong answer: both faces shake from 1 s and turn edge-on
    // again, both backs widen from 1.6 s; the second back calls `voice` at 1.6 s, the
    // second face `touchBack` once turned (1.7 s). Both cards close.
    void wrongPair(const std::function<void()>& voice, const std::function<void()>& touchBack);
    // The right pair's sparkles: one to each open face, restarted (null ones are left out).
    void sparkAtPair(engine::ParticleSystem* atSecond, engine::ParticleSystem* atFirst) const;
    // wait(0.5), grow to size + `grow` and back in 0.2 s each: the right pair's pulse.
    [[nodiscard]] engine::FiniteTimeAction* pulse(int card, float grow) const;

    [[nodiscard]] int pairs() const { return game.pairs(); }
    [[nodiscard]] float size(int card) const { return sizes[static_cast<size_t>(card)]; }
    [[nodiscard]] const CardNodes& card(int j) const { return cards[static_cast<size_t>(j)]; }

    MatchCardGame game;
    std::vector<CardNodes> cards; // card j in reading order
    std::vector<float> sizes;     // per card: the face's scale when open
    std::vector<int> order;       // slot k holds card order[k]
    CardTurns turns;
    int backLook = 0;
    float wrongHold = kWrongHold;
    float flipTime = kFlip;
};

// `_match(a, b)`: a and b glide halfway towards each other in 0.5 s (back-out),
// from where they stand when it runs.
void meetHalfway(engine::Node* a, engine::Node* b);

} // namespace puzzles
