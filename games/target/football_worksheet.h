#pragma once
// Football game: footballs bounce across a floodlit pitch, each carrying an
// item of a content set. The child taps the ball with the target shown on the
// board: it flies into the goal, the net shakes, the crowd cheers and one ball
// of the goal counter goes. A decoy is sent off to the left and counts an
// error. The fifth goal ends the worksheet through the overlay.
//
// Every tap is judged by an opacity mark (256 - shown item). A judged ball is
// never judged again, whatever its mark.

#include "games/target/common/spawn_table.h"
#include "games/target/football_content.h"

#include "core/state/layout_scale.h"
#include "engine/scene/scene.h"

#include <array>

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class Label;
class Sprite;
class Touch;
} // namespace engine

class StarCount;

// The overlay of the running football scene (null when none runs).
extern StarCount* football_cricket;

// How a judged item shrinks while it flies away (0.5 s): a factor of the mean
// layout scale, of its own scale at the tap, or an absolute scale.
struct FootballShrink {
    enum Of { Mean, OwnScale, Absolute };
    float factor = 0;
    Of of = Absolute;
    bool operator==(const FootballShrink&) const = default;
};
[[nodiscard]] FootballShrink footballShrink(int set, int target, bool right);

class football_worksheet : public engine::Layer {
public:
    static engine::Scene* createScene(int whatValue, int whichType);
    ENGINE_CREATE_FUNC(football_worksheet)
    bool init() override;

    // Fills the content from set `whichType` and builds the size prompt and the target board.
    void Initialtion(int whatValue, int whichType);

    // ---- timers and reactions (the float is the engine's and is not used)
    void create_football(float unused);
    void action_ballon(float unused);
    void app_sound(float unused);
    void appriciation(float unused);
    void wrong_appriciation(float unused);
    void touch_on(float unused);
    void touch_off(float unused);

    // Judges the balls under the touch, newest first, up to the first right one; claims the touch.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch*, engine::Event*) {}
    void onTouchEnded(engine::Touch*, engine::Event*) {}

    // ---- what the scene is made of (tests read it)
    engine::Sprite* shadow = nullptr;
    engine::Sprite* background = nullptr;
    engine::Sprite* crowd = nullptr;
    std::array<engine::Sprite*, 3> lights{};
    engine::Sprite* backNet = nullptr;
    engine::Sprite* frontNet = nullptr;
    engine::Sprite* goalMarker = nullptr;
    engine::Sprite* progressPanel = nullptr;
    std::array<engine::Sprite*, 5> progress{};
    engine::Sprite* boardPicture = nullptr;
    engine::Label* boardText = nullptr;
    engine::Label* smallPrompt = nullptr;
    engine::Label* bigPrompt = nullptr;
    FootballContent content;
    // By ball number; a ball that has removed itself reads as null.
    target_kit::NodeTable<engine::Sprite> balls;
    target_kit::NodeTable<engine::Sprite> items;
    target_kit::NodeTable<engine::Label> itemTexts;
    int ballNumber = 0;   // balls spawned so far; 0 once the worksheet has ended
    int tappedNumber = 0;
    int goalCount = 0;    // 50 once the worksheet has ended
    float itemScale = 0;  // before the layout scale (set per ball in the size sets)
    int target = 0;
    int set = 0;
    engine::EventListenerTouchOneByOne* touchListener = nullptr;

private:
    void buildPrompt();
    void buildBoard();
    void buildScenery();
    [[nodiscard]] engine::Node* judgedNode(int number) const;
    void sendOff(int number);
    // The item's flight: to `to` in 0.5 s while it shrinks, hidden after 1 s.
    void fly(engine::Node* node, engine::Vec2 to, bool right) const;

    LayoutScale m_scale;
    // Balls already judged, right or wrong: their marks stay, a later touch passes over them.
    target_kit::SpawnTable<bool> m_judged;
};
