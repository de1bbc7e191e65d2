#pragma once
// What the two steam-train sorting games (objects on buttons, objects on clouds)
// do the same way: the compartments drawn on the train, an object's card in its
// holder, the drag card that follows the finger, and judging a lift (the first
// carriage whose drop zone holds the point and whose number is the object's).
// A right drop flies a copy into the carriage, spinning and shrinking, with a
// sparkle and praise; a wrong one sends the object back with a wrong voice. The
// games say which holders may be picked and what a right drop does besides.

#include "games/sorting/common/cards.h"
#include "games/sorting/common/steam_train.h"
#include "games/sorting/common/train_compartments.h"

#include "engine/scene/scene.h"

#include <string>
#include <vector>

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class Label;
class ParticleSystem;
class Sprite;
class Touch;
} // namespace engine

namespace sorting {

inline constexpr const char* kTrainHelpVoice = "Help Pelkon Sort the items.ogg";
inline constexpr const char* kDragPicture = "TS_Button.png";
inline constexpr const char* kTrainSparkle = "sparkles.plist";
inline constexpr int kTrainOverlayZ = 5000;
inline constexpr float kVoiceDelay = 0.1f;

// A right drop's copy: at once at `centre` (a carriage's centre on the scene
// layer), then turning 720 degrees while shrinking to nothing in 0.3 s; the
// sparkle moves there and bursts again.
void flyIntoCarriage(engine::Node* copy, engine::Vec2 centre, engine::ParticleSystem* sparkle);

class TrainSortingLayer : public engine::Layer {
public:
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    // A touch the system takes back: the object goes back as after a wrong drop,
    // without the error and the voice.
    void onTouchCancelled(engine::Touch* touch, engine::Event* event);

    void startTrain() { train.startTrain(); }
    void stopTrain() { train.stopTrain(); }
    void setWheelPlate() { train.setWheelPlate(); }
    void appriciation(float);
    void wrong_appriciation(float);

    // The compartment a lift at `world` drops object `item` into, or -1.
    [[nodiscard]] int compartmentFor(int item, engine::Vec2 world) const;

    // ---- fields tests read
    SteamTrain train;
    TrainCompartments content;
    std::vector<Card> compartmentImages; // the entry on each carriage
    std::vector<engine::Label*> captionLabels;
    std::vector<engine::Sprite*> holders; // what each object waits on (a button, a cloud)
    std::vector<Card> items;              // each object's card in its holder
    engine::Sprite* dragSprite = nullptr;
    engine::Label* dragLabel = nullptr;
    engine::ParticleSystem* sparkle = nullptr;
    engine::EventListenerTouchOneByOne* listener = nullptr;
    int selectedItem = 0;
    bool dragging = false;
    int placedCount = 0;
    engine::Vec2 touchPoint;

protected:
    // Reads `key` of `file` and logs what the train cannot finish.
    void createView(const std::string& file, const std::string& key, int maxObjects);
    // The train with each compartment's entry (outline 5) and its caption
    // ("cars.png" 40, white, outline 3) in its carriage.
    void buildTrain(const TrainLook& look);
    // Object j's card on `holder` at `at` (the mean layout scale unless the
    // picture's fit rule sets it; a text card's label at scale 1, outline 3).
    void putObjectOn(int j, engine::Sprite* holder, engine::Vec2 at);
    // The drag card at `z`, hidden, off screen, and the sparkle at z 5000, stopped.
    void buildDragAndSparkle(int dragZ);

    virtual bool canPick(int j) const = 0;
    virtual void afterLift() {}
    virtual void onRightDrop(int j, int compartment) = 0;

private:
    void takeUp(int j);
    void sendBack(int j);
    void flyIntoCarriage(int compartment);
};

} // namespace sorting
