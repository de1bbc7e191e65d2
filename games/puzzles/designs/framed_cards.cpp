/*
 * Lays out a shuffled grid of two-sided cards and runs the turn from tap to verdict. build fills
 * `cards`, `sizes` and `order`, with the first two indexed by card and `order` by slot. tapAt
 * finds the closed card under the point, turns it open and reports it to `turns`; the second card
 * of a turn makes judgeOpen compare the two faces. The caller's callbacks then play the result,
 * with wrongPair, sparkAtPair, pulse and meetHalfway as their building blocks.
 */
#include "games/puzzles/designs/framed_cards.h"

#include "games/puzzles/kit/puzzle_rules.h"

#include "core/overlay/StarCount.h"
#include "core/screen/voices.h"
#include "core/state/globals.h"
#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/services/random/random_sources.h"
#include "engine/visuals/particle_system.h"

#include <algorithm>
#include <array>
#include <utility>

namespace puzzles {

using namespace engine;

namespace {

constexpr const char* kBacks = "candy_crush_cardBack_%d.png";
constexpr const char* kFaceStart = "Apple2.png";
constexpr const char* kFont = "GROBOLD.ttf";
constexpr float kTextSize = 80;
const Color4B kGlow{255, 0, 255, 255};
// build draws a number from 1 to this and puts it into kBacks, so a picture must exist for each
// number in that range.
constexpr int kBackLooks = 6;
constexpr float kFaceBox = 100;
constexpr int kCardZ = 1;
// The shake wait is longer than the 0.4 s a card takes to turn open at the default flip time, so
// the second face is fully open before it shakes. A flipTime above 0.5 would make the two overlap.
constexpr float kShakeWait = 1.0f, kTurnBackAfter = 0.1f;
constexpr float kPulseWait = 0.5f, kPulseStep = 0.2f;
constexpr float kMeet = 0.5f;

} // namespace

void FramedCards::build(Layer* layer, const MatchCardGame& content, const FramedCardsLook& look) {
    const LayoutScale s = LayoutScale::current();
    RandomSources& random = RandomSources::shared();
    game = content;
    const int n = game.pairs();
    const int count = 2 * n;
    backLook = random.uniformInt(1, kBackLooks);
    cards.assign(static_cast<size_t>(count), {});
    sizes.assign(static_cast<size_t>(count), 1.0f);
    order.resize(static_cast<size_t>(count));
    turns = CardTurns(count);
    for (int j = 0; j < count; ++j) {
        Sprite* back = Sprite::create(format(kBacks, backLook));
        back->setScale(s.sx, s.sy);
        layer->addChild(back, kCardZ);
        cards[static_cast<size_t>(j)].back = back;
        order[static_cast<size_t>(j)] = j;
    }
    // Only the places are shuffled; a card keeps its index into game.cards. If `order` becomes {2,
    // 0, 3, 1}, card 2 lies in slot 0 and card 0 in slot 1. The backs must be placed before the
    // faces are made, since each face copies its back's position.
    randomize(order.data(), count);
    for (int k = 0; k < count; ++k) {
        const Vec2 at = framedSlot(look.firstSlot, k);
        cards[static_cast<size_t>(order[static_cast<size_t>(k)])].back->setPosition(s.at(at.x, at.y));
    }

    for (int i = 0; i < n; ++i) {
        // Cards i and n + i are built together: with n = 3 the order is 0, 3, 1, 4, 2, 5. The
        // label colours are drawn in this order too, so changing the loop changes which card gets
        // which colour from a given random sequence.
        for (const int j : {i, n + i}) {
            const MatchCardFace& c = game.cards[static_cast<size_t>(j)];
            log("String ::: %s", c.face.c_str());
            log("Is Label ::: %d", labelPosition(c.face));
            CardNodes& card = cards[static_cast<size_t>(j)];
            const std::optional<std::string> text = textCardText(c.face);
            // A text card names no picture: its face stays an empty sprite.
            Sprite* face = Sprite::create(kFaceStart);
            face->setTexture(text ? std::string() : c.face);
            face->setPosition(card.back->getPosition());
            // The fit must be measured after setTexture, or it would be that of the starting
            // picture. The result is kept in `sizes`, because the face itself now starts with a
            // width of 0.
            const float size = look.size == FaceSize::FromContent ? c.size * s.mean()
                                                                  : StarCount::rescaleImage(face, kFaceBox, kFaceBox);
            sizes[static_cast<size_t>(j)] = size;
            face->setScale(0, size); // edge-on until it turns
            face->setTag(j);
            // judgeOpen compares the faces by name and opacity, so both are game data here and not
            // just decoration.
            face->setName(c.key);
            // Clamped first, because converting a float outside the range of uint8_t is undefined.
            face->setOpacity(static_cast<uint8_t>(std::clamp(c.opacity, 0.0f, 255.0f)));
            layer->addChild(face, kCardZ);
            card.face = face;
            card.front = face;

            Label* label = Label::createWithTTF("", kFont, kTextSize);
            const int r = random.uniformInt(0, 255), g = random.uniformInt(0, 255), b = random.uniformInt(0, 255);
            label->setColor({static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b)});
            label->enableGlow(kGlow);
            face->addChild(label);
            card.label = label;
            // The label is the face's child: a text card's face stays shown, empty.
            label->setVisible(text.has_value());
            if (text) label->setString(*text);
        }
    }
}

