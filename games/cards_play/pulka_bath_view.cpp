/*
 * Runs a bathing game in which tools are used on a mascot in a fixed order: lower shampoo, shower,
 * upper shampoo, shower, towel. A tool can be picked up only while it has the lit opacity, and
 * check_opecatity hands that light on. onTouchBegan takes the lit tool, onTouchMoved rubs with it,
 * and release puts it back when the step is not finished. rubCount counts the bubbles or drops
 * done in the current step and stepsDone the finished rubbing steps, which tells the shower what
 * to rinse and what comes next.
 */
#include "games/cards_play/pulka_bath_view.h"

#include "core/overlay/StarCount.h"
#include "core/screen/scenes.h"
#include "core/screen/touches.h"
#include "core/screen/voices.h"
#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/input/event_dispatcher.h"
#include "engine/scene/director.h"
#include "engine/services/audio/audio_engine.h"
#include "engine/services/random/random_sources.h"
#include "engine/visuals/animate.h"
#include "engine/visuals/flip_actions.h"
#include "engine/visuals/frame_names.h"
#include "games/cards_play/common/cards_kit.h"
#include "games/cards_play/common/cleaning_kit.h"

using namespace engine;
namespace cleaning = cards_kit::cleaning;

StarCount* star_bath = nullptr;

const std::array<Vec2, pulka_bath_view::kTools> pulka_bath_view::kToolHomes = {
    {{81, 573}, {82, 440}, {84, 279}, {84, 125}}};
const std::array<Vec2, pulka_bath_view::kLowerBubbles> pulka_bath_view::kLowerPlaces = {
    {{461, 273}, {508, 271}, {558, 269}, {469, 286}, {506, 286}, {554, 286}, {483, 295}, {510, 306},
     {535, 293}, {471, 368}, {550, 367}, {512, 429}, {511, 339}, {549, 440}, {474, 441}}};
const std::array<Vec2, pulka_bath_view::kUpperBubbles> pulka_bath_view::kUpperPlaces = {
    {{512, 507}, {481, 502}, {452, 484}, {441, 447}, {545, 503}, {568, 482}, {586, 453}, {472, 460}, {498, 479},
     {529, 478}, {520, 455}, {588, 424}, {581, 389}, {440, 416}, {430, 476}, {465, 508}, {496, 524}}};
const std::array<Vec2, pulka_bath_view::kDrops> pulka_bath_view::kDropPlaces = {
    {{440, 446}, {439, 401}, {472, 451}, {508, 455}, {544, 456}, {567, 436}, {580, 393}, {491, 424}, {517, 420},
     {474, 381}, {500, 383}, {523, 389}, {545, 370}, {568, 382}, {583, 430}, {478, 364}, {504, 336}, {529, 346},
     {461, 364}}};

namespace {

constexpr float kLift = 50;
constexpr float kShampooSquare = 1; // a point test at the tool's centre
constexpr float kTowelSquare = 5;
constexpr float kShowerSeconds = 4;
constexpr Vec2 kFarAway{1256204, 5462252};
constexpr const char* kToolPicture = "corvel_use_tool_%d.png";

float between(double a, double b) { return static_cast<float>(RandomSources::shared().uniformReal(a, b)); }

FiniteTimeAction* frames(const char* pattern, int last) {
    return Animate::create(FrameAnimation::createWithFiles(frameNames(pattern, 1, last), 0.2f));
}

} // namespace

Scene* pulka_bath_view::createScene() { return kit::sceneOf<pulka_bath_view>("pulka_bath_view"); }

