/*
 * Runs a card-matching game whose pairs fly to the key in the house popup. Unlike a puzzle that
 * calls the frame's rightAnswer(), it drives the key bar, key and solved step itself, on its own
 * timings. Two turned cards lead to match() or mismatch(), which both switch the listener off and
 * leave it to a later animation step to switch it on. The handle is held back by handleReady until
 * the last pair is found.
 */
#include "games/puzzles/house/lock_open_1.h"

#include "games/puzzles/kit/puzzle_rules.h"

#include "core/overlay/StarCount.h"
#include "core/screen/scenes.h"
#include "core/screen/touches.h"
#include "core/screen/voices.h"
#include "core/state/globals.h"
#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/input/event_listener_touch.h"
#include "engine/input/touch.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/visuals/particle_system.h"
#include "engine/visuals/progress_actions.h"
#include "engine/visuals/progress_timer.h"

using namespace engine;

std::string LockOpenkeyname;
StarCount* lock_open_1_star = nullptr;

namespace {

constexpr const char* kSceneName = "lock_open_1";
constexpr const char* kContentFile = "Lock_open_MatchPair.plist";
constexpr const char* kStartVoice = "Flip the card.ogg";
constexpr int kSparkleZ = 50;
const Vec2 kCardSparkle{265, 420};
const Vec2 kOntoKey{598, 77};
const Vec2 kLabelAside{60, 0};

// The popup at z 8, no "Puzzle_bg.png"; the door tap leaves the listener on and so
// does the handle close-up: the cards wait for the popup to stand at 1.0.
puzzles::HouseFrameLook houseLook() {
    puzzles::HouseFrameLook look;
    look.board = "candy_crush_card_bg.png";
    look.boardAt = {280, 327};
    look.boardScale = {1, 1};
    look.popupZ = 8;
    look.doorTapBlocksTouch = false;
    look.touchOnWhenSolved = false;
    return look;
}

// A right pair, from the second tap.
constexpr float kPulseGrow = 0.05f;
// Once a pair has pulsed it waits 0.7 s, flies 0.7 s and spins away in 0.4 s, 1.8 s in all. The
// bar's wait of 2.6 s starts at the tap, which leaves 0.8 s for the pulse.
constexpr float kBeforeFlight = 0.7f, kFlight = 0.7f, kSpin = 0.4f, kSpinTurn = 650;
constexpr float kPraiseAfter = 2.0f;
constexpr float kBarWait = 2.6f, kBarFill = 0.6f, kBarShare = 10;
constexpr float kFullBar = 90;
constexpr float kKeyTurnWait = 2.5f, kKeyTurn = 1.0f;
constexpr float kLastWait = 3.0f, kLastFill = 1.0f, kBounce = 0.3f;
constexpr std::array<float, 4> kBounces = {40, 25, 15, 5};
constexpr float kSolvedAfter = 5.0f;

} // namespace

Scene* lock_open_1::createScene(const char* key) {
    // A std::string can't be built from a null pointer, so null becomes an empty key.
    LockOpenkeyname = key ? key : "";
    return kit::sceneOf<lock_open_1>(kSceneName);
}

bool lock_open_1::init() {
    if (!Layer::init()) return false;
    frame.build(this, lock_open_1_star, houseLook());
    kit::playOnce(kStartVoice);
    frame.buildScenery();
    listener = kit::listenToTouches(this, kit::Input::TurnOn);
    frame.setListener(listener);
    // This scene keeps the listener on after the door tap, while the close-up stands at full scale
    // from about 1.5 to 2.0 s. Without this test a tap on the handle in that half second would
    // start the ending before a card is turned.
    frame.handleReady = [this] { return hasPuzzle() && cards.turns.found() == cards.pairs(); };
    frame.buildPopup([this](Layer* popup) { open_puzzle(popup); });
    frame.buildMascot();
    return true;
}

void lock_open_1::open_puzzle(Layer* popup) {
    const LayoutScale s = LayoutScale::current();
    const puzzles::Checked<puzzles::MatchCardGame> read = puzzles::loadMatchCards(
        kContentFile, LockOpenkeyname, puzzles::CardElements::WithoutColour, puzzles::framedPairCounts());
    if (!read) {
        puzzles::logContentError(read.error()); // the story without its cards: the overlay leads out
        return;
    }
    cards.build(popup, *read, {.firstSlot = {90, 574}, .size = puzzles::FaceSize::FitInto100});
    log("_rndCardBackNo %d jdfjdfk", cards.backLook);
    for (ParticleSystem*& p : cardSparkles) {
        p = ParticleSystem::create("toolComplete.plist", false);
        p->setPosition(s.at(kCardSparkle.x, kCardSparkle.y));
        p->setScale(s.sx, s.sy);
        popup->addChild(p, kSparkleZ);
    }
}

void lock_open_1::randomize(int* values, int count) { puzzles::randomize(values, count); }

bool lock_open_1::onTouchBegan(Touch* touch, Event*) {
    // A touch the frame took must not also turn a card.
    if (frame.touchBegan(touch->getLocation())) return true;
    if (!frame.popupOpen() || !hasPuzzle()) return true;
    cards.tapAt(
        kit::touchIn(frame.popup, touch),
        [this] {
            // Off before match(), whose animation turns it on again, so no third card can be
            // tapped while the pair meets.
            touch_disable();
            match();
        },
        [this] { mismatch(); });
    return true;
}

