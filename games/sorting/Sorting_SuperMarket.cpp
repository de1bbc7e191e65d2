/*
 * Lets the child sort shelf items into the left and right halves of a basket, through three aisles
 * that scroll past. The content key selects the item names, which of them belong to which half,
 * and whether the sign shows words or pictures. init builds scenery, goods and basket in that
 * order, since the sign's targets are made from the goods. A drag moves the item and an unseen
 * ghost together; onTouchEnded judges the ghost, then sends the item home or drops it into the
 * basket. completeTask counts the right drops and uses stage to lead on to the next aisle or the
 * end.
 */
#include "games/sorting/Sorting_SuperMarket.h"
#include "games/sorting/common/scenery.h"

#include "games/sorting/common/sounds.h"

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
#include "engine/scene/director.h"
#include "engine/services/audio/audio_engine.h"
#include "engine/services/plist/plist_file.h"
#include "engine/services/random/random_sources.h"
#include "engine/skeleton/figure.h"
#include "engine/visuals/particle_system.h"

using namespace engine;
using sorting::stretchedPicture;

std::string superMarketKeyName;
StarCount* o_sortingSuperMarket = nullptr;

namespace supermarket {
namespace {

constexpr std::array<Vec2, kItemsPerAisle> kAisleSlots = {{{85, 575},
                                                           {166, 572},
                                                           {227, 572},
                                                           {85, 390},
                                                           {161, 410},
                                                           {220, 428},
                                                           {66, 184},
                                                           {133, 226},
                                                           {186, 259},
                                                           {940, 572},
                                                           {859, 572},
                                                           {798, 572},
                                                           {940, 390},
                                                           {864, 410},
                                                           {810, 432},
                                                           {959, 184},
                                                           {892, 226},
                                                           {839, 259}}};
// The three tables below share the depth index. Depth 0 is the front: its items are the largest,
// sit lowest against their slot and are drawn over the others.
constexpr std::array<float, 3> kLowerBy = {70, 50, 37};
constexpr std::array<int, 3> kDepthZ = {45, 40, 35};
constexpr std::array<float, 3> kDepthBox = {140, 100, 75};
constexpr float kAisleWidth = 1024;

const Color3B kYellow{255, 255, 0};

} // namespace

// Works out aisle, depth and place from one running index. For k = 22 the aisle is 1, the depth 1
// and the base slot 4 at {161, 410}; the place becomes {1185, 410}, the item stands at y 360, its
// z is 40 and its box 100.
Slot slotAt(int k) {
    Slot s;
    s.aisle = k / kItemsPerAisle;
    // Works for the whole index because 18 slots make full groups of three, so the remainder is
    // the same in the second and third aisle.
    s.depth = k % 3;
    const Vec2 base = kAisleSlots[static_cast<size_t>(k % kItemsPerAisle)];
    s.place = {base.x + kAisleWidth * static_cast<float>(s.aisle), base.y};
    s.item = {s.place.x, s.place.y - kLowerBy[static_cast<size_t>(s.depth)]};
    s.z = kDepthZ[static_cast<size_t>(s.depth)];
    s.box = kDepthBox[static_cast<size_t>(s.depth)];
    return s;
}

bool categoryKey(const std::string& key) { return key == "Game_8" || key == "Game_9" || key == "Game_10"; }

// Ties the order of names in the content to the halves of the basket. For a category key the first
// three names belong to the right-hand word, for instance "Seedless" in Game_8, and the rest to
// the left. For other keys name 0 goes left, name 1 goes right, and the others fit neither half.
int nameTag(const std::string& key, int j) {
    if (categoryKey(key)) return j < 3 ? kRightTag : kLeftTag;
    return j == 0 ? kLeftTag : j == 1 ? kRightTag : kNoHalfTag;
}

// With a category key the whole aisle has to be sorted; otherwise just the copies of the two names
// that have a half.
int neededPerAisle(const std::string& key) { return categoryKey(key) ? kItemsPerAisle : 2 * kCopies; }

SignWords signWordsFor(const std::string& key) {
    struct Row {
        const char* key;
        SignWords words;
    };
    static const Row kRows[] = {
        {"Game_4", {true, {"Red", 50, {255, 0, 0}}, {"Yellow", 50, {255, 255, 0}}}},
        {"Game_11", {true, {"BLUE", 50, {0, 0, 255}}, {"GREEN", 50, {0, 255, 0}}}},
        {"Game_12", {true, {"ORANGE", 40, {255, 127, 0}}, {"PURPLE", 40, {128, 0, 128}}}},
        {"Game_8", {true, {"Seeded", 40, kYellow}, {"Seedless", 40, kYellow}}},
        {"Game_9", {true, {"Fruit", 40, kYellow}, {"Vegitable", 40, kYellow}}},
        {"Game_10", {true, {"Bird", 40, kYellow}, {"Animal", 40, kYellow}}},
    };
    for (const Row& r : kRows)
        if (key == r.key) return r.words;
    // A key without a row gets a default SignWords, and randomTargetGenerate then looks at its
    // words flag to choose between words and pictures.
    return {};
}

Aisles readAisles(const std::string& file, const std::string& key) {
    // Starts with empty names, so whatever the content lacks stays an empty string. buildGoods
    // makes a blank sprite for such a name, which keeps the item indexes in order.
    Aisles out{};
    const ValueMap all = readPlistDictionary(file);
    const Value* entry = all.find(key);
    if (!entry || entry->getType() != Value::Type::Array) {
        log("%s: no entry \"%s\"", file.c_str(), key.c_str());
        return out;
    }
    const ValueVector& list = entry->asVector();
    if (list.size() != kAisles) log("%s \"%s\": %zu aisles, %d are read", file.c_str(), key.c_str(), list.size(), kAisles);
    // Bounded by both sizes: a longer list is cut and a shorter one leaves the last aisles empty,
    // after the log line above.
    for (size_t a = 0; a < kAisles && a < list.size(); ++a) {
        if (list[a].getType() != Value::Type::Array) {
            log("%s \"%s\": aisle %zu is no list", file.c_str(), key.c_str(), a + 1);
            // Skips just this aisle; the following ones keep their own index.
            continue;
        }
        const ValueVector& names = list[a].asVector();
        if (names.size() != kNamesPerAisle)
            log("%s \"%s\": aisle %zu has %zu names, %d are read", file.c_str(), key.c_str(), a + 1, names.size(),
                kNamesPerAisle);
        for (size_t j = 0; j < kNamesPerAisle && j < names.size(); ++j) out[a][j] = names[j].asString();
    }
    // Counts the items that fit a half, with kCopies for each such name. completeTask waits for
    // neededPerAisle right drops, so an aisle that holds fewer is reported here at loading.
    for (size_t a = 0; a < kAisles; ++a) {
        int usable = 0;
        for (int j = 0; j < kNamesPerAisle; ++j)
            if (!out[a][static_cast<size_t>(j)].empty() && nameTag(key, j) != kNoHalfTag) usable += kCopies;
        if (usable < neededPerAisle(key))
            log("%s \"%s\": aisle %zu holds %d of the %d items it needs", file.c_str(), key.c_str(), a + 1, usable,
                neededPerAisle(key));
    }
    return out;
}

} // namespace supermarket

