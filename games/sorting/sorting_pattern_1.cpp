/*
 * Runs a stall where items from a table are dragged to the popup of the boy or the girl they
 * belong to. init builds the scene from the chosen game's data. A lift runs from onTouchBegan
 * through draggedIndex to onTouchEnded, which compares the item's tag with the popup picture's and
 * passes on to rightDrop, wrongDrop or sendHome. After a right drop touches stay off until
 * open_popup turns them on again or, with all items placed, ends the game. Two repeating timers
 * give the children idle moves, and drops restart them.
 */
#include "games/sorting/sorting_pattern_1.h"
#include "games/sorting/common/scenery.h"

#include "games/kit/overlay.h"
#include "games/kit/rules/timed_shuffle.h"
#include "core/screen/scenes.h"
#include "core/screen/touches.h"
#include "core/screen/voices.h"

#include "core/overlay/StarCount.h"
#include "core/state/globals.h"
#include "core/state/layout_scale.h"
#include "core/state/skeleton_caches.h"
#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/input/event_listener_touch.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/services/audio/audio_engine.h"
#include "engine/services/random/random_sources.h"
#include "engine/skeleton/figure.h"
#include "engine/visuals/animate.h"
#include "engine/visuals/frame_animation.h"
#include "engine/visuals/particle_system.h"

#include <cstdio>
#include <string>

using namespace engine;
using sorting::stretchedPicture;

// Carries the game number into init, which takes no arguments; createScene sets it before the
// layer is made.
int sortingGameNo = 0;
StarCount* sorting_pattern_1_star = nullptr;

namespace {

constexpr const char* kSceneName = "sorting_pattern_1";
constexpr const char* kFont = "GROBOLD.ttf";
constexpr const char* kClap = "clapping-beginning-and-e.ogg";
// A raised item at 100 draws over resting items (7) and popups (10), while the burst (200) and the
// hint hand (500) still draw over it.
constexpr int kOverlayZ = 100, kItemZ = 7, kRaisedZ = 100, kPopupZ = 10, kBurstZ = 200, kHandZ = 500;
constexpr float kPulse = 0.5f, kHintAfter = 2, kOpenAfter = 2, kRideAbove = 40;
const Color3B kPopupText{120, 78, 179};
const Color3B kCaptionText{230, 80, 159};
const Vec2 kFarAway{145263, 145263};
const Vec2 kBoyTarget{213, 585}, kBoyBurst{212, 565}, kGirlTarget{845, 585}, kGirlBurst{834, 565};
const Vec2 kHandTo{217, 606};

// Both ends are included: "Black_Fish_Ani_0%d.png" with 2 and 9 gives eight names, 02 to 09. The
// pattern must hold exactly one integer field, and a zero written into it fits single digits only.
std::vector<std::string> numbered(const char* pattern, int from, int to) {
    std::vector<std::string> names;
    for (int n = from; n <= to; ++n) {
        char buf[64];
        std::snprintf(buf, sizeof buf, pattern, n);
        names.emplace_back(buf);
    }
    return names;
}

// If no animation can be made from the frames, the node simply keeps its still picture.
void cycle(Node* node, const std::vector<std::string>& frames, float delay) {
    if (FrameAnimation* a = FrameAnimation::createWithFiles(frames, delay))
        node->runAction(RepeatForever::create(Animate::create(a)));
}

// 3, 4 or 5 seconds.
float idleInterval() { return static_cast<float>(RandomSources::shared().uniformInt(3, 5)); }

} // namespace

Scene* sorting_pattern_1::createScene(int number) {
    sortingGameNo = number;
    return kit::sceneOf<sorting_pattern_1>(kSceneName);
}

