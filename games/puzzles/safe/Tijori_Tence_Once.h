#pragma once
// Tens and ones inside the safe story: N pictures in groups of five and blocks of
// ten; the child drags digit tiles into the T and O boxes and presses Ok. The
// right number opens the safe; a wrong one clears the boxes.

#include "games/puzzles/safe/safe_story.h"
#include "games/puzzles/safe/tens_ones.h"

#include "engine/scene/scene.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class Event;
class Label;
class Sprite;
class Touch;
} // namespace engine

class StarCount;

// The overlay of the running tens and ones.
extern StarCount* o_tijori_Tence_Once;

class Tijori_Tence_Once : public SafeStory {
public:
    // Keeps the count and the sign and returns a new scene named "Tijori_Tence_Once".
    static engine::Scene* createScene(int count, char sign);
    ENGINE_CREATE_FUNC(Tijori_Tence_Once)
    bool init() override;

    void create_tijori() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    [[nodiscard]] bool hasPuzzle() const { return !tiles.empty(); }

    // ---- fields tests read
    int count = 0;
    std::vector<engine::Sprite*> pictures;
    engine::Sprite* tensPanel = nullptr;
    engine::Sprite* onesPanel = nullptr;
    std::vector<engine::Label*> headers; // "T" and "O", drawn over the digit tiles
    engine::Sprite* tensDigit = nullptr;
    engine::Sprite* onesDigit = nullptr;
    engine::Sprite* okPanel = nullptr;
    engine::Label* plus = nullptr;
    std::vector<engine::Sprite*> tiles;
    std::array<engine::Vec2, 10> tileSlots{};
    engine::Sprite* dragCopy = nullptr;
    int pickedDigit = 0;
    int entered = 0;
    bool locked = false;
    bool dragging = false;

private:
    bool readContent(std::vector<std::string>& items, std::vector<std::string>& numbers, puzzles::CountLayout& layout);
    engine::Sprite* box(engine::Layer* puzzle, float x, const char* header);
    void check();
    void putDigit(engine::Sprite* digit, int tag);
    void putCopyAway(bool backToTile);
};