using namespace supermarket;

namespace {

constexpr const char* kSceneName = "Sorting_SuperMarket";
constexpr const char* kContentFile = "sortingSuperMarket.plist";
constexpr const char* kZonePicture = "SuperMarket_dummy_basket.png";
constexpr const char* kFont = "GROBOLD.ttf";
constexpr int kOverlayZ = 100, kHeldZ = 50;
// Seconds between idle animations, before the first one, and before the first one after a change
// of aisle.
constexpr float kIdleEvery = 3, kIdleFirst = 7, kIdleAgain = 9;
constexpr float kMove = 0.4f, kFitInBasket = 80, kTargetBox = 120;
const Vec2 kGhostStart{6200, 2960};
// Far from both drop zones. A touch released without any movement leaves the ghost here and so
// counts as a miss.
const Vec2 kGhostParked{55555, 5555};
const std::array<Vec2, 2> kZonePlaces = {{{421, 320}, {600, 320}}};
const std::array<Vec2, 2> kTargetPlaces = {{{120, 85}, {320, 85}}};
const std::array<Vec2, 2> kLandAt = {{{430, 295}, {600, 295}}};

} // namespace

Scene* Sorting_SuperMarket::createScene(const char* key) {
    // Has to be set before the scene is made, because init reads the aisles with this key.
    superMarketKeyName = key ? key : "";
    return kit::sceneOf<Sorting_SuperMarket>(kSceneName);
}

