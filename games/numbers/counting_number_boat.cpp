/*
 * Runs a counting game in which a boat brings objects and the child drags one of five number cards
 * onto the boat's panel. init builds the nodes and starts the entrance, and a timer then turns
 * touches on. The touch handlers end in dropCard, which shows the dropped number and leaves the
 * boat's reaction to boat_action. A right card leads by timers through go_outside and remove_image
 * to the overlay's level completion; a wrong one tilts the boat and gives touches back.
 * selectedCard counts from 1, with 0 for none, and must stay set until boat_action has read it.
 */
#include "games/numbers/counting_number_boat.h"

#include "core/overlay/StarCount.h"
#include "core/screen/scenes.h"
#include "core/screen/touches.h"
#include "core/screen/voices.h"
#include "core/state/globals.h"
#include "core/state/skeleton_caches.h"
#include "engine/actions/actions.h"
#include "engine/input/event_listener_touch.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_cache.h"
#include "engine/services/random/random_sources.h"
#include "engine/skeleton/figure.h"
#include "engine/visuals/animate.h"
#include "engine/visuals/frame_animation.h"
#include "engine/visuals/particle_system.h"
#include "games/kit/overlay.h"
#include "games/numbers/common/number_cards.h"
#include "games/numbers/common/number_voices.h"
#include "games/numbers/common/refused_scene.h"
#include "games/numbers/counting/boat_tables.h"

#include <string>

using namespace engine;

StarCount* counting_star = nullptr;

namespace {

constexpr const char* kSceneName = "counting_number_boat";
// Carries the argument of createScene to init, which takes none, so it has to be stored before the
// layer is made.
int setupNumber = 0;

constexpr Vec2 kOffStage{-200, 80};
constexpr Vec2 kGone{1200, 80};
constexpr Vec2 kMascotHome{635, 275};
constexpr Vec2 kMascotTooMany{660, 275};
constexpr Vec2 kMascotTooFew{545, 275};
constexpr Vec2 kHandStart{904, 78};
constexpr float kHop = 0.5f;
constexpr float kHopHeight = 30;

int drawn(int from, int to) { return RandomSources::shared().uniformInt(from, to); }

std::string numberPicture(int n) { return "Number_" + std::to_string(n) + ".png"; }

Sprite* at(const char* file, Vec2 p, float scale = 1) {
    Sprite* s = Sprite::create(file);
    s->setPosition(p);
    s->setScale(scale);
    return s;
}

} // namespace

Scene* counting_number_boat::createScene(int setup) {
    setupNumber = setup;
    return kit::sceneOf<counting_number_boat>(kSceneName);
}

bool counting_number_boat::init() {
    if (!Layer::init()) return false;
    layout = number_kit::NumberLayout::current();
    const BoatSetup* setup = boatSetup(setupNumber);
    if (!setup) {
        // Returning true keeps the scene alive with its overlay. The cards, the listener and the
        // timers below are not created on this path, so nothing may rely on them.
        refusedSetup = true;
        number_kit::refuseScene(this, counting_star, "background_sky.png", 100,
                                "counting_number_boat: no setup " + std::to_string(setupNumber));
        return true;
    }
    if (StarCount* overlay = kit::attachOverlay(this, counting_star, 100))
        if (overlay->mascotFigure) overlay->mascotFigure->setScale(0);
    kit::playOnce("(22)Count the number of objects and match it with the correct number.ogg");
    objectPicture = setup->picture;
    objectCount = setup->count;
    objectScale = setup->scale;
    answer = objectCount;
    randomNoGenerator();

    buildRiver();
    buildBoat();
    buildCards();
    touchListener = kit::listenToTouches(this, kit::Input::TurnOn);
    boatSparkle = ParticleSystem::create("toolComplete.plist", false);
    // Needs buildBoat to have run. Both nodes are children of the boat, so the position can be
    // copied as it stands.
    boatSparkle->setPosition(answerNumber->getPosition());
    boat->addChild(boatSparkle, 20);
    panel_action(0);
    // The listener starts switched off; the touch_on timer set by panel_action enables it once the
    // cards are in their slots.
    touchListener->setEnabled(false);
    buildMascot();
    hand = Sprite::create("corvel_Hand.png");
    hand->setAnchorPoint({0.75f, 1.0f});
    hand->setRotation(-50);
    hand->setVisible(false);
    addChild(hand, 500);
    // The interval is drawn once, 3 to 5 seconds, and holds until a wrong card restarts the timer.
    restartIdle(static_cast<float>(drawn(3, 5)));
    scheduleOnce([this](float dt) { hint(dt); }, "hint", 6.0f);
    return true;
}

