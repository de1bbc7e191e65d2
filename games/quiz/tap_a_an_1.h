#pragma once
// Choosing "a" or "an": four pictures with their words fill the quarters of the
// screen, each with an "a" box and an "an" box; the child taps the article that
// belongs before the word, and the sheet ends after the fourth right answer.
// The four word sets are built in (tap_a_an_1_table.cpp); no worksheet opens
// the sheet, the scene registry does ("tap_a_an_1").

#include "core/state/layout_scale.h"
#include "engine/base/types.h"
#include "engine/scene/scene.h"

#include <array>
#include <string>

namespace engine {
class Event;
class Label;
class ParticleSystem;
class Sprite;
class Touch;
} // namespace engine

class StarCount;

namespace quiz {
inline constexpr int kArticleWords = 4, kArticleBoxes = 8, kArticleSets = 4;
// The right box is fixed by position: upper for words 1 to 3, lower for word 4.
inline constexpr std::array<int, kArticleWords> kRightArticleBox = {0, 2, 4, 7};

struct ArticleWord {
    const char* picture;
    const char* word;
    const char* upper; // the article in the upper box
    const char* lower;
};
struct ArticleSet {
    std::array<ArticleWord, kArticleWords> words;
    float pictureScale;
};
// Set 1 to 4; null for any other.
[[nodiscard]] const ArticleSet* articleWords(int set);

// Design places per word (1 to 4 -> index 0 to 3).
struct ArticleLayout {
    engine::Vec2 frame, picture, word, tick, upperButton, upperLabel, lowerButton, lowerLabel;
};
[[nodiscard]] const std::array<ArticleLayout, kArticleWords>& articleLayout();
} // namespace quiz

extern int articleSet;
// The overlay of the running article sheet.
extern StarCount* star_article;

class tap_a_an_1 : public engine::Layer {
public:
    static engine::Scene* createScene(int set);
    ENGINE_CREATE_FUNC(tap_a_an_1)
    bool init() override;

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void check_method();
    void appriaciton();
    void touch_on();
    void touch_off();

    // ---- state (tests read it)
    LayoutScale scale;
    std::array<engine::Sprite*, quiz::kArticleWords> frames{};
    std::array<engine::Sprite*, quiz::kArticleBoxes> buttons{};
    std::array<engine::Sprite*, quiz::kArticleWords> pictures{};
    std::array<engine::Sprite*, quiz::kArticleWords> ticks{};
    engine::Label* title = nullptr;
    engine::Label* instruction = nullptr;
    std::array<engine::Label*, quiz::kArticleBoxes> articleLabels{};
    std::array<engine::Label*, quiz::kArticleWords> wordLabels{};
    int tappedBox = -1;
    int rightAnswers = 0;
    engine::ParticleSystem* finalParticles = nullptr;
    engine::ParticleSystem* answerParticles = nullptr;
    engine::Sprite* background = nullptr;
};