// The order matters: fill needs the popups, and applyDisplayRules hides or moves nodes that fill
// and buildItems made. With an unknown game number the scenery, the children and blank popups
// still appear, but there are no items and no hint.
bool sorting_pattern_1::init() {
    if (!Layer::init()) return false;
    if (kit::attachOverlay(this, sorting_pattern_1_star, kOverlayZ) && sorting_pattern_1_star->cornerMascot) {
        sorting_pattern_1_star->cornerMascot->setScale(0);
        sorting_pattern_1_star->cornerMascot->setPosition({85, -10});
    }
    kit::playOnce("Help Pelkon Sort the items.ogg");
    game = sorting::twoChildrenGame(sortingGameNo);
    if (!game) log("sorting_pattern_1: no game %d, the stall stays empty", sortingGameNo);
    buildScenery();
    buildFiguresAndPopups();

    // The shuffled numbers only feed log lines here; the items' places come from the layout table
    // and do not depend on them. shuffledOrder gets its full size before the call because
    // randomize fills existing entries and never adds any.
    std::array<int, kItems> order{};
    for (int i = 0; i < kItems; ++i) order[static_cast<size_t>(i)] = i + 1;
    shuffledOrder.assign(static_cast<size_t>(kItems), 0);
    randomize(order.data(), kItems);
    printArray(order.data(), kItems);

    const LayoutScale s = LayoutScale::current();
    // Both popups use the same picture, so the boy's size gives the middle of either one.
    const Size pw = boyPopup->getContentSize();
    const Vec2 inPopup{pw.width / 2, pw.height / 2 + 30 * s.sy};
    const bool empty = !game;
    auto fill = [&](Sprite* popup, Sprite*& picture, Label*& label, const char* pictureName, const char* text,
                    float scale, int tag) {
        // A missing name still gives an empty sprite, so the picture always exists. onTouchEnded
        // depends on that, because it reads the popup's group from this sprite's tag, even when a
        // display rule has hidden it.
        picture = !empty && *pictureName ? Sprite::create(pictureName) : Sprite::create();
        picture->setPosition(inPopup);
        picture->setScale(scale);
        picture->setTag(tag);
        popup->addChild(picture, 5);
        label = Label::createWithTTF(empty ? "" : text, kFont, 28);
        label->setPosition(inPopup);
        label->setColor(kPopupText);
        label->setTag(tag);
        popup->addChild(label, 10);
    };
    fill(girlPopup, girlGroupPicture, girlGroupLabel, empty ? "" : game->girlPicture, empty ? "" : game->girlLabel,
         empty ? 1 : game->girlPictureScale, 2);
    fill(boyPopup, boyGroupPicture, boyGroupLabel, empty ? "" : game->boyPicture, empty ? "" : game->boyLabel,
         empty ? 1 : game->boyPictureScale, 1);
    if (game) {
        buildItems();
        applyDisplayRules();
    }

    touchListener = kit::listenToTouches(this, kit::Input::TurnOn);
    starBurst = ParticleSystem::create("Pink_Star_Particle.plist", false);
    if (starBurst) {
        starBurst->setPosition(s.at(265, 420));
        starBurst->setScale(s.sx, s.sy);
        starBurst->stopSystem();
        addChild(starBurst, kBurstZ);
    }
    // Only with a game, since hint reads the place of item 1.
    if (game) scheduleOnce([this](float dt) { hint(dt); }, "hint", kHintAfter);
    // The interval is drawn once when the timer is set, say 4 s, and then repeats unchanged until
    // restartIdle draws a new one. The children draw separately, so they seldom move in step.
    schedule([this](float dt) { boyAnimation(dt); }, "boyAnimation", idleInterval());
    schedule([this](float dt) { girlAnimation(dt); }, "girlAnimation", idleInterval());
    liftCount = 1;
    return true;
}

