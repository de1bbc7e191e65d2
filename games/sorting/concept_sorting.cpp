/*
 * Runs a drag game in which eleven things go to one of two small target squares. init builds the
 * scene and the touch handlers keep the held thing's number, counted from 1, in one field per
 * owner, with 0 for none. On release judge compares the thing's box with both squares and slides
 * it home or lets it vanish. Each right drop raises placedCount and books sound_stop, which ends
 * the game once the count is full.
 */
#include "games/sorting/concept_sorting.h"
#include "games/sorting/common/scenery.h"

#include "games/kit/overlay.h"
#include "core/screen/scenes.h"
#include "core/screen/touches.h"
#include "core/screen/voices.h"

#include "core/overlay/StarCount.h"
#include "core/state/layout_scale.h"
#include "engine/actions/actions.h"
#include "engine/render/sprite.h"
#include "engine/services/audio/audio_engine.h"
#include "engine/services/random/random_sources.h"
#include "engine/visuals/particle_system.h"

#include <cstdio>

using namespace engine;
using sorting::stretchedPicture;

StarCount* star_concept_sorting = nullptr;

namespace {

constexpr const char* kSceneName = "concept_sorting";
constexpr int kOverlayZ = 10000, kThingZ = 1, kHeldZ = 10, kBurstZ = 15;
// The target side is in screen units and is not scaled, while the slide home and the ride above
// the finger follow the layout.
constexpr float kSlide = 0.3f, kTargetSide = 50, kRideAbove = 30;
const std::array<Vec2, concept_sorting::kBoyThings> kBoyHomes = {
    {{213.49f, 597.65f}, {971.25f, 601.64f}, {783.55f, 471.86f}, {314.33f, 495.82f}, {462, 585}, {632.8f, 507.8f}}};
const std::array<Vec2, concept_sorting::kGirlThings> kGirlHomes = {
    {{51.76f, 595.65f}, {954.27f, 465.87f}, {491.04f, 458.88f}, {739.63f, 604.64f}, {110.66f, 488.83f}}};
constexpr const char* kPraise[] = {"Vary_Good.ogg", "Well_Done.ogg", "perfect.ogg"};
constexpr const char* kWrong[] = {"ohono.ogg", "wrong_ans123.ogg", "No.ogg"};

// The place is in design units and is scaled here, so callers pass unscaled numbers. If the
// particle file gives no system, the game goes on without the burst.
void burst(Node* parent, Vec2 at, float seconds, int z, const char* file) {
    const LayoutScale s = LayoutScale::current();
    if (ParticleSystem* p = ParticleSystem::create(file)) {
        p->setPosition(s.at(at.x, at.y));
        p->setScale(s.sx, s.sy);
        p->setDuration(seconds);
        parent->addChild(p, z);
    }
}

} // namespace

Scene* concept_sorting::createScene() { return kit::sceneOf<concept_sorting>(kSceneName); }

// The point is the lower left corner, not the centre: at scale 1 the square covers x 291 to 341
// and y 131 to 181.
Rect concept_sorting::boyTarget() {
    const LayoutScale s = LayoutScale::current();
    return {291 * s.sx, 131 * s.sy, kTargetSide, kTargetSide};
}

Rect concept_sorting::girlTarget() {
    const LayoutScale s = LayoutScale::current();
    return {849 * s.sx, 135 * s.sy, kTargetSide, kTargetSide};
}

// k counts from 1, so thing 1 reads entry 0; a k of 0 would index outside the table.
Vec2 concept_sorting::boyHome(int k) {
    const Vec2 p = kBoyHomes[static_cast<size_t>(k - 1)];
    return LayoutScale::current().at(p.x, p.y);
}

Vec2 concept_sorting::girlHome(int k) {
    const Vec2 p = kGirlHomes[static_cast<size_t>(k - 1)];
    return LayoutScale::current().at(p.x, p.y);
}

