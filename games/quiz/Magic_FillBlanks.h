#pragma once
// The magic show's word building: after the show opens (as in the odd one out,
// on the same stage), three words stand over three small pots, each with one
// letter missing, and six letter buttons wait below; the child drags letters
// onto the blanks. The words come from "magic_fillBlanks.plist".

#include "games/quiz/common/magic_stage.h"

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
inline constexpr int kMagicWords = 3, kMagicOptions = 6, kMagicWordLetters = 20;
struct MagicWords {
    std::array<std::string, kMagicWords> words; // each with one "_" at least; the last is the blank
    std::array<char, kMagicWords> missing{};      // 'a'..'z'
    bool anyOrder = false;
};
struct MagicWordsRead {
    std::optional<MagicWords> entry;
    std::string problem;
};
// The entry `key`: exactly seven elements, three words (at most 20 characters,
// with "_"), three missing letters "a".."z" and the any-order flag.
[[nodiscard]] MagicWordsRead readMagicWords(const engine::Value& root, const std::string& key);
// Where word `word` (0..2) of `length` characters starts.
[[nodiscard]] float magicWordStartX(int word, size_t length);
} // namespace quiz

extern std::string magicFillKeyName;
extern int i_totalLimitFill;
// The overlay of the running word-building show.
extern StarCount* o_magicFillStar;
extern std::string abcd;

class Magic_FillBlanks : public engine::Layer {
public:
    static engine::Scene* createScene(const char* key, int count);
    ENGINE_CREATE_FUNC(Magic_FillBlanks)
    bool init() override;

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void onTouchCancelled(engine::Touch* touch, engine::Event* event);
    void randomNoGenerator();
    void pylkaAnimation(float);
    void hint();
    void particleDelay();
    void appriciation();
    void depreciation();
    void touch_enable();
    void touch_disable();

    // ---- state (tests read it)
    quiz::MagicStage stage;
    std::optional<quiz::MagicWords> entry; // empty: the key was missing or malformed
    int wordCount = 0;
    bool anyOrder = false;
    std::array<std::vector<engine::Label*>, quiz::kMagicWords> letters;
    std::array<int, quiz::kMagicWords> blankAt{}; // index of each word's blank letter
    std::array<std::array<engine::Label*, 3>, quiz::kMagicWords> candidates{};
    std::array<char, quiz::kMagicOptions> options{};
    std::array<bool, 26> usedLetters{};
    std::array<engine::Sprite*, quiz::kMagicOptions> buttons{};
    std::array<engine::Label*, quiz::kMagicOptions> optionLetters{};
    engine::Label* dragLetter = nullptr;
    int filledCount = 0;
    int selectedOption = -1;
    bool dragging = false;
    int heldTouch = -1; // the finger that holds the letter
    int burstIndex = 0;
    bool openingFlag = true;

private:
    void buildWords();
    void buildButtons();
    void openShow();
    void dropHeld(bool counted);
    [[nodiscard]] bool fill();
};
