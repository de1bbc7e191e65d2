#pragma once
// The supermarket: shelves full of goods on both sides, three aisles wide. The
// mascot walks in with a two-part basket; the sign names what goes into each
// half (two words, or two pictures). The child drags goods from the shelves into
// their halves; when an aisle is done the shelves scroll to the next one and the
// sign changes. After the third aisle the worksheet ends; every other release
// counts a wrong answer and puts the item back on its shelf.

#include "engine/scene/scene.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class Figure;
class Label;
class ParticleSystem;
class Scene;
class Sprite;
class Touch;
} // namespace engine

class StarCount;

// The content key of the last createScene.
extern std::string superMarketKeyName;
// The overlay of the running game.
extern StarCount* o_sortingSuperMarket;

namespace supermarket {

inline constexpr int kAisles = 3, kNamesPerAisle = 6, kCopies = 3;
inline constexpr int kItemsPerAisle = kNamesPerAisle * kCopies, kItems = kAisles * kItemsPerAisle;
inline constexpr int kLeftTag = 100, kRightTag = 50, kNoHalfTag = 200;

// Where shelf slot k (0..53) is and how an item stands there.
struct Slot {
    int aisle = 0;
    int depth = 0;       // 0 front, 1 middle, 2 back
    engine::Vec2 place;  // the slot (design units)
    engine::Vec2 item;   // where an item's bottom centre stands: the slot lowered by its depth
    int z = 0;
    float box = 0;       // the square an item is fitted into
};
[[nodiscard]] Slot slotAt(int k);

// "Game_8", "Game_9", "Game_10": every item of an aisle goes into the basket.
[[nodiscard]] bool categoryKey(const std::string& key);
// The tag of name j (0..5) of an aisle.
[[nodiscard]] int nameTag(const std::string& key, int j);
// Right drops that finish an aisle: 18 for the category keys, else 6.
[[nodiscard]] int neededPerAisle(const std::string& key);

struct SignWord {
    const char* text = nullptr;
    float size = 0;
    engine::Color3B colour;
};
struct SignWords {
    bool words = false; // false: the target pictures stay
    SignWord left, right;
};
[[nodiscard]] SignWords signWordsFor(const std::string& key);

// The three aisles of six picture names of `key`; what is missing is logged and
// left empty (an empty name is an empty item nothing picks).
using Aisles = std::array<std::array<std::string, kNamesPerAisle>, kAisles>;
[[nodiscard]] Aisles readAisles(const std::string& file, const std::string& key);

} // namespace supermarket

class Sorting_SuperMarket : public engine::Layer {
public:
    static engine::Scene* createScene(const char*);
    ENGINE_CREATE_FUNC(Sorting_SuperMarket)
    bool init() override;

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    // A touch the system takes back: the item goes home, the ghost is parked, no wrong answer.
    void onTouchCancelled(engine::Touch* touch, engine::Event* event);

    void randomize(int* values, int count);
    void swap(int* a, int* b);
    static float rescaleImage(engine::Sprite* sprite, float width, float height);
    void randomTargetGenerate();
    void randomNoGenerator();
    void completeTask();
    void changeObjParent();
    void particleReset();
    void appriciation();
    void depreciation();
    void Start_Vocal();
    void Tap_Sound();
    void idleAnimation(float);
    void walkAnimation(float);
    void touch_enable();
    void touch_disable();

    // The first item of the running aisle: 0, 36 or 18 by `stage`.
    [[nodiscard]] int firstItemOfAisle() const;

    // ---- fields tests read
    engine::Layer* backLayer = nullptr;
    engine::Layer* frontLayer = nullptr;
    engine::Layer* basketLayer = nullptr;
    std::array<engine::Vec2, supermarket::kItems> slots{};
    std::array<engine::Sprite*, supermarket::kItems> items{};
    int itemCount = 0;
    std::array<std::array<int, supermarket::kItemsPerAisle>, supermarket::kAisles> slotOrders{};
    std::array<engine::Vec2, supermarket::kItems> itemHomes{};
    std::array<float, supermarket::kItems> itemHomeScales{};
    std::array<int, supermarket::kItems> itemHomeZOrders{};
    int stage = 0;
    int collectedCount = 0;
    float targetDelay = 7.5f;
    float scrollOffset = 0;
    int firstTarget = 0, secondTarget = 1;
    std::array<float, 2> targetScales{};
    std::array<engine::Sprite*, 2> targets{};
    std::vector<engine::Label*> signLabels;
    engine::Sprite* sign = nullptr;
    engine::Sprite* basketFront = nullptr;
    std::array<engine::Sprite*, 2> dropZones{};
    engine::Sprite* dragGhost = nullptr;
    engine::Figure* mascot = nullptr;
    engine::ParticleSystem* sparkle = nullptr;
    engine::EventListenerTouchOneByOne* touchListener = nullptr;
    bool dragging = false;
    int selectedItem = 0;
    int currentTag = 0;
    supermarket::Aisles aisles;

private:
    void buildScenery();
    void buildGoods();
    void buildBasket();
    void sendHome(int item);
    void playOnMascot(const char* animation, bool loop);
};
