/*
 * Runs a sorting game on a conveyor belt: pictures ride in and the child drags each to the parked
 * car of its category. createScene stores the game number, then init reads it, builds the yard and
 * cars, starts the item timer and sends the cars in. On release, carFor decides: a match puts a
 * copy on the car, a miss shakes the item off the screen. Timer and touch code find item n in slot
 * n - 1 of beltItems. Each match also schedules a check that drives the cars out once everything
 * is loaded.
 */
#include "games/sorting/sorting_pattern_2.h"
#include "games/sorting/common/scenery.h"

#include "games/kit/overlay.h"
#include "games/kit/rules/timed_shuffle.h"
#include "core/screen/scenes.h"
#include "core/screen/touches.h"
#include "core/screen/voices.h"

#include "core/overlay/StarCount.h"
#include "core/state/globals.h"
#include "core/state/layout_scale.h"
#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/input/event_listener_touch.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/services/audio/audio_engine.h"
#include "engine/services/random/random_sources.h"
#include "engine/visuals/particle_system.h"

#include <string>

using namespace engine;
using sorting::stretchedPicture;

StarCount* sorting_pattern_2_star = nullptr;

namespace {

// Kept at file level because init takes no arguments: createScene must set it before the layer is
// built.
int gameNumber = 0;

constexpr const char* kSceneName = "sorting_pattern_2";
constexpr const char* kCarSound = "Car start up sound effect.ogg";
constexpr const char* kCover = "corvel_back_part .png";
constexpr const char* kCoverFront = "corvel_frant-part.png";
// Items and belt move at the same speed: an item covers 1536 units in 10.5 s and a belt piece 1024
// units in 7 s, both about 146 units a second. Change one time alone and the items slide over the
// belt.
constexpr float kNewItemEvery = 2.5f, kBeltCrossing = 10.5f, kBeltLoop = 7;
constexpr float kShake = 0.1f, kFall = 0.3f, kTouchBack = 0.8f, kEndCheck = 1, kSparkleFor = 0.5f;
constexpr float kHop = 0.3f;
// Items at 9 pass between the back covers (8) and the front covers (10) at the belt ends. A held
// item at 100 is drawn over the cars and the shutter.
constexpr int kItemZ = 9, kHeldZ = 100, kLoadZ = -1, kSparkleZ = 15, kOverlayZ = 100;
const Vec2 kItemStart{-200, 80};

const std::array<Vec2, sorting::kMostCars> kParking = {{{326, 298}, {711, 278}, {466, 482}, {849, 459}}};
// Each start has the same height as its parking place and lies beyond x 1024, so a car waits to
// the right of the 1024-unit yard and drives straight left.
const std::array<Vec2, sorting::kMostCars> kStart = {{{1526, 298}, {1711, 278}, {1666, 482}, {2049, 459}}};
const std::array<int, sorting::kMostCars> kCarZ = {6, 5, 4, 3};
const std::array<const char*, sorting::kMostCars> kCarPictures = {"corvel_red_car.png", "corvel_green_car.png",
                                                                   "corvel_blue_car.png", "corvel_yellow_car.png"};
// These places are in the car's own coordinates because the load becomes a child of the car, so
// they don't go through LayoutScale as the yard's places do.
const std::array<std::array<Vec2, sorting::kItemsPerCar>, sorting::kMostCars> kSlots = {
    {{{{216, 198}, {261, 203}, {240, 188}}},
     {{{249, 190}, {240, 200}, {235, 188}}},
     {{{219, 192}, {257, 191}, {237, 178}}},
     {{{237, 194}, {272, 189}, {247, 172}}}}};
// The boxes are fixed around the parked cars, in unscaled yard units; they don't follow a car
// while it drives.
const std::array<Rect, sorting::kMostCars> kDropBoxes = {
    {{338, 275, 100, 80}, {718, 256, 100, 80}, {483, 496, 100, 80}, {875, 478, 100, 80}}};
const std::array<Vec2, sorting::kMostCars> kSparkles = {{{414, 332}, {801, 309}, {554, 512}, {945, 487}}};

// Cars 1 and 3 park in 5 s, 2 and 4 in 6 s: their wheels turn that many half turns.
int driveSeconds(int k) { return k % 2 == 1 ? 5 : 6; }

// Each half turn takes one second, so halfTurns is also the spinning time. It must match the
// seconds of the car's move, or the wheels stop early or spin on after the car stands still.
void turnWheels(const std::array<Sprite*, 2>& wheels, int halfTurns) {
    for (Sprite* w : wheels)
        if (w) w->runAction(Repeat::create(RotateBy::create(1, -180), static_cast<uint32_t>(halfTurns)));
}

} // namespace

