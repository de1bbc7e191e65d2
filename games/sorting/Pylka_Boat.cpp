/*
 * Throws items from a boat on a timer, lets the player catch them as they sink and checks each
 * release against the current hint. A repeating timer starts the throw, a one-shot timer creates
 * the item and another plays the splash. Items live in a ring of 50 entries, and the index i
 * handed between callbacks is an item's entry there. A touch holds one entry until release, which
 * either loads the train or sends the item sinking again. Sprite tags carry the match between item
 * and hint, and rightCount decides when the round ends.
 */
#include "games/sorting/Pylka_Boat.h"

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
#include "engine/input/event_dispatcher.h"
#include "engine/input/event_listener_touch.h"
#include "engine/input/touch.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/services/audio/audio_engine.h"
#include "engine/services/random/random_sources.h"
#include "engine/skeleton/figure.h"
#include "engine/visuals/animate.h"
#include "engine/visuals/frame_animation.h"

#include <cmath>
#include <cstdio>
#include <vector>

using namespace engine;

std::string pylkaBoatKey;
StarCount* PylkaBoat_Star = nullptr;

namespace {

constexpr const char* kSceneName = "Pylka_Boat";
constexpr const char* kContentFile = "PylkaBoat.plist";
constexpr const char* kStartVoice = "Lets do this worksheet.ogg";
constexpr const char* kSplashSound = "WaterPut.ogg";
constexpr const char* kClapSound = "clapping-beginning-and-e.ogg";

constexpr int kOverlayZ = 50;
// An item starts at 1, between the mascot at 0 and the boat's front at 2. It moves to 3, in front
// of the boat, at the top of its throw and to 4 while it is held.
constexpr int kItemZ = 1, kRockingZ = 3, kHeldZ = 4;
// Each delay counts from the step before it: a throw at 2 s gives its item at 3 s and its splash
// at 4 s.
constexpr float kThrowEvery = 2, kItemAfterThrow = 1, kSplashAfterItem = 1;
constexpr float kHintVoiceEvery = 6;
constexpr float kArrive = 10, kLeave = 10, kLeavePause = 0.2f, kClapAfter = 1;
constexpr float kReleaseBlock = 0.2f;
constexpr float kHintSpin = 0.5f;
constexpr float kCatchLow = 50, kCatchHigh = 485, kHoldAbove = 50;
constexpr float kGoneBelow = -200, kDriftTo = -300;
constexpr double kDrawDivisor = 715827904.0;
const Vec2 kFarAway{1e8f, 1e8f};
const Vec2 kThrowFrom{554, 516}, kRiseTo{554, 600}, kDipTo{554, 450};

// Numbering starts at 1, and the pattern must hold exactly one %d. The buffer cuts names longer
// than 63 characters.
std::vector<std::string> frames(const char* pattern, int count) {
    std::vector<std::string> names;
    for (int n = 1; n <= count; ++n) {
        char buf[64];
        std::snprintf(buf, sizeof buf, pattern, n);
        names.emplace_back(buf);
    }
    return names;
}

// If the animation can't be created, the node keeps the picture it already has.
void cycleForever(Node* node, const char* pattern, int count, float delay) {
    if (FrameAnimation* a = FrameAnimation::createWithFiles(frames(pattern, count), delay))
        node->runAction(RepeatForever::create(Animate::create(a)));
}

// The node's position is read once, here, so it must be set before this call. The jump lands where
// it began, which makes a rise of 5 units and back every 2 s.
void bob(Node* node) { node->runAction(RepeatForever::create(JumpTo::create(2, node->getPosition(), 5, 1))); }

} // namespace

// evenNumberKey reads this global during play, for each new item and each release, so the key must
// stay unchanged while a game runs.
Scene* Pylka_Boat::createScene(const char* key) {
    pylkaBoatKey = key ? key : "";
    return kit::sceneOf<Pylka_Boat>(kSceneName);
}

