/*
 * Runs a memory game behind the safe door, with the cards, their turns and the wrong-pair
 * animation kept in a card object and the room and key bar in the frame. A tap goes to the frame
 * first, then to the cards, which call back into match or mismatch. Both paths switch the touch
 * listener off while cards move and on again when they are done. A right pair also steps the key
 * bar, and the last one starts the frame's ending.
 */
#include "games/puzzles/safe/Tijori_Worksheet_MatchCard.h"

#include "games/puzzles/kit/puzzle_rules.h"

#include "core/overlay/StarCount.h"
#include "core/screen/scenes.h"
#include "core/screen/touches.h"
#include "core/screen/voices.h"
#include "core/state/globals.h"
#include "engine/actions/actions.h"
#include "engine/input/event_listener_touch.h"
#include "engine/input/touch.h"
#include "engine/render/sprite.h"
#include "engine/services/audio/audio_engine.h"
#include "engine/visuals/particle_system.h"
#include "engine/visuals/progress_timer.h"

using namespace engine;

std::string caveKeyName;
StarCount* o_tijori_MatchCard_star = nullptr;

namespace {

constexpr const char* kSceneName = "Tijori_Worksheet_MatchCard";
constexpr const char* kContentFile = "tijoriView.plist";
constexpr const char* kStartVoice = "Flip the card.ogg";
constexpr float kKeyBarX = 905;
const Vec2 kCardSparkle{265, 420};
const Vec2 kIntoKeyBar{905, 190};
constexpr int kSparkleZ = 50;

// A right pair, from the second tap.
constexpr float kPulseGrow = 0.05f; // times the mean layout scale
constexpr float kBeforeLeap = 0.7f, kLeap = 0.7f, kLeapShrink = 0.1f;
constexpr float kSpin = 0.4f, kSpinTurn = 650;
constexpr float kHappyAfter = 0.2f, kSadAfter = 0.2f;
constexpr float kBarWait = 2.6f, kBarFill = 0.6f, kBarShare = 10; // points per pair, whatever n
constexpr float kClapAfter = 0.5f, kJumpAfter = 1.5f;

} // namespace

Scene* Tijori_Worksheet_MatchCard::createScene(const char* key) {
    caveKeyName = key ? key : "";
    return kit::sceneOf<Tijori_Worksheet_MatchCard>(kSceneName);
}

bool Tijori_Worksheet_MatchCard::init() {
    if (!SafeStory::init()) return false;
    puzzles::SafeFrameLook look;
    // Keep matches neither placement case in SafeFrame::build, so the mascot stays where the
    // overlay put it and is just scaled to half size.
    look.mascot = puzzles::SafeFrameLook::Mascot::Keep;
    look.board = "candy_crush_card_bg.png";
    look.boardStretchX = 1;
    look.keyBarX = kKeyBarX;
    // The list runs forward and back, ending on the picture it starts with, so the endless loop
    // has no visible jump.
    look.flames = {"mash_anim_1.png", "mash_anim_2.png", "mash_anim_4.png", "mash_anim_2.png", "mash_anim_1.png"};
    frame.build(this, o_tijori_MatchCard_star, look);
    kit::playOnce(kStartVoice);
    frame.buildScenery();
    create_tijori();
    // The listener is kept because touch_enable and touch_disable switch this very object during
    // the card animations.
    listener = kit::listenToTouches(this, kit::Input::TurnOn);
    return true;
}

void Tijori_Worksheet_MatchCard::create_tijori() {
    const LayoutScale s = LayoutScale::current();
    // The shell comes before the content is read, so a read error still leaves the board and the
    // key bar in place.
    Layer* layer = frame.buildShell();
    const puzzles::Checked<puzzles::MatchCardGame> read = puzzles::loadMatchCards(
        kContentFile, caveKeyName, puzzles::CardElements::WithoutColour, puzzles::framedPairCounts());
    if (!read) {
        puzzles::logContentError(read.error()); // the story without its cards: the overlay leads out
        return;
    }
    cards.build(layer, *read, {.firstSlot = {322, 574}, .size = puzzles::FaceSize::FromContent});
    secondSparkle = ParticleSystem::create("sparkles (1).plist", false);
    secondSparkle->setPosition(s.at(kCardSparkle.x, kCardSparkle.y));
    secondSparkle->setScale(s.sx, s.sy);
    layer->addChild(secondSparkle, kSparkleZ);
}

void Tijori_Worksheet_MatchCard::randomize(int* values, int count) { puzzles::randomize(values, count); }

