#pragma once
// The snail train: the balloon mascot holds up a hint (a picture or a word);
// twelve options lie on shells; a train of four bubble wagons swims in. The child
// drags the options that match the hint into the wagons; each right drop fills a
// wagon and changes the hint. After four the train swims away and the worksheet
// ends through the overlay. Every wrong release counts a wrong answer.

#include "games/kit/drag.h"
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
extern std::string snailTrainKey;
// The overlay of the running snail train.
extern StarCount* s_Snail_TrainFill;

class Snail_TrainFill : public engine::Layer {
public:
    static constexpr int kOptions = 12;
    static constexpr int kHints = 4;

    // Copies `key` and returns a new scene named "Snail_TrainFill" holding the layer.
    static engine::Scene* createScene(const char* key);
    ENGINE_CREATE_FUNC(Snail_TrainFill)
    bool init() override;

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    // A touch the system takes back: the option goes home, nothing is judged.
    void onTouchCancelled(engine::Touch* touch, engine::Event* event);

    void getImageInfo();
    void randomize(int* values, int count);
    void swap(int* a, int* b);
    void Ponics();
    void Touch_Enable();
    void Touch_Disable();
    void Tap_Sound();
    void Entry_Sound();
    void Start_Vocal();
    void SnailEB();
    void appriciation();
    void depreciation();
    void Change_HintEffect();
    void Change_Hint();
    void Snail_Done();

    // Where option k rests: its shell's place, 20 units lower.
    [[nodiscard]] engine::Vec2 homeOf(int k) const;
    [[nodiscard]] int hintTagNow() const;

    // ---- fields tests read
    sorting::HintFillData content;
    int labelPosition = -1;
    std::array<engine::Vec2, kOptions> shellPlaces{};
    std::array<int, kOptions> shellOrder{};
    std::array<engine::Sprite*, kOptions> shells{};
    std::array<sorting::Card, kOptions> options{};
    std::array<float, kOptions> optionScales{};
    engine::Figure* balloonMascot = nullptr;
    sorting::Card hint;
    sorting::WaterTrain train;
    int rightCount = 0;
    sorting::HeldItem held;
    int targetSlot = 0;
    bool slotFound = false;
    bool done = false;
    engine::EventListenerTouchOneByOne* listener = nullptr;

private:
    kit::RepeatingHint m_hintVoice; // ends with the game
    kit::LiftedOrder heldOrder;
    void buildShellsAndOptions();
    void buildMascotAndHint();
    void release(bool cancelled);
    void sendHome(int k);
    [[nodiscard]] sorting::CardLook loadLook(int k) const;
    [[nodiscard]] bool numberNameKey() const;
    void fitHintText();
};
