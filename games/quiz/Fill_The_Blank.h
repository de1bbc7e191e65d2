#pragma once
// Missing letters: a column of words, each with one or more letters written
// "_", and letter cards on the panel below; the child drags a card onto a gap,
// and a card that completes a word of the set there fills it. The words and
// cards come from "Fill_The_Blank.plist", one set per key.

#include "games/kit/drag.h"

#include "engine/base/types.h"
#include "engine/scene/scene.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Event;
class Label;
class Sprite;
class Touch;
class Value;
} // namespace engine

class StarCount;

namespace quiz {
inline constexpr int kMaxFillWords = 30, kMaxFillCards = 30, kMaxFillGaps = 30, kFillMarkers = 50;

struct FillBlankWord {
    int size = 0;
    std::string text;   // as shown, each missing letter "_"
    std::string answer; // the complete word, letter for letter
};
struct FillBlankCard {
    int size = 0;
    std::string letters;
    engine::Vec2 home;
};
struct FillBlankSet {
    std::vector<FillBlankWord> words;
    std::vector<FillBlankCard> cards;
};
struct FillBlankRead {
    std::optional<FillBlankSet> set;
    std::string problem; // why there is no set
};
// The set `key` of the file's root dictionary, every key and limit checked.
[[nodiscard]] FillBlankRead readFillBlankSet(const engine::Value& root, const std::string& key);

// The runs of "_" in a word's text: first position and length, left to right.
struct GapRun {
    size_t start, length;
};
[[nodiscard]] std::vector<GapRun> gapRuns(const std::string& text);
// True when `made` has the length of some word's answer and equals it wherever `made` has no "_".
[[nodiscard]] bool fillAccepted(const std::vector<FillBlankWord>& words, const std::string& made);
} // namespace quiz

extern std::string Key_Fill_The_Blank;
extern StarCount* Fill_The_Blank_Star;

class Fill_The_Blank : public engine::Layer {
public:
    static engine::Scene* createScene(std::string key);
    ENGINE_CREATE_FUNC(Fill_The_Blank)
    bool init() override;

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void onTouchCancelled(engine::Touch* touch, engine::Event* event);
    void Data_Get();
    void reArrangeWord();
    void CallFinishWorkSheet();
    void appriciation();
    void wrong_appriciation();
    void Touch_Enable();
    void Touch_Disable();

    struct Gap {
        int word = 0;
        size_t start = 0, length = 0;
        std::string expected;
    };

    // ---- state (tests read it)
    quiz::FillBlankSet set;
    std::vector<engine::Label*> wordLabels;
    std::vector<engine::Label*> cardLabels;
    std::array<Gap, quiz::kMaxFillGaps> gaps{};
    int gapCount = 0;
    std::array<engine::Sprite*, quiz::kFillMarkers> markers{};
    engine::Label* underscore = nullptr; // one gap letter's width
    engine::Label* measure = nullptr;    // a word's beginning
    int selected = -1;
    bool dragging = false;
    engine::Vec2 lastTouch;

private:
    bool judge(engine::Node* card);
    bool lastAccepted = false;
    kit::DragAndDrop drag;
};
