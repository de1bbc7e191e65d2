#pragma once
// Comparing with signs: two groups of pictures on two boards, an empty count
// panel under each and four number tiles below. The child drags the tile with
// each group's count onto its panel; then three signs rise in place of the
// tiles and the child drags the sign that compares the counts into the panel
// between them. Every drop switches input off for 0.3 s. No drop is counted
// as wrong: each play ends with five stars.

#include "engine/base/types.h"
#include "engine/scene/scene.h"
#include "games/numbers/common/number_layout.h"
#include "games/numbers/compare/compare_groups.h"

#include <array>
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

// The content key of the running scene.
extern std::string DataKey;
// The overlay of the running scene.
extern StarCount* Star_Less_geater;

class Less_Then_Greater_Then : public engine::Layer {
public:
    static constexpr int kTiles = 4;
    static constexpr int kSigns = 3;
    static constexpr uint8_t kFree = 255;
    static constexpr uint8_t kUsed = 250;
    static constexpr int kSignTag = 100;
    static constexpr int kAnswerTag = 101;

    // Keeps the key and returns the scene "Less_Greater" with a new layer.
    static engine::Scene* createScene(std::string key);
    ENGINE_CREATE_FUNC(Less_Then_Greater_Then)
    // A key or group missing from the content builds the refused scene.
    bool init() override;
    void onKeyReleased(int keyCode) override {}

    bool GetData();
    void DoneAns();
    void appriciation(float unused);
    void Touch_Enable();
    void KeyBackOn();

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    // A cancelled carry is a drop on no target: the item goes back.
    void onTouchCancelled(engine::Touch* touch, engine::Event* event);

    [[nodiscard]] bool refused() const { return refusedKey; }

    // ---- what the scene is made of (tests read it)
    number_kit::NumberLayout layout;
    int placedCount = 0;
    bool dragging = false;
    int pickedIndex = 0;
    std::array<int, 10> slotOrder{};
    std::array<int, 10> slotToTile{};
    engine::Sprite* background = nullptr;
    std::array<engine::Sprite*, 2> boards{};
    std::array<engine::Sprite*, 2> countPanels{};   // left, right
    std::array<engine::Label*, 2> countLabels{};
    engine::Sprite* signPanel = nullptr;
    engine::Label* answerLabel = nullptr;
    CompareGroups groups;
    std::array<std::vector<engine::Sprite*>, 2> pictures;
    engine::Label* dragLabel = nullptr;
    std::array<engine::Vec2, 10> tileSlots{};
    std::array<engine::Sprite*, 10> tiles{};
    std::array<engine::Label*, 10> tileLabels{};
    std::array<int, 10> tileNumbers{};
    std::array<engine::Vec2, 10> signSlots{};
    std::array<engine::Sprite*, 10> signs{};
    std::array<engine::Label*, 10> signLabels{};
    engine::ParticleSystem* sparkles = nullptr;
    engine::Vec2 touchPoint;

private:
    void buildPanels();
    void buildSigns();
    void buildPictures();
    void buildTiles();
    void drop(bool judge);
    bool placeCount(int side);
    void placed(engine::Node* panel);
    [[nodiscard]] engine::Sprite* carried() const;
    [[nodiscard]] engine::Label* carriedLabel() const;

    bool refusedKey = false;
    bool carryingSign = false;
};
