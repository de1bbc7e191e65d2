#pragma once
// Animal pick game (a tap game despite its name): a landscape twice the
// screen wide holds pictures of animals, birds, insects, flowers or
// vegetables from one entry of "animal_type.plist", and a title says what to
// find. The landscape first scrolls to its right half and back with the whole
// event dispatcher off; then the child drags it sideways and taps. A touch
// is judged only when it ends at the x it began at. Right pictures jump, pulse
// and vanish; wrong ones shake and count. The entry's "Right_Ans" finds end it.

#include "games/target/animal_jigso_content.h"

#include "core/state/layout_scale.h"
#include "engine/scene/scene.h"

#include <array>
#include <string>

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class Label;
class ParticleSystem;
class Sprite;
class Touch;
} // namespace engine

class StarCount;

// The key of the last createScene and the overlay of the running scene (null when none runs).
extern std::string game_name;
extern StarCount* animal_jigso_star;

class animal_jigso : public engine::Layer {
public:
    static engine::Scene* createScene(std::string key);
    ENGINE_CREATE_FUNC(animal_jigso)
    bool init() override;

    static constexpr int kSlots = kAnimalMostPictures + 1; // slot 0 stays empty
    static constexpr int kScenery = 6;
    // The title's size for a key.
    [[nodiscard]] static int titleSize(const std::string& key);

    // ---- the game's steps (the float is the engine's and is not used)
    void sound_play();
    void touch_on(float unused);
    void touch_off(float unused);
    void check_done();
    void appriciation();
    void wrong_appriciation();

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);

    // ---- what the scene is made of (tests read it); the tables start at 1
    int foundCount = 0;
    int pictureCount = 0;
    int rightTotal = 0;
    std::string titleText;
    engine::Vec2 touchPoint;  // the last judged point, in the landscape
    float touchBeginX = 0;    // in the scene
    bool contentOk = false;
    engine::ParticleSystem* sparkle = nullptr;
    engine::Label* title = nullptr;
    engine::Sprite* titleBanner = nullptr;
    engine::Layer* landscape = nullptr;
    std::array<engine::Sprite*, kScenery> scenery{};
    std::array<engine::Sprite*, kSlots> pictures{};
    std::array<std::string, kSlots> images;
    std::array<std::string, kSlots> sounds;
    std::array<engine::Vec2, kSlots> positions{};
    std::array<int, kSlots> tags{};
    std::array<int, kSlots> zOrders{};
    std::array<float, kSlots> scales{};
    engine::EventListenerTouchOneByOne* touchListener = nullptr;

private:
    void rightTap(int k);
    void wrongTap(int k);
    [[nodiscard]] bool landscapeMoving() const;

    LayoutScale m_scale;
};
