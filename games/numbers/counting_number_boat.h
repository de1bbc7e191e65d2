#pragma once
// The counting boat: a boat sails in on a river with 1 to 20 like objects and
// the mascot on board; five number cards hop in along the bottom. The child
// drags the card with the number of objects onto the panel on the boat. A
// wrong card tilts the boat by the size of the error and the mascot steps to
// the side of the error; the right card makes the mascot clap, the boat level
// out and sail away, and the worksheet ends.

#include "engine/base/types.h"
#include "engine/scene/scene.h"
#include "games/numbers/common/number_layout.h"

#include <array>
#include <vector>

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class Figure;
class ParticleSystem;
class Sprite;
class Touch;
} // namespace engine

class StarCount;

// The overlay of the running scene.
extern StarCount* counting_star;

class counting_number_boat : public engine::Layer {
public:
    // Keeps the setup (1..20) and returns the scene "counting_number_boat" with a new layer.
    static engine::Scene* createScene(int);
    ENGINE_CREATE_FUNC(counting_number_boat)
    // A setup outside 1..20 builds the refused scene.
    bool init() override;

    void randomNoGenerator();
    void panel_action(float);
    void touch_on(float);
    void idel_animation(float);
    void hint(float);
    void appriciation(float);
    void wrong_appriciation(float);
    void boat_action(float);
    void go_outside(float);
    void remove_image(float);

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchesMoved(engine::Touch* touch, engine::Event* event);
    void onTouchesEnded(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event) { onTouchesMoved(touch, event); }
    void onTouchEnded(engine::Touch* touch, engine::Event* event) { onTouchesEnded(touch, event); }
    // A cancelled carry goes back to its slot, nothing judged.
    void onTouchCancelled(engine::Touch* touch, engine::Event* event);

    [[nodiscard]] bool refused() const { return refusedSetup; }

    // ---- what the scene is made of (tests read it)
    number_kit::NumberLayout layout;
    engine::Sprite* hand = nullptr;
    const char* objectPicture = nullptr;
    float objectScale = 1;
    engine::Figure* mascot = nullptr;
    engine::ParticleSystem* boatSparkle = nullptr;
    engine::Node* boat = nullptr;           // carries everything on board
    std::vector<engine::Sprite*> objects;
    engine::Sprite* numberPanel = nullptr;
    engine::Sprite* answerNumber = nullptr;
    int selectedCard = 0;                   // 1..5 while a card is carried
    int savedZ = 0;
    std::array<int, 5> cardValues{};
    int answer = 0;
    int draggedValue = 0;
    std::array<engine::Sprite*, 5> cardPanels{};
    std::array<engine::Sprite*, 5> cards{};
    std::array<engine::Vec2, 5> panelSlots{};
    std::array<engine::Vec2, 5> cardSlots{};
    int objectCount = 0;
    engine::EventListenerTouchOneByOne* touchListener = nullptr;

private:
    void buildRiver();
    void buildBoat();
    void buildCards();
    void buildMascot();
    void dropCard(bool judge);
    void restartIdle(float every);

    bool refusedSetup = false;
};