void counting_number_boat::randomNoGenerator() { cardValues = number_kit::drawCardValues(objectCount, 1, 20); }

void counting_number_boat::buildRiver() {
    addChild(at("background_sky.png", layout.at(512, 384)), 1);
    Sprite* river = at("bg_river.png", layout.at(512, 252));
    std::vector<std::string> frames;
    for (int i = 1; i <= 5; ++i) frames.push_back("water_animation_" + std::to_string(i) + ".png");
    river->runAction(RepeatForever::create(Animate::create(FrameAnimation::createWithFiles(frames, 0.3f))));
    addChild(river, 2);
    for (Vec2 p : {Vec2{47, 476}, Vec2{40, 229}, Vec2{959, 474}, Vec2{959, 257}, Vec2{490, 472}}) {
        Sprite* tuft = at("bg_Grass.png", layout.at(p.x, p.y));
        tuft->setAnchorPoint({0.5f, 0.6f});
        // The two turns cancel out, so the tuft is back at its first angle after each round and
        // does not creep.
        tuft->runAction(RepeatForever::create(Sequence::create(DelayTime::create(static_cast<float>(drawn(2, 3))),
                                                               RotateBy::create(2, -10), RotateBy::create(2, 10))));
        addChild(tuft, 3);
    }
    for (Vec2 p : {Vec2{51, 404}, Vec2{903, 425}, Vec2{894, 216}}) {
        Sprite* leaf = at("bg_Leaf.png", layout.at(p.x, p.y));
        std::vector<FiniteTimeAction*> drift;
        // The four offsets add up to (0, 0), which brings the leaf back to its place each round.
        // The leg times are drawn once, while building.
        for (Vec2 d : {Vec2{-15, 5}, Vec2{15, -5}, Vec2{5, -15}, Vec2{-5, 15}})
            drift.push_back(MoveBy::create(static_cast<float>(drawn(2, 3)), layout.at(d.x, d.y)));
        leaf->runAction(RepeatForever::create(Sequence::create(drift)));
        addChild(leaf, 3);
    }
}

void counting_number_boat::buildBoat() {
    boat = Layer::create();
    boat->setPosition(layout.at(-1000, 0));
    addChild(boat, 4);
    std::vector<FiniteTimeAction*> bob;
    // These offsets also add up to zero, so bobbing does not shift the boat over time. One round
    // takes 4 seconds, and the repeat count is the largest 32-bit value, in practice endless.
    for (Vec2 d : {Vec2{-5, 0}, Vec2{0, 5}, Vec2{5, 0}, Vec2{0, -5}}) bob.push_back(MoveBy::create(1, layout.at(d.x, d.y)));
    boat->runAction(Repeat::create(Sequence::create(bob), 4294967295u));
    // The rear of the boat is at 1 and the front at 4. The panel, the number, the objects and the
    // mascot join at 2 and so appear between them.
    boat->addChild(at("bg_Bot_behind.png", layout.at(511, 314)), 1);
    boat->addChild(at("bg_Bot_Up.png", layout.at(511, 310)), 4);
    numberPanel = at("bg_Number_Panal.png", layout.at(810, 442));
    boat->addChild(numberPanel, 2);
    answerNumber = at(numberPicture(objectCount).c_str(), layout.at(810, 432), 0.25f);
    answerNumber->setVisible(false);
    boat->addChild(answerNumber, 2);
}