// Open cards are ruled out by the state in `turns`, so a card is refused from its first tap, while
// its back is still narrowing.
int FramedCards::cardAt(Vec2 point) const {
    for (int j = 0; j < static_cast<int>(cards.size()); ++j)
        if (!turns.isOpen(j) && cards[static_cast<size_t>(j)].back->getBoundingBox().containsPoint(point)) return j;
    return -1;
}

void FramedCards::tapAt(Vec2 point, const std::function<void()>& right, const std::function<void()>& wrong) {
    const int k = cardAt(point);
    if (k < 0) return;
    turnOpen(k);
    kit::playTap();
    if (turns.tap(k) != CardTurns::Tap::Second) return;
    // A wrong pair is left unsettled here, because wrongPair still needs first() and second() and
    // settles the turn itself. A right pair is settled before its callback runs.
    if (!judgeOpen()) {
        wrong();
        return;
    }
    turns.settleRight();
    right();
}

void FramedCards::turnOpen(int j) {
    const LayoutScale s = LayoutScale::current();
    const CardNodes& c = card(j);
    c.back->runAction(ScaleTo::create(flipTime, 0, s.sy));
    // The face waits one flip time, until the back is edge-on, so the two are not seen together;
    // at the default 0.2 s the card is open after 0.4 s. The face's height already equals size(j),
    // so only its width changes.
    c.face->runAction(Sequence::create(DelayTime::create(flipTime), ScaleTo::create(flipTime, size(j))));
}

// Needs two open cards in `turns`, so it has to run before the turn is settled.
bool FramedCards::judgeOpen() const {
    const Sprite* a = card(turns.first()).face;
    const Sprite* b = card(turns.second()).face;
    return isPair(a->getName(), b->getName(), game.gameType, a->getOpacity(), b->getOpacity());
}

void FramedCards::wrongPair(const std::function<void()>& voice, const std::function<void()>& touchBack) {
    const LayoutScale s = LayoutScale::current();
    const int first = turns.first(), second = turns.second();
    // With the defaults this is 1.5 + 0.1 = 1.6 s, and the backs are full again at 1.8 s. Only the
    // backs follow wrongHold; the faces start their shake after the fixed kShakeWait, so changing
    // wrongHold alone pulls the two apart.
    const float backAfter = wrongHold + kTurnBackAfter;
    card(second).back->runAction(Sequence::create(DelayTime::create(backAfter), CallFunc::create(voice),
                                                  ScaleTo::create(flipTime, s.sx, s.sy)));
    card(second).face->runAction(Sequence::create(DelayTime::create(kShakeWait), wrongShake(s),
                                                  ScaleTo::create(flipTime, 0, size(second)),
                                                  CallFunc::create(touchBack)));
    card(first).back->runAction(Sequence::create(DelayTime::create(backAfter), ScaleTo::create(flipTime, s.sx, s.sy)));
    card(first).face->runAction(Sequence::create(DelayTime::create(kShakeWait), wrongShake(s),
                                                 ScaleTo::create(flipTime, 0, size(first))));
    // The state closes both cards at once, while their actions still have to play. That is why the
    // card numbers were copied first, and why `touchBack` tells the caller when the second face
    // has turned away.
    turns.settleWrong();
    ++_errors;
}

void FramedCards::sparkAtPair(ParticleSystem* atSecond, ParticleSystem* atFirst) const {
    const std::array<std::pair<ParticleSystem*, int>, 2> at = {{{atSecond, turns.second()}, {atFirst, turns.first()}}};
    for (const auto& [sparkle, j] : at) {
        if (!sparkle) continue;
        sparkle->setPosition(card(j).face->getPosition());
        sparkle->resetSystem();
    }
}

// `grow` is added to the scale, not multiplied: a face of size 0.8 with grow 0.1 swells to 0.9 and
// returns to 0.8. The 0.5 s wait lets a card just tapped finish its 0.4 s turn. The caller has to
// run the returned action.
FiniteTimeAction* FramedCards::pulse(int j, float grow) const {
    return Sequence::create(DelayTime::create(kPulseWait), ScaleTo::create(kPulseStep, size(j) + grow),
                            ScaleTo::create(kPulseStep, size(j)));
}

void meetHalfway(Node* a, Node* b) {
    // Each node moves by half the distance, in opposite directions: from (100, 200) and (300, 400)
    // half is (100, 100), and both end at (200, 300). The nodes need the same parent space for
    // this to meet.
    const Vec2 half{(b->getPositionX() - a->getPositionX()) / 2, (b->getPositionY() - a->getPositionY()) / 2};
    a->runAction(EaseBackOut::create(MoveBy::create(kMeet, half)));
    b->runAction(EaseBackOut::create(MoveBy::create(kMeet, {-half.x, -half.y})));
}

} // namespace puzzles