void sorting_pattern_1::buildScenery() {
    const LayoutScale s = LayoutScale::current();
    stretchedPicture("corvel_bg_Sky.png", this, {511, 585}, 1, s);
    Sprite* sea = stretchedPicture("background_water_1.png", this, {513, 490}, 2, s);
    cycle(sea, numbered("background_water_%d.png", 1, 3), 1.0f);
    stretchedPicture("corvel_sand-.png", this, {498, 361}, 1, s);
    stretchedPicture("corvel_sand-tempal.png", this, {985, 468}, 3, s);
    stretchedPicture("corvel_back-home.png", this, {95, 506}, 3, s);
    struct Cloud {
        Vec2 start;
        float y, seconds, back;
    };
    // Each cloud drifts from its own start to x = 1500, then jumps back to the left and repeats.
    // Only the first trip slopes: the first cloud goes from (-136, 700) to (1500, 519) in 20 s,
    // restarts at (-100, 519) and stays level from then on.
    for (const Cloud& c : {Cloud{{-136, 700}, 519, 20, -100}, Cloud{{-336, 680}, 621, 25, -150},
                           Cloud{{-636, 650}, 600, 30, -50}}) {
        Sprite* cloud = stretchedPicture("corvel_cloud.png", this, c.start, -20, s);
        cloud->runAction(RepeatForever::create(Sequence::create(MoveTo::create(c.seconds, s.at(1500, c.y)),
                                                                Place::create(s.at(c.back, c.y)))));
    }
    const std::vector<std::string> fish = numbered("Black_Fish_Ani_0%d.png", 2, 9);
    // Both fish share the eight frames but not the pace: one round takes 4 s here and 2.4 s for
    // the other.
    cycle(stretchedPicture("Black_Fish_Ani_02.png", this, {133, 517}, 2, s), fish, 0.5f);
    cycle(stretchedPicture("Black_Fish_Ani_02.png", this, {551, 546}, 2, s), fish, 0.3f);
    stretchedPicture("corvel_shop_stand.png", this, {518, 163}, 7, s);
    stretchedPicture("corvel_shop_table.png", this, {511, 160}, 6, s);
    stretchedPicture("corvel_shop_up-part.png", this, {512, 383}, 5, s);
    stretchedPicture("corvel_tree_stick.png", this, {975, 521}, 3, s);
    RandomSources& random = RandomSources::shared();
    Sprite* leaf1 = stretchedPicture("corvel_leaf_1.png", this, {924, 652}, 4, s);
    // With the anchor on the top edge the leaf swings from where it hangs rather than turning
    // about its middle.
    leaf1->setAnchorPoint({0.25f, 1});
    // Drawn once per leaf, so the pause differs between the two leaves but not from swing to
    // swing.
    const auto w1 = static_cast<float>(random.uniformReal(1.2, 1.4));
    leaf1->runAction(RepeatForever::create(
        Sequence::create(DelayTime::create(w1), RotateTo::create(2, -2), RotateTo::create(2, 2))));
    Sprite* leaf2 = stretchedPicture("corvel_leaf_2.png", this, {936, 654}, 4, s);
    leaf2->setAnchorPoint({1, 1});
    const auto w2 = static_cast<float>(random.uniformReal(1.2, 1.4));
    leaf2->runAction(RepeatForever::create(
        Sequence::create(DelayTime::create(w2), RotateTo::create(2, 2), RotateTo::create(1, -2))));
}

void sorting_pattern_1::buildFiguresAndPopups() {
    const LayoutScale s = LayoutScale::current();
    girlFigure = figureFromCache(skeleRendererCache2, "girls_charecter");
    girlFigure->setPosition(s.at(637, 135));
    girlFigure->setScale(0.5f * s.sx, 0.5f * s.sy);
    girlFigure->setAnimation(0, "Idle", true);
    addChild(girlFigure, 5);
    boyFigure = figureFromCache(skeleRendererCache3, "Boy_Character_Done");
    boyFigure->setPosition(s.at(405, 51));
    boyFigure->setScale(0.8f * s.sx, 0.8f * s.sy);
    boyFigure->setAnimation(0, "Idle", true);
    addChild(boyFigure, 5);
    for (bool boy : {true, false}) {
        Sprite* popup = Sprite::create("corvel_popup.png");
        popup->setAnchorPoint({0.8f, 0.2f});
        popup->setPosition(boy ? s.at(271, 507) : s.at(900, 507));
        popup->setFlippedX(!boy);
        // The popup grows from nothing to full size in one second. Its bounding box grows with it,
        // so the area that accepts a drop is smaller until then.
        popup->setScale(0);
        popup->runAction(ScaleTo::create(1, s.sx, s.sy));
        addChild(popup, kPopupZ);
        (boy ? boyPopup : girlPopup) = popup;
    }
}