bool Tijori_Worksheet_MatchCard::onTouchBegan(Touch* touch, Event*) {
    if (frame.touchBegan(touch->getLocation())) return true;
    // Cards count once the puzzle layer has begun to grow.
    if (!frame.puzzleLayer || frame.puzzleLayer->getScaleX() == 0 || !hasPuzzle()) return true;
    // The listener goes off before match starts, so no further tap can turn a card while the pair
    // is flying. It comes back as the last step of the second card's sequence.
    cards.tapAt(
        kit::touchIn(frame.puzzleLayer, touch),
        [this] {
            touch_disable();
            match();
        },
        [this] { mismatch(); });
    return true;
}

// Builds one action sequence per face. The second card's sequence also carries the shared cues
// (meeting, praise, touches back on), so that they fire once per pair; the first card's has the
// same pulse and leap without them. The callbacks take no time, so they don't put the two leaps
// out of step.
void Tijori_Worksheet_MatchCard::match() {
    const LayoutScale s = LayoutScale::current();
    const float L = s.mean();
    const int first = cards.turns.first(), second = cards.turns.second();
    Sprite* firstFace = cards.card(first).face;
    Sprite* secondFace = cards.card(second).face;
    const Vec2 keyBar = s.at(kIntoKeyBar.x, kIntoKeyBar.y);
    const float height = s.sy * (768 - secondFace->getPositionY()); // both leap as high as the second
    // Makes fresh actions on each call, since one action object can't drive two sprites. The steps
    // are a 0.7 s wait, a 0.7 s leap and a 0.4 s spin down to nothing, 1.8 s together. At a mean
    // scale of 1, a card of size 0.6 lands at 0.5.
    auto leapAndSpin = [&](int j) {
        return std::vector<FiniteTimeAction*>{
            DelayTime::create(kBeforeLeap),
            Spawn::create(JumpTo::create(kLeap, keyBar, height, 1), ScaleTo::create(kLeap, cards.size(j) - kLeapShrink * L)),
            Spawn::create(RotateBy::create(kSpin, kSpinTurn), EaseBackIn::create(ScaleTo::create(kSpin, 0)))};
    };
    std::vector<FiniteTimeAction*> secondSteps = {
        cards.pulse(second, kPulseGrow * L),
        CallFunc::create([secondFace, firstFace] { puzzles::meetHalfway(secondFace, firstFace); }),
        CallFunc::create([this] { cardMatch(); })};
    for (FiniteTimeAction* a : leapAndSpin(second)) secondSteps.push_back(a);
    secondSteps.push_back(CallFunc::create([this] { touch_enable(); }));
    secondFace->runAction(Sequence::create(secondSteps));
    std::vector<FiniteTimeAction*> firstSteps = {cards.pulse(first, kPulseGrow * L)};
    for (FiniteTimeAction* a : leapAndSpin(first)) firstSteps.push_back(a);
    firstFace->runAction(Sequence::create(firstSteps));

    // The 2.6 s wait counts from this call and runs beside the card actions; nothing ties it to
    // the landing, so a change to the leap times needs a matching change here.
    frame.progressStep(kBarWait, kBarFill, kBarShare);
    // Relies on the turns having counted the current pair already; otherwise the last pair would
    // not start the ending.
    if (cards.turns.found() == cards.pairs())
        frame.solvedStep([] {
            if (!o_tijori_MatchCard_star) return;
            o_tijori_MatchCard_star->clapAnimation(kClapAfter);
            o_tijori_MatchCard_star->jumpAnimation(kJumpAfter);
        });
}

void Tijori_Worksheet_MatchCard::cardMatch() {
    cards.sparkAtPair(frame.puzzleSparkle, secondSparkle);
    if (o_tijori_MatchCard_star) o_tijori_MatchCard_star->happyAnimation(kHappyAfter);
    puzzles::playVoice(puzzles::Voices::Praise, puzzles::StopEffects::Yes);
}

void Tijori_Worksheet_MatchCard::mismatch() {
    // touch_enable must be called later, from the animation: if wrongPair called it before
    // returning, the touch_disable below would leave the touches off.
    cards.wrongPair([this] { depreciation(); }, [this] { touch_enable(); });
    touch_disable();
}

void Tijori_Worksheet_MatchCard::depreciation() {
    // The effects are stopped here, hence StopEffects::No for the voice below; cardMatch leaves
    // the stopping to playVoice. SafeStory::depreciation is not called, and no wrong answer is
    // counted here.
    engine::AudioEngine::getInstance().stopAllEffects();
    if (o_tijori_MatchCard_star) o_tijori_MatchCard_star->sadAnimation(kSadAfter);
    puzzles::playVoice(puzzles::Voices::Wrong, puzzles::StopEffects::No);
}

void Tijori_Worksheet_MatchCard::progressParticle() { frame.progressParticle(); }

void Tijori_Worksheet_MatchCard::progresComplete() { frame.progresComplete(); }

void Tijori_Worksheet_MatchCard::touch_enable() {
    if (listener) listener->setEnabled(true);
}

void Tijori_Worksheet_MatchCard::touch_disable() {
    if (listener) listener->setEnabled(false);
}
