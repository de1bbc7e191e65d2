#pragma once
// The magic show's odd one out: the child taps the large pot to start the show;
// the curtains open, a hint hand demonstrates once, then four pictures rise out
// of the four small pots, three that belong together and the odd one, and the
// child taps the odd one. The pictures come from "MagicOddOut.plist".

#include "games/quiz/common/magic_stage.h"

#include "engine/scene/scene.h"

#include <array>
#include <optional>
#include <string>

namespace engine {
class Event;
class Sprite;
class Touch;
class Value;
} // namespace engine

class StarCount;

namespace quiz {
inline constexpr int kOddOutPictures = 4;
inline constexpr int kOddSlotTag = 10, kJudgedTag = 100;
// The set-up plays one answered turn whatever count the worksheet passes.
inline constexpr int kMagicAnsweredTurns = 1;
using OddOutNames = std::array<std::string, kOddOutPictures>; // [3] is the odd one
struct OddOutRead {
    std::optional<OddOutNames> names;
    std::string problem;
};
// The entry `key` of the file's root: at least four picture names, the first four kept.
[[nodiscard]] OddOutRead readOddOut(const engine::Value& root, const std::string& key);
} // namespace quiz

extern std::string magicKeyName;
extern int i_totalLimit;
// The overlay of the running odd-one-out show.
extern StarCount* o_magicStar;

class Magic_OddOneOut : public engine::Layer {
public:
    static engine::Scene* createScene(const char* key, int count);
    ENGINE_CREATE_FUNC(Magic_OddOneOut)
    bool init() override;

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void generateNewItems(float);
    void pylkaAnimation(float);
    void hint();
    void depreciation();
    void touch_enable();
    void touch_disable();

    // ---- state (tests read it)
    quiz::MagicStage stage;
    std::optional<quiz::OddOutNames> names; // empty: the key was missing or malformed
    int turn = 0;
    std::array<int, quiz::kOddOutPictures> dealOrder{};
    std::array<float, quiz::kOddOutPictures> baseScale{};
    std::array<engine::Sprite*, quiz::kOddOutPictures> slots{};
    float vanishDelay = 6.2f;
    float popTime = 0.6f;
    bool openingFlag = true;
    engine::Vec2 touchPoint;

private:
    void judge(size_t slot);
    void sign(const char* file, engine::Vec2 at);
};
