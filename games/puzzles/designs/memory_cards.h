#pragma once
// The memory-card game shared by the bare memory cards and the three framed
// ones: the content format, the judge, the card layouts, the turn state and the
// card's look while it turns.

#include "games/puzzles/kit/content_error.h"

#include "core/state/layout_scale.h"
#include "engine/base/types.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class FiniteTimeAction;
class Label;
class Node;
class Sprite;
} // namespace engine

namespace puzzles {

// One card of a game: element 0 .. 4 of its image array.
struct MatchCardFace {
    std::string face;          // picture name, or "LABEL" + text
    float size = 0;            // a text card's font size (fraction dropped by the scene)
    float opacity = 255;       // also the card's kind under strict pairing (255 / 254)
    std::string key;           // cards match when their keys are equal
    engine::Color3B colour{0, 0, 0}; // a text card's colour word (black when unknown or not read)
};

struct MatchCardGame {
    int gameType = 0;                  // 1: a pair joins one card of each kind
    std::vector<MatchCardFace> cards;  // 2n cards in reading order: IMAGE_1, IMAGE_2 of each pair
    std::vector<std::string> sounds;   // one per pair, "" when the pair has none
    [[nodiscard]] int pairs() const { return static_cast<int>(cards.size() / 2); }
};

// The bare scene reads the colour word (element 4, required for text cards);
// the framed scenes read elements 0 to 3 only.
enum class CardElements { WithColour, WithoutColour };

// The game `key` of `root`: "GAME_TYPE" and "PAIR_1".."PAIR_n" (n = entries - 1),
// each with "IMAGE_1", "IMAGE_2" and an optional "SOUND". A missing field, a
// short array or a pair count outside `allowedPairs` is a content error.
[[nodiscard]] Checked<MatchCardGame> readMatchCards(const engine::Value& root, const std::string& file,
                                                    const std::string& key, CardElements elements,
                                                    const std::vector<int>& allowedPairs);
[[nodiscard]] Checked<MatchCardGame> loadMatchCards(const std::string& file, const std::string& key,
                                                    CardElements elements, const std::vector<int>& allowedPairs);

// "RED", "GREEN", "BLUE", "YELLOW", "ORANGE", "PINK", "PURPLE"; any other word is black.
[[nodiscard]] engine::Color3B colourOfWord(const std::string& word);

// Whether the two open cards are a pair: equal keys, and under GAME_TYPE 1 one
// face of opacity 255 and the other of 254.
[[nodiscard]] bool isPair(const std::string& keyA, const std::string& keyB, int gameType, uint8_t opacityA,
                          uint8_t opacityB);

// The bare scene's layouts, by pair count: slot k's design point (reading order).
[[nodiscard]] const std::vector<int>& layoutPairCounts();
[[nodiscard]] std::vector<engine::Vec2> cardSlots(int pairs);

// The framed scenes' cards (safe, house, road): at most 10 pairs, the 20 cards
// on one grid of four columns 127 apart, each row 123 lower than the last.
inline constexpr int kMaxFramedPairs = 10;
[[nodiscard]] const std::vector<int>& framedPairCounts(); // 1 .. 10
[[nodiscard]] engine::Vec2 framedSlot(engine::Vec2 first, int k);

// Which cards are open and what a tap does to them. Matched cards stay open; a
// wrong pair closes both again.
class CardTurns {
public:
    enum class Tap {
        Ignored, // the card is open (or out of range)
        First,   // the first card of a turn is open
        Second,  // the second card: judge first() with second()
    };

    explicit CardTurns(int cards = 0) : m_open(static_cast<size_t>(cards), false) {}
    Tap tap(int card);
    // The judged pair was right: the turn ends, both stay open.
    void settleRight();
    // The judged pair was wrong: the turn ends, both close again.
    void settleWrong();

    [[nodiscard]] int first() const { return m_first; }
    [[nodiscard]] int second() const { return m_second; }
    [[nodiscard]] bool isOpen(int card) const;
    [[nodiscard]] bool oneOpen() const { return m_oneOpen; }
    [[nodiscard]] int found() const { return m_found; }

private:
    std::vector<bool> m_open;
    int m_first = -1;
    int m_second = -1;
    bool m_oneOpen = false;
    int m_found = 0;
};

// How a card looks while it turns. The back always lies over the front at one
// point; the front is a plate carrying face and label, or the face itself.
enum class CardLook { FrontPlate, FaceTurns };

struct CardNodes {
    engine::Sprite* back = nullptr;
    engine::Node* front = nullptr; // the plate, or the face picture (FaceTurns)
    engine::Sprite* face = nullptr;
    engine::Label* label = nullptr;
};

// Turns the card open: the back narrows to nothing in `flip` s, then the front
// widens to `frontScaleX` in `flip` s (heights stay).
void turnOpen(const CardNodes& card, float frontScaleX, float flip);
// The wrong pair's shake: +5, -10, +8, -8, +4 design units sideways, 0.1 s each
// (it ends 1 unit left of where it began).
[[nodiscard]] engine::FiniteTimeAction* wrongShake(LayoutScale s);

} // namespace puzzles