bool pulka_bath_view::init() {
    if (!Layer::init()) return false;
    m_layout = cards_kit::layout();
    const LayoutScale& s = m_layout;
    auto picture = [this, &s](const std::string& file, Vec2 design, int z) {
        return cards_kit::addPicture(this, file, design, z, s);
    };

    bathBackground = picture("FC_bath_view.png", {512, 384}, 2);
    // A second copy of the background; soapLower, soapUpper and towelDrops hand this node to
    // cleaning::rubSound together with rubSoundId.
    soundTimer = picture("FC_bath_view.png", {512, 384}, 2);
    sidePanel = picture("corvel_side_penal.png", {88, 326}, 6);
    for (int k = 0; k < kTools; ++k) toolHomes[k] = s.at(kToolHomes[k].x, kToolHomes[k].y);
    mascotBody = picture("corvel_character_boy.png", {513, 395}, 3);
    leftEye = picture("pulka_bath_left-eye.png", {477, 408}, 3);
    rightEye = picture("pulka_bath_right-eye.png", {546, 408}, 3);
    leftEye->setVisible(false);
    rightEye->setVisible(false);
    tubWater = picture("corvel_bathtube_water_1.png", {509, 206}, 3);
    duck = picture("corvel_duck.png", {677, 185}, 4);
    duck->runAction(RepeatForever::create(Sequence::create(MoveTo::create(4, s.at(346, 181)), FlipX::create(true),
                                                           MoveTo::create(4, s.at(677, 181)), FlipX::create(false))));
    if (FiniteTimeAction* run = frames("corvel_bathtube_water_%d.png", 11)) tubWater->runAction(RepeatForever::create(run));
    waterUp = picture("corvel_water_up_1.png", {510, 204}, 3);
    if (FiniteTimeAction* run = frames("corvel_water_up_%d.png", 7)) waterUp->runAction(RepeatForever::create(run));

    // The tools slide in one after another from 200 units left of their homes: tool 3 starts after
    // 1.5 s and lands at 2 s. Each landing lights the lower shampoo again and restarts its pulse.
    for (int k = 0; k < kTools; ++k) {
        Sprite* tool = picture(format(kToolPicture, k + 1), kToolHomes[k] - Vec2{200, 0}, 8);
        if (k > 0) tool->setOpacity(cleaning::kWaiting);
        tool->runAction(Sequence::create(DelayTime::create(0.5f * static_cast<float>(k)),
                                         EaseBackInOut::create(MoveTo::create(0.5f, toolHomes[k])),
                                         CallFunc::create([this] { check_opecatity(0, kLowerShampoo); })));
        toolSprites[k] = tool;
    }

    // A random resting size from 0.6 to 0.7 for each lower bubble, kept because soapLower lets the
    // bubble shrink back to it later.
    for (float& rest : lowerBubbleScales)
        rest = 0.6f + 0.1f * static_cast<float>(RandomSources::shared().arc4random() / 4294967295.0);
    for (int k = 0; k < kLowerBubbles; ++k) {
        Sprite* b = picture("corvel_shamppo_bubble.png", kLowerPlaces[k], 4);
        cards_kit::stretched(b, s, lowerBubbleScales[k]);
        b->setVisible(false);
        lowerBubbles[k] = b;
    }
    for (int k = 0; k < kUpperBubbles; ++k) {
        upperBubbles[k] = picture("corvel_shampoo_bubble.png", kUpperPlaces[k], 4);
        upperBubbles[k]->setVisible(false);
    }
    showerParticle = ParticleSystem::create("shower_view1_particle1.plist", false);
    showerParticle->setPosition(s.at(735, 600));
    addChild(showerParticle, 4);
    // A drop begins both transparent and hidden: the opacity gives show_facedrop's fade its start,
    // and the visible flag tells towelDrops which drops are still to be wiped.
    for (int k = 0; k < kDrops; ++k) {
        drops[k] = picture("corvel_spa_drop.png", kDropPlaces[k], 5);
        drops[k]->setOpacity(0);
        drops[k]->setVisible(false);
    }

    touchListener = kit::listenToTouches(this, kit::Input::TurnOn);
    cards_kit::putOverlay(this, star_bath, {.z = 10000, .doneShown = true, .mascotScale = 0});
    eyeblink(0);
    return true;
}

void pulka_bath_view::eyeblink(float) {
    for (Sprite* eye : {leftEye, rightEye})
        eye->runAction(RepeatForever::create(
            Sequence::create(DelayTime::create(3), Show::create(), DelayTime::create(0.1f), Hide::create())));
}

// Makes `tool` the one that can be taken. Tools with a lower or equal index are stopped, dimmed
// and sent home before `tool` is lit; those with a higher index are left as they are. `delay`
// holds back only the pulse: with 1 the tool is lit, and can be picked up, at once and starts
// pulsing a second later. An index out of range changes nothing.
void pulka_bath_view::check_opecatity(float delay, int tool) {
    if (tool < 0 || tool >= kTools) return;
    heldOrder.restore(); // the tools go home: the one used last is drawn where it was before
    for (int k = 0; k <= tool; ++k) {
        toolSprites[k]->stopAllActions();
        toolSprites[k]->setOpacity(cleaning::kWaiting);
        toolSprites[k]->setPosition(toolHomes[k]);
    }
    Sprite* lit = toolSprites[tool];
    lit->setOpacity(cleaning::kLit);
    lit->runAction(Sequence::create(DelayTime::create(delay), cleaning::pulse(m_layout)));
}

void pulka_bath_view::appriciation(float) { kit::playPraise(); }

void pulka_bath_view::reward(Vec2 design) {
    stepReward = ParticleSystem::create("particle_blue.plist", true);
    stepReward->setPosition(m_layout.at(design.x, design.y));
    cards_kit::stretched(stepReward, m_layout);
    stepReward->setDuration(0.5f);
    addChild(stepReward, 15);
}

