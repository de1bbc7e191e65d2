#pragma once
// Fill the train: a steam train of two to five compartments rolls in, each
// showing what belongs in it; three objects wait on buttons at the bottom. The
// child drags each object into its compartment; after every third right drop the
// next three slide in. The last right drop ends the worksheet; every wrong release
// counts a wrong answer.

#include "games/sorting/common/train_sorting.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class Scene;
}

class StarCount;

// The content key of the last createScene (a copy).
extern std::string fillTheTrainKey;
// The overlay of the running game.
extern StarCount* FillTheTrainStar;

class FillTheTrain : public sorting::TrainSortingLayer {
public:
    static constexpr int kOffered = 3;

    // Copies `key` and returns a new scene named "FillTheTrain" holding the layer.
    static engine::Scene* createScene(const char*);
    ENGINE_CREATE_FUNC(FillTheTrain)
    bool init() override;

    void touchOn();
    void touchOff();
    // Fits the sprite's longer side into w x h (never larger); unused by the game's flow.
    static void reSizeImage(engine::Sprite* sprite, float w, float h);

    // Where button j waits before it is offered.
    [[nodiscard]] static engine::Vec2 waitingPlace();
    [[nodiscard]] static engine::Vec2 offerPlace(int k);

    std::vector<engine::Sprite*>& itemButtons = holders;
    std::vector<bool> placed;
    bool completed = false;

protected:
    bool canPick(int j) const override;
    void onRightDrop(int j, int compartment) override;
};