// lrand48 gives 0 to 2147483647, which the divisor maps to a range from 0 to about 3. A draw of
// 1073741824 gives about 1.5, so 11.5 s here and 4.5 s in sinkSeconds.
float Pylka_Boat::driftSeconds(long long draw) { return static_cast<float>(static_cast<double>(draw) / kDrawDivisor + 10); }
float Pylka_Boat::sinkSeconds(long long draw) { return static_cast<float>(static_cast<double>(draw) / kDrawDivisor + 3); }

bool Pylka_Boat::init() {
    if (!Layer::init()) return false;
    itemCursor = 0;
    held = {};
    hintIndex = 0;
    AudioEngine::getInstance().playEffect(kStartVoice, false, 1.0f, 0.0f, 1.0f);
    buildScenery();
    train = sorting::WaterTrain::build(this);
    // Touch is switched on and the figure goes idle after the 10 s arrival. The throw timer below
    // is started in the same call, so items already fall while the train is still on its way.
    train.layer->runAction(Sequence::create(MoveTo::create(kArrive, {-100, 0}),
                                            CallFunc::create([this] { Touch_Enable(); }),
                                            CallFunc::create([this] { SnailEB(); })));

    const LayoutScale s = LayoutScale::current();
    Sprite* ground = Sprite::create("Mitti.png");
    ground->setPosition(s.at(512, 41));
    ground->setScale(s.mean());
    addChild(ground, 4);
    Sprite* front = Sprite::create("PyolkaBoat_bg_Up.png");
    front->setPosition(s.at(512, 384));
    front->setScale(s.sx, s.sy);
    addChild(front, 5);
    // The splash waits at x = -559, off to the left, until ItemPut_WaterAni moves it to 559.
    splash = Sprite::create("Pylka_ItemWater_1.png");
    splash->setPosition(s.at(-559, 502));
    splash->setScale(1.5f * s.mean());
    addChild(splash, 5);

    m_hintVoice.start(this, PylkaBoat_Star, "Ponics", kHintVoiceEvery, [this] { Ponics(); });
    listener = kit::listenToTouches(this);
    schedule([this](float) { Pylka_Troughnimation(); }, "Pylka_Troughnimation", kThrowEvery);
    return true;
}

void Pylka_Boat::buildScenery() {
    const LayoutScale s = LayoutScale::current();
    Sprite* background = Sprite::create("PylkaBoat_bg.png");
    background->setPosition(s.at(512, 384));
    background->setScale(s.sx, s.sy);
    addChild(background);

    if (kit::attachOverlay(this, PylkaBoat_Star, kOverlayZ) && PylkaBoat_Star->cornerMascot)
        PylkaBoat_Star->cornerMascot->setScale(0);

    Sprite* waterBehind = Sprite::create("Boat_WaterBehind_1.png");
    waterBehind->setPosition(s.at(512, 494));
    waterBehind->setScale(s.sx, s.sy);
    addChild(waterBehind, 0);
    cycleForever(waterBehind, "Boat_WaterBehind_%d.png", 3, 0.3f);

    // The water, the boat's back and the mascot share z 0, so the order of the addChild calls is
    // the order of drawing. Adding the mascot earlier would put it behind the boat.
    Sprite* boatBack = Sprite::create("Boat_Belowe.png");
    boatBack->setPosition(s.at(548, 534));
    boatBack->setScale(s.mean());
    addChild(boatBack, 0);
    bob(boatBack);

    boatMascot = Figure::create("pelko.json", "pelko.atlas", 1.0f);
    boatMascot->setToSetupPose();
    boatMascot->setPosition(s.at(560, 444));
    boatMascot->setAnimation(0, "Idle_EB", true);
    boatMascot->setScale(0.45f * s.mean());
    addChild(boatMascot, 0);

    // The content must be loaded before buildHint, which takes hint 0 and the hint scale from it.
    getImageInfo();
    buildHint();

    Sprite* boatFront = Sprite::create("Boat_Front.png");
    boatFront->setPosition(s.at(548, 534));
    boatFront->setScale(s.mean());
    addChild(boatFront, 2);
    bob(boatFront);
    Sprite* waterFront = Sprite::create("Boat_WaterFront_1.png");
    waterFront->setPosition(s.at(512, 494));
    waterFront->setScale(s.sx, s.sy);
    addChild(waterFront, 2);
    cycleForever(waterFront, "Boat_WaterFront_%d.png", 3, 0.3f);
}