bool Sorting_SuperMarket::init() {
    if (!Layer::init()) return false;
    itemCount = 0;
    stage = 0;
    // The basket's entrance takes 1.5 + 3.5 + 2 = 7 seconds, so touch comes on half a second
    // later. randomTargetGenerate reads this value during buildBasket, which is why it is set
    // first.
    targetDelay = 7.5f;
    if (kit::attachOverlay(this, o_sortingSuperMarket, kOverlayZ) && o_sortingSuperMarket->cornerMascot)
        o_sortingSuperMarket->cornerMascot->setScale(0);
    aisles = readAisles(kContentFile, superMarketKeyName);
    buildScenery();
    buildGoods();
    buildBasket();
    touchListener = kit::listenToTouches(this, kit::Input::TurnOn);
    // Has to follow the creation of the listener, as touch_disable does nothing while
    // touchListener is null.
    touch_disable(); // until the sign is ready
    return true;
}

void Sorting_SuperMarket::buildScenery() {
    const LayoutScale s = LayoutScale::current();
    for (int k = 0; k < kItems; ++k) slots[static_cast<size_t>(k)] = slotAt(k).place;
    // The basket's layer is added at 30, between this one at 0 and frontLayer at 50, so the basket
    // passes in front of the back wall and behind the goods.
    backLayer = Layer::create();
    addChild(backLayer, 0);
    frontLayer = Layer::create();
    addChild(frontLayer, 50);
    for (float x : {512.0f, 1536.0f, 2560.0f}) stretchedPicture("SuperMarket_bg.png", backLayer, {x, 384}, 0, s);
    for (float x : {295.0f, 515.0f, 735.0f}) stretchedPicture("SuperMarket_cupboard_2.png", backLayer, {x, 510}, 2, s);
    for (float x : {1204.0f, 1544.0f, 1884.0f, 2228.0f, 2568.0f, 2908.0f})
        stretchedPicture("SuperMarket_cupboard_1.png", backLayer, {x, 505}, 2, s);
    const float backs[] = {115, 910, 1139, 1934, 2163, 2958};
    for (int k = 0; k < 6; ++k) {
        Sprite* back = stretchedPicture("SuperMarket_mainCupboard_back.png", frontLayer, {backs[k], 345}, 5, s);
        // The odd entries are the cabinets on the right side of an aisle, so their picture is
        // mirrored.
        if (k % 2 == 1) back->setFlippedX(true);
    }
    // At 50 the fronts are drawn over the goods on the shelves, which lie at 35 to 45, and over
    // the cabinet backs at 5.
    for (float x : {130.0f, 1154.0f, 2178.0f, 3200.0f})
        stretchedPicture("SuperMarket_mainCupboard_Front.png", frontLayer, {x, 330}, 50, s);
}

