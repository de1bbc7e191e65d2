/*
 * Stages the story around a puzzle: scenery, popup with key bar and lock, and the mascot's walk
 * into the house. The owning layer calls build() first, since the other build steps add their
 * nodes to the layer stored there, and it must hand over the listener before touches can be
 * switched. Progress is kept in the nodes themselves: an opacity of 254 marks a door or handle as
 * used, and a scale of exactly 1 marks the close-up or popup as open. The later steps are timers
 * on the owning layer, which start one another or are set together at a tap.
 */
#include "games/puzzles/house/house_frame.h"

#include "games/kit/overlay.h"
#include "games/puzzles/kit/puzzle_rules.h"

#include "core/overlay/StarCount.h"
#include "core/screen/voices.h"
#include "core/state/skeleton_caches.h"
#include "engine/actions/actions.h"
#include "engine/input/event_dispatcher.h"
#include "engine/input/event_listener_touch.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/services/audio/audio_engine.h"
#include "engine/skeleton/figure.h"
#include "engine/visuals/particle_system.h"
#include "engine/visuals/progress_actions.h"
#include "engine/visuals/progress_timer.h"

namespace puzzles {

using namespace engine;

namespace {

constexpr int kOverlayZ = 100, kCloseUpZ = 8;
constexpr const char* kBackdrop = "transperent_bg_dark.png";
constexpr float kPulse = 0.5f;
// A share of the bar is a whole number, so the shares may not add up to 100. Anything above 90
// counts as full.
constexpr float kFullBar = 90;

// A cloud starts at `from`, drifts to x 1500 at that height, then jumps to `back` and repeats.
// Each lap takes the same `seconds`, so the shorter later laps are slower: the third cloud covers
// 2136 units in its first 30 s and 1550 in each one after.
struct Cloud {
    Vec2 from;
    float seconds;
    Vec2 back;
};
constexpr std::array<Cloud, 3> kClouds = {{{{-136, 700}, 20, {-100, 700}}, {{-336, 680}, 25, {-150, 680}},
                                           {{-636, 650}, 30, {-50, 650}}}};

struct Piece {
    const char* picture;
    Vec2 at;
    int z;
};
// Keep the door in the last row. The build loop overwrites `door` on each pass, and the pulse, the
// tap test and the texture changes use whatever node it ends on.
constexpr std::array<Piece, 7> kHouse = {{
    {"corvel_river.png", {512, 416}, 3},
    {"corvel_Grass.png", {512, 381}, 2},
    {"corvel_home_Up.png", {512, 384}, 6},
    {"corvel_house.png", {496, 309}, 5},
    {"corvel_Tree_L.png", {304, 373}, 4},
    {"corvel_Tree_R.png", {697, 425}, 4},
    {"corvel_Close_Door.png", {674, 164}, 6},
}};

// The order counts twice: the index picks the picture, crv_lock_1 to crv_lock_4, and
// circle_action() turns the first two parts against the last two.
constexpr std::array<Vec2, 4> kLockParts = {{{858, 274}, {894, 169}, {772, 209}, {762, 300}}};

} // namespace

void HouseFrame::build(Layer* layer, StarCount*& overlay, const HouseFrameLook& look) {
    m_layer = layer;
    // Keeps the address of the caller's pointer, not its value, so later steps see it if the
    // overlay is cleared or replaced. The caller's variable must therefore outlive the frame, and
    // each use tests both levels.
    m_overlay = &overlay;
    m_look = look;
    if (StarCount* o = kit::attachOverlay(layer, overlay, kOverlayZ))
        if (Node* corner = o->cornerMascot) corner->setScale(0);
}

void HouseFrame::buildScenery() {
    const LayoutScale s = LayoutScale::current();
    const Size win = Director::getInstance()->getWinSize();
    Sprite* sky = Sprite::create("corvel_lock_background_sky.png");
    sky->setPosition({win.width / 2, win.height / 2});
    sky->setScale(s.sx, s.sy);
    m_layer->addChild(sky, 1);
    for (const Cloud& c : kClouds) {
        Sprite* cloud = Sprite::create("seaShow_Cloud.png");
        cloud->setPosition(s.at(c.from.x, c.from.y));
        cloud->setScale(s.sx, s.sy);
        m_layer->addChild(cloud, 2);
        cloud->runAction(RepeatForever::create(Sequence::create(MoveTo::create(c.seconds, s.at(1500, c.from.y)),
                                                                Place::create(s.at(c.back.x, c.back.y)))));
    }
    for (const Piece& p : kHouse) {
        Sprite* node = Sprite::create(p.picture);
        node->setPosition(s.at(p.at.x, p.at.y));
        node->setScale(s.sx, s.sy);
        m_layer->addChild(node, p.z);
        door = node; // the table ends with the door
    }
    // Stretches the door by 2 percent in width alone, half a second each way, until a tap stops
    // it.
    door->runAction(RepeatForever::create(
        Sequence::create(ScaleTo::create(kPulse, 1.02f * s.sx, s.sy), ScaleTo::create(kPulse, s.sx, s.sy))));
}

Layer* HouseFrame::buildPopup(const std::function<void(Layer*)>& content) {
    const LayoutScale s = LayoutScale::current();
    const Size win = Director::getInstance()->getWinSize();
    closeUp = Layer::create();
    // The close-up and the popup are complete but invisible at scale 0. The story shows and hides
    // them by scale, which is also what the touch tests read.
    closeUp->setScale(0);
    m_layer->addChild(closeUp, kCloseUpZ);
    hand = Sprite::create("corvel_Hand.png");
    hand->setPosition(s.at(688, 115));
    hand->setRotation(-45);
    hand->setScale(s.sx, s.sy);
    m_layer->addChild(hand, 10);
    hand->runAction(RepeatForever::create(
        Sequence::create(ScaleTo::create(kPulse, 0.9f * s.sx, 0.9f * s.sy), ScaleTo::create(kPulse, s.sx, s.sy))));

    popup = Layer::create();
    popup->setScale(0);
    m_layer->addChild(popup, m_look.popupZ);
    auto add = [&](const char* picture, Vec2 at, int z) {
        Sprite* node = Sprite::create(picture);
        node->setPosition(s.at(at.x, at.y));
        node->setScale(s.sx, s.sy);
        popup->addChild(node, z);
        return node;
    };
    Sprite* backdrop = add(kBackdrop, {0, 0}, 1);
    backdrop->setPosition({win.width / 2, win.height / 2});
    add("candy_crush_progressbar.png", {608, 225}, 1);
    key = add("corvel_key.png", {608, 76}, 1);
    keyBar = ProgressTimer::create(Sprite::create("candy_crush_progress.png"));
    keyBar->setType(ProgressTimer::Type::Bar);
    // Midpoint at the bottom and change along y alone: the bar fills upward at its full width.
    keyBar->setMidpoint({0.5f, 0});
    keyBar->setBarChangeRate({0, 1});
    keyBar->setPercentage(0);
    keyBar->setPosition(s.at(608, 260));
    popup->addChild(keyBar, 1);
    if (m_look.board) {
        board = add(m_look.board, m_look.boardAt, 1);
        board->setScale(m_look.boardScale.x * s.sx, m_look.boardScale.y * s.sy);
    }
    // Runs at once, when the key, bar and board exist but the lock parts and bursts do not, so
    // `content` must not touch those. The lock parts go in at z 20, above puzzle nodes with a
    // lower z.
    if (content) content(popup);
    add("corvel_circle.png", {831, 234}, 1);
    for (size_t i = 0; i < lockParts.size(); ++i)
        lockParts[i] = add(("crv_lock_" + std::to_string(i + 1) + ".png").c_str(), kLockParts[i], 20);
    auto burst = [&](Vec2 at) {
        ParticleSystem* p = ParticleSystem::create("toolComplete.plist", false);
        p->setPosition(s.at(at.x, at.y));
        p->setScale(s.sx, s.sy);
        popup->addChild(p, 50);
        return p;
    };
    keyBurst = burst({598, 78});
    barTopBurst = burst({598, 395});
    return popup;
}

void HouseFrame::buildMascot() {
    const LayoutScale s = LayoutScale::current();
    mascot = figureFromCache(skeleRendererCache, "pelkoMain");
    mascot->setSlotsToSetupPose();
    mascot->setPosition(s.at(64, -20));
    mascot->setScale(0.5f * s.sx, 0.5f * s.sy);
    mascot->setAnimation(0, "Side_Idle", true);
    // Shares z 6 with the door, so it has to be added after it to be drawn in front.
    m_layer->addChild(mascot, 6);
}

bool HouseFrame::touchBegan(Vec2 world) {
    const LayoutScale s = LayoutScale::current();
    bool took = false;
    // The handle exists from open_door() on, and the close-up stands at 1 twice: briefly after the
    // door tap and again once solved. In the first case the switched-off listener or handleReady
    // has to keep the tap out. The touch is converted because the handle lives in the close-up's
    // space.
    if (closeUp->getScaleX() == 1.0f && handle && handle->getOpacity() == 255 &&
        handle->getBoundingBox().containsPoint(closeUp->convertToNodeSpace(world)) && (!handleReady || handleReady())) {
        // Looks the same as 255 but fails the test above, so a second tap can't start the ending
        // again.
        handle->setOpacity(254);
        if (m_overlay && *m_overlay) (*m_overlay)->beginEnding();
        kit::playTap();
        handle->runAction(RotateTo::create(1.0f, -50));
        closeUp->runAction(Sequence::create(DelayTime::create(2.0f), ScaleTo::create(0.2f, 0)));
        door->stopAllActions();
        hand->setVisible(false);
        // Seconds from the handle tap: the close-up is gone at 2.2 and the walk starts, the door
        // opens at 6.0, the mascot reaches it at 7.2, turns inward at 7.3 and is hidden at 10.5 as
        // the door closes, and the level completes at 11.0. Change one of these times and the
        // others must follow.
        m_layer->scheduleOnce([this](float dt) { pulka_side_action(dt); }, "pulka_side_action", 2.2f);
        m_layer->scheduleOnce([this](float dt) { change_door(dt); }, "change_door", 6.0f);
        m_layer->scheduleOnce([this](float dt) { star_display(dt); }, "star_display", 11.0f);
        took = true;
    }
    // The door is tested in world coordinates without conversion, which holds while the owning
    // layer stands unscaled at the origin.
    if (door->getOpacity() == 255 && door->getBoundingBox().containsPoint(world)) {
        door->setOpacity(254);
        door->stopAllActions();
        open_door();
        // Runs beside the growth started in open_door(). From the tap: the close-up grows from 0.5
        // to 1.5 s and vanishes at 2.0, then the popup grows from 3.0 to 3.5 s. The end value must
        // be exactly 1 for popupOpen().
        closeUp->runAction(Sequence::create(DelayTime::create(2.0f), ScaleTo::create(0, 0)));
        popup->runAction(Sequence::create(DelayTime::create(3.0f), EaseBackOut::create(ScaleTo::create(0.5f, 1.0f))));
        if (m_look.doorTapBlocksTouch) {
            touch_off(0);
            m_layer->scheduleOnce([this](float dt) { touch_on(dt); }, "touch_on", m_look.listenerOff);
        }
        hand->setVisible(false);
        kit::playTap();
        if (doorTapped) doorTapped();
        took = true;
    }
    (void)s;
    return took;
}

bool HouseFrame::popupOpen() const { return fullyShown(popup); }

void HouseFrame::open_door() {
    const LayoutScale s = LayoutScale::current();
    const Size win = Director::getInstance()->getWinSize();
    Sprite* backdrop = Sprite::create(kBackdrop);
    backdrop->setPosition({win.width / 2, win.height / 2});
    backdrop->setScale(s.sx, s.sy);
    closeUp->addChild(backdrop, 8);
    Sprite* lock = Sprite::create("corvel_Zoom_Lock.png");
    lock->setPosition(s.at(529, 378));
    lock->setScale(s.sx, s.sy);
    closeUp->addChild(lock, 9);
    handle = Sprite::create("corvel_Handal.png");
    // The anchor is also the pivot, so the tapped handle swings by 50 degrees round this point
    // near its upper left, not round its middle.
    handle->setAnchorPoint({0.2f, 0.8f});
    handle->setPosition(s.at(556, 379));
    handle->setScale(s.sx, s.sy);
    closeUp->addChild(handle, 9);
    closeUp->runAction(Sequence::create(DelayTime::create(0.5f), EaseBackOut::create(ScaleTo::create(1.0f, 1.0f))));
}

void HouseFrame::rightAnswer(int n) {
    const LayoutScale s = LayoutScale::current();
    circle_action();
    // Whole-number division: with n = 3 each answer adds 33, the bar goes 33, 66, 99, and
    // progresComplete() lifts the last value to 100. n must not be 0.
    const float target = keyBar->getPercentage() + static_cast<float>(100 / n);
    keyBar->runAction(Sequence::create(CallFunc::create([this] { progressParticle(); }), ProgressTo::create(0.6f, target),
                                       CallFunc::create([this] { progresComplete(); })));
    std::vector<FiniteTimeAction*> bounces;
    // Four hops of 0.3 s, each lower than the last. With a zero offset the key lands where it
    // began.
    for (float h : {40.0f, 25.0f, 15.0f, 5.0f}) bounces.push_back(JumpBy::create(0.3f, {0, 0}, h * s.sy, 1));
    key->runAction(Sequence::create(bounces));
}

void HouseFrame::solved() {
    // The delay has to outlast the bar's 0.6 s fill, or the popup would vanish before the bar is
    // seen full.
    m_layer->scheduleOnce([this](float dt) { complete_jigso(dt); }, "complete_jigso", m_look.solvedDelay);
}

void HouseFrame::complete_jigso(float) {
    const LayoutScale s = LayoutScale::current();
    // Both scales are set at once, without an action: 0 closes the puzzle to touches, and exactly
    // 1 lets touchBegan() accept the handle.
    popup->setScale(0);
    closeUp->setScale(1.0f);
    hand->setVisible(true);
    hand->setPosition(s.at(566, 355));
    if (m_look.touchOnWhenSolved) touch_on(0);
}

void HouseFrame::circle_action() {
    // The turns are relative and add up: with a ringTurn of 10, three right answers leave the
    // first two parts at 30 degrees and the other two at -30.
    for (size_t i = 0; i < lockParts.size(); ++i)
        lockParts[i]->runAction(RotateBy::create(m_look.ringTime, i < 2 ? m_look.ringTurn : -m_look.ringTurn));
}

void HouseFrame::progressParticle() { keyBurst->resetSystem(); }

void HouseFrame::progresComplete() {
    // Leaves the bar alone after the earlier answers. With three pairs, 33 and 66 stop here and 99
    // passes.
    if (keyBar->getPercentage() <= kFullBar) return;
    keyBar->setPercentage(100);
    barTopBurst->resetSystem();
}

void HouseFrame::change_door(float) {
    kit::playOnce("kids_arrive.ogg");
    if (m_overlay && *m_overlay) (*m_overlay)->full_paticle(0);
    kit::playOnce("opendoor.ogg");
    door->setTexture("corvel_open_Door.png");
}

void HouseFrame::pulka_side_action(float) {
    const LayoutScale s = LayoutScale::current();
    mascot->clearTracks();
    mascot->setTimeScale(m_look.walkTimeScale);
    mascot->setAnimation(0, "Side_Walk_Step_02", true);
    mascot->runAction(MoveTo::create(5.0f, s.at(689, -20)));
    // The sound loops, so its id is kept for pulka_hide() to stop it.
    footsteps = AudioEngine::getInstance().playEffect("foot step on road.ogg", true);
    // Just after the 5 s move ends, so the two moves never pull at the mascot together.
    m_layer->scheduleOnce([this](float dt) { pulka_back_action(dt); }, "pulka_back_action", 5.1f);
}

void HouseFrame::pulka_back_action(float) {
    const LayoutScale s = LayoutScale::current();
    mascot->clearTracks();
    mascot->setAnimation(0, "Back_Walk", true);
    // Rising while shrinking from 0.5 to 0.3 makes the mascot seem to walk away into the house.
    mascot->runAction(Spawn::create(MoveTo::create(3.0f, s.at(675, 74)), ScaleTo::create(3.0f, 0.3f * s.sx, 0.3f * s.sy)));
    m_layer->scheduleOnce([this](float dt) { pulka_hide(dt); }, "pulka_hide", 3.2f);
}

void HouseFrame::pulka_hide(float) {
    AudioEngine::getInstance().stopEffect(footsteps);
    mascot->setVisible(false);
    door->setTexture("corvel_Close_Door.png");
}

void HouseFrame::star_display(float) {
    if (m_overlay && *m_overlay) (*m_overlay)->call_level_complete();
}

void HouseFrame::appriciation() { playVoice(Voices::ShortPraise, StopEffects::No); }

void HouseFrame::wrong_appriciation() { playVoice(Voices::Wrong, StopEffects::No); }

// The argument is there so that a timer can call this; direct callers pass 0. Without a listener
// both switches do nothing.
void HouseFrame::touch_on(float) {
    if (m_listener) m_listener->setEnabled(true);
}

void HouseFrame::touch_off(float) {
    if (m_listener) m_listener->setEnabled(false);
}

} // namespace puzzles
