#pragma once
// Small letter crayon tracing: the child traces a letter "a" .. "z" part by part,
// each part in one touch from its pulsing start dot through hidden guide dots to
// its end dot, drawing a trail in the chosen crayon's colour. A lift in the middle
// of a part wipes and undoes it and counts as wrong; after the last part the
// trails give way to the letter in the crayon's colour and the sheet ends.

#include "engine/base/types.h"
#include "engine/scene/scene.h"
#include "tracing/crayon/kit/crayon_kit.h"
#include "tracing/crayon/small_content.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class DrawNode;
class Event;
class Label;
class Sprite;
class Touch;
} // namespace engine

class StarCount;

// The arguments of the last createScene, read while the layer builds.
extern std::string alphaTrace_Key;
extern int typeNo_small;
extern StarCount* o_small_AlphaTracing_star;

class Small_Alphabet_Tracing : public engine::Layer {
public:
    static constexpr int kMaxParts = SmallEntry::kMaxParts;
    static constexpr int kMaxArrows = SmallEntry::kMaxArrows;
    static constexpr int kPulseTag = 7101;

    // Keeps `key` and `bg` and returns a scene named "Small_Alphabet_Tracing"
    // holding a new layer (none when the layer cannot be built).
    static engine::Scene* createScene(const char* key, int bg);
    ENGINE_CREATE_FUNC(Small_Alphabet_Tracing)
    bool init() override;

    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);

    // Appends the key's guide points, times the layout scale.
    void dummyPosition();
    // Shows `node` and pulses it without end (a pulse already running on it stops first).
    void scaleAction(engine::Node* node);
    void appriciation();
    // The letter in the crayon's colour, 1.5 s after the last part.
    void completeTrace();
    void Start_Vocal();
    // Kept with the class; nothing calls them.
    void Touch_Enable();
    void Touch_Disable();
    void Tap_Sound();
    void Entry_Sound() {}

    [[nodiscard]] bool hasParts() const { return partCount > 0; }

    // ---- members (tests read them)
    engine::Sprite* background = nullptr;
    engine::Sprite* board = nullptr;
    std::array<engine::Sprite*, 2> stripes{};
    crayon::CrayonRow crayons;
    engine::Layer* backdrop = nullptr;
    engine::Label* letterLabel = nullptr;
    engine::Sprite* letterPicture = nullptr;
    engine::Sprite* penDot = nullptr;
    engine::Node* letterNode = nullptr;
    std::array<engine::Sprite*, kMaxArrows> arrows{};
    std::vector<engine::Sprite*> guideDots;
    std::vector<engine::Vec2> guidePoints;
    std::array<engine::DrawNode*, kMaxParts> partTrails{};
    std::array<int, kMaxArrows> partEnds{};
    int nextDot = 0;
    int currentPart = 0;
    int partCount = 0;
    int fontSize = 0;
    std::string letterName;
    std::string letterSound;
    engine::Vec2 letterPosition;
    engine::Vec2 letterScale;
    std::array<int, kMaxArrows> arrowHide{};
    int arrowCount = 0;
    int nextArrow = 0;
    bool letterIsLabel = false;
    bool tracing = false;
    bool finished = false;
    engine::Vec2 touchPoint;

private:
    void buildBackdrop();
    void buildEntry(const SmallEntry& entry);
    void openPart(int part);
    void finishPart();
    void undoPart();
    [[nodiscard]] engine::Vec2 inBackdrop(engine::Vec2 view) const;
    [[nodiscard]] int firstDotOf(int part) const;
};
