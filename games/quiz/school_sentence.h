#pragma once
// Classroom sentences: a classroom with a blackboard; after four seconds the
// view zooms in on the board, a pencil walks in and four word cards grow in
// below. The child drags the right word into each gap of the board's text. One
// scene shows one entry of "school_sentenceSpeling.plist"; a worksheet is a run
// of keys with its own count of wrong drops.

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

extern std::string schoolSentenceKey;
extern std::array<std::string, quiz::kMaxRunKeys> schoolSentenceKeys;
extern int schoolSentenceIndex;
extern int schoolSentenceCount;
// The overlay of the running classroom scene.
extern StarCount* school_sentence_star;

class school_sentence : public engine::Layer {
public:
    // As SentenceMaking::createScene, for the scene "school_sentence".
    static engine::Scene* createScene(std::string* keys, int index, int count);
    ENGINE_CREATE_FUNC(school_sentence)
    bool init() override;

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void onTouchCancelled(engine::Touch* touch, engine::Event* event);
    void Start_Vocal();
    void letterAction(float);
    void eyeBlink(float);
    void appriciation();
    void depreciation();
    void SentenceChange();
    void Tap_Sound();

    // ---- state (tests read it)
    LayoutScale scale;
    std::optional<quiz::SentenceEntry> entry; // empty: the key was missing or malformed
    engine::Sprite* background = nullptr;
    std::array<engine::Sprite*, quiz::kSchoolCards> cards{};
    std::vector<engine::Sprite*> markers;
    engine::Sprite* board = nullptr;
    engine::Sprite* lowerBackground = nullptr;
    std::array<engine::Label*, quiz::kSchoolCards> wordLabels{};
    engine::Sprite* boardA = nullptr;
    engine::Sprite* boardB = nullptr;
    engine::Sprite* projector = nullptr;
    std::array<engine::Sprite*, 2> benches{};
    std::array<engine::Sprite*, 2> stripes{};
    engine::Sprite* pencil = nullptr;
    std::array<engine::Sprite*, 2> eyeBrows{};
    std::array<engine::Sprite*, 2> eyeLids{};
    engine::Layer* content = nullptr;
    engine::ParticleSystem* sparkle = nullptr;
    int startDelay = 4;
    engine::Label* textLabel = nullptr;
    int blankCount = 0;
    std::vector<int> expectedWord; // word numbers 1..4
    int pickedWord = 0;            // 0: nothing picked
    int fontSize = 0;
    int placedCount = 0;
    std::array<int, quiz::kSchoolCards + 1> cardOrder{}; // [1..4]
    std::array<engine::Vec2, quiz::kSchoolCards + 1> cardPlaces{};

private:
    void GetData();
    void buildClassroom();
    void walkPencil();
    void buildCards();
    void judge(engine::Node* copy);
    [[nodiscard]] engine::Node* heldCopy() const;
};
