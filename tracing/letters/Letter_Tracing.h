#pragma once
// Letter tracing: the child traces one capital or small letter, digit, number up
// to 90 or Hindi letter with a finger along a chain of dots inside a masked
// outline of the glyph, stroke by stroke, while a hand shows the way. Lighting
// the last dot ends the worksheet through the overlay, always with five stars.
//
// The layer builds everything while it is created: the overlay, the background,
// the glyph pieces of one part (two for a number of 10 or more), the glyph mask
// and the hint timer. From then on the play only shows dots, counts strokes and
// moves the hand. Pieces not in use are parked far off-screen, never removed.

#include "engine/base/types.h"
#include "engine/scene/scene.h"
#include "tracing/letters/glyph_table.h"

#include <array>
#include <string>

namespace engine {
class ClippingNode;
class Event;
class ParticleSystem;
class Sprite;
class Touch;
} // namespace engine

class StarCount;

// The key and background type of the last createScene (read while the layer builds).
extern std::string letterTrace_Key;
extern int _BgType;
// The overlay of the running letter-tracing scene.
extern StarCount* o_letterTracing_star;

class Letter_Tracing : public engine::Layer {
public:
    static constexpr int kDotPool = kGlyphDotPool; // dot sprites made per scene
    static constexpr int kDotSlots = 500;
    static constexpr int kBadges = kGlyphBadges;
    static constexpr int kStrokeSlots = kGlyphStrokeSlots;
    static constexpr int kDigitBadgeSlots = 100;
    static constexpr int kColours = 15;

    // Keeps `key` and `bgType` (and the shared class name) and returns a new scene
    // named "Letter_Tracing" holding a new layer.
    static engine::Scene* createScene(const char* key, int bgType);
    ENGINE_CREATE_FUNC(Letter_Tracing)

    // Builds the whole layer from letterTrace_Key and _BgType. A key that names no
    // glyph builds the scene without one and logs "no glyph for <key>"; the
    // overlay's Done button still leads on.
    bool init() override;

    // ---- glyph pieces
    // Builds glyph part `glyphPart` of `character` (a part's digit for numbers):
    // its white, dotted and border pictures, on part 0 the shared badges, marker,
    // hand and dot pool, then the set's dot data and the glyph offset.
    void CreateCharacter(int character);
    // Puts every built part's white picture into the mask's hole; the point is not used.
    void pokeHoleAtPoint(engine::Vec2 unused);
    // Dot data of the sets: each positions the part's dots and badges and fills
    // the glyph record (lastDotIndex, strokeStarts).
    void setDummyOfNumberTracingObject(int digit);
    void setDummyOfTracingObject(int index);
    void setDummyOfHindiTracingObject(int index);

    // ---- play
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    // Starts a hint tour over the rest of the current stroke.
    void Hintmove();
    // One step of a hint tour; the hand never goes beyond the chain's last dot.
    void moveHint();
    // Plays one of the seven praise voices.
    void appriciation();
    // Kept for the asset set's buttons; nothing binds them.
    void reDirectLevelscreen(engine::Ref* sender);
    void gotoPlayarea() {}

    // True when the key named a glyph whose data exists, so a chain was built.
    [[nodiscard]] bool hasGlyph() const { return glyphBuilt; }

    // ---- fields (the glyph record and the pieces; tests read them)
    engine::Vec2 touchPoint;
    engine::Sprite* backgroundPicture = nullptr;
    engine::Layer* backgroundLayer = nullptr;
    int glyphKind = 0;
    bool isTwoDigit = false;
    engine::ParticleSystem* skyParticle = nullptr;
    int nextDotSprite = 0;
    int nextBadgeSprite = 0;
    int firstDigitLastDot = 0;
    int firstDigitBadgeCount = 0;
    std::array<engine::Vec2, kDotPool> digitDotPlaces{};
    std::array<engine::Vec2, kDigitBadgeSlots> digitBadgePlaces{};
    int secondNo = 0;
    int firstNo = 0;
    int glyphPart = 0;
    int strokeStartCount = 0;
    std::array<int, 2> partCharacter{};
    std::array<engine::Sprite*, 2> whiteGlyphs{};
    std::array<engine::Sprite*, 2> borderGlyphs{};
    engine::Sprite* dottedGlyph = nullptr;
    std::array<engine::Sprite*, kDotSlots> tracingDots{};
    std::array<int, kStrokeSlots> strokeStarts{};
    std::array<int, kStrokeSlots> digitStrokeStarts{};
    std::array<engine::Color3B, kColours> traceColors{};
    std::array<engine::Color4F, kColours> traceColorsF{};
    int traceColorIndex = 0;
    engine::Sprite* fingerMarker = nullptr;
    engine::Sprite* hintHand = nullptr;
    std::array<engine::Sprite*, kBadges> strokeBadges{};
    engine::ClippingNode* maskClip = nullptr;
    engine::Node* maskHoleContent = nullptr;
    engine::Node* maskHoleStencil = nullptr;
    engine::ParticleSystem* tracingSparkle = nullptr;
    int currentStroke = 0;
    int lastDotIndex = 0;
    int hintIndex = 0;
    int hintStart = 0;
    int hintEnd = 0;
    int glyphOffsetX = 0;
    int glyphOffsetY = 0;

private:
    void buildOverlay();
    void buildTraceColours();
    void buildBackground();
    void buildGlyph();
    void buildSharedPieces();
    void buildMask();
    void buildSparkle();
    void buildInput();
    void placeNumberDigit(int digit);
    void applyOffsets();
    // Writes a letter's table entry into the record and its sprites.
    void applyGlyphEntry(const GlyphEntry& entry);
    [[nodiscard]] engine::Vec2 touchInLayer(engine::Touch* touch) const;
    void lightDot(int dot);
    void endStrokeAt(int litDot);
    void finishGlyph();

    bool glyphBuilt = false;
};

// Puts "Letter_Tracing" (taking a text and an int) into the scene registry.
void registerLetterTracingScene();
