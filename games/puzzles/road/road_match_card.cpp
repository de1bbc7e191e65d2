/*
 * Runs a memory game with cards turned two at a time inside the road story. createScene stores the
 * key, init sets up frame and listener, and create_popup loads the cards listed under that key; if
 * they cannot be read, the story stands without them. onTouchBegan gives each tap to the cards,
 * which call back into match or mismatch once two are up. Touch is off while the answer is
 * animated and comes back through touch_enable, so no third card can be turned meanwhile.
 */
#include "games/puzzles/road/road_match_card.h"

#include "games/puzzles/kit/puzzle_rules.h"

#include "core/screen/scenes.h"
#include "core/screen/touches.h"
#include "core/screen/voices.h"
#include "core/state/globals.h"
#include "engine/actions/actions.h"
#include "engine/input/event_listener_touch.h"
#include "engine/input/touch.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/visuals/particle_system.h"

using namespace engine;

std::string roadMatchCardKeyName;
StarCount* road_match_card_star = nullptr;

namespace {

constexpr const char* kSceneName = "road_match_card";
constexpr const char* kContentFile = "Road_Matching_Card.plist";
constexpr const char* kStartVoice = "Flip the card.ogg";
// As the road's voices were recorded: the first is "no.ogg".
constexpr std::array<const char*, 3> kWrongVoices = {"no.ogg", "ohono.ogg", "wrong_ans123.ogg"};
constexpr int kBackdropZ = -1, kBoardZ = 1, kParticleZ = 50;
constexpr float kBackdropStretch = 1.1f;
const Vec2 kBoardAt{753, 330}, kPlateAt{753, 327};
constexpr float kPlateX = 0.96f, kPlateY = 0.98f;
const Vec2 kCardParticle{265, 420};
constexpr float kSpinIn = 1.0f;

// A right pair, from the second tap.
constexpr float kPulseGrow = 0.05f;
// Both cards use these two times, so they vanish together. The wait leaves room for the slide and
// the sparks; touch returns 0.7 + 0.4 = 1.1 s after the slide begins.
constexpr float kBeforeShrink = 0.7f, kShrink = 0.4f;
constexpr float kPraiseAfter = 1.2f, kRoadAfter = 1.5f;
// On the last pair the road is pushed at 1.5 s, which leaves 2.5 s before the ending.
constexpr float kEndingAfter = 4.0f;

} // namespace

// A null key is replaced first, because a std::string must not be built from a null pointer.
Scene* road_match_card::createScene(const char* key) {
    roadMatchCardKeyName = key ? key : "";
    return kit::sceneOf<road_match_card>(kSceneName);
}

bool road_match_card::init() {
    if (!Layer::init()) return false;
    frame.build(this, road_match_card_star);
    kit::playOnce(kStartVoice);
    frame.buildScenery();
    // Kept as a member besides being given to the frame, because touch_enable and touch_disable
    // switch it directly.
    listener = kit::listenToTouches(this, kit::Input::TurnOn);
    frame.setListener(listener);
    create_popup();
    return true;
}

void road_match_card::create_popup() {
    const LayoutScale s = LayoutScale::current();
    const Size win = Director::getInstance()->getWinSize();
    Layer* popup = frame.createPopupLayer();
    popup->runAction(Repeat::create(RotateBy::create(kSpinIn, 360), 1)); // spins once while it grows
    Sprite* backdrop = Sprite::create("transperent_bg_dark.png");
    backdrop->setPosition({win.width / 2, win.height / 2});
    backdrop->setScale(kBackdropStretch * s.sx, kBackdropStretch * s.sy);
    popup->addChild(backdrop, kBackdropZ);
    Sprite* board = Sprite::create("Puzzle_bg.png");
    board->setPosition(s.at(kBoardAt.x, kBoardAt.y));
    board->setScale(s.sx, s.sy);
    popup->addChild(board, kBoardZ);
    Sprite* plate = Sprite::create("candy_crush_card_bg.png");
    plate->setPosition(s.at(kPlateAt.x, kPlateAt.y));
    plate->setScale(kPlateX * s.sx, kPlateY * s.sy);
    popup->addChild(plate, kBoardZ);
    // The loop variable is a reference to the pointer, so the array itself is filled; cardMatch
    // needs both entries.
    for (ParticleSystem*& p : cardParticles) {
        p = ParticleSystem::create("toolComplete.plist", false);
        p->setPosition(s.at(kCardParticle.x, kCardParticle.y));
        p->setScale(s.sx, s.sy);
        popup->addChild(p, kParticleZ);
    }
    const puzzles::Checked<puzzles::MatchCardGame> read = puzzles::loadMatchCards(
        kContentFile, roadMatchCardKeyName, puzzles::CardElements::WithoutColour, puzzles::framedPairCounts());
    // `read` holds either the game or an error, so it is tested before *read is used. On an error
    // the cards are not built, and hasPuzzle then keeps taps away from them.
    if (!read) {
        puzzles::logContentError(read.error()); // the road without its cards: the overlay leads out
        return;
    }
    cards.build(popup, *read, {.firstSlot = {560, 574}, .size = puzzles::FaceSize::FitInto100});
}

