#pragma once
// The pattern run: a board of 24 cells repeats a unit of two to four pictures;
// three cells are gaps marked by question marks, and the three pieces that fill
// them lie in boxes under the board. The child drags each piece onto its gap.
// Once all three are filled the run goes on with the next pattern in a new
// scene, or, at its last pattern, the worksheet ends.

#include "engine/base/types.h"
#include "engine/scene/scene.h"
#include "games/kit/hint_hand.h"
#include "games/numbers/common/number_layout.h"
#include "games/numbers/pattern/pattern_table.h"

#include <array>

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class ParticleSystem;
class Sprite;
class Touch;
} // namespace engine

class StarCount;

// The overlay of the running scene.
extern StarCount* jigso_pattern_star;
// The arguments of the newest createScene: the pattern shown (1..52), its place
// in the run (from 1) and the run's length.
extern int patternNumber;
extern int runPosition;
extern int runLength;

class jigso_pattern_1 : public engine::Layer {
public:
    // Keeps the arguments and returns the scene "jigso_pattern_1" with a new layer.
    static engine::Scene* createScene(int pattern, int position, int runLength);
    ENGINE_CREATE_FUNC(jigso_pattern_1)
    // A pattern outside 1..52 builds the refused scene.
    bool init() override;

    void create_popup();
    void hint(float);
    void complete_process(float);
    void appriciation();
    void wrong_appriciation();

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchesMoved(engine::Touch* touch, engine::Event* event);
    void onTouchesEnded(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event) { onTouchesMoved(touch, event); }
    void onTouchEnded(engine::Touch* touch, engine::Event* event) { onTouchesEnded(touch, event); }
    // A cancelled drag puts the piece back home, nothing judged.
    void onTouchCancelled(engine::Touch* touch, engine::Event* event);

    [[nodiscard]] bool refused() const { return refusedPattern; }

    // ---- what the scene is made of (tests read it)
    number_kit::NumberLayout layout;
    pattern_run::PatternRecord record;
    engine::Sprite* background = nullptr;
    engine::Sprite* donePicture = nullptr;
    engine::Sprite* introHand = nullptr;
    engine::ParticleSystem* dropSparkle = nullptr;
    engine::Layer* boardLayer = nullptr;
    engine::Sprite* behindPanel = nullptr;
    engine::Sprite* boardPanel = nullptr;
    std::array<engine::Vec2, pattern_run::kCells> cellPlaces{};
    std::array<engine::Sprite*, pattern_run::kCells> cellBoxes{};
    std::array<engine::Sprite*, pattern_run::kCells> cellPictures{};
    std::array<engine::Sprite*, pattern_run::kPieces> questionMarks{};
    std::array<engine::Vec2, pattern_run::kPieces> pieceHomes{};
    std::array<engine::Sprite*, pattern_run::kPieces> pieceBoxes{};
    std::array<engine::Sprite*, pattern_run::kPieces> piecePictures{};
    std::array<engine::Sprite*, pattern_run::kPieces> gapBoxes{};
    std::array<engine::Sprite*, pattern_run::kPieces> gapPictures{};
    kit::HintHand hintHand;
    engine::EventListenerTouchOneByOne* touchListener = nullptr;
    int pickedPiece = 0; // 1..3 while a piece is dragged
    int rightDrops = 0;  // gaps filled in this scene

private:
    void sendHome(engine::Sprite* box, int piece);
    void judgeDrop(int gap);

    bool refusedPattern = false;
};
