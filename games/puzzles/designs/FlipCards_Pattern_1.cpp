/*
 * Runs a memory game: cards lie face down, two are turned per try, and equal ones stay open while
 * a bar fills. init loads the content for the stored key, then builds cards, faces, bar, sparkles
 * and input in that order. A touch turns a card, and the second one leads to match or mismatch.
 * Both switch the listener off and let their last action switch it on again, so the pair held in
 * turns stays unchanged while the delayed steps still read it. The card index j is shared by
 * cards, fitScales, turns and game.cards.
 */
#include "games/puzzles/designs/FlipCards_Pattern_1.h"

#include "games/puzzles/kit/puzzle_rules.h"

#include "games/kit/overlay.h"
#include "core/screen/scenes.h"
#include "core/screen/touches.h"
#include "core/screen/voices.h"

#include "core/overlay/StarCount.h"
#include "core/state/globals.h"
#include "core/state/layout_scale.h"
#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/input/event_listener_touch.h"
#include "engine/input/touch.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/services/audio/audio_engine.h"
#include "engine/services/random/random_sources.h"
#include "engine/visuals/particle_system.h"
#include "engine/visuals/progress_actions.h"
#include "engine/visuals/progress_timer.h"

#include <algorithm>
#include <cmath>

using namespace engine;

// A copy of the key, so the caller's text need not live on after createScene.
std::string FlipCard_key;
StarCount* o_flipcardPattern_1 = nullptr;

namespace {

constexpr const char* kSceneName = "animal_jigso";
constexpr const char* kContentFile = "Flip_The_Cards.plist";
constexpr const char* kStartVoice = "Flip the card.ogg";
constexpr const char* kBackgrounds = "Flip_card_BG_%d.jpg";
constexpr const char* kBacks = "FlipCard_back_icon_%d.png";
constexpr const char* kPlates = "FlipCard_blank_icon_%d.png";
constexpr const char* kFaceStart = "Apple.png";
constexpr const char* kFont = "cars.ttf";
constexpr const char* kBarBackground = "FlipCard_progress_bg.png";
constexpr const char* kBar = "FlipCard_progress.png";
constexpr const char* kSparkles = "sparkles (1).plist";
constexpr const char* kFullStars = "fullscreen_star.plist";

constexpr int kOverlayZ = 100;
// The backs lie above the plates, and both stay below the sparkles at 50 and the overlay at 100.
constexpr int kBackZ = 10, kPlateZ = 1, kFaceZ = 1, kBarZ = 10, kSparkleZ = 50;
constexpr float kFaceBox = 100;
constexpr float kWrongHold = 1.5f, kFlip = 0.2f;
constexpr float kPulseWait = 0.5f, kPulseStep = 0.2f, kPulseGrow = 0.05f, kDimWait = 0.7f;
constexpr uint8_t kSecondDim = 150, kFirstDim = 160;
constexpr float kBarWait = 1.6f, kBarFill = 0.6f;
// Lies a little under 100 because the steps of the bar are whole numbers and may not add up to
// 100; see progresComplete.
constexpr float kFullBar = 95;
constexpr float kShakeWait = 1.0f;
constexpr float kEndWait = 2.0f;
const Vec2 kBarPlace{485, 43};
const Vec2 kCardSparkle{265, 420};
const Vec2 kBarStart{495, 42};
const Vec2 kBarEnd{707, 42};

} // namespace

Scene* FlipCards_Pattern_1::createScene(const char* key) {
    // Must be set before the scene is made, since init reads it while the layer builds. A null key
    // becomes an empty one.
    FlipCard_key = key ? key : "";
    return kit::sceneOf<FlipCards_Pattern_1>(kSceneName);
}

bool FlipCards_Pattern_1::init() {
    if (!Layer::init()) return false;
    AudioEngine::getInstance().playEffect(kStartVoice, false, 1.0f, 0.0f, 1.0f);
    buildOverlay();

    const LayoutScale s = LayoutScale::current();
    background = Sprite::create(format(kBackgrounds, RandomSources::shared().uniformInt(1, 4)));
    background->setPosition(s.at(512, 384));
    background->setScale(s.sx, s.sy);
    addChild(background, 0);

    const puzzles::Checked<puzzles::MatchCardGame> read = puzzles::loadMatchCards(
        kContentFile, FlipCard_key, puzzles::CardElements::WithColour, puzzles::layoutPairCounts());
    // On this path there are no cards, no bar and no listener; touch_enable and touch_disable
    // check the listener for null.
    if (!read) {
        puzzles::logContentError(read.error());
        return true; // scenery and overlay only: the child leaves through the overlay
    }
    game = *read;
    buildCards();
    buildFaces();
    buildBar();
    wrongHold = kWrongHold;
    flipTime = kFlip;
    buildSparkles();
    buildInput();
    return true;
}

