#pragma once
// Cricket game: a ball is bowled to the batter every 4 s, each carrying a text;
// every fourth carries the target of one entry of "cricket_view.plist", the
// others one of its two decoys. Tapping Hit while a ball is at the batter hits
// it: the target is a right hit (the crowd cheers), a decoy a wrong one (the
// stumps are bowled). After the given number of right hits the worksheet ends.

#include "games/kit/hint_voice.h"
#include "games/target/common/content_check.h"

#include "core/state/layout_scale.h"
#include "engine/scene/scene.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class Figure;
class Label;
class Sprite;
class Touch;
} // namespace engine

class StarCount;

extern std::string cricketKeyName;
extern int i_noOfTimes;
// The overlay of the running cricket scene (null when none runs).
extern StarCount* o_cricketStar;

// One entry of "cricket_view.plist".
struct CricketEntry {
    std::string option1;
    std::string option2;
    int fontSize1 = 50; // the target ball
    int fontSize2 = 50; // first-decoy balls
    int fontSize3 = 50; // second-decoy balls and the target label
    std::string sound;
};
struct CricketRead {
    CricketEntry entry;
    target_kit::ContentCheck check;
};
[[nodiscard]] CricketRead readCricketEntry(const std::string& key);

// The words of the 28 numbers the "Number_" keys name ("21" -> "Twenty one"); empty for others.
[[nodiscard]] std::string cricketNumberWords(std::string_view digits);
// The colour of a colour key ("Blue" ...), for the label ("White" stays unset there) and the balls.
[[nodiscard]] std::optional<engine::Color3B> cricketKeyColour(std::string_view key);
// The tints of first- and second-decoy balls for a colour key.
[[nodiscard]] std::optional<std::array<engine::Color3B, 2>> cricketDecoyTints(std::string_view key);

class CricketView : public engine::Layer {
public:
    static engine::Scene* createScene(const char* key, int count);
    ENGINE_CREATE_FUNC(CricketView)
    bool init() override;

    // ---- the game's steps (the float is the engine's and is not used)
    void randomObjGenerator(float unused);
    void setFlagTrue();
    void setFlagFalse(float unused);
    void removeObj();
    void startVocal();
    void crowdSound();
    void appriciation(float unused);
    void depreciation(float unused);
    void changeStumpTexture(float unused);

    // The Hit button, while the hit window is open; always claims the touch.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch*, engine::Event*) {}
    void onTouchEnded(engine::Touch*, engine::Event*) {}

    // ---- what the scene is made of (tests read it)
    std::string key;
    bool contentOk = false;
    CricketEntry content;
    std::string targetText;
    int numberMarker = -1; // where "Number_" stands in the key; 0: a number key
    engine::Sprite* sky = nullptr;
    std::array<engine::Sprite*, 3> clouds{};
    engine::Sprite* scenery = nullptr;
    engine::Sprite* ground = nullptr;
    engine::Sprite* crowd = nullptr;
    engine::Label* targetLabel = nullptr;
    engine::Sprite* shadow = nullptr;
    engine::Sprite* hitButton = nullptr;
    engine::Figure* batter = nullptr;
    engine::Sprite* stumps = nullptr;
    int ballCount = 0;
    int rightHits = 0;
    int ballType = 0; // 0 the target, 1 and 2 the decoys; also the ball's tag
    int side = 0;
    bool hitWindow = false;
    engine::EventListenerTouchOneByOne* touchListener = nullptr;

private:
    kit::RepeatingHint m_hintVoice; // ends with the game
    void buildScenery();
    void buildTargetLabel();
    void setUpTargetText();
    void swing(bool right);

    LayoutScale m_scale;
};