// The text colour is drawn anew at each call, so two looks can differ. release therefore copies
// the colour from the caught item, to make the card in the wagon match it.
sorting::CardLook Pylka_Boat::itemLook() const {
    sorting::CardLook look;
    look.font = sorting::CardFont::TrueType;
    look.textColour = sorting::randomTextColour();
    look.glow = true;
    return look;
}

void Pylka_Boat::buildHint() {
    const LayoutScale s = LayoutScale::current();
    hintPanel = Sprite::create("bg_Number_Panal.png");
    hintPanel->setPosition(s.at(407, 592));
    hintPanel->setScale(0.5f * s.mean());
    addChild(hintPanel, 2);
    bob(hintPanel);
    hint = sorting::makeCard(content.hint(0).imageName, itemLook());
    labelPosition = hint.isText ? 0 : kit::labelPosition(content.hint(0).imageName);
    hint.sprite->setPosition({88, 90});
    hint.sprite->setScale(content.hintScale);
    // The first hint has tag 0. With hintAction set, the tag rises with each right catch;
    // otherwise it stays 0 for the whole game, even though the picture changes.
    hint.sprite->setTag(0);
    hintPanel->addChild(hint.sprite, 2);
}

void Pylka_Boat::getImageInfo() {
    content = sorting::readHintFill(kContentFile, pylkaBoatKey);
    sorting::logShortEntry(content, pylkaBoatKey, kHints, kOptions);
    if (evenNumberKey() && content.hintAction)
        log("\"Even_Number\" with \"HintAction\" true: no item is right after the first catch");
}

int Pylka_Boat::hintTagNow() const { return hint.sprite ? hint.sprite->getTag() : 0; }

void Pylka_Boat::Ponics() {
    AudioEngine::getInstance().playEffect(content.hint(0).label, false, 1.0f, 0.0f, 1.0f);
}

// The idle loop is queued behind the throw, so the mascot returns to it by itself. The item's 1 s
// delay is shorter than the 2 s between throws, so one item is made before the next is scheduled
// under the same name.
void Pylka_Boat::Pylka_Troughnimation() {
    boatMascot->setAnimation(0, "Tap_05", false);
    boatMascot->addAnimation(0, "Idle_EB", true);
    scheduleOnce([this](float) { Create_Boat_Item(); }, "Create_Boat_Item", kItemAfterThrow);
}

