#pragma once
// Bunny-hole game: nine holes in three rows; every 3 seconds an object pops up
// out of one of them, rises, sinks back and is gone. The child taps the object
// that carries the target on the panel at the right: it pops, its voice and a
// praise follow and the overlay mascot cheers. Any other object wobbles and
// counts an error. The fifth right tap ends the worksheet through the overlay.

#include "games/target/bannyhole_content.h"
#include "games/target/common/spawn_table.h"

#include "core/state/layout_scale.h"
#include "engine/base/types.h"
#include "engine/scene/scene.h"

#include <array>

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class Label;
class ParticleSystem;
class Sprite;
class Touch;
} // namespace engine

class StarCount;

// The overlay of the running bunny-hole scene (null when none runs).
extern StarCount* bannyhole_star;

class bannyhole_worksheet : public engine::Layer {
public:
    static constexpr int kHoles = 9;

    static engine::Scene* createScene(int whatValue, int whichType);
    ENGINE_CREATE_FUNC(bannyhole_worksheet)
    bool init() override;

    // Fills the content from set `whichType` and builds the target board.
    void Initialtion(int whatValue, int whichType);

    // ---- timers and reactions (the float is the engine's and is not used)
    void create_object(float unused);
    void tag_move1(float unused);
    void action_ballon(float unused);
    void appriciation(float unused);
    void wrong_appriciation(float unused);
    void touch_on(float unused);
    void touch_off(float unused);

    // Judges every object under the touch, newest first; claims the touch.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch*, engine::Event*) {}
    void onTouchEnded(engine::Touch*, engine::Event*) {}

    // The hole's place (1..9) and the z of the objects that come out of it.
    [[nodiscard]] static engine::Vec2 holeAt(int hole);
    [[nodiscard]] static int holeZ(int hole);

    // ---- what the scene is made of (tests read it)
    engine::ParticleSystem* sparkle = nullptr;
    engine::Sprite* boardPicture = nullptr;
    engine::Label* boardText = nullptr;
    BunnyContent content;
    target_kit::NodeTable<engine::Sprite> objects;
    target_kit::NodeTable<engine::Label> objectTexts;
    std::array<engine::Vec2, kHoles + 1> holes{};
    int spawnNumber = 0;
    int tappedNumber = 0;
    int rightCount = 0; // 7 once the worksheet has ended
    int newestHole = 0;
    int target = 0;
    int set = 0;
    engine::EventListenerTouchOneByOne* touchListener = nullptr;

private:
    void buildBoard();
    void buildScenery();
    // The node a tap on object `number` is judged on (its text in the text sets).
    [[nodiscard]] engine::Node* judgedNode(int number) const;

    LayoutScale m_scale;
};