Scene* sorting_pattern_2::createScene(int number) {
    gameNumber = number;
    return kit::sceneOf<sorting_pattern_2>(kSceneName);
}

// Cars are numbered from 1 here and in the three lookups below, and the number isn't checked. The
// 0 that carFor returns for no car must not be passed in, as 0 - 1 becomes a huge index.
Rect sorting_pattern_2::dropBox(int k) { return kDropBoxes[static_cast<size_t>(k - 1)]; }
Vec2 sorting_pattern_2::parking(int k) { return kParking[static_cast<size_t>(k - 1)]; }
Vec2 sorting_pattern_2::startPlace(int k) { return kStart[static_cast<size_t>(k - 1)]; }
Vec2 sorting_pattern_2::loadSlot(int k, int s) {
    return kSlots[static_cast<size_t>(k - 1)][static_cast<size_t>(s - 1)];
}

bool sorting_pattern_2::init() {
    if (!Layer::init()) return false;
    if (kit::attachOverlay(this, sorting_pattern_2_star, kOverlayZ) && sorting_pattern_2_star->cornerMascot)
        sorting_pattern_2_star->cornerMascot->setScale(0);
    // A load count is the number of the next free slot, not of the items loaded: 1 means empty,
    // and 4 means that all three slots are taken.
    loadCounts.fill(1);
    kit::playOnce("Help Pelkon Sort the items.ogg");
    game = sorting::yardGame(gameNumber);
    if (!game) log("sorting_pattern_2: no game %d, the yard stays empty", gameNumber);
    buildYard();
    if (game) {
        buildCars();
        schedule([this](float dt) { create_panel_image(dt); }, "create_panel_image", kNewItemEvery);
    }
    listener = kit::listenToTouches(this, kit::Input::TurnOn);
    // This needs the cars and wheels made by buildCars, so it is skipped without a game, as is the
    // item timer.
    if (game) car_action(0);
    return true;
}

void sorting_pattern_2::buildYard() {
    const LayoutScale s = LayoutScale::current();
    stretchedPicture("corvel_back-ground_1.png", this, {512, 384}, 1, s);
    shutter = stretchedPicture("corvel_shuttal_1.png", this, {159, 478}, 20, s);
    stretchedPicture("corvel_door_1.png", this, {266, 582}, 1, s);
    stretchedPicture("corvel_door_2.png", this, {39, 381}, 7, s);
    beltEnds[0] = stretchedPicture(kCover, this, {63, 92}, 8, s);
    beltEnds[1] = stretchedPicture(kCoverFront, this, {45, 87}, 10, s);
    beltEnds[2] = stretchedPicture(kCoverFront, this, {980, 82}, 10, s);
    beltEnds[3] = stretchedPicture(kCover, this, {961, 88}, 8, s);
    beltEnds[2]->setFlippedX(true);
    beltEnds[3]->setFlippedX(true);
    Sprite* base = stretchedPicture("corvel_down-part.png", this, {453, 17}, 9, s);
    // This replaces the horizontal stretch set by stretchedPicture, so the factor must include
    // s.sx again; the belts below do the same with s.sy.
    base->setScaleX(1.2f * s.sx);
    belts[0] = stretchedPicture("corvel_pato.png", this, {512, 58}, 9, s);
    belts[1] = stretchedPicture("corvel_pato.png", this, {-512, 58}, 8, s);
    for (Sprite* belt : belts) belt->setScaleY(1.15f * s.sy);
    // The two pieces stay 1024 units apart and take turns. After 7 s this one is at 1536 and jumps
    // to -512 while the other has just reached 512, so the belt shows no gap.
    belts[0]->runAction(RepeatForever::create(Sequence::create(MoveTo::create(kBeltLoop, s.at(1536, 58)),
                                                               Place::create(s.at(-512, 58)),
                                                               MoveTo::create(kBeltLoop, s.at(512, 58)))));
    belts[1]->runAction(RepeatForever::create(Sequence::create(MoveTo::create(kBeltLoop, s.at(512, 58)),
                                                               MoveTo::create(kBeltLoop, s.at(1536, 58)),
                                                               Place::create(s.at(-512, 58)))));
}