void Pylka_Boat::Create_Boat_Item() {
    const LayoutScale s = LayoutScale::current();
    RandomSources& random = RandomSources::shared();
    const float drift = driftSeconds(random.lrand48());
    const auto x = static_cast<float>(random.uniformInt(50, 950));
    // The draw runs over a fixed 8 options, 0 to 7, and not over a count taken from the content.
    thrownOption = static_cast<int>(random.arc4random() % kOptions);

    // If the entry at the cursor is in use, the next one is tried; if that is in use too, its item
    // is removed to make room. At one throw every 2 s the ring comes round after about 100 s,
    // while an item nobody touches gives up its entry at most 14.5 s after it is made.
    if (optionSprites[static_cast<size_t>(itemCursor)].sprite) itemCursor = (itemCursor + 1) % kRing;
    const int i = itemCursor;
    if (optionSprites[static_cast<size_t>(i)].sprite) {
        log("Pylka_Boat: ring entry %d still in use, its item is let go", i);
        optionSprites[static_cast<size_t>(i)].sprite->removeFromParent();
    }
    const sorting::HintFillItem& option = content.option(thrownOption);
    sorting::CardLook look = itemLook();
    look.textScale = 1.5f;
    sorting::Card item = sorting::makeCard(option.imageName, look);
    labelPosition = item.isText ? 0 : kit::labelPosition(option.imageName);
    item.sprite->setPosition(s.at(kThrowFrom.x, kThrowFrom.y));
    // An option size of 100 gives a box of 150 by 150. The resulting factor is stored because the
    // wagon's card is loaded with it later.
    const auto box = static_cast<float>(option.size + 50);
    optionScales[static_cast<size_t>(i)] = StarCount::rescaleImage(item.sprite, box, box);
    item.sprite->setScale(optionScales[static_cast<size_t>(i)]);
    // The tag is fixed when the item is made, but release compares it with the hint's tag at that
    // later moment. An item can thus be judged against a newer hint than the one shown when it was
    // thrown.
    item.sprite->setTag(sorting::optionTag(thrownOption, content.hintAction, !evenNumberKey()));
    addChild(item.sprite, kItemZ);
    itemOptions[static_cast<size_t>(i)] = thrownOption;
    optionSprites[static_cast<size_t>(i)] = item;

    // The item changes layer at the top, 0.5 s in, so that it comes down in front of the boat. The
    // splash follows at 1 s, when the item is halfway from 600 to 450, at about 525, close above
    // the splash at 502.
    item.sprite->runAction(Sequence::create(MoveTo::create(0.5f, s.at(kRiseTo.x, kRiseTo.y)),
                                            CallFunc::create([this, i] { Change_BoatItem_Zorder(i); }),
                                            MoveTo::create(1, s.at(kDipTo.x, kDipTo.y)),
                                            MoveTo::create(drift, s.at(x, kDriftTo)),
                                            CallFunc::create([this, i] { Removed_Sprite(i); })));
    scheduleOnce([this](float) { ItemPut_WaterAni(); }, "ItemPut_WaterAni", kSplashAfterItem);
    itemCursor = (itemCursor + 1) % kRing;
}

// The swing never ends, so it runs beside the movement and not inside its sequence, where later
// steps would never be reached.
void Pylka_Boat::rock(Node* item) {
    item->runAction(RepeatForever::create(Sequence::create(RotateTo::create(1, 10), RotateTo::create(1, -10))));
}

void Pylka_Boat::Change_BoatItem_Zorder(int i) {
    Sprite* item = optionSprites[static_cast<size_t>(i)].sprite;
    if (!item) return;
    item->setLocalZOrder(kRockingZ);
    rock(item);
}

// Both ways of sinking end at -300, which is below the -200 limit, so their final callback frees
// the entry. An empty entry, or one whose item is higher up, is left as it is.
void Pylka_Boat::Removed_Sprite(int i) {
    Sprite* item = optionSprites[static_cast<size_t>(i)].sprite;
    if (!item || item->getPositionY() >= kGoneBelow * LayoutScale::current().sy) return;
    optionSprites[static_cast<size_t>(i)] = {};
    item->setVisible(false); // below the water, out of sight
}

void Pylka_Boat::ItemPut_WaterAni() {
    const LayoutScale s = LayoutScale::current();
    // Each run starts afresh from picture 1, and Show undoes the Hide that ended the run before.
    // Six pictures at 0.1 s keep the splash up for 0.6 s.
    splash->stopAllActions();
    splash->setTexture("Pylka_ItemWater_1.png");
    splash->setPosition(s.at(559, 502));
    std::vector<FiniteTimeAction*> steps{Show::create()};
    if (FrameAnimation* a = FrameAnimation::createWithFiles(frames("Pylka_ItemWater_%d.png", 6), 0.1f))
        steps.push_back(Animate::create(a));
    steps.push_back(Hide::create());
    splash->runAction(Sequence::create(steps));
    AudioEngine::getInstance().playEffect(kSplashSound, false, 1.0f, 0.0f, 1.0f);
}

