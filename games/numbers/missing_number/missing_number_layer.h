#pragma once
// The missing-number game, one level per scene. A row of two to four numbers
// shows "?" in its gaps; number tiles rise into slots below. The child drags a
// tile onto the row: the first number from the left that the tile touches is
// its target, and the tile is right only on an open gap whose hidden text it
// equals. When every gap is filled the numbers pulse one by one and the next
// level replaces the scene; after the last level the worksheet ends with the
// wrong drops of all its levels.
//
// Board_MissingNumber, TV_MissingNumber and Magic_MissingNumber are this layer
// with their own skin (missing_number_skin.h).

#include "engine/base/types.h"
#include "engine/scene/scene.h"
#include "games/numbers/common/number_layout.h"
#include "games/numbers/missing_number/missing_number_levels.h"
#include "games/numbers/missing_number/missing_number_skin.h"

#include <array>
#include <vector>

namespace engine {
class Event;
class Label;
class ParticleSystem;
class Sprite;
class Touch;
} // namespace engine

class StarCount;

class MissingNumberLayer : public engine::Layer {
public:
    static constexpr int kOverlayZ = 100;
    static constexpr int kDragZ = 50;
    static constexpr float kIdle = 5555; // where the drag label waits, unscaled

    explicit MissingNumberLayer(const MissingNumberSkin& skin) : skin(skin) {}

    // Builds the level named by the skin's globals; content that cannot be
    // played gives the refused scene (background and overlay only).
    bool init() override;

    // Reads the level and makes the row's and the tiles' labels; false (nothing
    // made) when the content breaks the format.
    bool getData();
    void Start_Vocal();
    // The shuffle of the tile order (the system's random source).
    void randomize(int* values, int count);
    // One pulse of the celebration; the last one moves on.
    void particleDelay();
    // The next level of the same worksheet.
    void levelRedirect();
    void appriciation();
    void depreciation();

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    // A cancelled carry is a drop beside every number: the tile goes back.
    void onTouchCancelled(engine::Touch* touch, engine::Event* event);

    // True when the level was refused and nothing can be played.
    [[nodiscard]] bool refused() const { return refusedLevel; }

    // ---- what the scene is made of (tests read it)
    const MissingNumberSkin& skin;
    number_kit::NumberLayout layout;
    engine::Sprite* backgroundSprite = nullptr;
    std::vector<engine::Sprite*> sceneryPictures;      // board and tray, or the door
    std::vector<engine::Sprite*> questionPanels;       // one per number
    std::vector<engine::Sprite*> standPictures;        // the TV variant's tables
    std::vector<engine::Sprite*> waterSprites;         // the magic variant's pots
    std::vector<engine::Sprite*> tilePanels;           // one per slot
    std::vector<engine::Label*> questionLabels;        // named with the number's text, gaps included
    std::vector<engine::Label*> tileLabels;            // in file order, named with their text
    std::vector<engine::ParticleSystem*> sparkles;     // one per number
    std::array<engine::Sprite*, 2> lights{};           // magic: A (right), B (left)
    std::array<engine::Sprite*, 3> curtains{};         // magic: front, left, right
    engine::Label* dragLabel = nullptr;
    std::vector<int> gapPositions;                     // from 1
    std::vector<bool> gapOpen;                         // per number: a gap not yet filled
    int questionFontSize = 0;
    int tileFontSize = 0;
    int gapCount = 0;
    int rowLength = 0;
    int optionCount = 0;
    std::vector<int> tileOrder;                        // slot s shows tile label tileOrder[s]
    int pickedTile = -1;
    int filledCount = 0;
    int pulseIndex = 0;
    int levelCount = 0;
    bool dragging = false;
    bool locked = false;
    engine::Vec2 touchPoint;
    std::vector<engine::Vec2> questionPlaces;

private:
    void makeOverlay();
    void buildStage();
    void buildNumbers();
    void buildTiles(float delay);
    void buildMagicStage(float delay);
    void dropTile(bool judge);
    [[nodiscard]] int targetNumber() const;

    StarCount* ownOverlay = nullptr; // this scene's, released with it
    int dragTouch = -1;
    bool refusedLevel = false;
    MissingNumberLevel level;
};

// Keeps `key` and `level` in the skin's globals, for the layer to read while it builds.
void keepMissingNumberArgs(const MissingNumberSkin& skin, const char* key, int level);