void sorting_pattern_2::buildCars() {
    const LayoutScale s = LayoutScale::current();
    // All cars are built, even those beyond game->cars; the extra ones are never sent off their
    // start places.
    for (int k = 1; k <= sorting::kMostCars; ++k) {
        const size_t i = static_cast<size_t>(k - 1);
        Sprite* car = stretchedPicture(kCarPictures[i], this, startPlace(k), kCarZ[i], s);
        cars[i] = car;
        Sprite* shadow = Sprite::create("corvel_shedow.png");
        shadow->setPosition({147, -41});
        car->addChild(shadow, 2);
        for (size_t w = 0; w < 2; ++w) {
            wheels[i][w] = Sprite::create("corvel_tyre.png");
            wheels[i][w]->setPosition(w == 0 ? Vec2{68, 7} : Vec2{231, 7});
            car->addChild(wheels[i][w], 2);
        }
        const sorting::YardCategory& category = game->categories[i];
        // The first character is tested, so an empty picture name gives a blank sprite and the
        // pointer is still set, but the name itself must not be null.
        labelPictures[i] = *category.picture ? Sprite::create(category.picture) : Sprite::create();
        labelPictures[i]->setPosition({241, 116});
        labelPictures[i]->setScale(game->labelScale);
        car->addChild(labelPictures[i], 2);
        labelTexts[i] = Label::createWithTTF(category.name, "GROBOLD.ttf", 150);
        labelTexts[i]->setColor({0, 0, 255});
        labelTexts[i]->setPosition({241, 180});
        labelTexts[i]->setScale(game->labelScale);
        car->addChild(labelTexts[i], 2);
        const bool text = game->labelKind == sorting::LabelKind::Text;
        labelTexts[i]->setVisible(text);
        labelPictures[i]->setVisible(!text);
    }
}

void sorting_pattern_2::car_action(float) {
    const LayoutScale s = LayoutScale::current();
    kit::playOnce(kCarSound);
    for (int k = 1; k <= game->cars; ++k) {
        const Vec2 to = parking(k);
        cars[static_cast<size_t>(k - 1)]->runAction(
            MoveTo::create(static_cast<float>(driveSeconds(k)), s.at(to.x, to.y)));
        turnWheels(wheels[static_cast<size_t>(k - 1)], driveSeconds(k));
    }
}

// Draws an item number from the current category's block of three: category 2 gives 4 to 6. If
// that car is full, currentItem keeps its last value, so the belt repeats the previous pick
// instead of staying empty.
void sorting_pattern_2::vaule_check(float) {
    const int k = currentCategory;
    if (loadCounts[static_cast<size_t>(k - 1)] != kFull)
        currentItem = RandomSources::shared().uniformInt(sorting::kItemsPerCar * k - 2, sorting::kItemsPerCar * k);
}

void sorting_pattern_2::create_panel_image(float) {
    // panelItemCount counts the items made so far, not those still on the belt; removing one
    // doesn't lower it, so numbers are not reused.
    if (panelItemCount >= kBeltCapacity) {
        log("sorting_pattern_2: %d belt items, no more are made", kBeltCapacity);
        unschedule("create_panel_image");
        return;
    }
    ++currentCategory;
    vaule_check(0);
    // The wrap comes after the draw because vaule_check needs a category from 1 up. With three
    // cars the turn goes 1, 2, 3 and then 1 again.
    if (currentCategory == game->cars) currentCategory = 0;
    const int n = ++panelItemCount;
    const sorting::YardItem& picked = game->item(currentItem);
    Sprite* item = Sprite::create(picked.picture);
    const LayoutScale s = LayoutScale::current();
    item->setPosition(s.at(kItemStart.x, kItemStart.y));
    item->setScale(picked.scale);
    item->setTag(n);
    // The name carries the picture's file name to onTouchEnded, which makes the loaded copy from
    // it.
    item->setName(picked.picture);
    addChild(item, kItemZ);
    // An item nobody takes is removed where the belt leaves the screen, or the
    // yard would fill up with one parked item every 2.5 s for as long as it runs.
    item->runAction(Sequence::create(MoveTo::create(kBeltCrossing, {getPositionX() + 1336 * s.sx, kItemStart.y * s.sy}),
                                     CallFunc::create([this, n] { removeBeltItem(n); })));
    // The opacity doubles as the category mark that carFor compares, a difference too small to
    // see. Fading a belt item or setting its opacity elsewhere would break the match.
    item->setOpacity(static_cast<uint8_t>(sorting::categoryMark(currentItem)));
    // There must be exactly one push for each step of panelItemCount, or item n would no longer
    // sit in slot n - 1.
    beltItems.push_back(item);
}

