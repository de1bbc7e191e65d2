#pragma once
// Two-children sorting: ten items stand on a beach stall's table; a boy and a
// girl each collect a group, shown in a popup above them (a picture or a word).
// The child drags every item into its group's popup: a right drop flies it in
// with praise and the child cheers; a drop on the other child's popup makes that
// child sad; a drop elsewhere sends the item back. Both are wrong answers. After
// the tenth both children cheer and the worksheet ends.

#include "games/sorting/common/two_children_games.h"

#include "engine/scene/scene.h"

#include <array>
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

// The game number of the last createScene.
extern int sortingGameNo;
// The overlay of the running game.
extern StarCount* sorting_pattern_1_star;

class sorting_pattern_1 : public engine::Layer {
public:
    static constexpr int kItems = sorting::kSortItems;
    static constexpr uint8_t kPlaced = 254;

    static engine::Scene* createScene(int);
    ENGINE_CREATE_FUNC(sorting_pattern_1)
    bool init() override;

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    // A touch the system takes back: every raised item goes home with its z order, no wrong answer.
    void onTouchCancelled(engine::Touch* touch, engine::Event* event);

    void hint(float);
    void boyAnimation(float);
    void girlAnimation(float);
    void open_popup(float);
    void appriciation();
    void wrong_appriciation();
    void pulka_anim();
    void randomize(int* values, int count);
    void printArray(int* values, int count);
    void touch_on(float);
    void touch_off(float);
    void swap(int* a, int* b);

    // Item i's (1..10) home, on screen.
    [[nodiscard]] engine::Vec2 homeOf(int i) const;
    [[nodiscard]] engine::Sprite* item(int i) const { return itemSprites[static_cast<size_t>(i - 1)]; }
    [[nodiscard]] engine::Label* caption(int i) const { return captionLabels[static_cast<size_t>(i - 1)]; }

    // ---- fields tests read
    const sorting::TwoChildrenGame* game = nullptr;
    std::array<engine::Sprite*, kItems> itemSprites{};
    std::array<engine::Label*, kItems> captionLabels{};
    engine::Figure* boyFigure = nullptr;
    engine::Figure* girlFigure = nullptr;
    engine::Sprite* boyPopup = nullptr;
    engine::Sprite* girlPopup = nullptr;
    engine::Sprite* boyGroupPicture = nullptr;
    engine::Sprite* girlGroupPicture = nullptr;
    engine::Label* boyGroupLabel = nullptr;
    engine::Label* girlGroupLabel = nullptr;
    engine::ParticleSystem* starBurst = nullptr;
    engine::Sprite* hintHand = nullptr;
    engine::EventListenerTouchOneByOne* touchListener = nullptr;
    int draggedIndex = 0;
    int savedZOrder = 0;
    int placedCount = 0;
    std::vector<int> shuffledOrder;
    int liftCount = 1;
    std::vector<int> raised; // items raised by the last touch-down

private:
    void buildScenery();
    void buildFiguresAndPopups();
    void buildItems();
    void applyDisplayRules();
    void restartIdle(bool boy);
    void sendHome(int i, int z);
    void rightDrop(int i, bool boy);
    void wrongDrop(int i, bool boy);
};
