#pragma once
// The frame every shape-tracing sheet shares, driven by the sheet's look: the
// scene "Tracing_Shape" with its background, pattern pictures and hint arrows,
// the overlay with its corner mascot, an invisible pen under the background, a
// live trail under the finger, the redraw and sparkle of a finished copy, and
// the checkpoint rule (a stroke begins on a copy's first checkpoint and
// finishes it on reaching every further one in order; a lift before that fails).
//
// A sheet class is thin: it derives from TracingSheet, gives its SheetLook and
// data in init(), and keeps its own pair of globals. Sheets with a rule of their
// own override the touch handlers and completeDrawing.

#include "engine/base/types.h"
#include "core/screen/scenes.h"
#include "engine/scene/scene.h"
#include "tracing/shapes/data/shape_tables.h"

#include <array>
#include <vector>

namespace engine {
class DrawNode;
class Event;
class EventListenerTouchOneByOne;
class ParticleSystem;
class RenderTexture;
class Sprite;
class Touch;
} // namespace engine

class StarCount;

namespace shapes {

inline constexpr const char* kSceneName = "Tracing_Shape";
inline constexpr const char* kPenPicture = "dummy_dot.png";
inline constexpr const char* kOpeningVoice = "(35)Help Pelkon trace the pattern.ogg";
inline constexpr const char* kSparkleFile = "particle_blue.plist";
inline constexpr engine::Color4F kTrailColour{1.0f, 34 / 255.0f, 136 / 255.0f, 1.0f};
inline constexpr float kTrailRadius = 15;      // window units, whatever the window
inline constexpr float kDoneRadius = 13;       // times the mean design scale
inline constexpr float kCopyStep = 300;        // design units between copies
inline const engine::Vec2 kCheckpointParking{5555555, 5555555};

// The background of a background number (1 to 5; anything else the first).
[[nodiscard]] const char* sheetBackground(int number);

// Where a node stands, in design units; its scale multiplies (sx, sy).
struct Placement {
    engine::Vec2 at;
    engine::Vec2 scale{1, 1};
    engine::Vec2 anchor{0.5f, 0.5f};
    float rotation = 0;    // degrees, clockwise
    bool trailAfter = true; // a pattern picture is followed by its copy's trail node
    const char* picture = nullptr; // an arrow's own picture (the look's arrow picture when null)
};

// The pattern pictures of a three-copy sheet: `like` (scale, anchor, rotation)
// at (210, 449), (510, 449) and (810, 449).
[[nodiscard]] std::vector<Placement> threeCopies(Placement like = {});

enum class HitRule {
    TouchPoint, // the touch point in the next checkpoint's box
    PenBox,     // the pen's box meeting the next checkpoint's box, tested on every move
};
enum class SparkleAt { Picture, MiddlePathPoint, Fixed }; // the middle path point: entry lastPointIndex / 2
enum class DoneNodeAt { First, AfterPictures, AfterSparkle };

struct SheetLook {
    const char* picture = nullptr;          // the pattern picture
    std::vector<Placement> pictures;         // its copies, in order
    const char* arrowPicture = nullptr;
    std::vector<Placement> arrows;
    int copies = 3;                          // copies to trace (3, or 1 for one long stroke)
    float checkpointScale = 3;               // checkpoint sprites' scale, times (sx, sy)
    HitRule hit = HitRule::TouchPoint;
    SparkleAt sparkleAt = SparkleAt::Picture;
    engine::Vec2 sparklePoint;               // SparkleAt::Fixed, design units
    DoneNodeAt doneNodeAt = DoneNodeAt::First;
    bool renderTexture = false;              // a transparent window-sized texture after the arrows
    bool switchInputOn = true;               // the build switches the event dispatcher on
    engine::Vec2 parking = kCheckpointParking;
    int arrowsHiddenOnFinish = 2;            // how many arrows a finished copy hides
    bool tagCheckpoints = false;             // each checkpoint sprite tagged with its index
};

class TracingSheet : public engine::Layer {
public:
    // Builds the sheet; false (and nothing else done) when the engine layer or
    // the overlay cannot be built. `overlay` is the class's overlay global.
    bool build(const SheetLook& look, const SheetData& data, int backgroundNumber, StarCount*& overlay);