// The catch stopped all of the item's actions, so the descent, the rocking and the callback that
// frees the entry must be started again here. Without that callback the entry would stay in use.
void Pylka_Boat::Not_Match(int i) {
    Sprite* item = optionSprites[static_cast<size_t>(i)].sprite;
    if (!item) return;
    const float sink = sinkSeconds(RandomSources::shared().lrand48());
    const LayoutScale s = LayoutScale::current();
    // x is cut to a whole layout unit: with sx = 2 and x = 301, 150.5 becomes 150 and the item
    // sinks towards x = 300.
    const float x = std::trunc(item->getPositionX() / s.sx) * s.sx;
    item->runAction(Sequence::create(MoveTo::create(sink, {x, kDriftTo * s.sy}),
                                     CallFunc::create([this, i] { Removed_Sprite(i); })));
    rock(item);
}

// Both claps and the idle loop are queued on one track, so they play in turn.
void Pylka_Boat::Pylka_Clap() {
    boatMascot->setAnimation(0, "Clap2", false);
    boatMascot->addAnimation(0, "Clap2", false);
    boatMascot->addAnimation(0, "Idle_EB", true);
    AudioEngine::getInstance().playEffect(kClapSound, false, 1.0f, 0.0f, 1.0f);
}

void Pylka_Boat::SnailEB() {
    if (train.figure) train.figure->setAnimation(0, "Idle_EB", true);
}

void Pylka_Boat::Touch_Enable() { sorting::switchTouch(true); }
void Pylka_Boat::Touch_Disable() { sorting::switchTouch(false); }
void Pylka_Boat::Tap_Sound() { kit::playTap(); }
void Pylka_Boat::Entry_Sound() { sorting::playNoFile(); }
void Pylka_Boat::Start_Vocal() { sorting::playNoFile(); }
void Pylka_Boat::randomize(int* values, int count) { kit::randomize(values, count); }
void Pylka_Boat::swap(int* a, int* b) { kit::swap(a, b); }

void Pylka_Boat::appriciation() { sorting::praiseAfterSilence(); }
void Pylka_Boat::depreciation() { sorting::wrongAfterSilence(); }

// Every path returns true, so a touch is claimed even when it catches nothing. A new touch during
// a drag is ignored, which keeps a single item held at a time.
bool Pylka_Boat::onTouchBegan(Touch* touch, Event*) {
    const Vec2 at = kit::touchIn(this, touch);
    if (held.dragging) return true;
    const float sy = LayoutScale::current().sy;
    // Catching ends after four right items. Both limits are exclusive: at sy = 1 a touch at y = 50
    // or 485 is ignored and one at 51 counts.
    if (rightCount > 3 || at.y <= kCatchLow * sy || at.y >= kCatchHigh * sy) return true;
    // Where items overlap, the lowest ring entry is caught, which need not be the one drawn on
    // top.
    for (int i = 0; i < kRing; ++i) {
        Sprite* item = optionSprites[static_cast<size_t>(i)].sprite;
        if (!item || !item->getBoundingBox().containsPoint(at)) continue;
        kit::playTap();
        // This also drops the pending Removed_Sprite call and the rocking, so the item follows the
        // touch alone.
        item->stopAllActions();
        item->setLocalZOrder(kHeldZ);
        held.take(i, item->getTag());
        break;
    }
    return true;
}

void Pylka_Boat::onTouchMoved(Touch* touch, Event*) {
    if (!held.dragging) return;
    const Vec2 at = kit::touchIn(this, touch);
    // The item rides 50 layout units above the touch. release judges the item's own position, so
    // the point of the finger plays no part in the result.
    optionSprites[static_cast<size_t>(held.index)].sprite->setPosition(
        {at.x, at.y + kHoldAbove * LayoutScale::current().sy});
}

void Pylka_Boat::onTouchEnded(Touch* touch, Event*) {
    (void)touch;
    release(false);
}

void Pylka_Boat::onTouchCancelled(Touch*, Event*) { release(true); }

