/*
 * Builds and animates the stage on a layer that the scene supplies. The scene calls build first,
 * which stores the layer, look and scale; buildFront, open and the idle timer rely on these. While
 * the large pot is at full opacity, opensAt accepts a touch on it, and open then starts parallel
 * timelines for the opening layer, curtains, title, lights and second figure, so their delays have
 * to be kept in step by hand. The figures share one timer on the layer, which draws one look for
 * both.
 */
#include "games/quiz/common/magic_stage.h"

#include "core/screen/voices.h"
#include "engine/actions/actions.h"
#include "engine/input/event_listener_touch.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/services/random/random_sources.h"
#include "engine/skeleton/figure.h"
#include "engine/visuals/animate.h"
#include "engine/visuals/frame_animation.h"
#include "engine/visuals/frame_names.h"
#include "engine/visuals/particle_system.h"

#include <array>

using namespace engine;

namespace quiz {

namespace {
constexpr const char* kIdleTimer = "pylkaAnimation";
constexpr const char* kPot = "magic_pot.png";
constexpr const char* kWater = "magic_water_ani_0%d.png";
constexpr const char* kLight = "magic_anim_Light_0%d.png";
constexpr Vec2 kBigPot{612, 392}, kBigPotWater{612, 484}, kSmallPotWater{99, 191};
constexpr float kPotsY = 290, kBurstsY = 365;
// The opening layer at 10 covers the small pots and the curtains until it leaves, and the hint
// hand at 50 stays above it.
constexpr int kHandZ = 50, kBurstZ = 10, kLightZ = 1, kFrontCurtainZ = 5, kSideCurtainZ = 1, kSparklesZ = 50,
              kTitleZ = 10, kOpeningZ = 10;
constexpr std::array<const char*, 8> kIdleLooks = {"Down",  "Idle_Left_Right", "Left",           "Left_Down_Cross",
                                                   "Left_Up_Cross", "Right", "Right_Down_Cross", "Right_Up_Cross"};

Animate* frames(const char* pattern, int last, float delay, unsigned loops = 1) {
    return Animate::create(FrameAnimation::createWithFiles(frameNames(pattern, 1, last), delay, loops));
}

// Takes a design position and stretches by sx and sy separately, so a picture fills its design
// area in a window of other proportions.
Sprite* picture(Node* parent, const char* file, Vec2 design, int z, const LayoutScale& s) {
    Sprite* p = Sprite::create(file);
    p->setPosition(s.at(design.x, design.y));
    p->setScale(s.sx, s.sy);
    parent->addChild(p, z);
    return p;
}

// Scales by the mean of both factors so that the figure is not distorted. The result is null when
// the figure cannot be created, so users of firstFigure and secondFigure check before each use.
Figure* magician(Node* parent, Vec2 design, float scale, int z, const LayoutScale& s) {
    Figure* f = Figure::create(kMagicFigure, kMagicFigureAtlas, 1.0f);
    if (!f) return nullptr;
    f->setPosition(s.at(design.x, design.y));
    f->setScale(scale * s.mean());
    f->setToSetupPose();
    f->setAnimation(0, "Idle", true);
    parent->addChild(f, z);
    return f;
}

// The position is in the pot's own space. As a child, the water follows the pot's pulse, wobble
// and scale without actions of its own for them.
void water(Sprite* pot, Vec2 local) {
    Sprite* w = Sprite::create(formatFrameName(kWater, 1));
    w->setPosition(local);
    pot->addChild(w);
    w->runAction(RepeatForever::create(frames(kWater, 3, 0.2f)));
}

// One light's swing: wait, turn to 0, then forever a pause and `times` swings with the frames.
void swing(Sprite* light, float pause, unsigned times) {
    // The three half-second turns last 1.5 s, the same as five frames at 0.3 s, so turning and
    // frames end together.
    auto once = Spawn::create(Sequence::create(RotateTo::create(0.5f, 10), RotateTo::create(0.5f, 0),
                                               RotateTo::create(0.5f, -10)),
                              frames(kLight, 5, 0.3f));
    light->runAction(Sequence::create(
        DelayTime::create(8.5f), RotateTo::create(1, 0),
        RepeatForever::create(Sequence::create(DelayTime::create(pause), Repeat::create(once, times)))));
}
} // namespace

const MagicShowLook& oddOneOutShow() {
    static const MagicShowLook look{{150, 350, 675, 875}, true, {-512, 210}, {512, 170}, 4, 12.5f,
                                    "Select the ODD one out", 60};
    return look;
}

const MagicShowLook& wordBuildingShow() {
    static const MagicShowLook look{{365, 590, 815}, false, {-512, 170}, {155, 170}, 2, 10.5f, "Word Building", 75};
    return look;
}

// Meant to run once per stage, since pots and bursts are appended to. The look is kept by address
// and read again in buildFront and open, so it must outlive the stage; the two shows above are
// function statics and do.
void MagicStage::build(Layer* layer, const MagicShowLook& show) {
    owner = layer;
    look = &show;
    scale = LayoutScale::current();
    const Size win = Director::getInstance()->getWinSize();
    const Vec2 centre{win.width / 2, win.height / 2};
    const float mean = scale.mean();

    backdrop = picture(layer, "magic_bg.png", {0, 0}, 0, scale);
    backdrop->setPosition(centre);
    opening = Layer::create();
    layer->addChild(opening, kOpeningZ);
    openingBackdrop = picture(opening, "magic_mainScreen_bg.png", {0, 0}, 0, scale);
    openingBackdrop->setPosition(centre);
    bigPot = picture(opening, kPot, kBigPot, 0, scale);
    // The conversion uses the pot's current position and scale, so the pot has to be placed and
    // scaled before this and before the pulse starts.
    water(bigPot, bigPot->convertToNodeSpace(scale.at(kBigPotWater.x, kBigPotWater.y)));
    bigPot->runAction(RepeatForever::create(
        Sequence::create(ScaleTo::create(0.4f, 1.05f * mean), ScaleTo::create(0.4f, mean))));
    firstFigure = magician(opening, {150, 115}, 0.7f, 0, scale);

    kit::HintHandLook handLook;
    handLook.z = kHandZ;
    hand.create(layer, scale.at(680, 342), handLook);
    hand.blink({1.0f, 0.0f, 1.0f});
    secondFigure = magician(layer, show.secondFigureStart, 0.6f, 0, scale);

    for (size_t k = 0; k < show.potXs.size(); ++k) {
        const float x = show.potXs[k];
        ParticleSystem* burst = ParticleSystem::create("donebig.plist");
        if (burst) {
            burst->setPosition(scale.at(x, kBurstsY));
            burst->setScale(scale.sx, scale.sy);
            burst->stopSystem();
            layer->addChild(burst, kBurstZ);
        }
        // A burst that failed to load is stored as null, which keeps bursts[k] paired with
        // pots[k]; check the entry before using it.
        bursts.push_back(burst);
        Sprite* pot = picture(layer, kPot, {x, kPotsY}, 0, scale);
        // The tag follows the place from the left: k = 2, the third pot, gets 3000.
        if (show.tagPots) pot->setTag(1000 * static_cast<int>(k + 1));
        water(pot, kSmallPotWater);
        pots.push_back(pot);
    }
    for (int i = 0; i < 2; ++i) {
        Sprite* light = picture(layer, formatFrameName(kLight, 1).c_str(), i == 0 ? Vec2{906, 656} : Vec2{115, 656},
                                kLightZ, scale);
        light->setAnchorPoint({0.87f, 0.95f});
        light->setRotation(i == 0 ? 90.0f : -90.0f);
        // The left light is the right one's mirror image, so its x scale is negative; a later
        // uniform scale would undo the flip.
        if (i == 1) light->setScaleX(-scale.sx);
        lights[i] = light;
    }
}

void MagicStage::buildFront() {
    frontCurtain = picture(owner, "magic_front_curtain.png", {512, 384}, kFrontCurtainZ, scale);
    leftCurtain = picture(owner, "magic_left_curtain.png", {8, 418}, kSideCurtainZ, scale);
    // Anchors on the outer edges make the curtains shrink towards the sides when open scales their
    // width to 0.
    leftCurtain->setAnchorPoint({0, 0.5f});
    rightCurtain = picture(owner, "magic_right_curtain.png", {1015, 418}, kSideCurtainZ, scale);
    rightCurtain->setAnchorPoint({1, 0.5f});
    sparkles = ParticleSystem::create("sparkles (1).plist");
    if (sparkles) {
        sparkles->setScale(scale.sx, scale.sy);
        sparkles->stopSystem();
        owner->addChild(sparkles, kSparklesZ);
    }
    title = Label::createWithTTF(look->title, "GROBOLD.ttf", static_cast<float>(look->titleSize));
    title->setColor({244, 187, 60});
    title->setPosition(scale.at(512, 1000));
    title->setScale(scale.sx, scale.sy);
    owner->addChild(title, kTitleZ);
}

// The timer lives on the layer but its callback holds this stage, so the stage must outlive the
// layer's timer or call stopIdle first.
void MagicStage::startIdle(float first) {
    owner->schedule([this](float) { pylkaAnimation(); }, kIdleTimer, 3.0f, Node::kRepeatForever, first);
}

void MagicStage::stopIdle() { owner->unschedule(kIdleTimer); }

// The draw 1 to 8 becomes index 0 to 7. The chosen look plays once, replacing whatever loop was on
// track 0, and both figures get the same one.
void MagicStage::pylkaAnimation() {
    const char* name = kIdleLooks[static_cast<size_t>(RandomSources::shared().uniformInt(1, 8) - 1)];
    for (Figure* f : {firstFigure, secondFigure}) {
        if (!f) continue;
        f->clearTrack(0);
        f->setAnimation(0, name, false);
    }
}

// The timer is removed before it is set again, so a pending idle draw cannot cut "Tap_01" short
// within the next 2 s.
void MagicStage::cheer() {
    stopIdle();
    if (secondFigure) {
        secondFigure->clearTrack(0);
        secondFigure->setAnimation(0, "Tap_01", false);
    }
    startIdle(2.0f);
}

// The bounding box is in the coordinates of the pot's parent, hence the conversion into the
// opening layer's space. The opacity doubles as the "not yet opened" flag.
bool MagicStage::opensAt(Vec2 world) const {
    return bigPot && bigPot->getOpacity() == 255 && bigPot->getBoundingBox().containsPoint(opening->convertToNodeSpace(world));
}

void magicWobble(Node* node) {
    node->runAction(Sequence::create(RotateTo::create(0.1f, 8), RotateTo::create(0.1f, -8), RotateTo::create(0.1f, 4),
                                     RotateTo::create(0.1f, -4), RotateTo::create(0.1f, 0)));
}

// Needs buildFront to have run, because it uses the curtains and the title without checking them.
void MagicStage::open(std::function<void()> afterOpening, float openingWait, std::function<void()> afterCurtain) {
    const float mean = scale.mean();
    kit::playTap();
    // One step below 255 is invisible to the eye but makes opensAt refuse a second tap.
    bigPot->setOpacity(254);
    // Ends the endless pulse; it must come before the wobble, which it would otherwise stop as
    // well.
    bigPot->stopAllActions();
    hand.stop();
    if (Sprite* h = hand.sprite()) h->setPosition({9999, 9999});
    magicWobble(bigPot);

    // The layer is gone after 1 + 0.5 + 0.5 = 2 s, so an openingWait of 3 calls afterOpening 5 s
    // after the tap. An empty callback adds neither the wait nor the call.
    std::vector<FiniteTimeAction*> leave = {DelayTime::create(1),
                                            EaseBackIn::create(ScaleTo::create(0.5f, 0.25f * mean)),
                                            EaseBackOut::create(MoveTo::create(0.5f, {-1024, 0}))};
    if (afterOpening) {
        leave.push_back(DelayTime::create(openingWait));
        leave.push_back(CallFunc::create(std::move(afterOpening)));
    }
    opening->runAction(Sequence::create(leave));
    for (Sprite* curtain : {leftCurtain, rightCurtain}) {
        std::vector<FiniteTimeAction*> fold = {DelayTime::create(6), ScaleTo::create(2.5f, 0, scale.sy)};
        // Only the left curtain takes the callback, so it is moved from once and runs once, at 6 +
        // 2.5 = 8.5 s.
        if (curtain == leftCurtain && afterCurtain) fold.push_back(CallFunc::create(std::move(afterCurtain)));
        curtain->runAction(Sequence::create(fold));
    }
    // The title reaches the middle at 3 s, rests until 4.5 s and is below the stage at 6 s, just
    // as the curtains begin to fold.
    title->runAction(Sequence::create(DelayTime::create(1.5f),
                                      EaseElasticOut::create(MoveTo::create(1.5f, scale.at(512, 384)), 0.5f),
                                      DelayTime::create(1.5f),
                                      EaseElasticIn::create(MoveTo::create(1.5f, scale.at(512, -384)), 0.5f),
                                      FadeOut::create(1.5f)));
    swing(lights[0], 1.5f, 2);
    swing(lights[1], 2.5f, 3);

    stopIdle();
    if (secondFigure) {
        secondFigure->setAnimation(0, "Idle_Left_Right", true);
        secondFigure->runAction(Sequence::create(
            DelayTime::create(8), MoveTo::create(look->secondFigureWalk,
                                                 scale.at(look->secondFigureStage.x, look->secondFigureStage.y))));
    }
    // The delay has to outlast the walk, or an idle look would replace the looped one midway. For
    // the odd one out show the walk ends at 8 + 4 = 12 s and the cycle resumes at 12.5 s; for word
    // building it is 10 s and 10.5 s.
    startIdle(look->idleAgainAfter);
    if (ParticleSystem* little = ParticleSystem::create("donelittle.plist")) {
        // The pot's position is valid on the owner too, because the opening layer has not yet
        // moved from the origin.
        little->setPosition(bigPot->getPosition());
        little->setScale(scale.sx, scale.sy);
        little->setDuration(1);
        owner->addChild(little, kBurstZ);
    }
    touchOn(false);
}

void MagicStage::touchOn(bool on) {
    if (listener) listener->setEnabled(on);
}

} // namespace quiz