// Ends a shampoo step while the finger may still be down. Clearing isDragging makes the moves and
// the lift that follow return early, so the finished tool stays at home and dim; rubCount starts
// from zero for the next step.
void pulka_bath_view::start_shower(float) {
    AudioEngine::getInstance().stopEffect(rubSoundId);
    isDragging = false;
    check_opecatity(0, kShower);
    rubCount = 0;
}

// Runs 4 s after the shower was taken. stepsDone picks the next tool: 1 means the lower bubbles
// were rinsed, so the upper shampoo is lit; 2 means the upper ones were, so the drops appear and
// the towel is lit. rubSoundId holds the shower's sound here.
void pulka_bath_view::stop_shower_particle(float) {
    reward({513, 472});
    appriciation(0);
    AudioEngine::getInstance().stopEffect(rubSoundId);
    showerParticle->stopSystem();
    if (stepsDone == 2) {
        show_facedrop(0);
        check_opecatity(1, kTowel);
    } else if (stepsDone == 1) {
        check_opecatity(1, kUpperShampoo);
    }
}

void pulka_bath_view::show_facedrop(float) {
    const Vec2 up{1 * m_layout.sx, -5 * m_layout.sy};
    for (Sprite* d : drops) {
        d->setVisible(true);
        // Each drop has its own random times, so the drops do not pulse in step; a round lasts
        // between 1.8 and 2.6 s. Drawing into locals fixes the order of the draws, which C++
        // leaves open among function arguments.
        const float a = between(0.5, 0.7), b = between(0.4, 0.6), c = between(0.5, 0.7), e = between(0.4, 0.6);
        d->runAction(RepeatForever::create(Sequence::create(FadeTo::create(a, 255), MoveBy::create(b, up),
                                                            FadeTo::create(c, 0), MoveBy::create(e, {up.x, -up.y}))));
    }
}

void pulka_bath_view::touch_on(float) {
    if (touchListener) touchListener->setEnabled(true);
}

void pulka_bath_view::touch_off(float) {
    if (touchListener) touchListener->setEnabled(false);
}

void pulka_bath_view::menuCloseCallback(Ref*) { Director::getInstance()->end(); }

bool pulka_bath_view::onTouchBegan(Touch* touch, Event*) {
    const Vec2 at = kit::touchIn(this, touch);
    for (int k = 0; k < kTools; ++k) {
        Sprite* tool = toolSprites[k];
        if (!tool->getBoundingBox().containsPoint(at) || tool->getOpacity() != cleaning::kLit) continue;
        heldTool = k;
        log("which_tool %d", k);
        tool->stopAllActions();
        heldOrder.raise(tool, 100);
        heldToolZOrder = heldOrder.noted();
        isDragging = true;
        kit::playTap();
        if (k != kShower) break;
        showerParticle->resetSystem();
        rubSoundId = AudioEngine::getInstance().playEffect("shower.ogg");
        // Dimming it at once keeps a second tap from starting the shower again during the 4 s.
        tool->setOpacity(cleaning::kWaiting);
        if (stepsDone == 1) {
            // Rinses the bubbles one by one, 0.3 s apart: bubble 0 fades at once, bubble 10 after
            // 3 s. The visible flag stays set; it is the fade and the move far off the screen that
            // take them away.
            for (int b = 0; b < kLowerBubbles; ++b)
                lowerBubbles[b]->runAction(Sequence::create(DelayTime::create(0.3f * static_cast<float>(b)),
                                                            FadeOut::create(between(0.5, 1.0)), Place::create(kFarAway)));
        } else if (stepsDone == 2) {
            for (int b = 0; b < kUpperBubbles; ++b)
                upperBubbles[b]->runAction(Sequence::create(DelayTime::create(0.2f * static_cast<float>(b)),
                                                            FadeOut::create(between(0.5, 0.7))));
        }
        scheduleOnce([this](float dt) { stop_shower_particle(dt); }, "stop_shower_particle", kShowerSeconds);
        break;
    }
    return true;
}

void pulka_bath_view::onTouchMoved(Touch* touch, Event*) {
    // The shower stays in its place while it runs, although isDragging is set for it too.
    if (!isDragging || heldTool == kShower) return;
    const Vec2 at = kit::touchIn(this, touch);
    // Held 50 design units above the finger, so the finger does not cover it; the rubbing tests
    // use the tool's place, not the finger's.
    toolSprites[heldTool]->setPosition({at.x, at.y + kLift * m_layout.sy});
    switch (heldTool) {
    case kLowerShampoo: soapLower(); break;
    case kUpperShampoo: soapUpper(); break;
    case kTowel: towelDrops(); break;
    default: break;
    }
}