void Pylka_Boat::release(bool cancelled) {
    // The tag is copied before letGo ends the hold. A negative index means nothing was held, as
    // after a touch that caught no item.
    const int tag = held.tag;
    const int i = held.letGo();
    if (i < 0) return;
    const sorting::Card item = optionSprites[static_cast<size_t>(i)];
    if (cancelled) {
        if (item.sprite) item.sprite->setLocalZOrder(kRockingZ);
        Not_Match(i);
        return;
    }
    // The train's layer moves, so the wagons are tested in its own coordinates: the position goes
    // from this layer to the world and from there into the train.
    const Vec2 inTrain = train.layer->convertToNodeSpace(convertToWorldSpace(item.sprite->getPosition()));
    const sorting::Verdict verdict =
        sorting::judgeBoatDrop(sorting::boatItemRight(evenNumberKey(), hintTagNow(), tag),
                               train.wagonAt(inTrain, true), train.firstFree(), train.wagonAt(inTrain, false));
    if (verdict.right) {
        targetSlot = verdict.wagon;
        slotFound = true;
        Touch_Disable();
        sorting::CardLook look = itemLook();
        look.textColour = item.text->getColor();
        const std::string& name = content.option(itemOptions[static_cast<size_t>(i)]).imageName;
        train.load(targetSlot, name, inTrain, optionScales[static_cast<size_t>(i)], look);
        // The wagon has been loaded from the image name, so the caught sprite is no longer needed
        // in view. It is moved far off and its entry is freed for a later throw.
        item.sprite->setPosition(kFarAway);
        optionSprites[static_cast<size_t>(i)] = {};
        appriciation();
        ++rightCount;
        // The next catch is judged against the next hint at once, not after the spin.
        if (content.hintAction) hint.sprite->setTag(rightCount);
        Change_HintEffect();
    } else {
        if (verdict.voice) depreciation();
        item.sprite->setLocalZOrder(kRockingZ);
        ++_errors;
        Not_Match(i);
    }
    slotFound = false;
    targetSlot = 0;
    // This must come after Change_HintEffect, which turns touch on at once when hintAction is off.
    // Turning it off again here gives right and wrong releases the same 0.2 s rest.
    Touch_Disable();
    scheduleOnce([this](float) { Touch_Enable(); }, "Touch_Enable", kReleaseBlock);
    if (rightCount == kHints && !completed) {
        completed = true;
        m_hintVoice.stop();
        if (PylkaBoat_Star) PylkaBoat_Star->call_level_complete();
        if (train.figure) train.figure->setAnimation(0, "Swim", true);
        train.layer->runAction(
            Sequence::create(DelayTime::create(kLeavePause), MoveTo::create(kLeave, {-1100, 0})));
        // This stops further throws, but an item already in its 1 s delay still appears. It can't
        // be caught, because onTouchBegan ignores touches once rightCount is 4.
        unschedule("Pylka_Troughnimation");
        scheduleOnce([this](float) { Pylka_Clap(); }, "Pylka_Clap", kClapAfter);
    }
}

void Pylka_Boat::Change_HintEffect() {
    if (!content.hintAction) {
        Change_Hint();
        Touch_Enable();
        return;
    }
    // Each half makes two full turns, 720 degrees in 0.5 s, so the hint ends at the angle it began
    // with. The picture is changed between the halves, when the scale is 0 and the change can't be
    // seen.
    hint.sprite->runAction(Sequence::create(
        Spawn::create(RotateBy::create(kHintSpin, 720), ScaleTo::create(kHintSpin, 0)),
        CallFunc::create([this] { Change_Hint(); }),
        Spawn::create(RotateBy::create(kHintSpin, 720), ScaleTo::create(kHintSpin, content.hintScale)),
        CallFunc::create([this] { Touch_Enable(); })));
}

void Pylka_Boat::Change_Hint() {
    // The first three catches show hints 1, 2 and 3; the fourth finds before = 3 and hides the
    // card. Stopping the actions also cuts off the rest of the spin with its Touch_Enable, so the
    // timer set in release is what turns touch back on.
    const int before = hintIndex++;
    if (before >= 3) {
        hint.sprite->stopAllActions();
        hint.sprite->setVisible(false);
        return;
    }
    sorting::showOnCard(hint, content.hint(hintIndex).imageName);
    // This agrees with the tag release has already set: after the second right catch, rightCount
    // and hintIndex are both 2.
    if (content.hintAction) hint.sprite->setTag(hintIndex);
}