// Each item is a sprite and a caption with the same place, scale and tag, so they can be moved as
// one. Items count from 1 but are stored from 0: item 6 sits in entry 5 and carries tag 2, the
// girl's group.
void sorting_pattern_1::buildItems() {
    const LayoutScale s = LayoutScale::current();
    const auto& places = sorting::itemLayout(game->layout);
    for (int i = 1; i <= kItems; ++i) {
        const sorting::SortItem& it = game->items[static_cast<size_t>(i - 1)];
        const Vec2 at = s.at(places[static_cast<size_t>(i - 1)].x, places[static_cast<size_t>(i - 1)].y);
        Sprite* sprite = Sprite::create(it.picture);
        sprite->setPosition(at);
        sprite->setScale(it.scaleX * s.sx, it.scaleY * s.sy);
        sprite->setTag(sorting::groupOf(i));
        addChild(sprite, kItemZ);
        itemSprites[static_cast<size_t>(i - 1)] = sprite;
        Label* label = Label::createWithTTF(sorting::itemCaption(game->number, i), kFont, 30);
        label->setPosition(at);
        label->setScale(it.scaleX * s.sx, it.scaleY * s.sy);
        label->setColor(kCaptionText);
        label->enableOutline({0, 0, 255, 255}, 1);
        label->setTag(sorting::groupOf(i));
        addChild(label, kItemZ);
        captionLabels[static_cast<size_t>(i - 1)] = label;
    }
}

// The rules are bits and are tested one by one, so they combine: 6 is 2 + 4, which hides the popup
// pictures and moves the labels to the centre.
void sorting_pattern_1::applyDisplayRules() {
    const unsigned rules = game->rules;
    const LayoutScale s = LayoutScale::current();
    if (rules & sorting::kRulePictures) {
        boyGroupLabel->setVisible(false);
        girlGroupLabel->setVisible(false);
    }
    if (rules & sorting::kRuleLabels) {
        boyGroupPicture->setVisible(false);
        girlGroupPicture->setVisible(false);
    }
    if (rules & sorting::kRuleCentred) {
        for (Label* label : {boyGroupLabel, girlGroupLabel}) {
            // A label's position is in its popup's own space, so the parent's size is what gives
            // the centre.
            const Size size = label->getParent()->getContentSize();
            label->setPosition({size.width / 2, size.height / 2 * s.sy});
        }
    }
    if (rules & sorting::kRuleNoCaptions)
        for (Label* label : captionLabels) label->setVisible(false);
    // Hidden sprites still count: touches and drops are tested against their boxes, so each
    // caption is dragged by the unseen picture beneath it.
    if (rules & sorting::kRuleWords)
        for (Sprite* sprite : itemSprites) sprite->setVisible(false);
    // The loop mirrors 6 to 10, then item 2 is added and item 7 is turned back, which leaves 2, 6,
    // 8, 9 and 10.
    if (rules & sorting::kRuleMirror) {
        for (int i = 6; i <= kItems; ++i) item(i)->setFlippedX(true);
        item(2)->setFlippedX(true);
        item(7)->setFlippedX(false);
    }
}

// Gives the same point buildItems used, for i from 1; without a game it falls back to layout 1.
Vec2 sorting_pattern_1::homeOf(int i) const {
    const auto& places = sorting::itemLayout(game ? game->layout : 1);
    return LayoutScale::current().at(places[static_cast<size_t>(i - 1)].x, places[static_cast<size_t>(i - 1)].y);
}

