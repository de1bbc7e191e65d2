#pragma once
// Concept words on pictures: two pictures (or two groups of copies) stand on a
// board, two word cards lie at the bottom, and the child drags each word onto
// the panel under the picture it describes. A worksheet is a run of consecutive
// games of the concept pair table (select_answer_table.cpp), one scene each.

#include "games/kit/drag.h"
#include "games/kit/hint_hand.h"

#include "core/state/layout_scale.h"
#include "engine/base/types.h"
#include "engine/scene/scene.h"

#include <array>
#include <span>
#include <vector>

namespace engine {
class Event;
class Label;
class ParticleSystem;
class Sprite;
class Touch;
} // namespace engine

class StarCount;

namespace quiz {
// One game: the pictures of side 1 (left) and 2 (right), their scales, the two
// words, and the tags that pair them: a word belongs on side s's panel when its
// tag is side s's picture tag. Counting games (kind 2) draw copies at the points.
struct ConceptPair {
    int kind;
    const char* picture1;
    float scale1;
    const char* picture2;
    float scale2;
    const char* word1;
    const char* word2;
    std::array<int, 2> pictureTags;
    std::array<int, 2> wordTags;
    std::vector<engine::Vec2> copies1{};
    std::vector<engine::Vec2> copies2{};
};
// The side (1 or 2) whose panel word `word` (1 or 2) belongs on, or 0.
[[nodiscard]] int panelOfWord(const ConceptPair& row, int word);
} // namespace quiz

extern int concept_whichgame;
extern int concept_time;
extern int concept_nooftimes;
// The overlay of the running concept-word scene.
extern StarCount* concept_star;

// The 103 games, game 1 first.
[[nodiscard]] std::span<const quiz::ConceptPair> conceptPairs();

class select_answer : public engine::Layer {
public:
    static constexpr int kGames = 103;

    // Keeps the run and returns a new scene named "select_answer".
    static engine::Scene* createScene(int whichgame, int time, int nooftimes);
    ENGINE_CREATE_FUNC(select_answer)
    bool init() override;

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void onTouchCancelled(engine::Touch* touch, engine::Event* event);
    void hint(float);
    void appriciation(float);
    void wrong_appriciation(float);
    void last_star_display(float);
    void touch_on();
    void touch_off();

    // ---- state (tests read it)
    LayoutScale scale;
    const quiz::ConceptPair* row = nullptr; // null: a game number outside the table
    std::array<engine::Sprite*, 2> pictures{};
    std::array<engine::Sprite*, 2> targets{};
    std::array<engine::Sprite*, 2> homes{};
    std::array<engine::Label*, 2> cards{};
    std::array<engine::Vec2, 2> cardHomes{};
    std::array<std::vector<engine::Sprite*>, 2> copies;
    engine::Sprite* lessMarker = nullptr; // "Apple2.png", under "Less"
    engine::Sprite* moreMarker = nullptr; // "Apple3.png", under "More"
    engine::Sprite* hand = nullptr;
    engine::ParticleSystem* sparks = nullptr;
    int dropCounter = 1;
    bool cardPicked = false; // the hand shows no more once a card was picked up

private:
    bool judge(engine::Node* card);
    kit::DragAndDrop drag;
    kit::HintHand hintHand;
};