void road_match_card::randomize(int* values, int count) { puzzles::randomize(values, count); }

bool road_match_card::onTouchBegan(Touch* touch, Event*) {
    if (!hasPuzzle()) return true;
    cards.tapAt(
        kit::touchIn(frame.popup, touch),
        [this] {
            // Off before the animation starts, or a quick tap could turn another card while this
            // pair is still moving.
            touch_disable();
            match();
        },
        [this] { mismatch(); });
    return true;
}

// Animates four nodes, the face and the label of each card. The second card's steps carry the
// shared work: after its pulse, meetHalfway gets both nodes, which is why the first card's steps
// have no slide of their own. cardMatch and touch_enable sit in the second card's steps, so each
// runs twice for a pair, once from the face and once from the label, and has to bear the repeat.
void road_match_card::match() {
    const int first = cards.turns.first(), second = cards.turns.second();
    const puzzles::CardNodes& one = cards.card(first);
    const puzzles::CardNodes& two = cards.card(second);
    // The labels run their faces' steps (they stand at the faces' origins, so they do not slide).
    auto secondSteps = [&](Node* self, Node* partner) {
        return Sequence::create(cards.pulse(second, kPulseGrow),
                                CallFunc::create([self, partner] { puzzles::meetHalfway(self, partner); }),
                                CallFunc::create([this] { cardMatch(); }), DelayTime::create(kBeforeShrink),
                                EaseBackIn::create(ScaleTo::create(kShrink, 0)), CallFunc::create([this] { touch_enable(); }));
    };
    auto firstSteps = [&] {
        return Sequence::create(cards.pulse(first, kPulseGrow), DelayTime::create(kBeforeShrink), ScaleTo::create(kShrink, 0));
    };
    two.face->runAction(secondSteps(two.face, one.face));
    one.face->runAction(firstSteps());
    two.label->runAction(secondSteps(two.label, one.label));
    one.label->runAction(firstSteps());

    // found() already includes this pair, so the two numbers are equal on the last one.
    if (cards.turns.found() == cards.pairs()) frame.solved(kEndingAfter);
    // The count gives each pair its own timer key, "appriciation1", then "appriciation2", so a new
    // pair does not touch a praise that is still waiting.
    scheduleOnce([this](float) { appriciation(); }, "appriciation" + std::to_string(cards.turns.found()), kPraiseAfter);
    frame.roadStep(cards.pairs(), kRoadAfter);
}

void road_match_card::cardMatch() { cards.sparkAtPair(cardParticles[0], cardParticles[1]); }

// Hands the voice and the return of touch to wrongPair as callbacks. touch_disable comes after
// that call, so touch_enable has to run later than wrongPair returns; run inside it, it would be
// undone at once.
void road_match_card::mismatch() {
    cards.wrongPair([this] { depreciation(); }, [this] { touch_enable(); });
    touch_disable();
}

void road_match_card::appriciation() { puzzles::playVoice(puzzles::Voices::Praise, puzzles::StopEffects::No); }

void road_match_card::depreciation() { kit::playOneOf(kWrongVoices); }

// Like touch_disable, does nothing before init has made the listener, and can be repeated without
// further effect.
void road_match_card::touch_enable() {
    if (listener) listener->setEnabled(true);
}

void road_match_card::touch_disable() {
    if (listener) listener->setEnabled(false);
}