void FlipCards_Pattern_1::buildOverlay() {
    // Without an overlay the game still runs; the later uses of the pointer check it first.
    if (!kit::attachOverlay(this, o_flipcardPattern_1, kOverlayZ)) return;
    if (Node* mascot = o_flipcardPattern_1->cornerMascot) mascot->setScale(0);
}

void FlipCards_Pattern_1::buildCards() {
    const LayoutScale s = LayoutScale::current();
    const int count = 2 * game.pairs();
    // Drawn once for the whole set: all cards share the same back and plate, so neither gives a
    // pair away.
    const int look = RandomSources::shared().uniformInt(1, 5);
    turns = puzzles::CardTurns(count);
    for (int j = 0; j < count; ++j) {
        puzzles::CardNodes card;
        card.back = Sprite::create(format(kBacks, look));
        card.back->setScale(s.sx, s.sy);
        addChild(card.back, kBackZ);
        Sprite* plate = Sprite::create(format(kPlates, look));
        plate->setScale(0, s.sy); // edge-on until it turns
        addChild(plate, kPlateZ);
        card.front = plate;
        cards.push_back(card);
        order.push_back(j);
    }
    // Only the places are shuffled. Card j keeps its index, so it still fits game.cards[j]: if
    // order begins 4, 0, then card 4 lies in the first slot and card 0 in the second.
    randomize(order.data(), count);
    const std::vector<Vec2> slots = puzzles::cardSlots(game.pairs());
    for (int k = 0; k < count; ++k) {
        const puzzles::CardNodes& card = cards[static_cast<size_t>(order[static_cast<size_t>(k)])];
        const Vec2 at = s.at(slots[static_cast<size_t>(k)].x, slots[static_cast<size_t>(k)].y);
        card.back->setPosition(at);
        card.front->setPosition(at);
    }
}

void FlipCards_Pattern_1::buildFaces() {
    const int n = game.pairs();
    fitScales.assign(cards.size(), 1.0f);
    for (int i = 0; i < n; ++i) {
        // The partners lie half the list apart: with 3 pairs these are cards 0 and 3, 1 and 4, 2
        // and 5.
        for (const int j : {i, n + i}) {
            const puzzles::MatchCardFace& c = game.cards[static_cast<size_t>(j)];
            log("String ::: %s", c.face.c_str());
            log("Is Label ::: %d", puzzles::labelPosition(game.cards[static_cast<size_t>(i)].face));
            puzzles::CardNodes& card = cards[static_cast<size_t>(j)];
            const std::optional<std::string> text = puzzles::textCardText(c.face);
            const Size plate = card.front->getContentSize();
            const Vec2 middle{plate.width / 2, plate.height / 2};

            // A text card names no picture: its face stays an empty sprite.
            card.face = Sprite::create(kFaceStart);
            card.face->setTexture(text ? std::string() : c.face);
            card.face->setPosition(middle);
            // The fitted scale is kept because pulseCard must return to it after growing.
            fitScales[static_cast<size_t>(j)] = StarCount::rescaleImage(card.face, kFaceBox, kFaceBox);
            card.face->setScale(fitScales[static_cast<size_t>(j)]);
            card.face->setTag(j);
            // Name and opacity of the face are what onTouchBegan compares. A text card therefore
            // needs its face too, although it is hidden behind the label.
            card.face->setName(c.key);
            // Clamped before the cast, since a float outside 0..255 has no defined value as
            // uint8_t: 300 becomes 255 and -5 becomes 0.
            card.face->setOpacity(static_cast<uint8_t>(std::clamp(c.opacity, 0.0f, 255.0f)));
            card.front->addChild(card.face, kFaceZ);

            // The size is cut to a whole number, so 24.7 gives 24.
            card.label = Label::createWithTTF("", kFont, std::trunc(c.size));
            card.label->enableShadow({0, 0, 0, 255}, {2, -2}, 0);
            card.label->setColor(c.colour);
            card.label->setPosition(middle);
            card.front->addChild(card.label, kFaceZ);
            if (text) {
                card.label->setString(*text);
                card.label->setVisible(true);
                card.face->setVisible(false);
            } else {
                card.label->setVisible(false);
                card.face->setVisible(true);
            }
        }
    }
}

