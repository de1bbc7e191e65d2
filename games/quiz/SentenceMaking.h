#pragma once
// Sentence making: the sentence types itself out letter by letter across a
// board, word cards rise into a row below, and the child drags the right card
// into each gap. One scene shows one entry of "sentence_Making.plist"; a
// worksheet is a run of keys, one scene each, with its own count of wrong drops.

#include "games/quiz/common/sentence_blanks.h"

#include "core/state/layout_scale.h"
#include "engine/base/types.h"
#include "engine/scene/scene.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Event;
class Label;
class ParticleSystem;
class Sprite;
class Touch;
} // namespace engine

class StarCount;

extern std::string sentenceMakingKey;
extern std::array<std::string, quiz::kMaxRunKeys> sentenceMakingKeys;
extern int sentenceMakingIndex;
extern int sentenceMakingCount;
// The overlay of the running sentence scene.
extern StarCount* o_sentenceMakingStar;

class SentenceMaking : public engine::Layer {
public:
    // Keeps the run (`keys` may be sentenceMakingKeys itself) and returns the scene
    // "SentenceMaking" for the key at `index`; index 0 starts the run's count again.
    static engine::Scene* createScene(std::string* keys, int index, int count);
    ENGINE_CREATE_FUNC(SentenceMaking)
    bool init() override;

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void onTouchCancelled(engine::Touch* touch, engine::Event* event);
    void Start_Vocal();
    void appriciation(float);
    void depreciation(float);
    void Replace_Scene();
    void Touch_Enable();
    void Touch_Disable();
    void Tap_Sound();
    void Entry_Sound();

    // ---- state (tests read it)
    LayoutScale scale;
    std::optional<quiz::SentenceEntry> entry; // empty: the key was missing or malformed
    int placedCount = 0;
    int blankCount = 0;
    std::vector<engine::Sprite*> markers;
    std::vector<engine::Vec2> blankPlaces;
    std::vector<int> expectedWord; // from 0
    engine::Sprite* background = nullptr;
    std::array<engine::Sprite*, 3> clouds{};
    engine::Sprite* board = nullptr;
    engine::Sprite* leaf = nullptr;
    engine::Sprite* line = nullptr;
    std::vector<engine::Sprite*> cards;
    std::vector<engine::Label*> wordLabels;
    std::vector<engine::Label*> letters;
    engine::Vec2 touchPoint;
    std::vector<engine::Vec2> cardPlaces;
    engine::ParticleSystem* sparkle = nullptr;
    bool dragging = false;
    int fontSize = 80;
    int wordCount = 0;
    std::vector<int> cardOrder;

private:
    void GetData();
    void build();
    void judge(engine::Node* copy);
    [[nodiscard]] engine::Node* heldCopy() const;
};
