#pragma once
// Tens and ones: two columns of blocks beside a board that shows a number, a
// red and a yellow button under the columns, a remove button beside the top
// block of each column and an OK button. The answer is right when the tens
// column holds the number's tens digit and the ones column its ones digit.
//
// Tens_Ones_Units (the child adds blocks, after a demonstration) and
// Tens_Ones_Units_Sub (the child takes blocks away from full columns) are this
// layer with their own build and their own touch rules; the columns, removing
// a block and the check are shared.

#include "engine/base/ref.h"
#include "engine/base/types.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "games/numbers/common/number_layout.h"

#include <array>
#include <vector>

namespace engine {
class EventListenerTouchOneByOne;
class Label;
class ParticleSystem;
} // namespace engine

class StarCount;

// What tells the two columns apart.
struct TensOnesColumnLook {
    const char* block;
    const char* removePicture;
    const char* blockText;
    engine::Color3B textColour;
    int tagBase;              // a block's tag: the count below it plus this
    float footX;
    float removeX;
    float removeLabelSide;    // the remove label stands right (+1) or left (-1) of its button
    float slide;              // a taken block slides this far (times sx) before it falls
    int fallFrom, fallTo;     // how far sideways it falls (times sx), drawn from this range
    float turn;               // and how far it turns meanwhile
};

// One column: its buttons, its blocks (index 0 at the bottom) and its count.
struct TensOnesColumn {
    const TensOnesColumnLook* look = nullptr;
    engine::Sprite* addButton = nullptr;
    engine::Sprite* removeButton = nullptr;
    engine::Label* removeLabel = nullptr; // none in the take-away scene
    std::vector<engine::RefPtr<engine::Sprite>> blocks;
    engine::ParticleSystem* sparkles = nullptr;
    engine::Vec2 start;                   // the foot of the column
    int count = 0;                        // 0 to 9; 100 once its sparkles fired after a right answer
};

class TensOnesLayer : public engine::Layer {
public:
    static constexpr int kOverlayZ = 500;
    static constexpr uint8_t kArmed = 255;
    static constexpr uint8_t kDisarmed = 254;

    // ---- what the scene is made of (tests read it)
    number_kit::NumberLayout layout;
    std::vector<engine::Sprite*> scenery;   // background, clouds, grass, tree, second background
    engine::Sprite* board = nullptr;
    engine::Sprite* okButton = nullptr;     // opacity 255: armed
    engine::Label* targetLabel = nullptr;
    TensOnesColumn tens;
    TensOnesColumn ones;
    engine::EventListenerTouchOneByOne* touchListener = nullptr;

    void appriciation();
    void depreciation();
    // Sparkles over the tens (ones) column after a right answer, then the column clears.
    void particle1Delay();
    void particle2Delay();

    // The number's digits the columns must hold.
    [[nodiscard]] virtual int wantedTens() const = 0;
    [[nodiscard]] virtual int wantedOnes() const = 0;

    // What the two scenes build differently.
    struct Variant {
        const char* sceneName;
        float backgroundScaleY;
        float footY;
        bool letters;        // "T" and "O" on the add buttons and beside the remove buttons
        int buttonFontSize;
        float buttonTextY;   // of the button's height
    };

protected:
    explicit TensOnesLayer(const Variant& v) : variant(v) {}

    // The overlay at z 500, its corner mascot moved and shrunk.
    StarCount* makeOverlay(StarCount*& global);
    // The scenery, buttons and labels, in their adding order.
    void buildScene(int shownNumber);
    // A block on top of the column (not yet moved into place).
    engine::Sprite* stackBlock(TensOnesColumn& c);
    // Takes the top block away.
    void removeBlock(TensOnesColumn& c);
    // OK pressed while armed. `fling`: a wrong answer flings the bottom blocks
    // aside as they drop. True when the answer was right.
    bool check(StarCount* overlay, bool fling);
    // Where the remove button (and label) of an empty column wait.
    void resetRemoveButton(TensOnesColumn& c);
    [[nodiscard]] static bool idle(const engine::Node* n);
    [[nodiscard]] static bool hit(const engine::Node* n, engine::Vec2 at);

    const Variant& variant;

private:
    void buildCloudsAndGrass();
    void buildButton(TensOnesColumn& c, const char* picture, const char* letter, float textX);
    void sparkleAndClear(TensOnesColumn& c);
    void dropAll(bool fling);
};