// Shows each lower bubble the tool's centre touches. The visible flag marks a bubble as done, so
// it is counted once and rubCount reaches kLowerBubbles exactly when the last one shows.
// start_shower then sends the tool home, and the return ends the loop.
void pulka_bath_view::soapLower() {
    const Rect box = cleaning::squareFromCentre(toolSprites[kLowerShampoo], kShampooSquare, kShampooSquare, m_layout);
    for (int k = 0; k < kLowerBubbles; ++k) {
        Sprite* b = lowerBubbles[k];
        if (b->isVisible() || !cleaning::touches(box, b->getBoundingBox())) continue;
        b->setVisible(true);
        const float sx = between(0.65, 0.75), sy = between(0.65, 0.75), up = between(0.65, 0.75),
                    down = between(0.65, 0.75);
        const float rest = lowerBubbleScales[k];
        // The bubble counts as soaped at once, but its swelling starts 0.2 s per index later:
        // bubble 5 begins after 1 s.
        b->runAction(Sequence::create(
            DelayTime::create(0.2f * static_cast<float>(k)),
            RepeatForever::create(Sequence::create(ScaleTo::create(up, sx * m_layout.sx, sy * m_layout.sy),
                                                   ScaleTo::create(down, rest * m_layout.sx, rest * m_layout.sy)))));
        ++rubCount;
        log("counter------------%d", rubCount);
        cleaning::rubSound(soundTimer, "shampoo rub.ogg", rubSoundId);
        if (rubCount == kLowerBubbles) {
            appriciation(0);
            reward({513, 472});
            ++stepsDone;
            start_shower(0);
            return;
        }
    }
}

// Works like soapLower for the upper bubbles, which swing between a random 0.85 to 0.95 and full
// size.
void pulka_bath_view::soapUpper() {
    const Rect box = cleaning::squareFromCentre(toolSprites[kUpperShampoo], kShampooSquare, kShampooSquare, m_layout);
    for (int k = 0; k < kUpperBubbles; ++k) {
        Sprite* b = upperBubbles[k];
        if (b->isVisible() || !cleaning::touches(box, b->getBoundingBox())) continue;
        cleaning::rubSound(soundTimer, "shampoo rub.ogg", rubSoundId);
        b->setVisible(true);
        const float sx = between(0.85, 0.95), sy = between(0.85, 0.95), up = between(0.65, 0.75),
                    down = between(0.65, 0.75);
        b->runAction(Sequence::create(
            DelayTime::create(0.2f * static_cast<float>(k)),
            RepeatForever::create(Sequence::create(ScaleTo::create(up, sx * m_layout.sx, sy * m_layout.sy),
                                                   ScaleTo::create(down, m_layout.sx, m_layout.sy)))));
        ++rubCount;
        log("counter------------%d", rubCount);
        if (rubCount == kUpperBubbles) {
            reward({513, 507});
            appriciation(0);
            ++stepsDone;
            start_shower(0);
            return;
        }
    }
}

// The reverse of soaping: a touched drop is hidden and counted, and once kDropsToWipe are gone,
// drops still showing are hidden with them and the game is completed.
void pulka_bath_view::towelDrops() {
    const Rect box = cleaning::squareFromCentre(toolSprites[kTowel], kTowelSquare, kTowelSquare, m_layout);
    for (Sprite* d : drops) {
        if (!d->isVisible() || !cleaning::touches(box, d->getBoundingBox())) continue;
        d->setVisible(false);
        ++rubCount;
        log("counter------------%d", rubCount);
        cleaning::rubSound(soundTimer, "towelrub.ogg", rubSoundId);
        if (rubCount < kDropsToWipe) continue;
        for (Sprite* other : drops) other->setVisible(false);
        appriciation(0);
        AudioEngine::getInstance().stopEffect(rubSoundId);
        // With this cleared, the lift that follows does not make release start the towel's pulse
        // again.
        isDragging = false;
        ++stepsDone;
        // No check_opecatity follows this last step, so the towel's place, drawing order and
        // opacity are reset here.
        toolSprites[kTowel]->setPosition(toolHomes[kTowel]);
        heldOrder.restore();
        toolSprites[kTowel]->setOpacity(cleaning::kWaiting);
        if (star_bath) {
            star_bath->full_paticle(0);
            star_bath->call_level_complete();
        }
        return;
    }
}

void pulka_bath_view::onTouchEnded(Touch*, Event*) { release(); }

void pulka_bath_view::onTouchCancelled(Touch*, Event*) { release(); }

// Ends a drag that did not finish its step: the tool goes home, stays lit and pulses again.
// rubCount and the bubbles or drops done so far are kept, so the next drag goes on from there.
void pulka_bath_view::release() {
    if (!isDragging || heldTool == kShower) return;
    Sprite* tool = toolSprites[heldTool];
    tool->setPosition(toolHomes[heldTool]);
    heldOrder.restore();
    tool->runAction(cleaning::pulse(m_layout));
    isDragging = false;
    AudioEngine::getInstance().stopEffect(rubSoundId);
}
