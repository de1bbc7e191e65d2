#pragma once
// Runner game: the mascot runs through a landscape scrolling in five layers;
// coins drift in at jump height, each carrying an option of one entry of
// "Run_and_Jump.plist". The Jump button makes the runner jump; a coin its
// figure touches is caught: a right one flies into the coin icon, a decoy
// counts an error. The given number of right coins ends the worksheet.

#include "games/kit/hint_voice.h"
#include "games/target/common/content_check.h"

#include "core/state/layout_scale.h"
#include "engine/scene/scene.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class Figure;
class Label;
class ParticleSystem;
class Sprite;
class Touch;
} // namespace engine

class StarCount;

extern std::string runJump_Key;
extern int coinToCollect;
// The overlay of the running runner scene (null when none runs).
extern StarCount* o_runJump_star;

// One entry of "Run_and_Jump.plist": options[0] is the right item.
struct RunnerEntry {
    bool isLabel = false;
    std::string target;
    std::string sound;
    std::vector<std::string> options; // at most 10
};
struct RunnerRead {
    RunnerEntry entry;
    target_kit::ContentCheck check; // not ok: no coins
};
inline constexpr size_t kRunnerOptions = 10;
[[nodiscard]] RunnerRead readRunnerEntry(const std::string& key);

// The text size of the target and the coins by key.
[[nodiscard]] int runnerTextSize(std::string_view key);

class Run_And_Jump : public engine::Layer {
public:
    static engine::Scene* createScene(const char* key, int count);
    ENGINE_CREATE_FUNC(Run_And_Jump)
    bool init() override;
    // The catch test, each frame.
    void update(float dt) override;

    static constexpr float kCoinY = 580;

    // ---- the game's steps
    void Start_Vocal();
    void goCount();
    void goSound();
    void moveBackLayer();
    void createView();
    void Entry_Sound();
    void generateObject();
    [[nodiscard]] int randomNoGenerator(int previous) const;
    void delayParticle();
    void appriciation();
    void depreciation();
    void valueChanger();
    void stopView();

    // The Jump button; always claims the touch.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);

    // ---- what the scene is made of (tests read it)
    std::string key;
    RunnerEntry content;
    bool contentOk = false;
    engine::ParticleSystem* sparkles = nullptr;
    engine::Sprite* coinIcon = nullptr;
    engine::Node* targetDisplay = nullptr;
    int lastCoinX = 0;
    int coinsMade = 0;
    int catches = 0;
    int textSize = 80;
    engine::Figure* runner = nullptr;
    // Copy 1 and 2 of the sky and the three backgrounds, then the ground layers.
    std::array<std::array<engine::Sprite*, 4>, 2> backdrops{};
    std::array<engine::Layer*, 2> groundLayers{};
    engine::Sprite* jumpButton = nullptr;
    engine::Vec2 touchPoint;
    engine::EventListenerTouchOneByOne* touchListener = nullptr;

private:
    kit::RepeatingHint m_hintVoice; // ends with the game
    void buildScenery();
    void sway(engine::Node* tuft, bool a);
    void judge(engine::Node* coin);
    engine::Label* itemLabel(const std::string& text, engine::Node* on, engine::Color3B colour);

    LayoutScale m_scale;
    bool m_catching = true;
};