void FlipCards_Pattern_1::buildBar() {
    const LayoutScale s = LayoutScale::current();
    barBackground = Sprite::create(kBarBackground);
    barBackground->setPosition(s.at(kBarPlace.x, kBarPlace.y));
    barBackground->setScale(s.sx, s.sy);
    addChild(barBackground, kBarZ);
    bar = ProgressTimer::create(Sprite::create(kBar));
    bar->setType(ProgressTimer::Type::Bar);
    // Midpoint 0 and a change rate in x alone let the bar grow from its left end to the right.
    bar->setMidpoint({0, 0});
    bar->setBarChangeRate({1, 0});
    bar->setPercentage(0);
    bar->setPosition(kBarPlace);
    addChild(bar, kBarZ);
}

void FlipCards_Pattern_1::buildSparkles() {
    const LayoutScale s = LayoutScale::current();
    auto make = [&](Vec2 at) {
        ParticleSystem* p = ParticleSystem::create(kSparkles, false);
        p->setScale(s.sx, s.sy);
        p->setPosition(s.at(at.x, at.y));
        addChild(p, kSparkleZ);
        return p;
    };
    // One sparkle for each card of a pair. The place given here is only a first one; cardMatch
    // moves both onto the matched cards.
    cardSparkles = {make(kCardSparkle), make(kCardSparkle)};
    barStartSparkle = make(kBarStart);
    barEndSparkle = make(kBarEnd);
}

void FlipCards_Pattern_1::buildInput() { listener = kit::listenToTouches(this, kit::Input::TurnOn); }

void FlipCards_Pattern_1::randomize(int* values, int count) { puzzles::randomize(values, count); }

// Turns every closed card whose back holds the touch point. Skipping open cards keeps a second tap
// on the same card from pairing it with itself. The first card of a try only turns; the comparison
// waits until tap reports the second.
bool FlipCards_Pattern_1::onTouchBegan(Touch* touch, Event*) {
    const Vec2 at = touch->getLocation();
    const LayoutScale s = LayoutScale::current();
    for (int j = 0; j < static_cast<int>(cards.size()); ++j) {
        const puzzles::CardNodes& card = cards[static_cast<size_t>(j)];
        if (turns.isOpen(j) || !card.back->getBoundingBox().containsPoint(at)) continue;
        puzzles::turnOpen(card, s.sx, flipTime);
        kit::playTap();
        if (turns.tap(j) != puzzles::CardTurns::Tap::Second) continue;
        const Sprite* a = cards[static_cast<size_t>(turns.first())].face;
        const Sprite* b = cards[static_cast<size_t>(turns.second())].face;
        if (puzzles::isPair(a->getName(), b->getName(), game.gameType, a->getOpacity(), b->getOpacity())) {
            // Comes before match, which compares turns.found() with the number of pairs and must
            // find this pair already counted.
            turns.settleRight();
            touch_disable();
            match();
        } else {
            mismatch();
        }
    }
    return true;
}

// Grows the face and label by a small amount and back, then dims them. For a fit of 0.8 and a mean
// layout scale of 1 the peak is 0.85. The pulse ends at 0.5 + 0.2 + 0.2 = 0.9 s and the dimming
// comes at 1.6 s. With second set, restOpacity is not read and the face goes to kSecondDim.
void FlipCards_Pattern_1::pulseCard(int card, uint8_t restOpacity, bool second) {
    const LayoutScale s = LayoutScale::current();
    const float fit = fitScales[static_cast<size_t>(card)];
    const puzzles::CardNodes& c = cards[static_cast<size_t>(card)];
    auto pulse = [&](std::vector<FiniteTimeAction*> then) {
        std::vector<FiniteTimeAction*> steps = {DelayTime::create(kPulseWait),
                                                ScaleTo::create(kPulseStep, fit + kPulseGrow * s.mean()),
                                                ScaleTo::create(kPulseStep, fit)};
        steps.insert(steps.end(), then.begin(), then.end());
        return Sequence::create(steps);
    };
    if (second) {
        // Only the second card calls cardMatch, so praise and sparkles come once per pair. Touches
        // return after the dimming, when the indices in turns are no longer needed. The label
        // enables them as well, at the same moment, which changes nothing.
        c.face->runAction(pulse({CallFunc::create([this] { cardMatch(); }), DelayTime::create(kDimWait),
                                 FadeTo::create(0, kSecondDim), CallFunc::create([this] { touch_enable(); })}));
        c.label->runAction(pulse({DelayTime::create(kDimWait), FadeTo::create(0, kFirstDim),
                                  CallFunc::create([this] { touch_enable(); })}));
    } else {
        c.face->runAction(pulse({DelayTime::create(kDimWait), FadeTo::create(0, restOpacity)}));
        c.label->runAction(pulse({DelayTime::create(kDimWait), FadeTo::create(0, kFirstDim)}));
    }
}

