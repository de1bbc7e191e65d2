#pragma once
// The missing-carriage train: a steam train rolls in, each carriage carrying a
// word with a blank ("_"). Answer tiles lie at the bottom; the child drags each
// tile onto the carriage it completes, and its text fills the blank. The last
// carriage filled ends the worksheet; every other lift counts a wrong answer.

#include "games/sorting/common/steam_train.h"

#include "engine/scene/scene.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class Label;
class ParticleSystem;
class Scene;
class Sprite;
class Touch;
} // namespace engine

class StarCount;

// The content key of the last createScene.
extern std::string Key_Train_Missing;
// The overlay of the running game.
extern StarCount* TrainView_MissingStar;

class TrainView_Missing : public engine::Layer {
public:
    static constexpr int kTileSlots = 6;
    static constexpr int kFilledTag = 10;

    // Keeps `key` and returns a new scene named "FillTheTrain" (the instruction
    // entry it shares) holding the layer.
    static engine::Scene* createScene(std::string);
    ENGINE_CREATE_FUNC(TrainView_Missing)
    bool init() override;

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    // A touch the system takes back: the tile returns as after a wrong drop,
    // without the error and the voice.
    void onTouchCancelled(engine::Touch* touch, engine::Event* event);

    void Data_Get();
    void randomize(int* values, int count);
    void swap(int* a, int* b);
    void startTrain() { train.startTrain(); }
    void stopTrain() { train.stopTrain(); }
    void setWheelPlate() { train.setWheelPlate(); }
    void appriciation(float);
    void wrong_appriciation(float);
    void Touch_Enable();
    void Touch_Disable();
    void Tap_Sound();
    void Entry_Sound();
    void Start_Vocal();

    [[nodiscard]] static engine::Vec2 tileSlot(int k);
    // The carriage a lift at `world` completes with tile `tile`, or -1.
    [[nodiscard]] int carriageFor(int tile, engine::Vec2 world) const;

    // ---- fields tests read
    int compartmentCount = 0;
    int objectCount = 0;
    std::vector<std::string> carriageTexts;
    std::vector<std::string> carriageLabelTexts;
    std::vector<int> carriageFontSizes;
    std::vector<int> carriageTags;
    std::vector<std::string> tileTexts;
    std::vector<int> tileFontSizes;
    std::vector<int> tileTargets;
    std::vector<int> slotOrder;
    sorting::SteamTrain train;
    std::vector<engine::Label*> carriageLabels;
    std::vector<engine::Sprite*> tilePanels;
    std::vector<engine::Label*> tileLabels;
    engine::Label* dragLabel = nullptr;
    engine::ParticleSystem* sparkle = nullptr;
    engine::EventListenerTouchOneByOne* listener = nullptr;
    bool dragging = false;
    int selectedTile = 0;
    int placedCount = 0;
    bool completed = false;

private:
    void sendBack(int tile);
};
