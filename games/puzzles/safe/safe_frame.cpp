/*
 * Draws the safe room and runs the story around a puzzle: tapping the safe brings up a teaser,
 * tapping the teaser opens the puzzle layer, and solving it ends with the safe bursting open.
 * build must come first, as it stores the layer and the look that buildScenery and buildShell use,
 * and both of those must run before touches arrive. Puzzle classes put their pieces in the layer
 * from buildShell, offer touches to touchBegan first, then report progress through progressStep
 * and the end through solvedStep. Timed actions and one scheduled call carry the ending from
 * there.
 */
#include "games/puzzles/safe/safe_frame.h"

#include "games/kit/overlay.h"
#include "games/puzzles/kit/puzzle_rules.h"
#include "core/screen/voices.h"

#include "core/overlay/StarCount.h"
#include "engine/actions/actions.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/services/random/random_sources.h"
#include "engine/visuals/animate.h"
#include "engine/visuals/frame_names.h"
#include "engine/visuals/particle_system.h"
#include "engine/visuals/progress_actions.h"
#include "engine/visuals/progress_timer.h"

#include <array>
#include <vector>

namespace puzzles {

using namespace engine;

namespace {

constexpr int kOverlayZ = 50;
constexpr float kMascotScale = 0.5f;
// Lies above the room's pictures (z 1 to 4), the dark screen and teaser included, and below the
// hand and the diamonds at 50.
constexpr int kPuzzleLayerZ = 10;
constexpr int kParticleZ = 50;
constexpr int kDiamondZ = 50;
constexpr int kDiamondCount = 400;
constexpr float kFlameFrame = 0.5f, kFireFrame = 0.2f, kHandPulse = 0.5f;
constexpr float kPanelWait = 0.2f, kPanelGrow = 0.8f, kHandBack = 1.5f;
constexpr float kTeaserShrink = 0.6f, kPuzzleWait = 0.6f, kPuzzleGrow = 0.9f;
constexpr float kMascotLock = 2.0f;
constexpr float kFullBar = 90;
constexpr float kPopupAfter = 4.0f, kShrinkWait = 4.0f, kShrink = 1.0f;
constexpr float kLightWait = 1.0f, kLightRise = 3.0f;
constexpr double kTwo31 = 2147483648.0;

// Mirrored turns the picture round by a negative x scale, for the right-hand torch and flame. Zero
// keeps a picture unseen until a tap scales it up.
enum class Scale { Scaled, Mirrored, Half, Zero };

// One picture of the room. The member pointer tells buildScenery which SafeFrame field receives
// the sprite, so a new picture needs a field, a row and a larger array size.
struct SceneryRow {
    Sprite* SafeFrame::*node;
    const char* picture;
    Vec2 at; // (-1, -1): the window centre
    int z;
    Scale scale;
};

// A marker compared by value, not a place: buildScenery swaps it for the middle of the window.
const Vec2 kCentre{-1, -1};

// The room in the order it is built: among equal z the later node lies on top.
const std::array<SceneryRow, 13> kScenery = {{
    {&SafeFrame::background, "corvel_tijori_bg.png", kCentre, 1, Scale::Scaled},
    {&SafeFrame::shadow, "corvel_tijori_shedoew.png", {412, 91}, 1, Scale::Scaled},
    {&SafeFrame::safe, "corvel_tijori_close.png", {412, 194}, 2, Scale::Scaled},
    {&SafeFrame::padlock, "corvel_tijori_lock_close.png", {414, 161}, 3, Scale::Scaled},
    {&SafeFrame::leftTorch, "corvel_mashal.png", {104, 494}, 3, Scale::Scaled},
    {&SafeFrame::rightTorch, "corvel_mashal.png", {782, 524}, 3, Scale::Mirrored},
    {&SafeFrame::leftFlame, "mash_anim_1.png", {143, 523}, 3, Scale::Scaled},
    {&SafeFrame::rightFlame, "mash_anim_1.png", {746, 553}, 3, Scale::Mirrored},
    {&SafeFrame::hand, "corvel_Hand.png", {443, 109}, 50, Scale::Scaled},
    {&SafeFrame::light, "corvel_light.png", {423, 439}, 4, Scale::Scaled},
    {&SafeFrame::campFire, "Fire_Camp_Ani_1.png", {237, 187}, 1, Scale::Half},
    {&SafeFrame::darkScreen, "bubble_black_screen_pemrod.png", kCentre, 3, Scale::Zero},
    {&SafeFrame::teaser, "corvel_temp_penal.png", kCentre, 3, Scale::Zero},
}};

// Returns a new action per call because the left and right flames each need their own.
ActionInterval* flameAnimation(const std::vector<const char*>& frames) {
    return RepeatForever::create(
        Animate::create(FrameAnimation::createWithFiles(std::vector<std::string>(frames.begin(), frames.end()), kFlameFrame)));
}

// Maps an lrand48 result, 0 to 2^31 - 1, onto the range 0 to 1; 1073741824 gives 0.5.
float unitOf(int64_t r) { return static_cast<float>(static_cast<double>(r) / kTwo31); }

} // namespace

void SafeFrame::build(Layer* layer, StarCount*& overlay, const SafeFrameLook& look) {
    m_layer = layer;
    // Keeps the address of the caller's pointer, not its value, so later steps see the overlay as
    // it is then, null included. The pointer variable must outlive the frame; the puzzle classes
    // here pass globals.
    m_overlay = &overlay;
    m_look = look;
    const LayoutScale s = LayoutScale::current();
    if (StarCount* o = kit::attachOverlay(layer, overlay, kOverlayZ)) {
        if (Node* mascot = o->cornerMascot) {
            mascot->setScale(kMascotScale);
            if (look.mascot == SafeFrameLook::Mascot::MoveTo) mascot->setPosition(s.at(look.mascotAt.x, look.mascotAt.y));
            // MoveTo takes a layout point, ShiftBy an offset from the present place: with both
            // scales at 0.5, an offset of 40 moves the mascot by 20.
            if (look.mascot == SafeFrameLook::Mascot::ShiftBy)
                mascot->setPosition(mascot->getPosition() + Vec2{look.mascotAt.x * s.sx, look.mascotAt.y * s.sy});
        }
    }
}

void SafeFrame::buildScenery() {
    const LayoutScale s = LayoutScale::current();
    const Size win = Director::getInstance()->getWinSize();
    for (const SceneryRow& row : kScenery) {
        Sprite* node = Sprite::create(row.picture);
        node->setPosition(row.at == kCentre ? Vec2{win.width / 2, win.height / 2} : s.at(row.at.x, row.at.y));
        switch (row.scale) {
        case Scale::Scaled: node->setScale(s.sx, s.sy); break;
        case Scale::Mirrored: node->setScale(-s.sx, s.sy); break;
        case Scale::Half: node->setScale(0.5f * s.sx, 0.5f * s.sy); break;
        case Scale::Zero: node->setScale(0); break;
        }
        m_layer->addChild(node, row.z);
        this->*row.node = node;
    }
    hand->setRotation(-50);
    // The light is in place from the start but stays invisible until last_popup fades it in.
    light->setOpacity(0);
    leftFlame->runAction(flameAnimation(m_look.flames));
    rightFlame->runAction(flameAnimation(m_look.flames));
    hand->runAction(RepeatForever::create(Sequence::create(ScaleTo::create(kHandPulse, 0.9f * s.sx, 0.9f * s.sy),
                                                           ScaleTo::create(kHandPulse, s.sx, s.sy))));
    campFire->runAction(RepeatForever::create(
        Animate::create(FrameAnimation::createWithFiles(frameNames("Fire_Camp_Ani_%d.png", 1, 7), kFireFrame))));
}

Layer* SafeFrame::buildShell() {
    const LayoutScale s = LayoutScale::current();
    puzzleLayer = Layer::create();
    // Zero scale hides the whole puzzle, and whatever callers add to it, until the teaser is
    // tapped.
    puzzleLayer->setScale(0);
    m_layer->addChild(puzzleLayer, kPuzzleLayerZ);
    board = Sprite::create(m_look.board);
    board->setPosition(s.at(m_look.boardAt.x, m_look.boardAt.y));
    const float sx = m_look.swappedAxes ? s.sy : s.sx, sy = m_look.swappedAxes ? s.sx : s.sy;
    board->setScale(m_look.boardStretchX * sx, sy);
    puzzleLayer->addChild(board, m_look.shellZ);
    // Without a key bar the three sparkles below are not made either, and progressStep returns at
    // once.
    if (!m_look.keyBar) return puzzleLayer;

    keyBarFrame = Sprite::create("ProgressBar_Key.png");
    keyBarFrame->setPosition(s.at(m_look.keyBarX, 325));
    keyBarFrame->setScale(sx, sy);
    puzzleLayer->addChild(keyBarFrame, m_look.shellZ);
    keyBar = ProgressTimer::create(Sprite::create("Progress_Key.png"));
    keyBar->setType(ProgressTimer::Type::Bar);
    // The bar is anchored at its foot and changes in height alone, so it fills upwards; 50 percent
    // shows the lower half.
    keyBar->setMidpoint({0.5f, 0});
    keyBar->setBarChangeRate({0, 1});
    keyBar->setPercentage(0);
    keyBar->setPosition(s.at(m_look.keyBarX, 325));
    puzzleLayer->addChild(keyBar, m_look.shellZ);
    auto particle = [&](Vec2 at) {
        ParticleSystem* p = ParticleSystem::create("sparkles (1).plist", false);
        p->setPosition(s.at(at.x, at.y));
        p->setScale(s.sx, s.sy);
        puzzleLayer->addChild(p, kParticleZ);
        return p;
    };
    puzzleSparkle = particle({265, 420});
    // One burst sits near the foot of the bar, where filling starts, and the next near its top,
    // for the moment it is full.
    progressStart = particle({m_look.keyBarX, 190});
    progressFull = particle({m_look.keyBarX, 425});
    return puzzleLayer;
}

// Tries the safe, the teaser and the mascot in that order and returns true if one took the tap;
// false leaves it to the puzzle. The world point is compared with boxes in the layer's own space,
// so the layer has to stay unmoved and unscaled.
bool SafeFrame::touchBegan(Vec2 world) {
    const LayoutScale s = LayoutScale::current();
    if (safe->getOpacity() == 255 && safe->getBoundingBox().containsPoint(world)) {
        // An opacity of 254 looks the same as 255 but marks the safe as used, so this branch runs
        // once and later taps get through to the teaser.
        safe->setOpacity(254);
        kit::playTap();
        hand->setVisible(false);
        hand->setPosition(s.at(513, 240));
        hand->runAction(Sequence::create(DelayTime::create(kHandBack), Show::create()));
        for (Node* n : {static_cast<Node*>(darkScreen), static_cast<Node*>(teaser)})
            n->runAction(
                Sequence::create(DelayTime::create(kPanelWait), EaseBackOut::create(ScaleTo::create(kPanelGrow, 1.0f))));
        return true;
    }
    if (teaser->getBoundingBox().containsPoint(world)) {
        kit::playTap();
        // Ends the pulse and also a Show still waiting from the safe's tap; without this, a teaser
        // tapped within 1.5 s would see the hand come back over the puzzle.
        hand->stopAllActions();
        hand->setVisible(false);
        teaser->runAction(Sequence::create(DelayTime::create(m_look.teaserWait), ScaleTo::create(kTeaserShrink, 0)));
        // The puzzle starts to grow at 0.6 s and is full size at 1.5 s. With a teaserWait of 0.4
        // the teaser is gone at 1.0 s, so the two overlap.
        if (puzzleLayer)
            puzzleLayer->runAction(Sequence::create(DelayTime::create(kPuzzleWait),
                                                    EaseBackOut::create(ScaleTo::create(kPuzzleGrow, 1.0f))));
        return true;
    }
    StarCount* overlay = m_overlay ? *m_overlay : nullptr;
    Node* mascot = overlay ? overlay->cornerMascot : nullptr;
    if (mascot && mascot->getOpacity() == 255 && mascot->getBoundingBox().containsPoint(world)) {
        overlay->tapAnimation();
        // The same 254 mark serves as a lock: for 2 s further taps on the mascot fail the 255
        // test, so its animation isn't restarted.
        mascot->runAction(Sequence::create(FadeTo::create(0, 254), DelayTime::create(kMascotLock), FadeTo::create(0, 255)));
        return true;
    }
    return false;
}

bool SafeFrame::puzzleOpen() const { return fullyShown(puzzleLayer); }

void SafeFrame::progressStep(float d, float t, float share) {
    if (!keyBar) return;
    // Adds to the percentage shown at the time of the call, before the delay: a bar at 25 with a
    // share of 25 heads for 50.
    const float target = keyBar->getPercentage() + share;
    keyBar->runAction(Sequence::create(DelayTime::create(d), CallFunc::create([this] { progressParticle(); }),
                                       ProgressTo::create(t, target), CallFunc::create([this] { progresComplete(); })));
}

void SafeFrame::progressParticle() {
    if (progressStart) progressStart->resetSystem();
}

void SafeFrame::progresComplete() {
    // Shares are rounded down and may not add up to 100, so anything above 90 counts as full: six
    // steps of 16 reach 96 and are lifted to 100, while exactly 90 stays as it is.
    if (!keyBar || keyBar->getPercentage() <= kFullBar) return;
    keyBar->setPercentage(100);
    if (progressFull) progressFull->resetSystem();
}

// Starts the ending from the moment of the last right answer. The padlock opens and the reaction
// runs at once; at 4 s the puzzle and the dark screen begin to shrink and last_popup is called; at
// 5 s they are gone and the safe opens behind them. The scheduled call holds this frame, so the
// frame must live as long as its layer.
void SafeFrame::solvedStep(const std::function<void()>& reaction) {
    const LayoutScale s = LayoutScale::current();
    if (m_overlay && *m_overlay) (*m_overlay)->beginEnding();
    m_layer->scheduleOnce([this](float dt) { last_popup(dt); }, "last_popup", kPopupAfter);
    safe->setScale(s.mean());
    padlock->setScale(s.mean());
    padlock->setTexture(TextureCache::getInstance().addImage("corvel_tijori_lock_open.png"));
    for (Node* n : {static_cast<Node*>(puzzleLayer), static_cast<Node*>(darkScreen)})
        if (n) n->runAction(Sequence::create(DelayTime::create(kShrinkWait), EaseBackIn::create(ScaleTo::create(kShrink, 0))));
    if (reaction) reaction();
}

void SafeFrame::last_popup(float) {
    const LayoutScale s = LayoutScale::current();
    hand->setVisible(false);
    // The 1 s wait matches kShrink, so the safe opens just as the puzzle has vanished. Shorten one
    // without the other and the opening is either covered or late.
    light->runAction(Sequence::create(DelayTime::create(kLightWait), CallFunc::create([this] { completePuzzle(); }),
                                      Spawn::create(FadeTo::create(kLightRise, 255), ScaleTo::create(kLightRise, s.mean()))));
}

void SafeFrame::completePuzzle() {
    safe->setTexture(TextureCache::getInstance().addImage("corvel_tijori_open.png"));
    burstDiamonds();
    if (m_overlay && *m_overlay) (*m_overlay)->call_level_complete();
}

// Throws 400 diamonds out of the safe, even ones to the left and odd ones to the right. Each
// starts at height 210 and ends 400 to 500 lower, at -190 or below in layout units, so it falls
// out of the picture. Delay and flight are 0.5 to 1.5 s each, so the last lands within about 3 s.
void SafeFrame::burstDiamonds() {
    const LayoutScale s = LayoutScale::current();
    const float m = s.mean();
    RandomSources& random = RandomSources::shared();
    for (int i = 0; i < kDiamondCount; ++i) {
        Sprite* diamond = Sprite::create("corvel_diamond.png");
        diamond->setPosition({s.sx * static_cast<float>(random.uniformInt(350, 460)), s.sy * 210});
        diamond->setScale(0);
        m_layer->addChild(diamond, kDiamondZ);
        // Drawn in separate steps to keep the order fixed; the source is shared, so adding or
        // moving a draw changes the values that follow.
        const int64_t r1 = random.lrand48(), r2 = random.lrand48(), r3 = random.lrand48();
        const float delay = 0.5f + unitOf(r3);
        const float flight = 0.5f + unitOf(r1);
        // The divisor is 2^31 / 0.55, which gives sizes from 0.2 to 0.75 before the layout scale.
        const float size = 0.2f + static_cast<float>(static_cast<double>(r2) / 3904515840.0);
        const bool even = i % 2 == 0;
        const float turn = static_cast<float>(random.uniformInt(600, 720));
        const Vec2 by{s.sx * static_cast<float>(even ? random.uniformInt(-300, 0) : random.uniformInt(0, 350)),
                      s.sy * static_cast<float>(random.uniformInt(-500, -400))};
        const float height = s.sy * static_cast<float>(random.uniformInt(even ? 180 : 200, 600));
        FiniteTimeAction* fly = Spawn::create(ScaleTo::create(flight, size * m), RotateTo::create(flight, turn),
                                              JumpBy::create(flight, by, height, 1));
        // Even diamonds pop up at a small size before flying, while odd ones grow from nothing on
        // the way.
        if (even)
            diamond->runAction(Sequence::create(DelayTime::create(delay), ScaleTo::create(0, 0.08f * m), fly));
        else
            diamond->runAction(Sequence::create(DelayTime::create(delay), fly));
        ++diamonds;
    }
}

} // namespace puzzles