// Every item under the finger is raised and listed in raised, but only the last one hit, the
// highest number, stays in draggedIndex and follows the finger. Without a game the item pointers
// are null, so the method leaves before using them.
bool sorting_pattern_1::onTouchBegan(Touch* touch, Event*) {
    if (!game) return true;
    const Vec2 p = kit::touchIn(this, touch);
    const LayoutScale s = LayoutScale::current();
    raised.clear();
    for (int i = 1; i <= kItems; ++i) {
        Sprite* sprite = item(i);
        if (!sprite->getBoundingBox().containsPoint(p)) continue;
        draggedIndex = i;
        const sorting::SortItem& it = game->items[static_cast<size_t>(i - 1)];
        const float sx = it.scaleX * s.sx, sy = it.scaleY * s.sy;
        // Both steps scale to fixed sizes worked out from the game's table, not from the current
        // scale, so a second touch during the pulse does not make the item grow further.
        sprite->runAction(Sequence::create(ScaleTo::create(kPulse, 1.1f * sx, 1.1f * sy), ScaleTo::create(kPulse, sx, sy)));
        savedZOrder = sprite->getLocalZOrder();
        sprite->setLocalZOrder(kRaisedZ);
        kit::playTap();
        log("tag %d", sprite->getTag());
        // The hand exists only after hint has run, 2 s into the game. It is stopped and sent
        // behind the scene rather than removed, so the pointer stays usable for later touches.
        if (hintHand) {
            hintHand->stopAllActions();
            hintHand->setLocalZOrder(-1000);
        }
        Label* label = caption(i);
        // A caption's visibility tells whether it takes part in this game; moving, sending home
        // and flying in test it the same way.
        if (label->isVisible()) {
            label->setLocalZOrder(kRaisedZ);
            label->runAction(
                Sequence::create(ScaleTo::create(kPulse, 1.3f * sx, 1.3f * sy), ScaleTo::create(kPulse, sx, sy)));
        }
        raised.push_back(i);
    }
    return true;
}

void sorting_pattern_1::onTouchMoved(Touch* touch, Event*) {
    if (draggedIndex <= 0) return;
    const Vec2 p = kit::touchIn(this, touch);
    const Vec2 at{p.x, p.y + kRideAbove * LayoutScale::current().sy};
    item(draggedIndex)->setPosition(at);
    if (caption(draggedIndex)->isVisible()) caption(draggedIndex)->setPosition(at);
}

// The drop is judged by the sprite's box, which rides above the finger, and not by the touch
// point. The boy's popup is tested first, so a box that touches both popups is judged as a drop on
// the boy's.
void sorting_pattern_1::onTouchEnded(Touch* touch, Event*) {
    const Vec2 p = kit::touchIn(this, touch);
    log("table_point[%d]=Vec2(POSX*%.2f,POSY*%.2f);", liftCount, p.x, p.y);
    ++liftCount;
    if (draggedIndex == 0) return;
    const int i = draggedIndex;
    Sprite* sprite = item(i);
    const Rect box = sprite->getBoundingBox();
    // Opacity doubles as the state: 255 is an item still to be sorted, and rightDrop changes it to
    // kPlaced.
    const bool onShelf = sprite->getOpacity() == 255;
    if (onShelf && box.intersectsRect(boyPopup->getBoundingBox())) {
        // For example, item 3 has tag 1 and matches the boy's picture, while item 7 has tag 2 and
        // would be a wrong drop here.
        if (sprite->getTag() == boyGroupPicture->getTag()) rightDrop(i, true);
        else wrongDrop(i, true);
    } else if (onShelf && box.intersectsRect(girlPopup->getBoundingBox())) {
        if (sprite->getTag() == girlGroupPicture->getTag()) rightDrop(i, false);
        else wrongDrop(i, false);
    } else {
        // Letting go away from both popups also counts as an error and plays a wrong voice, but
        // neither child turns sad.
        sendHome(i, savedZOrder);
        draggedIndex = 0;
        wrong_appriciation();
        log("not tag match ");
    }
}

void sorting_pattern_1::onTouchCancelled(Touch*, Event*) {
    if (draggedIndex == 0) return;
    // One touch may have raised several overlapping items, so all of them go back, not just the
    // dragged one. Nothing is judged and no error is counted.
    for (int i : raised) sendHome(i, kItemZ);
    raised.clear();
    draggedIndex = 0;
}

// The item jumps home at once, without a slide. The caller chooses the z order: the saved one
// after a drop, the common item level after a cancel.
void sorting_pattern_1::sendHome(int i, int z) {
    const Vec2 home = homeOf(i);
    if (caption(i)->isVisible()) {
        caption(i)->setPosition(home);
        caption(i)->setLocalZOrder(z);
    }
    item(i)->setPosition(home);
    item(i)->setLocalZOrder(z);
}

