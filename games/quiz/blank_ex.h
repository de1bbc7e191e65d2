#pragma once
// Fill-in-the-blank sentences: one question of the blank question table
// (blank_ex_table.cpp) per scene, a sentence with one or two dotted blanks and
// four word cards; the child drags the right card onto each blank while a boy
// and a girl react. A worksheet is a run of consecutive questions.

#include "games/kit/drag.h"
#include "games/kit/hint_hand.h"

#include "core/state/layout_scale.h"
#include "engine/base/types.h"
#include "engine/scene/scene.h"

#include <array>

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class Figure;
class Label;
class ParticleSystem;
class Sprite;
class Touch;
} // namespace engine

class StarCount;

namespace quiz {
// One question: card 1 is right for blank 1, card 2 for blank 2 of a two-blank
// question; the others are wrong everywhere. Rows without `centresGiven` have
// their blank centres measured on the rendered sentence (y as given).
struct BlankQuestion {
    int number;
    int fontSize;
    int blanks;
    std::array<const char*, 4> cards;
    const char* sentence;
    std::array<engine::Vec2, 2> centres;
    bool centresGiven;
};
inline constexpr int kLastBlankQuestion = 192;
// The row of question `number`, or null (25 to 28, 142, outside 1..192).
[[nodiscard]] const BlankQuestion* blankQuestion(int number);
// The design centres of the row's blanks: the given ones, or the middle of each
// blank's dots in the sentence as "GROBOLD.ttf" renders it centred at x 509.
[[nodiscard]] std::array<engine::Vec2, 2> blankCentres(const BlankQuestion& row);
// The card numbers (1..4) from left to right for the draw r (1..4).
[[nodiscard]] std::array<int, 4> blankCardOrder(int r);
} // namespace quiz

extern int blank_whichgame;
extern int blank_time;
extern int blank_nooftimes;
// The overlay of the running question scene.
extern StarCount* star_blank;

class blank_ex : public engine::Layer {
public:
    static engine::Scene* createScene(int whichgame, int time, int nooftimes);
    ENGINE_CREATE_FUNC(blank_ex)
    bool init() override;

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void onTouchCancelled(engine::Touch* touch, engine::Event* event);
    void boyAnimation(float);
    void girlAnimation(float);
    void touch_on(float);
    void touch_off(float);
    void hint(float);
    void call_last_ani(float);
    void appriciation();
    void wrong_appriciation();
    void sad_anim();

    // ---- state (tests read it)
    LayoutScale scale;
    const quiz::BlankQuestion* row = nullptr; // null: a number without a row
    int blankCount = 0;
    std::array<engine::Vec2, 2> centres{};
    std::array<engine::Sprite*, 2> markers{};
    std::array<engine::Label*, 4> cards{};     // card k at index k - 1
    std::array<engine::Sprite*, 4> panels{};
    std::array<engine::Vec2, 4> cardHomes{};   // layout points
    std::array<int, 4> order{};                // card numbers left to right
    engine::Figure* boy = nullptr;
    engine::Figure* girl = nullptr;
    engine::Sprite* board = nullptr;
    engine::Label* sentence = nullptr;
    engine::ParticleSystem* sparks = nullptr;
    engine::Sprite* hand = nullptr;
    engine::EventListenerTouchOneByOne* listener = nullptr;
    int selected = 0;
    int filled = 0;

private:
    bool judge(engine::Node* card);
    void startIdleTimers();
    void stopIdleTimers();
    void sendHome(engine::Node* card, bool jump);
    kit::DragAndDrop drag;
    kit::HintHand hintHand;
};
