#pragma once
// Comparing two picture groups: two answer words lie at the bottom and the child
// drags each into the box above the group it names (the first answer names the
// left group). One scene shows one pattern of "New_Small_Big.plist"; a worksheet
// is a run of pattern keys, one scene each.

#include "games/kit/drag.h"
#include "games/kit/hint_hand.h"

#include "core/state/layout_scale.h"
#include "engine/base/types.h"
#include "engine/scene/scene.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Event;
class Label;
class ParticleSystem;
class Sprite;
class Touch;
class Value;
} // namespace engine

class StarCount;

namespace quiz {
inline constexpr int kSmallBigKeys = 50;
inline constexpr int kSmallBigGroup = 20;

struct SmallBigGroupData {
    std::string picture;
    float scale = 1;
    std::vector<engine::Vec2> items; // screen points, as stored
};
struct SmallBigData {
    std::array<std::string, 2> texts; // answer 1 names the left group, answer 2 the right
    int fontSize = 0;
    SmallBigGroupData left, right;
};
struct SmallBigRead {
    std::optional<SmallBigData> data;
    std::string problem;
};
// The pattern `key` of a content file's root, every key and limit checked.
[[nodiscard]] SmallBigRead readSmallBig(const engine::Value& root, const std::string& key);
} // namespace quiz

extern std::array<std::string, quiz::kSmallBigKeys> tepmKey;
extern std::string patternKey;
extern int patternIndex;
extern int patternCount;
// The overlay of the running comparison scene.
extern StarCount* New_Small_BigStar;

class New_Small_Big : public engine::Layer {
public:
    // Keeps the run (at most 50 keys) and returns a new scene named "New_Small_Big"
    // for the key at `index`; `keys` may be tepmKey itself.
    static engine::Scene* createScene(std::string* keys, int index, int count);
    ENGINE_CREATE_FUNC(New_Small_Big)
    bool init() override;

    void GetData();
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void onTouchCancelled(engine::Touch* touch, engine::Event* event);
    void appriciation(float);
    void wrong_appriciation(float);
    void Replace_Repeat();
    void Touch_Enable();
    void Touch_Disable();
    void Tap_Sound();
    void Entry_Sound();
    void Start_Vocal();

    // ---- state (tests read it)
    LayoutScale scale;
    std::optional<quiz::SmallBigData> data; // empty: the pattern was missing or malformed
    engine::Vec2 touchPoint;
    std::array<engine::Sprite*, 2> dropBoxes{};
    std::array<engine::Label*, 2> answers{};
    std::array<int, 2> answerTags{};
    std::array<engine::Vec2, 2> answerStarts{};
    std::array<std::vector<engine::Sprite*>, 2> groups;
    engine::Sprite* hand = nullptr;
    engine::ParticleSystem* sparks = nullptr;
    int rightDrops = 0;

private:
    // Where the held answer was let go: 1 or 2 for a drop box it covers, else 0.
    [[nodiscard]] int boxUnder(const engine::Node* answer) const;
    bool judge(engine::Node* answer);
    kit::DragAndDrop drag;
    kit::HintHand hintHand;
};