void counting_number_boat::buildCards() {
    for (size_t k = 0; k < 5; ++k) {
        panelSlots[k] = layout.at(kBoatPanelSlots[k].x, kBoatPanelSlots[k].y);
        cardSlots[k] = layout.at(kBoatCardSlots[k].x, kBoatCardSlots[k].y);
    }
    for (size_t k = 0; k < 5; ++k) {
        cardPanels[k] = at("bg_Panal.png", layout.at(kOffStage.x, kOffStage.y));
        addChild(cardPanels[k], 4);
        cards[k] = at(numberPicture(cardValues[k]).c_str(), layout.at(kOffStage.x, kOffStage.y), 0.25f);
        // The tag carries the card's value, and judging reads the tag, so the slot a card stands
        // in does not matter.
        cards[k]->setTag(cardValues[k]);
        addChild(cards[k], 5);
    }
    const std::span<const Vec2> places = boatObjectPlaces(objectCount);
    for (Vec2 p : places) {
        Sprite* o = Sprite::create(objectPicture);
        o->setPosition(layout.at(p.x, p.y));
        o->setScale(objectScale * layout.sx, objectScale * layout.sy);
        boat->addChild(o, 2);
        objects.push_back(o);
    }
}

void counting_number_boat::buildMascot() {
    mascot = figureFromCache(skeleRendererCache, "pelkoMain");
    // The game goes on without a figure, so each later use of mascot has to test for null.
    if (!mascot) return;
    mascot->setSlotsToSetupPose();
    mascot->setPosition(layout.at(kMascotHome.x, kMascotHome.y));
    mascot->setScale(static_cast<float>(layout.sx * 0.35), static_cast<float>(layout.sy * 0.35));
    mascot->setAnimation(0, "Idle", true);
    boat->addChild(mascot, 2);
}

void counting_number_boat::restartIdle(float every) {
    schedule([this](float dt) { idel_animation(dt); }, "idel_animation", every);
}

// The panels and cards hop along their slots like a train: the last one first and farthest.
void counting_number_boat::panel_action(float) {
    boat->runAction(MoveTo::create(6, {0, 0}));
    for (size_t k = 0; k < 5; ++k) {
        // Card 0 waits 2.5 seconds and hops once; card 4 waits 0.5 and hops five times. At 0.5
        // seconds a hop all of them land at 3.0 seconds, just before touches come on at 3.5.
        // Changing kHop or the wait alone breaks this.
        const float wait = 0.5f * static_cast<float>(5 - k);
        auto train = [&](const std::array<Vec2, 5>& slots) {
            std::vector<FiniteTimeAction*> steps{DelayTime::create(wait)};
            for (size_t s = 0; s <= k; ++s) steps.push_back(JumpTo::create(kHop, slots[s], kHopHeight, 1));
            return Sequence::create(steps);
        };
        cardPanels[k]->runAction(train(panelSlots));
        cards[k]->runAction(train(cardSlots));
    }
    scheduleOnce([this](float dt) { touch_on(dt); }, "touch_on", 3.5f);
}

void counting_number_boat::touch_on(float) { touchListener->setEnabled(true); }

void counting_number_boat::idel_animation(float) {
    static constexpr const char* kIdle[] = {"Down", "Full_Happy", "Happy_EB", "Idle_Cross_Looking", "Right", "Left",
                                            "Left_Down_Cross"};
    // Drawn before the null test, so the shared generator advances equally with or without a
    // figure.
    const int i = drawn(0, 6);
    if (!mascot) return;
    mascot->clearTracks();
    mascot->setAnimation(0, kIdle[i], false);
}

