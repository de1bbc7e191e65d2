#pragma once
// Stone-jump game: the mascot stands on a stone in a river and crosses to a
// boat over three rows of stones. In each row one stone carries the target
// (also shown on the flag in the lower left corner), the others decoys. A tap
// on a stone of the next row makes the mascot jump onto it: the target stone
// makes the next row the active one, a decoy drops it into the water (one
// error) and it comes back on its last stone. After the third row the boat
// ends the worksheet. The phonic form hides the flag's target and speaks it
// every 10 seconds instead.
//
// A decoy stone is marked by opacity 254; its user data is its item index.

#include "games/kit/hint_voice.h"
#include "games/target/JumpAndCollect_content.h"

#include "core/state/layout_scale.h"
#include "engine/base/ref.h"
#include "engine/scene/scene.h"
#include "engine/visuals/frame_animation.h"

#include <array>
#include <string>

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class Figure;
class Label;
class Sprite;
class Touch;
} // namespace engine

class StarCount;

// The overlay of the running stone-jump scene (null when none runs).
extern StarCount* JumpAndCollectStar;
// The key of the last createScene: the fruit file's entry name.
extern std::string JumpandCollactKey;

class JumpAndCollect : public engine::Layer {
public:
    static constexpr int kRows = 3;
    static constexpr int kColumns = 3;
    static constexpr int kBoatRow = 5; // isJumpValid(5, 5) is the jump into the boat
    static constexpr uint8_t kDecoyOpacity = 254;

    static engine::Scene* createScene(int type, std::string key, bool phonic);
    ENGINE_CREATE_FUNC(JumpAndCollect)
    bool init() override;

    // Builds the scene for `key` of content type `type`.
    void Initialtion(const char* key, int type);
    // Reads the fruit entry into the hint and the stone picture names (type 6).
    void Plist_Data();
    // Turn the other stones of rows 0, 1 and 2 into decoys.
    void SetFirstLine();
    void SetSecondLine();
    void SetThirdLine();
    // Judges a landing on stone [row][column], or in the boat for (5, 5).
    void isJumpValid(int row, int column);
    void appriciation(float unused);
    void wrong_appriciation(float unused);
    // Sets `name` on track 0 unless `keep`.
    void characterAnimation(engine::Figure* figure, const char* name, bool loop, bool keep);
    // One idle gesture of the mascot.
    void randomAnimation();
    void touchOn();
    void touchOff();
    // Speaks the target (the phonic form's hint).
    void Ponic_Vocal();

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch*, engine::Event*) {}
    void onTouchEnded(engine::Touch*, engine::Event*) {}

    // The stone [row][column] (null for the places no stone stands on).
    [[nodiscard]] engine::Sprite* stone(int row, int column) const;
    // Columns of each row.
    [[nodiscard]] static int columnsOf(int row) { return row == 1 ? 3 : 2; }

    // ---- what the scene is made of (tests read it)
    JumpContent content;
    bool contentOk = false;
    int rowCounter = 0; // the row to jump to next: 0, 1, 2; 3 = the boat
    bool ended = false;
    engine::Sprite* water = nullptr;
    engine::Sprite* waterEdge = nullptr;
    engine::Sprite* startStone = nullptr;
    engine::Label* startLabel = nullptr;
    engine::Sprite* startPicture = nullptr;
    std::array<std::array<engine::Sprite*, kColumns>, kRows> stones{};
    std::array<std::array<engine::Label*, kColumns>, kRows> stoneLabels{};
    std::array<std::array<engine::Sprite*, kColumns>, kRows> stonePictures{};
    std::array<std::array<engine::Vec2, kColumns>, kRows> storedScale{};
    engine::Sprite* splash = nullptr;
    engine::Sprite* boat = nullptr;
    engine::Sprite* boatFront = nullptr;
    engine::Sprite* flagStand = nullptr;
    engine::Sprite* flagStick = nullptr;
    engine::Sprite* flag = nullptr;
    engine::Label* flagLabel = nullptr;
    engine::Sprite* flagPicture = nullptr;
    engine::Figure* mascot = nullptr;
    engine::Vec2 lastPosition;
    std::array<float, 5> mascotScales{0.4f, 0.5f, 0.6f, 0.7f, 0.8f};
    std::array<bool, 100> used{}; // items no decoy may take any more
    std::string hint;
    std::array<std::vector<std::string>, kRows> stonePictureNames;
    engine::EventListenerTouchOneByOne* touchListener = nullptr;

private:
    kit::RepeatingHint m_hintVoice; // ends with the game
    void buildRiver();
    void buildStartStone();
    void buildStones();
    void buildBoat();
    void buildFlag();
    void buildMascot();
    void markKey();
    // Stone [row][column] becomes a decoy after one discarded number.
    void makeDecoy(int row, int column);
    void setDecoyLine(int row, int targetColumn);
    // The idle gestures after `first`: every 3.9 s, the first at once.
    void idleAfter(const char* first, bool withTouch);
    void jumpTo(engine::Vec2 to, float scale, int row, int column);

    std::string m_key; // owned: the router's text dies when createScene returns
    int m_type = 0;
    bool m_phonic = false;
    LayoutScale m_scale;
    engine::Vec2 m_backgroundScale{1, 1};
    engine::RefPtr<engine::FrameAnimation> m_splashAnimation;
};