void lock_open_1::match() {
    const LayoutScale s = LayoutScale::current();
    const int first = cards.turns.first(), second = cards.turns.second();
    const puzzles::CardNodes& one = cards.card(first);
    const puzzles::CardNodes& two = cards.card(second);
    const bool strict = cards.game.gameType == 1;
    const Vec2 onKey = s.at(kOntoKey.x, kOntoKey.y);
    // An arc for the jump: with the second face at y 300 and a vertical scale of 1 it rises 268.
    const float height = (568 - two.face->getPositionY()) * s.sy; // both fly as high as the second
    // A function and not one stored action, because each node needs an action of its own.
    auto spinAway = [] {
        return Spawn::create(RotateBy::create(kSpin, kSpinTurn), EaseBackIn::create(ScaleTo::create(kSpin, 0)));
    };
    // Under strict pairing the second face meets itself: nothing slides, the labels move instead.
    Node* meetWith = strict ? static_cast<Node*>(two.face) : static_cast<Node*>(one.face);
    // The callbacks run after match() has returned, so they copy the node pointers and don't refer
    // to its locals.
    Sprite* secondFace = two.face;
    auto flight = [&](int j) {
        return Spawn::create(JumpTo::create(kFlight, onKey, height, 1), ScaleTo::create(kFlight, cards.size(j)));
    };
    // The order matters: the faces pulse, meet, then spark where they met. Touches come back
    // before the flight, so the next card can be turned while this pair is still in the air.
    two.face->runAction(Sequence::create(
        cards.pulse(second, kPulseGrow),
        CallFunc::create([secondFace, meetWith] { puzzles::meetHalfway(secondFace, meetWith); }),
        CallFunc::create([this] { cardMatch(); }), DelayTime::create(kBeforeFlight),
        CallFunc::create([this] { touch_enable(); }), flight(second), spinAway()));
    one.face->runAction(Sequence::create(cards.pulse(first, kPulseGrow), DelayTime::create(kBeforeFlight), flight(first),
                                         spinAway()));
    if (strict) {
        const Vec2 aside = s.at(kLabelAside.x, kLabelAside.y);
        auto labelAway = [&](int j) {
            return Spawn::create(MoveTo::create(kFlight, aside), ScaleTo::create(kFlight, cards.size(j)));
        };
        Label* secondLabel = two.label;
        // Under strict pairing this runs in step with the second face, so the sparkle and the
        // switch-on are each called twice, with the same effect as once.
        two.label->runAction(Sequence::create(
            cards.pulse(second, kPulseGrow),
            CallFunc::create([secondLabel] { puzzles::meetHalfway(secondLabel, secondLabel); }),
            CallFunc::create([this] { cardMatch(); }), DelayTime::create(kBeforeFlight),
            CallFunc::create([this] { touch_enable(); }), labelAway(second), spinAway()));
        one.label->runAction(Sequence::create(cards.pulse(first, kPulseGrow), DelayTime::create(kBeforeFlight),
                                              labelAway(first), spinAway()));
    }

    ProgressTimer* bar = frame.keyBar;
    bar->runAction(Sequence::create(DelayTime::create(kBarWait), CallFunc::create([this] { frame.progressParticle(); }),
                                    ProgressTo::create(kBarFill, bar->getPercentage() + kBarShare),
                                    CallFunc::create([this] { progresComplete(); })));
    const int found = cards.turns.found();
    // The count makes the timer's name differ for each pair. With one shared name, a pair found
    // within 2 s would disturb the praise still waiting for the one before.
    scheduleOnce([this](float) { appriciation(); }, "appriciation" + std::to_string(found), kPraiseAfter);
    if (found == cards.pairs()) {
        // The last pair: a second fill overlaps the pair's own, the key bounces.
        bar->runAction(Sequence::create(DelayTime::create(kLastWait), ProgressTo::create(kLastFill, 100)));
        std::vector<FiniteTimeAction*> steps = {DelayTime::create(kLastWait)};
        for (float h : kBounces) steps.push_back(JumpBy::create(kBounce, {0, 0}, h * s.sy, 1));
        frame.key->runAction(Sequence::create(steps));
        scheduleOnce([this](float dt) { frame.complete_jigso(dt); }, "complete_jigso", kSolvedAfter);
    } else {
        frame.key->runAction(Sequence::create(DelayTime::create(kKeyTurnWait), RotateBy::create(kKeyTurn, 360)));
    }
}

void lock_open_1::cardMatch() { cards.sparkAtPair(cardSparkles[0], cardSparkles[1]); }

void lock_open_1::mismatch() {
    // The second callback is what gives touches back after a wrong pair; without it the cards
    // would stay dead.
    cards.wrongPair([this] { depreciation(); }, [this] { touch_enable(); });
    touch_disable();
}

void lock_open_1::depreciation() { puzzles::playVoice(puzzles::Voices::Wrong, puzzles::StopEffects::No); }

void lock_open_1::appriciation() { puzzles::playVoice(puzzles::Voices::Praise, puzzles::StopEffects::No); }

void lock_open_1::progresComplete() {
    // The same limit as the frame's own. The ring turns here just once, when the bar is full, and
    // the two limits must agree or it would turn without the bar's burst.
    if (frame.keyBar->getPercentage() <= kFullBar) return;
    frame.progresComplete();
    frame.circle_action();
}

void lock_open_1::touch_enable() {
    // Switches the same listener that the frame holds, so a call here also decides whether the
    // door and handle can be tapped.
    if (listener) listener->setEnabled(true);
}

void lock_open_1::touch_disable() {
    if (listener) listener->setEnabled(false);
}