// Fills items by aisle, then name, then copy, so the copies of a name lie next to each other.
// randomTargetGenerate relies on this order to find a name's first copy; the shuffle below changes
// places, not indexes.
void Sorting_SuperMarket::buildGoods() {
    const LayoutScale s = LayoutScale::current();
    for (int a = 0; a < kAisles; ++a)
        for (int j = 0; j < kNamesPerAisle; ++j) {
            currentTag = nameTag(superMarketKeyName, j);
            for (int copy = 0; copy < kCopies; ++copy) {
                const std::string& name = aisles[static_cast<size_t>(a)][static_cast<size_t>(j)];
                Sprite* item = name.empty() ? Sprite::create() : Sprite::create(name);
                item->setOpacity(static_cast<uint8_t>(255 - copy));
                item->setAnchorPoint({0.5f, 0});
                item->setTag(currentTag);
                frontLayer->addChild(item);
                items[static_cast<size_t>(itemCount++)] = item;
            }
        }
    for (int a = 0; a < kAisles; ++a) {
        auto& order = slotOrders[static_cast<size_t>(a)];
        // The aisles are shuffled separately, so goods stay in their own aisle: aisle 1 gets the
        // slots 18 to 35 in some order.
        for (int i = 0; i < kItemsPerAisle; ++i) order[static_cast<size_t>(i)] = kItemsPerAisle * a + i;
        randomize(order.data(), kItemsPerAisle);
    }
    for (int i = 0; i < kItemsPerAisle; ++i)
        for (int a = 0; a < kAisles; ++a) {
            Sprite* item = items[static_cast<size_t>(kItemsPerAisle * a + i)];
            const Slot slot = slotAt(slotOrders[static_cast<size_t>(a)][static_cast<size_t>(i)]);
            item->setPosition(s.at(slot.item.x, slot.item.y));
            item->setLocalZOrder(slot.z);
            // The size depends on the slot drawn and not on the item, so an item at the back is
            // fitted to a box of 75 and one in front to 140, times the layout scale.
            item->setScale(rescaleImage(item, slot.box * s.mean(), slot.box * s.mean()));
        }
    for (int k = 0; k < kItems; ++k) {
        Sprite* item = items[static_cast<size_t>(k)];
        // Taken after placing, as what sendHome will restore. The positions are relative to
        // frontLayer and so remain valid when that layer scrolls.
        itemHomes[static_cast<size_t>(k)] = item->getPosition();
        itemHomeScales[static_cast<size_t>(k)] = item->getScaleX();
        itemHomeZOrders[static_cast<size_t>(k)] = item->getLocalZOrder();
        // Full opacity is also the mark of an item that can still be picked up; onTouchBegan
        // passes over other values.
        item->setOpacity(255);
    }
}

void Sorting_SuperMarket::buildBasket() {
    const LayoutScale s = LayoutScale::current();
    basketLayer = Layer::create();
    basketLayer->setScale(0.5f);
    basketLayer->setPosition({-450, 35});
    addChild(basketLayer, 30);
    // The basket comes in small from the left, then grows to full size while it sinks by 120, from
    // y 35 to -85. The spoken instruction follows at the end, after 7 seconds.
    basketLayer->runAction(Sequence::create(
        DelayTime::create(1.5f), MoveTo::create(3.5f, {-15, 35}),
        Spawn::create(ScaleTo::create(2, s.mean()), MoveBy::create(2, {0, -120})),
        CallFunc::create([this] { Start_Vocal(); })));
    schedule([this](float dt) { idleAnimation(dt); }, "idleAnimation", kIdleEvery, Node::kRepeatForever, kIdleFirst);

    mascot = Figure::create("pelko_Marketing_View.json", "pelko_Marketing_View.atlas", 1.0f);
    mascot->setPosition(s.at(512, 180));
    mascot->setToSetupPose();
    mascot->setAnimation(0, "Idle", true);
    mascot->setScale(0.8f);
    mascot->setAnimation(0, "Walk", true);
    basketLayer->addChild(mascot);

    basketFront = Sprite::create("SuperMarket_basket_front.png");
    basketFront->setPosition(s.at(505, 310));
    basketFront->setScale(0.8f);
    basketLayer->addChild(basketFront, 100);
    sign = Sprite::create("pelko_Marketing_popoup.png");
    sign->setPosition(s.at(505, 310));
    sign->setScale(0.8f);
    basketLayer->addChild(sign, 100);
    for (size_t h = 0; h < 2; ++h) {
        dropZones[h] = Sprite::create(kZonePicture);
        // Not to be seen, but the bounding boxes are what onTouchEnded tests the ghost against.
        dropZones[h]->setOpacity(0);
        dropZones[h]->setPosition(s.at(kZonePlaces[h].x, kZonePlaces[h].y));
        dropZones[h]->setScale(0.8f);
        basketLayer->addChild(dropZones[h]);
    }
    // Needs the sign, to which it adds the targets, and the goods, from which it copies their
    // pictures.
    randomTargetGenerate();

    sparkle = ParticleSystem::create("sparkles (1).plist", false);
    if (sparkle) {
        sparkle->setPosition(s.at(265, 420));
        sparkle->setScale(s.sx, s.sy);
        // Keeps the sparkle quiet until particleReset starts it for a right drop.
        sparkle->stopSystem();
        basketLayer->addChild(sparkle, 150);
    }
    dragGhost = Sprite::create(kZonePicture);
    dragGhost->setPosition(kGhostStart);
    dragGhost->setAnchorPoint({0.5f, 0});
    dragGhost->setScale(s.sx, s.sy);
    dragGhost->setOpacity(0);
    basketLayer->addChild(dragGhost, -100);
}