void sorting_pattern_2::removeBeltItem(int n) {
    Sprite* item = beltItem(n);
    if (!item) return;
    // The slot is emptied, not erased, so the later items keep their numbers. A second call for
    // the same number finds null and does nothing.
    beltItems[static_cast<size_t>(n - 1)] = nullptr;
    item->removeFromParent();
}

Sprite* sorting_pattern_2::beltItem(int n) const {
    return n >= 1 && n <= static_cast<int>(beltItems.size()) ? beltItems[static_cast<size_t>(n - 1)] : nullptr;
}

bool sorting_pattern_2::onTouchBegan(Touch* touch, Event*) {
    const Vec2 p = touch->getLocation();
    // A touch on a belt-end cover is claimed but lifts nothing, so items can't be pulled out from
    // behind the covers.
    for (const Sprite* cover : beltEnds)
        if (cover->getBoundingBox().containsPoint(p)) return true;
    for (int n = panelItemCount; n >= 1; --n) {
        Sprite* item = beltItem(n);
        if (!item || !item->isVisible() || !item->getBoundingBox().containsPoint(p)) continue;
        // This also stops the callback that removes the item at the belt's end. From here on the
        // release or the cancel decides what becomes of it.
        item->stopAllActions();
        AudioEngine::getInstance().stopAllEffects();
        kit::playTap();
        draggedTag = n;
        item->setLocalZOrder(kHeldZ);
        dragging = true;
    }
    return true;
}

void sorting_pattern_2::onTouchMoved(Touch* touch, Event*) {
    if (!dragging || panelItemCount == 0) return;
    if (Sprite* item = beltItem(draggedTag)) item->setPosition(touch->getLocation());
}

// Returns the number of the car that takes the item, or 0. The item must touch the drop box, its
// opacity must be 256 - k, and the car needs a free slot: opacity 254 fits car 2 alone, even if
// the item also overlaps another box.
int sorting_pattern_2::carFor(const Sprite* item) const {
    if (!game || !item) return 0;
    const LayoutScale s = LayoutScale::current();
    const Rect box = item->getBoundingBox();
    // Cars beyond the count stay off the screen and take nothing.
    for (int k = 1; k <= game->cars; ++k) {
        const Rect d = dropBox(k);
        const Rect drop{d.origin.x * s.sx, d.origin.y * s.sy, d.size.width * s.sx, d.size.height * s.sy};
        if (box.intersectsRect(drop) && item->getOpacity() == 256 - k &&
            loadCounts[static_cast<size_t>(k - 1)] <= 3)
            return k;
    }
    return 0;
}

void sorting_pattern_2::onTouchEnded(Touch* touch, Event*) {
    if (!dragging) return;
    dragging = false;
    Sprite* item = beltItem(draggedTag);
    if (!item) return;
    const int k = carFor(item);
    if (k == 0) {
        touch_off(0);
        fallOff(item, touch->getLocation().x);
        ++_errors;
        wrong_appriciation();
        // Shaking takes 4 x 0.1 s and the fall 0.3 s, so the item is gone after 0.7 s, just before
        // touches return at 0.8 s. A shorter lock would let the child grab it in mid-fall.
        scheduleOnce([this](float dt) { touch_on(dt); }, "touch_on", kTouchBack);
        return;
    }
    const size_t i = static_cast<size_t>(k - 1);
    // The belt item is only hidden and keeps its slot; onTouchBegan skips invisible items, so it
    // can't be picked up again.
    item->setVisible(false);
    Sprite* copy = Sprite::create(item->getName());
    copy->setScale(item->getScaleX(), item->getScaleY());
    // The slot is read before the count goes up: the first load takes slot 1 and the third slot 3,
    // which leaves the count at 4.
    copy->setPosition(loadSlot(k, loadCounts[i]));
    copy->setVisible(false);
    // As a child of the car, the copy drives away with it at the end.
    cars[i]->addChild(copy, kLoadZ);
    copy->runAction(Sequence::create(Show::create(), JumpBy::create(kHop, {0, 10}, 10, 1),
                                     JumpBy::create(kHop, {0, -10}, 10, 1)));
    loads[i].push_back(copy);
    ++loadCounts[i];
    ++loadedTotal;
    appriciation();
    scheduleOnce([this](float dt) { cargo_outside(dt); }, "cargo_outside", kEndCheck);
    const LayoutScale s = LayoutScale::current();
    if (ParticleSystem* sparkle = ParticleSystem::create("toolComplete.plist")) {
        sparkle->setPosition(s.at(kSparkles[i].x, kSparkles[i].y));
        sparkle->setScale(s.sx, s.sy);
        sparkle->setDuration(kSparkleFor);
        addChild(sparkle, kSparkleZ);
    }
}