void counting_number_boat::hint(float) {
    const Vec2 start = layout.at(kHandStart.x, kHandStart.y);
    hand->setVisible(true);
    hand->setPosition(start);
    // The target is a position in the boat's space used in the layer's, which matches when the
    // boat rests at (0, 0). The hand fades out before going back, so the return is not seen. The
    // loop runs until a card is picked up.
    hand->runAction(RepeatForever::create(Sequence::create(
        DelayTime::create(0.2f), FadeTo::create(0.2f, 255), MoveTo::create(1, answerNumber->getPosition()),
        FadeTo::create(0.2f, 0), MoveTo::create(1, start))));
}

bool counting_number_boat::onTouchBegan(Touch* touch, Event*) {
    const Vec2 p = kit::touchIn(this, touch);
    for (size_t k = 0; k < 5; ++k) {
        Sprite* card = cards[k];
        // Hidden cards still have a box, so the visibility test keeps a card that was already
        // accepted from being picked up again.
        if (!card->getBoundingBox().containsPoint(p) || !card->isVisible()) continue;
        kit::playTap();
        selectedCard = static_cast<int>(k) + 1;
        savedZ = card->getLocalZOrder();
        card->setLocalZOrder(100);
        draggedValue = card->getTag();
        hand->stopAllActions();
        // Stopping the actions does not cancel the hint timer. If a card is touched before the 6
        // seconds are up, the hand still starts later, but behind the background at 1.
        hand->setLocalZOrder(-1000);
        break;
    }
    // The touch is claimed even when no card was hit; selectedCard is then 0 and the move and end
    // handlers do nothing.
    return true;
}

void counting_number_boat::onTouchesMoved(Touch* touch, Event*) {
    if (selectedCard >= 1) cards[static_cast<size_t>(selectedCard - 1)]->setPosition(kit::touchIn(this, touch));
}

void counting_number_boat::onTouchesEnded(Touch*, Event*) { dropCard(true); }

// A cancelled touch sends the card back to its slot without judging it, so it adds no error.
void counting_number_boat::onTouchCancelled(Touch*, Event*) { dropCard(false); }

void counting_number_boat::dropCard(bool judge) {
    if (selectedCard < 1) return;
    const size_t k = static_cast<size_t>(selectedCard - 1);
    Sprite* card = cards[k];
    // The panel's box is in the boat's space and the card's in the layer's, so the target is where
    // the panel stands with the boat at (0, 0), whatever the boat's current offset or tilt. A drop
    // that misses counts as no answer: the panel number and the error count stay as they are.
    if (!judge || !card->getBoundingBox().intersectsRect(numberPanel->getBoundingBox())) {
        card->setPosition(cardSlots[k]);
        card->setLocalZOrder(savedZ);
        selectedCard = 0;
        return;
    }
    // The panel takes the dropped number whether it is right or wrong and keeps it until the next
    // judged drop.
    answerNumber->setTexture(TextureCache::getInstance().addImage(numberPicture(draggedValue)));
    answerNumber->setVisible(true);
    card->setLocalZOrder(savedZ);
    if (card->getTag() == objectCount) {
        card->setVisible(false);
        appriciation(0);
        // Also clears selectedCard, so it has to come after everything here that depends on the
        // selection.
        boat_action(0);
        boatSparkle->resetSystem();
        return;
    }
    card->setPosition(cardSlots[k]);
    wrong_appriciation(0);
    ++_errors;
    boat_action(0);
    selectedCard = 0;
}

