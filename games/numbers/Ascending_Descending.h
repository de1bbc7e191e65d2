#pragma once
// Ascending and descending order: six candy sticks of rising heights with an
// ice-cream cap each, six candies (pictures or numbers) in the panel below; the
// child drags each missing candy onto the cap of its stick, candy 0 on the
// shortest. The type decides the arrangement (rising to the right or to the
// left), the voice, the scene's name and which candies stand in place.

#include "engine/base/types.h"
#include "engine/scene/scene.h"
#include "games/kit/hint_hand.h"
#include "games/numbers/common/number_layout.h"

#include <array>
#include <optional>
#include <string>

namespace engine {
class Event;
class Label;
class ParticleSystem;
class ProgressTimer;
class Sprite;
class Touch;
} // namespace engine

class StarCount;

namespace number_kit {
class ContentReader;
}

namespace ordering {

inline constexpr int kCandies = 6;

// One "ImageN" record of "Ascending_Descending.plist", every key present.
struct CandyRecord {
    std::string imageName;
    std::string label;
    int imageSize = 0;
    int imageOpacity = 255;
    engine::Vec2 origin, target; // read; the fixed tables stand in for them
    int placedOrNot = 0;
};
using CandySet = std::array<CandyRecord, kCandies>;
// The entry `key`: exactly "Image1".."Image6" with every key; nothing (each fault
// logged by the reader) otherwise.
[[nodiscard]] std::optional<CandySet> readCandySet(number_kit::ContentReader& reader, const std::string& key);

// What the type decides.
struct CandyType {
    const char* sceneName; // "" for a type outside 1..7
    bool leftRising;
    const char* voice;
    std::array<bool, kCandies> inPlace; // unless byPlacedOrNot
    bool byPlacedOrNot;                 // types 5 and 6: the records' "PlacedOrnot" 1
    int demonstrated;                   // the candy the hand shows (types 5, 6: the first other one)
};
[[nodiscard]] CandyType candyType(int type);
// Which candies stand in place for `type` with these records.
[[nodiscard]] std::array<bool, kCandies> candiesInPlace(int type, const CandySet& set);
// Why the set cannot be played with `type` (nothing to place, a candy to place that
// cannot be picked), or empty.
[[nodiscard]] std::string unplayable(int type, const CandySet& set);

// A name that begins with "LABEL" is a text candy: the rest of the name.
[[nodiscard]] std::optional<std::string> candyText(const std::string& imageName);

// The fixed tables, in design units; `left` gives the left-rising arrangement.
[[nodiscard]] engine::Vec2 candyTarget(int candy, bool left);
[[nodiscard]] engine::Vec2 panelSlot(int slot);
[[nodiscard]] engine::Vec2 capRest(int stick, bool left);
[[nodiscard]] int stickHeight(int stick, bool left);

} // namespace ordering

// The type given to createScene.
extern int CategoriesType;
// The overlay of the running scene.
extern StarCount* sd_AscendingStar;

class Ascending_Descending : public engine::Layer {
public:
    static engine::Scene* createScene(const char* key, int type);
    ENGINE_CREATE_FUNC(Ascending_Descending)
    // Content that cannot be played builds the refused scene (logged).
    bool init() override;

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    // A lost touch takes the candy back to its slot, nothing counted.
    void onTouchCancelled(engine::Touch* touch, engine::Event* event);
    void Get_Info();
    void MisingType();
    void Puted_OptionShow();
    void appriciation();
    void depreciation();

    [[nodiscard]] bool refused() const { return !set; }

    // ---- state (tests read it)
    number_kit::NumberLayout layout;
    std::optional<ordering::CandySet> set;
    bool left = false;
    int drop = 0;
    std::array<engine::Sprite*, ordering::kCandies> shadows{};
    std::array<engine::ProgressTimer*, ordering::kCandies> sticks{};
    std::array<engine::Sprite*, ordering::kCandies> caps{};
    std::array<engine::Vec2, ordering::kCandies> capRests{};
    std::array<int, ordering::kCandies> heights{};
    std::array<engine::Sprite*, ordering::kCandies> candies{};
    std::array<engine::Label*, ordering::kCandies> labels{};
    std::array<int, ordering::kCandies> slotOf{};      // the panel slot of each candy
    std::array<int, ordering::kCandies> candyOfSlot{}; // the candy on each panel slot
    std::array<float, ordering::kCandies> displayScale{};
    std::array<engine::Vec2, ordering::kCandies> targets{};
    std::array<engine::Vec2, ordering::kCandies> slots{};
    int demonstrated = 0;
    int carried = -1;
    int carryingTouch = -1;
    int placedCount = 0;
    bool dragging = false;
    engine::Vec2 touchPoint;
    kit::HintHand hand;
    engine::ParticleSystem* sparkles = nullptr;

private:
    void build();
    void putInPlace(int candy);
    void demonstrate(int candy);
    void backToSlot(int candy);
};
