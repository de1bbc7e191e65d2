/*
 * Builds the road landscape around a puzzle and plays its closing story. A scene calls build
 * first, since the later steps add to the layer kept there, then buildScenery and
 * createPopupLayer; each solved step goes to roadStep and the last one to solved. From there
 * call_last_action starts the walk, the drive and the sounds as parallel timed actions, and
 * star_display hands over to the overlay. The actions and schedules capture this frame, so it has
 * to live as long as the layer that runs them.
 */
#include "games/puzzles/road/road_frame.h"

#include "games/kit/overlay.h"

#include "core/overlay/StarCount.h"
#include "core/screen/voices.h"
#include "core/state/skeleton_caches.h"
#include "engine/actions/actions.h"
#include "engine/input/event_listener_touch.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/services/audio/audio_engine.h"
#include "engine/skeleton/figure.h"

namespace puzzles {

using namespace engine;

namespace {

// The scenery uses z 1 to 4, so the popup at 5 covers it and the overlay at 10 stays above both.
constexpr int kOverlayZ = 10, kPopupZ = 5;
constexpr float kGrow = 1.0f;

struct Scenery {
    const char* picture;
    Vec2 at;
    int z;
};
// Between the sky and the balloon, in drawing order.
constexpr std::array<Scenery, 2> kBehindBalloon = {{
    {"raod_back-tree.png", {514, 341}, 2},
    {"raod_hill.png", {495, 365}, 2},
}};

struct CarPart {
    const char* picture;
    Vec2 at; // in the car's coordinates, scaled like design positions
    int z;
};
// The order matters: buildScenery takes entries 0 and 1 as the turning wheels and entry 3 as the
// seated mascot.
constexpr std::array<CarPart, 4> kCarParts = {{
    {"car_wheel.png", {87, 22}, 4},
    {"car_wheel.png", {245, 22}, 4},
    {"car_shedow.png", {165, -13}, 4},
    {"car_pulka.png", {168, 111}, -2},
}};

constexpr float kSkyStretch = 1.12f;
constexpr float kSway = 0.7f, kSwayAngle = 3, kDrift = 15;
const Vec2 kMascotAt{53, 456}, kMascotWalkTo{834, 456}, kCarAway{1200, 550};
constexpr float kMascotScale = 0.35f, kWalkTimeScale = 0.7f, kWalk = 10;
// The car starts half a second after the 10 s walk and is gone at 13.5 s, just before kEnding at
// 14. A longer walk or drive needs the other times moved with it.
constexpr float kCarStarts = 10.5f, kCarDrive = 3, kWheelTurn = 180;
constexpr int kWheelTurns = 10;

} // namespace

// Keeps the address of the caller's pointer, not its value, so later calls see when it has become
// null. The variable behind `overlay` must therefore outlive the frame.
void RoadFrame::build(Layer* layer, StarCount*& overlay) {
    m_layer = layer;
    m_overlay = &overlay;
    if (StarCount* o = kit::attachOverlay(layer, overlay, kOverlayZ))
        if (Node* corner = o->cornerMascot) corner->setScale(0);
}

void RoadFrame::buildScenery() {
    const LayoutScale s = LayoutScale::current();
    auto add = [&](const char* picture, Vec2 at, int z) {
        Sprite* node = Sprite::create(picture);
        node->setPosition(s.at(at.x, at.y));
        node->setScale(s.sx, s.sy);
        m_layer->addChild(node, z);
        return node;
    };
    // The second setScale replaces the one made in add(), so only the sky is stretched by 12 % in
    // height.
    add("raod_background_sky.png", {512, 520}, 1)->setScale(s.sx, s.sy * kSkyStretch);
    for (const Scenery& p : kBehindBalloon) add(p.picture, p.at, p.z);

    balloon = Figure::create("Ballon.json", "Ballon.atlas", 1.0f);
    balloon->setPosition(s.at(150, 460));
    balloon->setScale(s.sx, s.sy);
    balloon->setAnimation(0, "animation", true);
    m_layer->addChild(balloon, 3);
    // The two turns cancel out, so the tilt does not build up over the repeats. The drift below
    // runs at the same time as a separate action.
    balloon->runAction(RepeatForever::create(
        Sequence::create(RotateBy::create(kSway, kSwayAngle), RotateBy::create(kSway, -kSwayAngle))));
    // The zero-length move jumps back to the left edge. The first pass covers 950 design units
    // from x 150, later ones 1200 from x -100, all in 15 s, so the first is slower.
    balloon->runAction(RepeatForever::create(
        Sequence::create(MoveTo::create(kDrift, s.at(1100, 460)), MoveTo::create(0, s.at(-100, 460)))));

    add("road_grass.png", {495, 365}, 3);
    leftSide = add("left-side.png", {-110, 240}, 4);
    rightSide = add("righ-side.png", {753, 240}, 4);
    car = add("car_body.png", {843, 550}, 4);
    std::array<Sprite*, 4> parts{};
    for (size_t i = 0; i < kCarParts.size(); ++i) {
        const CarPart& p = kCarParts[i];
        parts[i] = Sprite::create(p.picture);
        parts[i]->setPosition(s.at(p.at.x, p.at.y));
        car->addChild(parts[i], p.z);
    }
    wheels = {parts[0], parts[1]};
    carMascot = parts[3];
    // Stays hidden until call_last_action shows it in place of the walking mascot.
    carMascot->setVisible(false);

    mascot = figureFromCache(skeleRendererCache, "pelkoMain");
    mascot->setSlotsToSetupPose();
    mascot->setPosition(s.at(kMascotAt.x, kMascotAt.y));
    mascot->setScale(kMascotScale * s.sx, kMascotScale * s.sy);
    mascot->setAnimation(0, "Side_Idle", true);
    m_layer->addChild(mascot, 3);
}

Layer* RoadFrame::createPopupLayer() {
    popup = Layer::create();
    m_layer->addChild(popup, kPopupZ);
    popup->setScale(0);
    popup->runAction(EaseBackOut::create(ScaleTo::create(kGrow, 1.0f)));
    return popup;
}

// With 5 steps each call moves 70 design units, scaled by sx. The moves are relative, so all steps
// together take the left side from x -110 to 240. A count of zero or less is dropped before the
// division.
void RoadFrame::roadStep(int steps, float delay) {
    if (steps <= 0) return;
    const float by = kRoadLength / static_cast<float>(steps) * LayoutScale::current().sx;
    if (delay > 0)
        leftSide->runAction(Sequence::create(DelayTime::create(delay), MoveBy::create(1.0f, {by, 0})));
    else
        leftSide->runAction(MoveBy::create(1.0f, {by, 0}));
}

// Nothing resets m_ending, so a second call cannot start the story again. The overlay is told at
// once, before the delay runs.
void RoadFrame::solved(float delay) {
    if (m_ending) return;
    m_ending = true;
    if (m_overlay && *m_overlay) (*m_overlay)->beginEnding();
    m_layer->scheduleOnce([this](float dt) { call_last_action(dt); }, "call_last_action", delay);
}

void RoadFrame::call_last_action(float) {
    const LayoutScale s = LayoutScale::current();
    mascot->clearTracks();
    mascot->setTimeScale(kWalkTimeScale);
    mascot->setAnimation(0, "Side_Walk_Step_02", true);
    // At 10 s the footsteps stop, the burst and the horn play and the walker hides; the last sound
    // follows at 11 s, when the car is already moving.
    mascot->runAction(Sequence::create(MoveTo::create(kWalk, s.at(kMascotWalkTo.x, kMascotWalkTo.y)),
                                       CallFunc::create([this] { sound_play1(0); }),
                                       CallFunc::create([this] { sound_play2(0); }), Hide::create(),
                                       DelayTime::create(1.0f), CallFunc::create([this] { sound_play3(0); })));
    // The id is kept so that sound_play1 can stop exactly this sound when the walk ends.
    footsteps = AudioEngine::getInstance().playEffect("foot step on road.ogg", true);
    if (popup) popup->runAction(ScaleTo::create(1.0f, 0));
    // Waits the same kWalk as the walker's move, so the seated mascot appears as the walking one
    // vanishes.
    carMascot->runAction(Sequence::create(Hide::create(), DelayTime::create(kWalk), Show::create()));
    car->runAction(Sequence::create(DelayTime::create(kCarStarts), MoveTo::create(kCarDrive, s.at(kCarAway.x, kCarAway.y))));
    // Ten turns of one second outlast the 3 s drive, so the wheels do not stop while the car is in
    // view.
    for (Sprite* wheel : wheels)
        wheel->runAction(Sequence::create(DelayTime::create(kCarStarts),
                                          Repeat::create(RotateBy::create(1.0f, kWheelTurn), kWheelTurns)));
    // Counted from here, not from the solving move: a scene that passes 1.5 to solved() completes
    // 15.5 s after its last piece.
    m_layer->scheduleOnce([this](float dt) { star_display(dt); }, "star_display", kEnding);
}

void RoadFrame::sound_play1(float) { AudioEngine::getInstance().stopEffect(footsteps); }

void RoadFrame::sound_play2(float) {
    if (m_overlay && *m_overlay) (*m_overlay)->full_paticle(0);
    kit::playOnce("Car horn sound effect.ogg");
}

void RoadFrame::sound_play3(float) { kit::playOnce("Chainsaw start.ogg"); }

void RoadFrame::star_display(float) {
    if (m_overlay && *m_overlay) (*m_overlay)->call_level_complete();
}

// Without a listener from setListener, this and touch_off do nothing.
void RoadFrame::touch_on(float) {
    if (m_listener) m_listener->setEnabled(true);
}

void RoadFrame::touch_off(float) {
    if (m_listener) m_listener->setEnabled(false);
}

} // namespace puzzles
