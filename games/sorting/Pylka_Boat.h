#pragma once
// The boat: the mascot in a boat throws an item every two seconds; it drifts
// down through the water past the hint board. The child catches the items that
// match the hint and lets go of them anywhere: a right one fills the next wagon
// of the train under the water, a wrong one sinks and counts a wrong answer.
// The fourth right item ends the worksheet through the overlay.

#include "games/kit/hint_voice.h"
#include "games/sorting/common/cards.h"
#include "games/sorting/common/hint_fill.h"
#include "games/sorting/common/judging.h"
#include "games/sorting/common/water_train.h"

#include "engine/scene/scene.h"

#include <array>
#include <string>

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class Figure;
class Touch;
} // namespace engine

class StarCount;

// The content key of the last createScene (a copy).
extern std::string pylkaBoatKey;
// The overlay of the running boat.
extern StarCount* PylkaBoat_Star;

class Pylka_Boat : public engine::Layer {
public:
    static constexpr int kRing = 50;
    static constexpr int kOptions = 8;
    static constexpr int kHints = 4;

    // Copies `key` and returns a new scene named "Pylka_Boat" holding the layer.
    static engine::Scene* createScene(const char* key);
    ENGINE_CREATE_FUNC(Pylka_Boat)
    bool init() override;

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    // A touch the system takes back: the held item sinks, nothing is judged.
    void onTouchCancelled(engine::Touch* touch, engine::Event* event);

    void getImageInfo();
    void Ponics();
    void Pylka_Troughnimation();
    void Create_Boat_Item();
    void Change_BoatItem_Zorder(int i);
    void Removed_Sprite(int i);
    void ItemPut_WaterAni();
    void Not_Match(int i);
    void Pylka_Clap();
    void SnailEB();
    void Touch_Enable();
    void Touch_Disable();
    void Tap_Sound();
    void Entry_Sound();
    void Start_Vocal();
    void randomize(int* values, int count);
    void swap(int* a, int* b);
    void appriciation();
    void depreciation();
    void Change_HintEffect();
    void Change_Hint();

    [[nodiscard]] bool evenNumberKey() const { return pylkaBoatKey == "Even_Number"; }
    [[nodiscard]] int hintTagNow() const;
    // Seconds of a drift (10 to 13) and of a sinking (3 to 6) for an lrand48 draw.
    [[nodiscard]] static float driftSeconds(long long draw);
    [[nodiscard]] static float sinkSeconds(long long draw);

    // ---- fields tests read
    sorting::HintFillData content;
    int labelPosition = -1;
    std::array<sorting::Card, kRing> optionSprites{}; // an entry with no sprite is free
    std::array<int, kRing> itemOptions{};
    std::array<float, kRing> optionScales{};
    int itemCursor = 0;
    int thrownOption = 0;
    engine::Figure* boatMascot = nullptr;
    engine::Sprite* hintPanel = nullptr;
    sorting::Card hint;
    int hintIndex = 0;
    sorting::WaterTrain train;
    engine::Sprite* splash = nullptr;
    int rightCount = 0;
    sorting::HeldItem held;
    int targetSlot = 0;
    bool slotFound = false;
    bool completed = false;
    engine::EventListenerTouchOneByOne* listener = nullptr;

private:
    kit::RepeatingHint m_hintVoice; // ends with the game
    void buildScenery();
    void buildHint();
    void release(bool cancelled);
    void rock(engine::Node* item);
    [[nodiscard]] sorting::CardLook itemLook() const;
};
