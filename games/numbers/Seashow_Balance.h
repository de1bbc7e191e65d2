#pragma once
// The see-saw: N pictures (1 to 20) on the left pan of a beam, an empty
// number plate on the right, five number cards below. The child drags a card
// onto the plate: a wrong card tilts the beam by the difference and stays on
// the plate until the next card; the right card levels the beam and the
// worksheet ends.

#include "engine/base/types.h"
#include "engine/scene/scene.h"
#include "games/numbers/common/number_layout.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class Figure;
class Sprite;
class Touch;
} // namespace engine

class StarCount;

// The content key of the running scene ("Count_01" .. "Count_20").
extern std::string seaShowKeyName;
// The overlay of the running scene.
extern StarCount* o_seaShowBalance;

class Seashow_Balance : public engine::Layer {
public:
    static constexpr int kPlaced = 1000; // the beam's tag once the right card lies on the plate

    // Keeps the key and returns the scene "Seashow_Balance" with a new layer.
    static engine::Scene* createScene(const char*);
    ENGINE_CREATE_FUNC(Seashow_Balance)
    // A key outside "Count_01" .. "Count_20", or content without its picture
    // sets or twenty card faces, builds the refused scene.
    bool init() override;

    void touch_enable();
    void randomNoGenerator();
    void Object_setScale();
    void Object_setPosition();
    void pylkaSlip_L();
    void pylkaSlip_R();
    void idleAnimation(float);
    void changeObjParent();
    void clap(float);
    void appriciation();
    void depreciation();
    void completeView();

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    // A cancelled carry goes back to its panel, nothing judged.
    void onTouchCancelled(engine::Touch* touch, engine::Event* event);

    [[nodiscard]] bool refused() const { return refusedKey; }

    // ---- what the scene is made of (tests read it)
    number_kit::NumberLayout layout;
    std::array<engine::Sprite*, 5> cardPanels{};
    std::array<engine::Sprite*, 5> cardFaces{};
    std::array<float, 5> faceScales{};
    std::array<int, 5> cardValues{};
    int target = 0;
    int upper = 0, lower = 0;
    int carried = 0;
    int lastReturned = 0;
    bool dragging = false;
    bool toPlate = true;
    engine::Node* seesaw = nullptr;
    engine::Sprite* beam = nullptr;
    engine::Sprite* shadow = nullptr;
    engine::Figure* mascot = nullptr;
    engine::Sprite* numberPlate = nullptr;
    engine::Sprite* picturePan = nullptr;
    engine::Sprite* hand = nullptr;
    std::vector<engine::Sprite*> pictures;
    int pictureSet = 0;
    std::vector<engine::Vec2> picturePlaces;
    float pictureScale = 0.4f;
    engine::EventListenerTouchOneByOne* touchListener = nullptr;

private:
    void buildSky();
    void buildSeesaw();
    void buildPictures(const std::vector<std::string>& sets);
    void buildCards(const std::vector<std::string>& faces);
    void judge(int value, float rotationBefore);
    [[nodiscard]] bool onPlate(size_t k) const;
    void restartIdle();

    bool refusedKey = false;
};

// N of a key "Count_01" .. "Count_20"; 0 for any other.
[[nodiscard]] int seesawCount(const std::string& key);