    // ---- the touch handlers (bound to touchListener; no handler for a cancelled touch)
    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);
    // Finishes the current copy; the argument is not read.
    virtual void completeDrawing(int unused);

    // Draws the live trail from `cur` back towards `prev`, one dot a unit, the pen on each dot,
    // into the current copy's trail node (or into `trail`).
    void drawTrail(engine::Vec2 prev, engine::Vec2 cur);
    void drawTrailInto(engine::DrawNode* trail, engine::Vec2 prev, engine::Vec2 cur);

    void touch_enable(bool on);
    // Ends the application; nothing binds it.
    void menuCloseCallback(engine::Ref* sender);
    void remove_colour_rendertexture(float) {}

    // A touch's view location in the layer's space.
    [[nodiscard]] engine::Vec2 toLayer(engine::Vec2 view) const;
    // The design scale of this sheet's build.
    [[nodiscard]] engine::Vec2 designScale() const { return {sx, sy}; }

    // ---- fields
    int startCheckpoint = 0;
    int isDrawing = 0;
    int currentShape = 0;
    int nextCheckpoint = 0;
    int shapesDone = 0;
    int lastPointIndex = 0;
    engine::Vec2 touchPoint;
    engine::Sprite* background = nullptr;
    std::vector<engine::Sprite*> shapeImage;
    std::vector<engine::Sprite*> arrow;
    engine::ParticleSystem* finishParticle = nullptr;
    engine::Sprite* penDot = nullptr;
    std::array<engine::DrawNode*, 5> trailNode{}; // one a picture with a trail after it
    engine::DrawNode* doneNode = nullptr;
    engine::RenderTexture* renderTexture = nullptr;
    std::vector<std::vector<engine::Sprite*>> checkpointSprites; // one list a copy (or line) the data gives
    std::array<std::vector<engine::Vec2>, 4> pathPoints; // a copy's path, or a path and its repeats
    std::vector<std::vector<engine::Vec2>> checkpointPoints;
    engine::EventListenerTouchOneByOne* touchListener = nullptr;

protected:
    // Copies 2 and 3 of the path: copy 1 shifted by the copy step, once and twice.
    virtual void buildCopyPaths();
    // The copy step: 300 design units cut to whole window units.
    [[nodiscard]] float copyStep() const;
    [[nodiscard]] bool hitsNextCheckpoint(engine::Vec2 p) const;
    // Each pattern picture after the first at the previous one's x plus its content width times sx.
    void standEdgeToEdge();
    void failStroke();
    void playPraise();

    const SheetLook* look = nullptr;
    StarCount** overlayGlobal = nullptr;
    float sx = 1, sy = 1;

private:
    void addPictures(const SheetData& data);
    void addArrows();
    void addCheckpoints();
    void addSparkle();
    void addDoneNode();
    [[nodiscard]] engine::Vec2 scaled(engine::Vec2 design) const { return {design.x * sx, design.y * sy}; }
};

// Members some sheet classes carry that nothing on their sheet calls.
struct SheetExtras {
    static void Touch_Enable();  // the event dispatcher on
    static void Touch_Disable(); // and off
    static void Tap_Sound();     // "otherbutton.ogg"
    static void Entry_Sound();   // an effect with an empty name
    static void Start_Vocal();   // likewise
};

// The body of a sheet class's createScene: keeps the background number in the
// class's global, then builds the scene "Tracing_Shape" holding a new Sheet.
template <class Sheet>
engine::Scene* sheetScene(int background, int& backgroundGlobal) {
    backgroundGlobal = background;
    return kit::sceneOf<Sheet>(kSceneName);
}

// Tests only: what builds the overlay (StarCount::create when null).
using OverlayMaker = StarCount* (*)();
void setOverlayMaker(OverlayMaker maker);

} // namespace shapes