void FlipCards_Pattern_1::match() {
    pulseCard(turns.second(), kSecondDim, true);
    pulseCard(turns.first(), kFirstDim, false);
    // Whole-number division: 6 pairs give steps of 16, 3 pairs give 33. It cannot divide by zero,
    // because a match needs two cards on the table.
    const float target = bar->getPercentage() + static_cast<float>(100 / game.pairs());
    // The wait of 1.6 s lets the bar start just as the cards dim; the fill ends at 2.2 s.
    bar->runAction(Sequence::create(DelayTime::create(kBarWait), CallFunc::create([this] { progressParticle(); }),
                                    ProgressTo::create(kBarFill, target),
                                    CallFunc::create([this] { progresComplete(); })));
    if (turns.found() == game.pairs()) {
        const LayoutScale s = LayoutScale::current();
        fullScreenStars = ParticleSystem::create(kFullStars, false);
        fullScreenStars->setPosition(s.at(512, 384));
        fullScreenStars->setScale(s.sx, s.sy);
        addChild(fullScreenStars, kSparkleZ);
        if (o_flipcardPattern_1) o_flipcardPattern_1->beginEnding();
        // Counted from the match and independent of the bar, whose last fill is still running for
        // 0.2 s when this fires.
        scheduleOnce([this](float) { levelComplete(); }, "levelComplete", kEndWait);
    }
}

// Runs 0.9 s after the match and asks turns again for the two cards. This works because the
// listener is still off, so no new tap can have replaced them.
void FlipCards_Pattern_1::cardMatch() {
    const std::array<int, 2> open = {turns.second(), turns.first()};
    for (size_t i = 0; i < open.size(); ++i) {
        cardSparkles[i]->setPosition(cards[static_cast<size_t>(open[i])].front->getPosition());
        cardSparkles[i]->resetSystem();
    }
    puzzles::playVoice(puzzles::Voices::Praise, puzzles::StopEffects::Yes);
}

// Both plates shake and shrink to their edge while the backs wait 1.6 s and widen again. The voice
// and the return of touches hang on the second card alone, so each happens once per wrong try.
void FlipCards_Pattern_1::mismatch() {
    const LayoutScale s = LayoutScale::current();
    const puzzles::CardNodes& second = cards[static_cast<size_t>(turns.second())];
    const puzzles::CardNodes& first = cards[static_cast<size_t>(turns.first())];
    second.back->runAction(Sequence::create(DelayTime::create(wrongHold + 0.1f),
                                            CallFunc::create([this] { depreciation(); }),
                                            ScaleTo::createX(flipTime, s.sx)));
    second.front->runAction(Sequence::create(DelayTime::create(kShakeWait), puzzles::wrongShake(s),
                                             ScaleTo::createX(flipTime, 0),
                                             CallFunc::create([this] { touch_enable(); })));
    first.back->runAction(
        Sequence::create(DelayTime::create(wrongHold + 0.1f), ScaleTo::createX(flipTime, s.sx)));
    first.front->runAction(
        Sequence::create(DelayTime::create(kShakeWait), puzzles::wrongShake(s), ScaleTo::createX(flipTime, 0)));
    // The card references above are taken before the try is closed. From here turns counts the two
    // cards as closed although they still lie open, so the listener has to stay off until the
    // plate has turned away.
    turns.settleWrong();
    ++_errors;
    touch_disable();
}

void FlipCards_Pattern_1::depreciation() { puzzles::playVoice(puzzles::Voices::Wrong, puzzles::StopEffects::Yes); }

void FlipCards_Pattern_1::progressParticle() { barStartSparkle->resetSystem(); }

// Runs after each fill but acts only on the last one: six steps of 16 reach 96, which is over 95
// and is set to 100. The steps add up to more than 95 for up to 12 pairs, where 12 x 8 = 96; a
// larger set needs another limit.
void FlipCards_Pattern_1::progresComplete() {
    if (bar->getPercentage() <= kFullBar) return;
    bar->setPercentage(100);
    barEndSparkle->resetSystem();
}

void FlipCards_Pattern_1::levelComplete() {
    // The flag lets the overlay hear of the finished level only once, however often this is
    // called.
    if (completed) return;
    completed = true;
    if (o_flipcardPattern_1) o_flipcardPattern_1->call_level_complete();
}

void FlipCards_Pattern_1::touch_enable() {
    if (listener) listener->setEnabled(true);
}

void FlipCards_Pattern_1::touch_disable() {
    if (listener) listener->setEnabled(false);
}
