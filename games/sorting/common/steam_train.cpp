/*
 * Builds a train out of sprites under one layer, moves that layer across the scene and finds which
 * carriage a point falls on. `build` comes first, as the other methods use the sprites it stores.
 * `startTrain` moves the layer and gives wheels and bodies endless actions; when the move ends,
 * `stopTrain` ends them. `setWheelPlate` works from the wheels' current angles, so it has to run
 * again as they turn. Carriages, wheel pairs and drop zones share one index.
 */
#include "games/sorting/common/steam_train.h"

#include "core/state/layout_scale.h"
#include "core/state/skeleton_caches.h"
#include "engine/actions/actions.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/skeleton/figure.h"
#include "engine/visuals/particle_system.h"

#include <cmath>

using namespace engine;

namespace sorting {
namespace {

constexpr const char* kRails = "TS_paato.png";
constexpr const char* kEngine = "TS_Engine.png";
constexpr const char* kSmallWheel = "TS_Engine_Wheel2.png";
constexpr const char* kDrivingWheel = "TS_Engine_Wheel1.png";
constexpr const char* kRod = "TS_wheel__Part2.png";
constexpr const char* kPin = "WhiteDot.png";
constexpr const char* kPlate = "railwayWheelPlate.png";
constexpr const char* kSmoke = "tyrain_smoke_line_trace.plist";
constexpr const char* kCarriageWheel = "TS__wheel.png";
constexpr const char* kDropZone = "CompartmentHIdden.png";
constexpr const char* kMascotKey = "pelkoMain";
constexpr const char* kLabelFont = "GROBOLD.ttf";

constexpr float kCarriageX = 439, kCarriageStep = 231, kCarriageY = 411;
constexpr float kTurn = 2.5f, kBob = 2.0f, kBobHeight = 5;
constexpr float kLabelLeaves = 1.0f;
constexpr float kDegreesPerRadian = 57.29578f;

Sprite* piece(const char* picture, Node* parent, Vec2 at, int z = 0) {
    Sprite* s = Sprite::create(picture);
    s->setPosition(at);
    parent->addChild(s, z);
    return s;
}

void turnForever(Node* n, float degrees) { n->runAction(RepeatForever::create(RotateBy::create(kTurn, degrees))); }
// The zero displacement makes each jump land where it began, so repeats do not drift; a negative
// height dips below the start instead of rising.
void bobForever(Node* n, float height) { n->runAction(RepeatForever::create(JumpBy::create(kBob, {0, 0}, height, 1))); }

// Pin `dot` (on `wheel`) in train space, through world space.
Vec2 pinInTrain(const Layer* train, const Sprite* wheel, const Sprite* dot) {
    return train->convertToNodeSpace(wheel->convertToWorldSpace(dot->getPosition()));
}

} // namespace

RollIn rollInFor(const TrainLook& look, int carriages) {
    if (look.fixedRollIn) return {true, {-200, 0}, kLongRollIn};
    const float y = look.start.y;
    switch (carriages) {
    case 2: return {true, {230, y}, 10};
    case 3: return {true, {0, y}, kLongRollIn};
    case 4: return {true, {-200, y}, kLongRollIn};
    case 5: return {true, {-370, y}, kLongRollIn};
    // Any other count leaves `moves` false, so `startTrain` neither moves the layer nor schedules
    // `stopTrain`.
    default: return {};
    }
}

PlatePlacement plateBetween(Vec2 a, Vec2 b, float plateHeight) {
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float d = std::sqrt(dx * dx + dy * dy);
    PlatePlacement p;
    // The stretch is the pins' distance over the plate's height, plus a little: pins 100 apart and
    // a plate 50 high give 2.08. A height of 0 skips the division.
    p.scaleY = (plateHeight > 0 ? d / plateHeight : 0) + 0.08f;
    // `dx` comes first so that the angle is measured from upright: b straight above a gives 0, b
    // straight to its right gives 90.
    p.rotation = std::atan2(dx, dy) * kDegreesPerRadian;
    return p;
}

void SteamTrain::build(Node* scene, const TrainLook& look, int carriageCount,
                       const std::function<void(int, Sprite*)>& fillCarriage) {
    m_look = look;
    compartmentCount = carriageCount;
    const LayoutScale s = LayoutScale::current();
    const float up = look.lift;

    Sprite* rails = piece(kRails, scene, s.at(look.rails.x, look.rails.y));
    rails->setScale(s.sx, s.sy);

    trainLayer = Layer::create();
    trainLayer->setPosition(look.start);
    scene->addChild(trainLayer);

    mascot = figureFromCache(skeleRendererCache, kMascotKey);
    mascot->setToSetupPose();
    mascot->setAnimation(0, "Side_Idle", true);
    mascot->setPosition(s.at(240, 350 + up));
    mascot->setScale(-0.3f, 0.3f);
    trainLayer->addChild(mascot);

    for (int i = 0; i < carriageCount; ++i) {
        char name[32];
        // Three body pictures repeat: carriages 0 to 4 use 1, 2, 3, 1, 2.
        std::snprintf(name, sizeof name, "TS_bogi_%d.png", i % 3 + 1);
        Sprite* carriage = Sprite::create(name);
        carriage->setScale(s.sx, s.sy);
        carriage->setPosition({kCarriageX * s.sx + kCarriageStep * static_cast<float>(i), (kCarriageY + up) * s.sy});
        trainLayer->addChild(carriage);
        carriages.push_back(carriage);
        if (fillCarriage) fillCarriage(i, carriage);
        // The zone is a child of the carriage, so it rides along and its box is in the carriage's
        // own space. Hiding it does not matter to `compartmentAt`, which reads the box.
        Sprite* zone = piece(kDropZone, carriage, {102, 87});
        zone->setVisible(false);
        dropZones.push_back(zone);
        carriageWheels.push_back({piece(kCarriageWheel, carriage, {50, 0}), piece(kCarriageWheel, carriage, {150, 0})});
    }

    smoke = ParticleSystem::create(kSmoke);
    if (smoke) {
        smoke->setPosition(s.at(110, 515 + up));
        smoke->setScale(s.sx, s.sy);
        trainLayer->addChild(smoke);
    }
    if (look.sortLabel) {
        sortLabel = Label::createWithSystemFont("Sort the Item.", kLabelFont, 90);
        sortLabel->setColor(Color3B::YELLOW);
        sortLabel->setScale(s.mean());
        sortLabel->setPosition(s.at(-280, 310));
        trainLayer->addChild(sortLabel, 5);
    }
    engine = piece(kEngine, trainLayer, s.at(178, 444 + up));
    engine->setScale(s.sx, s.sy);
    const std::array<Vec2, 3> wheelPlaces = {{{86, 312 + up}, {148, 312 + up}, {241, 341 + up}}};
    for (size_t k = 0; k < 3; ++k) {
        engineWheels[k] = piece(k == 2 ? kDrivingWheel : kSmallWheel, trainLayer, s.at(wheelPlaces[k].x, wheelPlaces[k].y));
        engineWheels[k]->setScale(s.mean());
    }
    // The rod is a child of the rear small wheel, and `startTrain` turns it by 360 against the
    // wheel's -360, so it circles with the wheel but keeps its angle.
    couplingRod = piece(kRod, engineWheels[1], {25, 40});
    couplingRod->setAnchorPoint({0.92f, 0.5f});
    couplingRod->setScale(1.08f * s.sx, 1.08f * s.sy);
    rodDots[0] = piece(kPin, engineWheels[1], {25, 40});
    rodDots[1] = piece(kPin, engineWheels[2], {69, 97});
    for (Sprite* dot : rodDots) dot->setScale(0.5f);
    // The plate sits in the train layer, so no wheel turns it. The anchor near its lower end keeps
    // that end on the pin while it is stretched and turned.
    wheelPlate = piece(kPlate, trainLayer, engineWheels[2]->getPosition());
    wheelPlate->setAnchorPoint({0.4f, 0.05f});
}

void SteamTrain::startTrain() {
    standing = false;
    const float bob = kBobHeight * LayoutScale::current().sy;
    const RollIn roll = rollInFor(m_look, compartmentCount);
    if (roll.moves)
        trainLayer->runAction(
            Sequence::create(MoveTo::create(roll.seconds, roll.to), CallFunc::create([this] { stopTrain(); })));
    // One loop covers every carriage wheel: k / 2 is the carriage and k % 2 the wheel, so k = 3 is
    // the second wheel of carriage 1. The engine's three wheels start while k is below 3, which
    // takes at least two carriages.
    for (int k = 0; k < 2 * compartmentCount; ++k) {
        Sprite* wheel = carriageWheels[static_cast<size_t>(k / 2)][static_cast<size_t>(k % 2)];
        wheel->stopAllActions();
        turnForever(wheel, -360);
        bobForever(wheel, bob);
        if (k < 3) {
            engineWheels[static_cast<size_t>(k)]->stopAllActions();
            turnForever(engineWheels[static_cast<size_t>(k)], -360);
        }
        if (k < compartmentCount) bobForever(carriages[static_cast<size_t>(k)], -bob);
    }
    turnForever(couplingRod, 360);
    bobForever(engine, -bob);
}

void SteamTrain::stopTrain() {
    standing = true;
    if (sortLabel) sortLabel->runAction(MoveBy::create(kLabelLeaves, {-1000, 0}));
    // The pieces halt at whatever angle and height they have reached; nothing is set back.
    for (auto& pair : carriageWheels)
        for (Sprite* wheel : pair) wheel->stopAllActions();
    for (Sprite* wheel : engineWheels) wheel->stopAllActions();
    for (Sprite* carriage : carriages) carriage->stopAllActions();
    couplingRod->stopAllActions();
    engine->stopAllActions();
}

void SteamTrain::setWheelPlate() {
    // Before `build` there is no plate, and a per-frame call does nothing.
    if (!wheelPlate) return;
    // The position is set first because `plateBetween` below measures from it.
    wheelPlate->setPosition(pinInTrain(trainLayer, engineWheels[2], rodDots[1]));
    const Vec2 b = pinInTrain(trainLayer, engineWheels[1], rodDots[0]);
    const PlatePlacement p = plateBetween(wheelPlate->getPosition(), b, wheelPlate->getContentSize().height);
    wheelPlate->setScaleY(p.scaleY);
    wheelPlate->setRotation(p.rotation);
}

int SteamTrain::compartmentAt(Vec2 world, const std::function<bool(int)>& accepts) const {
    for (int i = 0; i < static_cast<int>(carriages.size()); ++i) {
        // An empty `accepts` lets any hit count, and a refused carriage does not end the search.
        const Vec2 inCarriage = carriages[static_cast<size_t>(i)]->convertToNodeSpace(world);
        if (dropZones[static_cast<size_t>(i)]->getBoundingBox().containsPoint(inCarriage) && (!accepts || accepts(i)))
            return i;
    }
    return -1;
}

Vec2 SteamTrain::carriageCentre(int i) const {
    // An index out of range yields the train layer's own position instead of reading past the
    // vector.
    if (i < 0 || i >= static_cast<int>(carriages.size())) return trainLayer->getPosition();
    return carriages[static_cast<size_t>(i)]->getPosition() + trainLayer->getPosition();
}

} // namespace sorting