// The stage doubles as the aisle number, and the aisles are visited in the order 0, 2, 1. The
// numbers 18 and 36 are multiples of the items per aisle and must change with it.
int Sorting_SuperMarket::firstItemOfAisle() const { return stage == 2 ? 36 : stage == 1 ? 18 : 0; }

void Sorting_SuperMarket::randomTargetGenerate() {
    const LayoutScale s = LayoutScale::current();
    const int first = firstItemOfAisle();
    // This key has no sign words, so the pictures stay in view. They must be names 0 and 1, which
    // nameTag marks as left and right.
    if (superMarketKeyName == "Readiness_School") {
        firstTarget = 0;
        secondTarget = 1;
    } else {
        firstTarget = RandomSources::shared().uniformInt(0, kNamesPerAisle - 1);
        randomNoGenerator();
    }
    const std::array<int, 2> names = {firstTarget, secondTarget};
    for (size_t h = 0; h < 2; ++h) {
        // First copy of the chosen name in the current aisle: the aisle's first index plus the
        // name's number times kCopies.
        const Sprite* source = items[static_cast<size_t>(first + kCopies * names[h])];
        Sprite* target = Sprite::create(source->getFileName());
        if (source->getFileName().empty()) target = Sprite::create();
        target->setTag(source->getTag());
        target->setPosition(kTargetPlaces[h]);
        targetScales[h] = rescaleImage(target, kTargetBox, kTargetBox);
        target->setScale(targetScales[h]);
        sign->addChild(target);
        targets[h] = target;
    }
    // The delay runs as an action of the target itself, so removing the target before it is over
    // also drops the call.
    targets[0]->runAction(
        Sequence::create(DelayTime::create(targetDelay), CallFunc::create([this] { touch_enable(); })));
    // Replaces the tag copied from the item: the first target stands for the left half and the
    // second for the right, whichever names were drawn.
    targets[0]->setTag(kLeftTag);
    targets[1]->setTag(kRightTag);
    const SignWords words = signWordsFor(superMarketKeyName);
    if (!words.words) return;
    for (size_t h = 0; h < 2; ++h) {
        // Hidden and not removed, because onTouchEnded still reads the tags of the targets when
        // the sign shows words.
        targets[h]->setVisible(false);
        const SignWord& w = h == 0 ? words.left : words.right;
        Label* label = Label::createWithTTF(w.text, kFont, w.size);
        label->setColor(w.colour);
        label->setScale(s.mean());
        label->setPosition(kTargetPlaces[h]);
        sign->addChild(label, 5);
        signLabels.push_back(label);
    }
}

void Sorting_SuperMarket::randomNoGenerator() {
    // Draws again until the two names differ, so there must be at least two names per aisle or the
    // loop would not end. firstTarget has to be set beforehand.
    do {
        secondTarget = RandomSources::shared().uniformInt(0, kNamesPerAisle - 1);
    } while (secondTarget == firstTarget);
}

void Sorting_SuperMarket::randomize(int* values, int count) { kit::randomize(values, count); }
void Sorting_SuperMarket::swap(int* a, int* b) { kit::swap(a, b); }
float Sorting_SuperMarket::rescaleImage(Sprite* sprite, float width, float height) {
    return StarCount::rescaleImage(sprite, width, height);
}

void Sorting_SuperMarket::appriciation() { sorting::praiseAfterSilence(); }
void Sorting_SuperMarket::depreciation() { sorting::wrongAfterSilence(); }
void Sorting_SuperMarket::Start_Vocal() { kit::playOnce("Help Pelkon Sort the items.ogg"); }
void Sorting_SuperMarket::Tap_Sound() { kit::playTap(); }
void Sorting_SuperMarket::touch_enable() {
    if (touchListener) touchListener->setEnabled(true);
}
void Sorting_SuperMarket::touch_disable() {
    if (touchListener) touchListener->setEnabled(false);
}
void Sorting_SuperMarket::particleReset() {
    if (sparkle) sparkle->resetSystem();
}