// The item falls as after a wrong drop, but no error is counted, no sound plays and touches stay
// on.
void sorting_pattern_2::onTouchCancelled(Touch* touch, Event*) {
    if (!dragging) return;
    dragging = false;
    if (Sprite* item = beltItem(draggedTag)) fallOff(item, touch->getLocation().x);
}

void sorting_pattern_2::fallOff(Sprite* item, float x) {
    // The callback captures the item's number, not its pointer, so removal goes through beltItems
    // and clears the slot as well.
    item->runAction(Sequence::create(RotateTo::create(kShake, -5), RotateTo::create(kShake, 5),
                                     RotateTo::create(kShake, -5), RotateTo::create(kShake, 5),
                                     JumpTo::create(kFall, {x, -500}, 20, 1),
                                     CallFunc::create([this, n = item->getTag()] { removeBeltItem(n); })));
}

void sorting_pattern_2::cargo_outside(float) {
    // Every right drop schedules this check, so it returns until the last item is loaded; leaving
    // then keeps the departure from starting twice.
    if (!game || loadedTotal < game->itemTotal() || leaving) return;
    leaving = true;
    const LayoutScale s = LayoutScale::current();
    kit::playOnce(kCarSound);
    unschedule("create_panel_image");
    // The shutter rises for 2 s and waits 10 s, so it starts down at 12 s, after the cars have
    // finished their 10 s drive.
    shutter->runAction(Sequence::create(MoveTo::create(2, s.at(159, 728)), DelayTime::create(10),
                                        MoveTo::create(2, s.at(159, 478))));
    scheduleOnce([this](float dt) { door_sound(dt); }, "door_sound", 10);
    for (int k = 1; k <= game->cars; ++k) {
        const Vec2 to = parking(k);
        cars[static_cast<size_t>(k - 1)]->runAction(MoveTo::create(10, s.at(to.x - 1000, to.y)));
        turnWheels(wheels[static_cast<size_t>(k - 1)], 10);
    }
    if (sorting_pattern_2_star) {
        sorting_pattern_2_star->call_level_complete();
        sorting_pattern_2_star->full_paticle(0);
    }
}

void sorting_pattern_2::door_sound(float) { kit::playOnce("door close.ogg"); }
void sorting_pattern_2::touch_on(float) {
    if (listener) listener->setEnabled(true);
}
void sorting_pattern_2::touch_off(float) {
    if (listener) listener->setEnabled(false);
}
void sorting_pattern_2::appriciation() {
    AudioEngine::getInstance().stopAllEffects();
    kit::playPraise(kit::Praise::FirstThree);
}
void sorting_pattern_2::wrong_appriciation() { kit::playWrong(); }
void sorting_pattern_2::swap(int* a, int* b) { kit::swap(a, b); }
void sorting_pattern_2::printArray(int* values, int count) {
    for (int i = 0; values && i < count; ++i) log("%d ", values[i]);
}
void sorting_pattern_2::randomize(int* values, int count) {
    // The yard's own shuffle draws with lrand48 (unused by the game's flow).
    RandomSources& random = RandomSources::shared();
    random.seed48FromTime();
    // Shuffles in place from the end: with four values, the last swaps with one of indexes 0 to 3,
    // then the third with one of 0 to 2. A count below 2 changes nothing.
    for (int i = count; i >= 2; --i) kit::swap(&values[i - 1], &values[random.lrand48() % i]);
}
