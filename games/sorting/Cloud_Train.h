#pragma once
// The cloud train: the steam train rolls in low on the screen and the objects
// float on clouds in the sky, all at once, in a shuffled order. The child drags
// each object into its compartment; a placed object's cloud fades a little and
// drifts away. The last right drop ends the worksheet; every wrong release counts
// a wrong answer. All input rests for 0.2 s after every lift.

#include "games/sorting/common/train_sorting.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class Scene;
}

class StarCount;

// The content key of the last createScene (a copy).
extern std::string cloudTrainKey;
// The overlay of the running game.
extern StarCount* CloudTrainStar;

class Cloud_Train : public sorting::TrainSortingLayer {
public:
    static constexpr int kPlaces = 12;
    static constexpr uint8_t kPlacedCloud = 230;

    // Copies `key` and returns a new scene named "Cloud_Train" holding the layer.
    static engine::Scene* createScene(const char*);
    ENGINE_CREATE_FUNC(Cloud_Train)
    bool init() override;

    void randomize(int* values, int count);
    void swap(int* a, int* b);
    void Touch_Enable();
    void Touch_Disable();
    void Tap_Sound();
    void Entry_Sound();
    void Start_Vocal();

    [[nodiscard]] static engine::Vec2 cloudPlace(int k);

    std::vector<engine::Sprite*>& clouds = holders;
    std::vector<int> cloudOrder;
    engine::Sprite* bird = nullptr;
    bool completed = false;

protected:
    bool canPick(int j) const override;
    void afterLift() override;
    void onRightDrop(int j, int compartment) override;
};
