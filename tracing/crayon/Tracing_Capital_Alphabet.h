#pragma once
// Capital letter and digit crayon tracing: the child traces a capital letter or a
// digit 1 .. 9 part by part over hidden guide dots, picking a crayon before or
// between parts; a finished part shows its fill in the crayon chosen at that
// moment, a lift in the middle of a part undoes it and counts as wrong, and the
// last part ends the sheet through the overlay.

#include "engine/base/types.h"
#include "engine/scene/scene.h"
#include "tracing/crayon/capital_content.h"
#include "tracing/crayon/kit/crayon_kit.h"

#include <array>
#include <string>

namespace engine {
class Event;
class Sprite;
class Touch;
} // namespace engine

class StarCount;

// The arguments of the last createScene, read while the layer builds.
extern std::string traceKeyName;
extern int typeNo_Alphabet;
extern StarCount* o_tracing_capitalAlpha_star;

class Tracing_Capital_Alphabet : public engine::Layer {
public:
    static constexpr int kMaxParts = CapitalEntry::kMaxParts;
    static constexpr int kMaxDots = CapitalEntry::kMaxDots;

    // Keeps `key` and `bg` and returns a scene named "Tracing_Capital_Alphabet"
    // holding a new layer (none when the layer cannot be built).
    static engine::Scene* createScene(const char* key, int bg);
    ENGINE_CREATE_FUNC(Tracing_Capital_Alphabet)
    bool init() override;

    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);

    void appriciation();
    // The falling stars, 1.5 s after the last part.
    void completeView();
    // Kept with the class; nothing calls them.
    void depreciation();
    void Touch_Enable();
    void Touch_Disable();
    void Tap_Sound();
    void Entry_Sound() {}
    void Start_Vocal() {}

    // True when the entry passed its check and its parts were built.
    [[nodiscard]] bool hasParts() const { return partCount > 0; }

    // ---- fields (tests read them)
    engine::Sprite* background = nullptr;
    engine::Sprite* bottomPanel = nullptr;
    crayon::CrayonRow crayons;
    engine::Sprite* letterPicture = nullptr;
    std::array<engine::Sprite*, kMaxParts> arrows{};
    std::array<engine::Sprite*, kMaxParts> fills{};
    std::array<engine::Sprite*, kMaxDots> guideDots{};
    engine::Sprite* penDot = nullptr;
    std::array<int, kMaxParts> partEnds{};
    int partCount = 0;
    int dotCount = 0;
    int nextDot = 0;
    int currentPart = 0;
    bool dotHit = false;
    engine::Vec2 touchPoint;

private:
    void buildParts(const CapitalEntry& entry);
    void finishPart();
    [[nodiscard]] engine::Vec2 touchInLayer(engine::Touch* touch) const;
};