// Reads the judged card through selectedCard, so it must be called with a card selected; with 0
// the index would wrap. Touches go off at once and come back only on the wrong path, after the
// tilt. The idle timer is stopped so that an idle pose does not cut off the clapping.
void counting_number_boat::boat_action(float) {
    touchListener->setEnabled(false);
    unschedule("idel_animation");
    const int value = cards[static_cast<size_t>(selectedCard - 1)]->getTag();
    if (value == objectCount) {
        if (counting_star) counting_star->beginEnding();
        if (counting_star) counting_star->full_paticle(0);
        if (mascot) {
            mascot->clearTracks();
            mascot->setAnimation(0, "Clap", false);
            mascot->runAction(Sequence::create(DelayTime::create(1.5f), MoveTo::create(1, layout.at(kMascotHome.x, kMascotHome.y))));
        }
        kit::playOnce("clapping-beginning-and-e.ogg");
        // Levels the boat, which may still be tilted from an earlier wrong card, well before
        // go_outside moves it at 4 seconds.
        boat->runAction(Sequence::create(DelayTime::create(0.5f), RotateTo::create(1, 0)));
        scheduleOnce([this](float dt) { go_outside(dt); }, "go_outside", 4.0f);
        number_kit::numberVoice(objectCount);
        selectedCard = 0;
        return;
    }
    // Starting the timer afresh gives the mascot's reaction 3 seconds before an idle pose can
    // clear it.
    restartIdle(3);
    if (mascot) {
        // The mascot moves to larger x when the number is too big and to smaller x when it is too
        // small.
        const Vec2 side = value > objectCount ? layout.at(kMascotTooMany.x, kMascotTooMany.y)
                                              : layout.at(kMascotTooFew.x, kMascotTooFew.y);
        if (mascot->getPosition() != side) mascot->runAction(MoveTo::create(1, side));
        mascot->clearTracks();
        mascot->setAnimation(0, "Idle_Slepp_Right", false);
        if (counting_star) counting_star->applyAnimation(mascot, "Tap_01", 2.0f, false);
    }
    // The extra 3 makes even a miss by one clearly visible. For 5 objects, card 8 gives 6 degrees,
    // card 6 gives 4 and card 3 gives -5. RotateTo sets an absolute angle, so tilts from several
    // wrong cards do not add up.
    const int tilt = value > objectCount ? value - objectCount + 3 : value - objectCount - 3;
    boat->runAction(Sequence::create(RotateTo::create(1, static_cast<float>(tilt)),
                                     CallFunc::create([this] { touch_on(0); })));
    selectedCard = 0;
}

void counting_number_boat::go_outside(float) {
    boat->runAction(Sequence::create(DelayTime::create(0.5f), MoveTo::create(4, layout.at(2024, 0)),
                                     Place::create(layout.at(-1000, 80))));
    const Vec2 gone = layout.at(kGone.x, kGone.y), offStage = layout.at(kOffStage.x, kOffStage.y);
    for (size_t k = 0; k < 5; ++k) {
        // The entrance in reverse order of slots: card 4 waits 0.5 seconds and leaves in one hop,
        // while card 0 waits 2.5 and needs five, ending at 5.0 seconds. The accepted card makes
        // the same trip unseen.
        const float wait = 0.5f * static_cast<float>(5 - k);
        auto leave = [&](const std::array<Vec2, 5>& slots) {
            std::vector<FiniteTimeAction*> steps{DelayTime::create(wait)};
            for (size_t s = k + 1; s < 5; ++s) steps.push_back(JumpTo::create(kHop, slots[s], kHopHeight, 1));
            steps.push_back(JumpTo::create(kHop, gone, kHopHeight, 1));
            steps.push_back(Place::create(offStage));
            return Sequence::create(steps);
        };
        cardPanels[k]->runAction(leave(panelSlots));
        cards[k]->runAction(leave(cardSlots));
    }
    // 5 seconds covers the last card's exit and the boat's, which ends at 4.5. A longer exit needs
    // a later call here.
    scheduleOnce([this](float dt) { remove_image(dt); }, "remove_image", 5.0f);
}

void counting_number_boat::remove_image(float) {
    if (counting_star) counting_star->call_level_complete();
}

void counting_number_boat::appriciation(float) { kit::playPraise(); }

void counting_number_boat::wrong_appriciation(float) { kit::playWrong(); }