void Sorting_SuperMarket::playOnMascot(const char* animation, bool loop) {
    // Empties the tracks first, so that the new animation does not start on top of the one still
    // running.
    mascot->clearTracks();
    mascot->setAnimation(0, animation, loop);
}

void Sorting_SuperMarket::idleAnimation(float) {
    static constexpr const char* kIdles[] = {"Down",  "Left_Up_Cross", "Happy_EB",         "Right",         "Left",
                                             "Left_Down_Cross", "Left_Up_Cross", "Right_Down_Cross", "Right_Up_Cross"};
    // The upper bound 8 is the last index of the nine names above and must follow the table's
    // length. "Left_Up_Cross" is listed twice and so comes up twice as often as another name.
    playOnMascot(kIdles[RandomSources::shared().uniformInt(0, 8)], false);
}

void Sorting_SuperMarket::walkAnimation(float) { playOnMascot("Walk", true); }

bool Sorting_SuperMarket::onTouchBegan(Touch* touch, Event*) {
    // The shelves scroll with frontLayer, so the touch is converted into that layer's space before
    // it is compared with the item boxes.
    const Vec2 p = frontLayer->convertToNodeSpace(touch->getLocation());
    const float mean = LayoutScale::current().mean();
    for (int k = 0; k < kItems; ++k) {
        Sprite* item = items[static_cast<size_t>(k)];
        // Items already in the basket have opacity 254 and are passed over. Their positions belong
        // to basketLayer by then and could not be compared with this point.
        if (item->getOpacity() != 255 || !item->getBoundingBox().containsPoint(p)) continue;
        selectedItem = k;
        dragging = true;
        item->setLocalZOrder(kHeldZ);
        item->setScale(itemHomeScales[static_cast<size_t>(k)] + 0.1f * mean);
        // Gives the ghost the item's picture, and with it a box of matching shape. A blank item
        // has no file name, so the ghost keeps its former picture.
        if (!item->getFileName().empty()) dragGhost->setTexture(item->getFileName());
        dragGhost->setScale(0.75f * mean);
        kit::playTap();
        break;
    }
    return true;
}

void Sorting_SuperMarket::onTouchMoved(Touch* touch, Event*) {
    if (!dragging) return;
    // The same finger position is converted twice, since item and ghost have different parents.
    items[static_cast<size_t>(selectedItem)]->setPosition(frontLayer->convertToNodeSpace(touch->getLocation()));
    dragGhost->setPosition(basketLayer->convertToNodeSpace(touch->getLocation()));
}

void Sorting_SuperMarket::onTouchEnded(Touch*, Event*) {
    if (!dragging) return;
    Sprite* item = items[static_cast<size_t>(selectedItem)];
    // A copy of the box, taken before the ghost is parked again below.
    const Rect ghost = dragGhost->getBoundingBox();
    int half = -1;
    // Box and tag must both fit. A ghost that touches both zones is therefore still judged
    // correctly: an item tagged right fails this test by its tag and passes the next one.
    if (targets[0] && ghost.intersectsRect(dropZones[0]->getBoundingBox()) && item->getTag() == targets[0]->getTag())
        half = 0;
    else if (targets[1] && ghost.intersectsRect(dropZones[1]->getBoundingBox()) &&
             item->getTag() == targets[1]->getTag())
        half = 1;
    dragGhost->setPosition(kGhostParked);
    if (half < 0) {
        dragging = false;
        sendHome(selectedItem);
        depreciation();
        ++_errors;
        playOnMascot("Sad_Step_02", false);
        return;
    }
    // The item has to change parent before it gets its new position, because kLandAt and the
    // random places are basketLayer coordinates. From then on it also moves with the basket.
    changeObjParent();
    RandomSources& random = RandomSources::shared();
    const Vec2 to{static_cast<float>(half == 0 ? random.uniformReal(410, 450) : random.uniformReal(565, 590)),
                  static_cast<float>(random.uniformReal(255, 285))};
    const auto turn = static_cast<float>(half == 0 ? random.uniformReal(-30, 60) : random.uniformReal(-30, 45));
    item->setPosition(kLandAt[static_cast<size_t>(half)]);
    // The item slides for 0.4 seconds to a random spot, so that the goods do not lie on one heap.
    // Turn, basket size, sparkle and praise wait until it has arrived.
    item->runAction(Sequence::create(MoveTo::create(kMove, to), CallFunc::create([this, item, turn] {
                                         item->setRotation(turn);
                                         item->setScale(rescaleImage(item, kFitInBasket, kFitInBasket));
                                         particleReset();
                                         appriciation();
                                     })));
    // Placed now, before the callback above restarts the sparkle.
    if (sparkle) sparkle->setPosition(dropZones[static_cast<size_t>(half)]->getPosition());
    // On the last drop of an aisle this clears the targets, so it has to come after the comparison
    // with their tags.
    completeTask();
    playOnMascot("Full_Happy", false);
}

