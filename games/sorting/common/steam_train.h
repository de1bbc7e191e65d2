#pragma once
// The steam train the train sorting games share: it rolls in from the right with
// turning wheels and bobbing bodies, stops, and its carriages are the drop
// targets. The rod between the driving wheel and the rear small wheel is placed
// again every frame so that it follows the pins. The games differ only in the
// parameters of TrainLook.

#include "engine/base/types.h"

#include <array>
#include <functional>
#include <vector>

namespace engine {
class Figure;
class Label;
class Layer;
class Node;
class ParticleSystem;
class Sprite;
} // namespace engine

namespace sorting {

struct TrainLook {
    engine::Vec2 rails;     // "TS_paato.png" on the scene layer
    engine::Vec2 start;     // where `trainLayer` starts
    float lift = 0;         // every piece this much higher
    bool sortLabel = true;  // "Sort the Item." rides in and leaves
    bool fixedRollIn = false; // always to (-200, 0) in 13.33333 s, whatever the count
};

inline constexpr TrainLook kFillTrainLook{{512, 300}, {1000, 0}, 0, true, false};
inline constexpr TrainLook kCloudTrainLook{{512, 150}, {1000, -150}, 0, true, false};
inline constexpr TrainLook kMissingTrainLook{{512, 330}, {1000, 0}, 30, false, true};

inline constexpr float kLongRollIn = 13.33333f;

// Where and how long the train rolls in for `carriages`; false when it does not move.
struct RollIn {
    bool moves = false;
    engine::Vec2 to;
    float seconds = 0;
};
[[nodiscard]] RollIn rollInFor(const TrainLook& look, int carriages);

// The rod's placement from pin A (where it hangs) to pin B, both in train space.
struct PlatePlacement {
    float scaleY = 1;
    float rotation = 0; // degrees, clockwise from upright
};
[[nodiscard]] PlatePlacement plateBetween(engine::Vec2 a, engine::Vec2 b, float plateHeight);

class SteamTrain {
public:
    engine::Layer* trainLayer = nullptr;
    engine::Figure* mascot = nullptr;
    engine::Sprite* engine = nullptr;
    std::array<engine::Sprite*, 3> engineWheels{}; // front small, rear small, driving
    engine::Sprite* couplingRod = nullptr;
    std::array<engine::Sprite*, 2> rodDots{};      // on the rear small wheel, on the driving wheel
    engine::Sprite* wheelPlate = nullptr;
    engine::ParticleSystem* smoke = nullptr;
    engine::Label* sortLabel = nullptr;
    std::vector<engine::Sprite*> carriages;
    std::vector<std::array<engine::Sprite*, 2>> carriageWheels;
    std::vector<engine::Sprite*> dropZones;
    int compartmentCount = 0;
    bool standing = false; // stopTrain ran

    // Puts the rails on `scene` and builds the train in a new `trainLayer` there:
    // the mascot, then per carriage the body, what `fillCarriage(i, carriage)` puts
    // in it, its hidden drop zone and wheels; then the smoke, the label, the engine,
    // its wheels, the rod, the pins and the plate.
    void build(engine::Node* scene, const TrainLook& look, int carriages,
               const std::function<void(int, engine::Sprite*)>& fillCarriage);

    void startTrain();
    void stopTrain();
    // Every frame: the plate from the driving wheel's pin to the rear wheel's pin.
    void setWheelPlate();

    // The first carriage i whose drop zone holds `world` in carriage i's space and
    // for which `accepts(i)` holds; -1 when none.
    [[nodiscard]] int compartmentAt(engine::Vec2 world, const std::function<bool(int)>& accepts) const;
    // Carriage i's centre on the scene layer (its position plus the train's).
    [[nodiscard]] engine::Vec2 carriageCentre(int i) const;

private:
    TrainLook m_look;
};

} // namespace sorting