void sorting_pattern_1::rightDrop(int i, bool boy) {
    const LayoutScale s = LayoutScale::current();
    const Vec2 target = boy ? s.at(kBoyTarget.x, kBoyTarget.y) : s.at(kGirlTarget.x, kGirlTarget.y);
    // The new opacity is set at once, while the flight takes 0.3 s: 0.1 s to the popup and 0.2 s
    // to shrink. The jump far off the screen comes last, so no later touch can land on the placed
    // item.
    auto flyIn = [&](Node* n) {
        n->setOpacity(kPlaced);
        n->runAction(Sequence::create(MoveTo::create(0.1f, target), ScaleTo::create(0.2f, 0), Place::create(kFarAway)));
    };
    if (caption(i)->isVisible()) flyIn(caption(i));
    flyIn(item(i));
    draggedIndex = 0;
    ++placedCount;
    log("complete %d ", placedCount);
    Figure* child = boy ? boyFigure : girlFigure;
    // The idle timer is stopped first, or it could cut the Tap_07 animation short; restartIdle
    // then gives the child a fresh wait of 3 to 5 s.
    unschedule(boy ? "boyAnimation" : "girlAnimation");
    kit::playOnce(kClap);
    child->clearTracks();
    child->setAnimation(0, "Tap_07", false);
    restartIdle(boy);
    // No new lift can start until open_popup runs 2 s later, so placedCount cannot change before
    // it is checked there.
    touch_off(0);
    if (boy) {
        pulka_anim();
        appriciation();
    } else {
        appriciation();
        pulka_anim();
    }
    if (starBurst) {
        const Vec2 burst = boy ? kBoyBurst : kGirlBurst;
        starBurst->setPosition(s.at(burst.x, burst.y));
        starBurst->resetSystem();
    }
    scheduleOnce([this](float dt) { open_popup(dt); }, "open_popup", kOpenAfter);
}

// Touches stay on here, so the child can try again at once. The item goes home before draggedIndex
// is cleared, and wrong_appriciation adds the error.
void sorting_pattern_1::wrongDrop(int i, bool boy) {
    Figure* child = boy ? boyFigure : girlFigure;
    unschedule(boy ? "boyAnimation" : "girlAnimation");
    child->clearTracks();
    child->setAnimation(0, "Sad", false);
    restartIdle(boy);
    sendHome(i, savedZOrder);
    draggedIndex = 0;
    wrong_appriciation();
    if (sorting_pattern_1_star) sorting_pattern_1_star->sadAnimation(0);
}

// The timer names must match the ones passed to unschedule in the drop methods and in open_popup,
// or the old timers would keep running.
void sorting_pattern_1::restartIdle(bool boy) {
    if (boy) schedule([this](float dt) { boyAnimation(dt); }, "boyAnimation", idleInterval());
    else schedule([this](float dt) { girlAnimation(dt); }, "girlAnimation", idleInterval());
}

void sorting_pattern_1::open_popup(float) {
    // While items remain, touches come back on. After the last one this branch is skipped, so they
    // stay off through the ending.
    if (placedCount != kItems) {
        touch_on(0);
        // Used for the log only; the range test keeps the index inside shuffledOrder.
        const int at = placedCount >= 0 && placedCount < kItems ? shuffledOrder[static_cast<size_t>(placedCount)] : 0;
        log("tag is.......... %d", at);
        return;
    }
    // With both idle timers gone, nothing replaces the closing Tap_07 animation.
    unschedule("boyAnimation");
    unschedule("girlAnimation");
    kit::playOnce(kClap);
    for (Figure* child : {boyFigure, girlFigure}) {
        child->clearTracks();
        child->setAnimation(0, "Tap_07", false);
    }
    if (sorting_pattern_1_star) {
        sorting_pattern_1_star->full_paticle(0);
        sorting_pattern_1_star->call_level_complete();
    }
    // The count no longer equals kItems, so another call would not run the ending twice.
    placedCount = 12;
}