bool concept_sorting::init() {
    if (!Layer::init()) return false;
    if (kit::attachOverlay(this, star_concept_sorting, kOverlayZ)) {
        if (star_concept_sorting->cornerMascot) star_concept_sorting->cornerMascot->setVisible(false);
        if (star_concept_sorting->doneMenu) star_concept_sorting->doneMenu->setVisible(false);
    }
    kit::playOnce("sort_sounddddd.ogg");
    const LayoutScale s = LayoutScale::current();
    stretchedPicture("Concept_BG.png", this, {512, 384}, 0, s);
    stretchedPicture("Concept_Boy.png", this, {100, 201}, 1, s);
    // The two girl pictures share one place and run opposite cycles: this one shows for 2 s and
    // hides for 0.3 s, while the second hides for 2 s and shows for 0.3 s. The lengths must stay
    // equal, or both or neither would be visible at times.
    Sprite* girl1 = stretchedPicture("Concept_Girl_1.png", this, {646, 204}, 1, s);
    girl1->runAction(RepeatForever::create(
        Sequence::create(Show::create(), DelayTime::create(2), Hide::create(), DelayTime::create(0.3f))));
    Sprite* eyes = stretchedPicture("Concept_Boy_Eye.png", this, {98.68f, 294.14f}, 2, s);
    // Drawn once per scene, so the boy blinks at a steady pace, after either 2 or 3 seconds each
    // time.
    const auto blink = static_cast<float>(RandomSources::shared().uniformInt(2, 3));
    eyes->runAction(RepeatForever::create(
        Sequence::create(Hide::create(), DelayTime::create(blink), Show::create(), DelayTime::create(0.3f))));
    Sprite* girl2 = stretchedPicture("Concept_Girl_2.png", this, {646, 204}, 2, s);
    girl2->runAction(RepeatForever::create(
        Sequence::create(Hide::create(), DelayTime::create(2), Show::create(), DelayTime::create(0.3f))));
    // The places come from the same tables that boyHome and girlHome read, so a thing that slides
    // back ends where it began.
    for (int k = 1; k <= kBoyThings; ++k) {
        char name[48];
        std::snprintf(name, sizeof name, "Concept_Boy_Obj_%d.png", k);
        boyObjects[static_cast<size_t>(k - 1)] = stretchedPicture(name, this, kBoyHomes[static_cast<size_t>(k - 1)], kThingZ, s);
    }
    for (int k = 1; k <= kGirlThings; ++k) {
        char name[48];
        std::snprintf(name, sizeof name, "Concept_Girl_Obj_%d.png", k);
        girlObjects[static_cast<size_t>(k - 1)] =
            stretchedPicture(name, this, kGirlHomes[static_cast<size_t>(k - 1)], kThingZ, s);
    }
    touchListener = kit::listenToTouches(this, kit::Input::TurnOn);
    return true;
}

// The loops do not stop at the first hit, so where boxes overlap the highest number in a group
// becomes the dragged one. The z order is saved before the thing is raised, because judge and the
// cancel put it back.
bool concept_sorting::onTouchBegan(Touch* touch, Event*) {
    const Vec2 p = kit::touchIn(this, touch);
    for (int k = 1; k <= kBoyThings; ++k) {
        Sprite* thing = boyObjects[static_cast<size_t>(k - 1)];
        if (!thing->getBoundingBox().containsPoint(p)) continue;
        draggedBoyObject = k;
        savedZOrder = thing->getLocalZOrder();
        thing->setLocalZOrder(kHeldZ);
        kit::playOnce("save_sfx.ogg");
    }
    for (int k = 1; k <= kGirlThings; ++k) {
        Sprite* thing = girlObjects[static_cast<size_t>(k - 1)];
        if (!thing->getBoundingBox().containsPoint(p)) continue;
        draggedGirlObject = k;
        savedZOrder = thing->getLocalZOrder();
        thing->setLocalZOrder(kHeldZ);
        kit::playOnce("save_sfx.ogg");
    }
    return true;
}

void concept_sorting::onTouchMoved(Touch* touch, Event*) {
    const Vec2 p = kit::touchIn(this, touch);
    // The thing rides 30 design units above the finger, so the fingertip does not cover it.
    const Vec2 at{p.x, p.y + kRideAbove * LayoutScale::current().sy};
    if (draggedBoyObject >= 1) boyObjects[static_cast<size_t>(draggedBoyObject - 1)]->setPosition(at);
    else if (draggedGirlObject >= 1) girlObjects[static_cast<size_t>(draggedGirlObject - 1)]->setPosition(at);
}

