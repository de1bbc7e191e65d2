#pragma once
// The line pairs inside the safe story: tap the safe and the teaser panel, then
// join every card with its partner by a line; each right line fills the key bar,
// each wrong one counts. The last line opens the safe.

#include "games/puzzles/designs/line_pairs_puzzle.h"
#include "games/puzzles/safe/safe_story.h"

#include <string>

class StarCount;

// The overlay of the running safe line pairs.
extern StarCount* o_tijori_MatchPair_Star;

class Tijori_Worksheet_MatchPair : public SafeStory {
public:
    // Copies `key` and returns a new scene named "Tijori_Worksheet_MatchPair".
    static engine::Scene* createScene(std::string key);
    ENGINE_CREATE_FUNC(Tijori_Worksheet_MatchPair)
    bool init() override;

    void create_tijori() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;
    // "Match the correct answers.ogg", once, 1 s after the build.
    void Start_Vocal();

    [[nodiscard]] bool hasPuzzle() const { return puzzle.pairs() > 0; }

    puzzles::LinePairsPuzzle puzzle;
};