// Shows the first move: the hand travels from item 1, which belongs to the boy, up to his popup.
void sorting_pattern_1::hint(float) {
    const LayoutScale s = LayoutScale::current();
    hintHand = Sprite::create("corvel_Hand.png");
    hintHand->setAnchorPoint({0.75f, 1});
    hintHand->setScale(s.sx, s.sy);
    hintHand->setRotation(-50);
    const Vec2 from = item(1)->getPosition();
    hintHand->setPosition(from);
    addChild(hintHand, kHandZ);
    // One round lasts 2.6 s. The hand fades out before it travels back, so only the way to the
    // popup is seen. The start point was read once, so the hand does not follow the item if it
    // moves.
    hintHand->runAction(RepeatForever::create(Sequence::create(
        DelayTime::create(0.2f), FadeTo::create(0.2f, 255), MoveTo::create(1.0f, s.at(kHandTo.x, kHandTo.y)),
        FadeTo::create(0.2f, 0), MoveTo::create(1.0f, from))));
}

namespace {

// The boy's and the girl's skeletons name some moves differently, so each row holds both names;
// they must match the skeleton data letter for letter. The last name is the loop that follows.
struct IdleMove {
    const char* boy;
    const char* girl;
    const char* then;
};
constexpr IdleMove kIdleMoves[] = {{"Idle_EB", "Idle_EB", "Idle"},
                                   {"Down", "Dowan", "Idle"},
                                   {"Right", "Right", "Idle"},
                                   {"Right_cross_UP", "Right_Up_Cross", "Idle_EB"},
                                   {"Looking_Around_Clock_wise", "Looking_Around_Clock_wise", "Idle_EB"},
                                   {"Left", "Left", "Idle_EB"}};

// Plays one random move once and queues its loop behind it, which runs until the timer or a drop
// sets something else. A draw of 3 gives the boy Right_cross_UP, then Idle_EB.
void playIdle(Figure* figure, bool boy) {
    // The bounds cover the six rows, 0 to 5; a new row would need the upper one raised.
    const IdleMove& m = kIdleMoves[RandomSources::shared().uniformInt(0, 5)];
    figure->clearTracks();
    figure->setAnimation(0, boy ? m.boy : m.girl, false);
    figure->addAnimation(0, m.then, true, 0);
}

} // namespace

void sorting_pattern_1::boyAnimation(float) { playIdle(boyFigure, true); }
void sorting_pattern_1::girlAnimation(float) { playIdle(girlFigure, false); }

void sorting_pattern_1::appriciation() { kit::playPraise(kit::Praise::FirstThree); }

// Serves both wrong drops and misses, so _errors counts the two together.
void sorting_pattern_1::wrong_appriciation() {
    ++_errors;
    static constexpr const char* kWrong[] = {"girl-oops-try-again.ogg", "ohono.ogg", "wrong_ans123.ogg"};
    kit::playOneOf(kWrong);
}

void sorting_pattern_1::pulka_anim() {
    // The overlay pointer may be null, in which case the mascot's cheer is left out and the drop
    // still counts.
    if (!sorting_pattern_1_star) return;
    switch (RandomSources::shared().uniformInt(1, 3)) {
    case 1: sorting_pattern_1_star->clapAnimation(0.1f); break;
    case 2: sorting_pattern_1_star->jumpAnimation(0.1f); break;
    default: sorting_pattern_1_star->happyAnimation(0.1f); break;
    }
}

// Shuffles the caller's array in place and then copies it into shuffledOrder.
void sorting_pattern_1::randomize(int* values, int count) {
    // The shuffle of the log lines: the family's draws, each new element k - 1 kept.
    kit::randomize(values, count, kit::ShuffleDraws::DownTo2);
    // Stops at the shorter of the two lengths, so neither array is read or written past its end.
    for (int k = 0; k < count && k < static_cast<int>(shuffledOrder.size()); ++k)
        shuffledOrder[static_cast<size_t>(k)] = values[k];
}

void sorting_pattern_1::printArray(int* values, int count) {
    for (int i = 0; i < count; ++i) log("%d ", values[i]);
    for (int v : shuffledOrder) log("-----------------------------------------%d ", v);
}

void sorting_pattern_1::touch_on(float) {
    if (touchListener) touchListener->setEnabled(true);
}
void sorting_pattern_1::touch_off(float) {
    if (touchListener) touchListener->setEnabled(false);
}
void sorting_pattern_1::swap(int* a, int* b) { kit::swap(a, b); }