void Sorting_SuperMarket::onTouchCancelled(Touch*, Event*) {
    if (!dragging) return;
    // A touch taken back by the system is not judged: the item returns without a voice or an
    // error.
    dragging = false;
    dragGhost->setPosition(kGhostParked);
    sendHome(selectedItem);
}

// Undoes what lifting and dragging changed: position, draw order and scale. It works at once,
// without an action, so the item can be picked up again immediately.
void Sorting_SuperMarket::sendHome(int k) {
    Sprite* item = items[static_cast<size_t>(k)];
    item->setPosition(itemHomes[static_cast<size_t>(k)]);
    item->setLocalZOrder(itemHomeZOrders[static_cast<size_t>(k)]);
    item->setScale(itemHomeScales[static_cast<size_t>(k)]);
}

void Sorting_SuperMarket::changeObjParent() {
    Sprite* item = items[static_cast<size_t>(selectedItem)];
    item->changeParent(basketLayer, kHeldZ);
}

void Sorting_SuperMarket::completeTask() {
    dragging = false;
    // One step below 255 can hardly be seen, but it keeps onTouchBegan from picking the item up
    // again.
    items[static_cast<size_t>(selectedItem)]->setOpacity(254);
    if (++collectedCount < neededPerAisle(superMarketKeyName)) return;
    touch_disable();
    targetDelay = 0.5f;
    collectedCount = 0;
    // The shelves first move two screens to the left, from aisle 0 to aisle 2, then one screen
    // back to aisle 1: -2048 + 1024 leaves them at -1024. Stage 4 is no aisle but marks the end.
    if (stage == 0) {
        stage = 2;
        scrollOffset = -2048;
    } else if (stage == 2) {
        stage = 1;
        scrollOffset = 1024;
    } else {
        stage = 4;
        if (o_sortingSuperMarket) o_sortingSuperMarket->call_level_complete();
    }
    for (Sprite*& target : targets) {
        if (target) target->removeFromParent();
        // Removing a target leaves its pointer behind, so it is cleared; onTouchEnded tests for
        // null before it reads a tag.
        target = nullptr;
    }
    if (stage == 4) return;
    const float mean = LayoutScale::current().mean();
    schedule([this](float dt) { idleAnimation(dt); }, "idleAnimation", kIdleEvery, Node::kRepeatForever, kIdleAgain);
    scheduleOnce([this](float dt) { walkAnimation(dt); }, "walkAnimation", 2);
    // The basket shrinks and rises from second 2 to 4, gets its new targets, and grows back from 7
    // to 9. The rise of 120 and the later fall cancel out, so it ends at the height where it
    // began.
    basketLayer->runAction(Sequence::create(
        DelayTime::create(2), Spawn::create(ScaleTo::create(2, 0.5f), MoveBy::create(2, {0, 120})),
        CallFunc::create([this] { randomTargetGenerate(); }), DelayTime::create(3),
        Spawn::create(ScaleTo::create(2, mean), MoveBy::create(2, {0, -120})),
        CallFunc::create([this] { touch_enable(); })));
    // Both layers must move by the same offset or the goods would slip off their shelves. They
    // scroll from 4.5 to 6.5 seconds, while the basket is small.
    for (Layer* shelves : {backLayer, frontLayer})
        shelves->runAction(Sequence::create(DelayTime::create(4.5f), MoveBy::create(2, {scrollOffset, 0})));
}