// Returns false only for a drop on the other owner's square; a right drop and a miss both return
// true. The whole box counts, not the finger, so touching a corner of a square is enough.
bool concept_sorting::judge(Sprite* thing, bool boys, Vec2 home) {
    const Rect box = thing->getBoundingBox();
    const Rect own = boys ? boyTarget() : girlTarget();
    const Rect other = boys ? girlTarget() : boyTarget();
    // The wrong square is tested first, so a box that touched both would count as wrong. At scale
    // 1 the squares lie 508 units apart (341 to 849), so only a very wide thing could do that.
    if (box.intersectsRect(other)) {
        wrong_apprition(0);
        thing->setLocalZOrder(savedZOrder);
        thing->runAction(MoveTo::create(kSlide, home));
        return false;
    }
    const LayoutScale s = LayoutScale::current();
    if (box.intersectsRect(own)) {
        const Vec2 to = boys ? Vec2{369.24f, 161.4f} : Vec2{912, 146};
        // The slide and the shrink take 0.3 s each, so the thing is gone after 0.6 s, before
        // sound_stop runs at 1 s.
        thing->runAction(Sequence::create(MoveTo::create(kSlide, s.at(to.x, to.y)), ScaleTo::create(kSlide, 0)));
        burst(this, boys ? Vec2{361.25f, 162.36f} : Vec2{922.33f, 157.37f}, 0.5f, kBurstZ, "particle_blue.plist");
        ++placedCount;
        kit::playOneOf(kPraise);
        scheduleOnce([this](float dt) { sound_stop(dt); }, "sound_stop", 1);
        return true;
    }
    // A miss slides home without a voice.
    thing->setLocalZOrder(savedZOrder);
    thing->runAction(MoveTo::create(kSlide, home));
    return true;
}

void concept_sorting::onTouchEnded(Touch*, Event*) {
    if (draggedBoyObject >= 1) {
        const int k = draggedBoyObject;
        draggedBoyObject = 0;
        if (!judge(boyObjects[static_cast<size_t>(k - 1)], true, boyHome(k))) return;
    }
    if (draggedGirlObject >= 1) {
        const int k = draggedGirlObject;
        judge(girlObjects[static_cast<size_t>(k - 1)], false, girlHome(k));
    }
    draggedGirlObject = 0;
}

// The homes are looked up by the held numbers, so those are cleared last.
void concept_sorting::onTouchCancelled(Touch*, Event*) {
    if (draggedBoyObject >= 1) {
        Sprite* thing = boyObjects[static_cast<size_t>(draggedBoyObject - 1)];
        thing->setLocalZOrder(savedZOrder);
        thing->runAction(MoveTo::create(kSlide, boyHome(draggedBoyObject)));
    }
    if (draggedGirlObject >= 1) {
        Sprite* thing = girlObjects[static_cast<size_t>(draggedGirlObject - 1)];
        thing->setLocalZOrder(savedZOrder);
        thing->runAction(MoveTo::create(kSlide, girlHome(draggedGirlObject)));
    }
    draggedBoyObject = 0;
    draggedGirlObject = 0;
}

void concept_sorting::wrong_apprition(float) { kit::playOneOf(kWrong); }

// Runs a second after each right drop and does nothing until all 6 + 5 = 11 things are placed. The
// effects are stopped first, so the last praise does not run into the thank-you.
void concept_sorting::sound_stop(float) {
    if (placedCount != kBoyThings + kGirlThings) return;
    AudioEngine::getInstance().stopAllEffects();
    kit::playOnce("Thank_You.ogg");
    burst(this, {512, 384}, 0.1f, 5, "fallingstar.plist");
    ++completions;
    if (star_concept_sorting) star_concept_sorting->call_level_complete();
}

void concept_sorting::touch_on(float) {
    if (touchListener) touchListener->setEnabled(true);
}
void concept_sorting::touch_off(float) {
    if (touchListener) touchListener->setEnabled(false);
}
