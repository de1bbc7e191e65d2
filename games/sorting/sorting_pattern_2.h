#pragma once
// The loading yard: two to four cars, each labelled with a category, drive in
// and park; items ride past on a belt, a new one every 2.5 s. The child drags
// each item onto the car of its category; a car takes three. A drop on the wrong
// car, a full car or no car is a wrong answer: the item shakes and falls off.
// When every car is loaded they drive away, the shutter opens and closes, and the
// worksheet ends.

#include "games/sorting/common/vehicle_games.h"

#include "engine/scene/scene.h"

#include <array>
#include <vector>

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class Label;
class Scene;
class Sprite;
class Touch;
} // namespace engine

class StarCount;

// The overlay of the running game.
extern StarCount* sorting_pattern_2_star;

class sorting_pattern_2 : public engine::Layer {
public:
    static constexpr int kBeltCapacity = 4999;
    static constexpr int kFull = 4; // a car's load count once it holds three

    // Keeps the game number and returns a new scene named "sorting_pattern_2".
    static engine::Scene* createScene(int);
    ENGINE_CREATE_FUNC(sorting_pattern_2)
    bool init() override;

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    // A touch the system takes back: the item falls off as a refused one does, no wrong answer.
    void onTouchCancelled(engine::Touch* touch, engine::Event* event);

    void car_action(float);
    void create_panel_image(float);
    void vaule_check(float);
    void cargo_outside(float);
    void door_sound(float);
    void touch_on(float);
    void touch_off(float);
    void appriciation();
    void wrong_appriciation();
    void swap(int* a, int* b);
    void printArray(int* values, int count);
    void randomize(int* values, int count);

    // Car k's (1..4) drop box, parking place, start place and load slot s (1..3), design units.
    [[nodiscard]] static engine::Rect dropBox(int k);
    [[nodiscard]] static engine::Vec2 parking(int k);
    [[nodiscard]] static engine::Vec2 startPlace(int k);
    [[nodiscard]] static engine::Vec2 loadSlot(int k, int s);
    // The car (1..4) that takes `item` (a belt item) now, or 0.
    [[nodiscard]] int carFor(const engine::Sprite* item) const;
    // Belt item with tag n (1..panelItemCount), or null (also once it has left the screen).
    [[nodiscard]] engine::Sprite* beltItem(int n) const;

    // ---- fields tests read
    const sorting::YardGame* game = nullptr;
    int currentCategory = 0;
    int currentItem = 0;
    int panelItemCount = 0;
    int draggedTag = 0;
    bool dragging = false;
    std::array<engine::Sprite*, sorting::kMostCars> cars{};
    std::array<std::array<engine::Sprite*, 2>, sorting::kMostCars> wheels{};
    std::array<engine::Sprite*, sorting::kMostCars> labelPictures{};
    std::array<engine::Label*, sorting::kMostCars> labelTexts{};
    std::array<int, sorting::kMostCars> loadCounts{};
    std::array<std::vector<engine::Sprite*>, sorting::kMostCars> loads;
    int loadedTotal = 0;
    engine::Sprite* shutter = nullptr;
    std::array<engine::Sprite*, 4> beltEnds{}; // left back, left front, right front, right back
    std::array<engine::Sprite*, 2> belts{};
    std::vector<engine::Sprite*> beltItems; // tag n at n - 1
    engine::EventListenerTouchOneByOne* listener = nullptr;
    bool leaving = false;

private:
    void buildYard();
    void buildCars();
    void fallOff(engine::Sprite* item, float x);
    // Belt item n is gone for good: off the belt's far end or fallen off the screen.
    void removeBeltItem(int n);
};
