/*
 * Runs one round of a drag-the-word game in which two word cards must each land on the panel under
 * the matching picture. createScene stores the run in globals, and init reads them to choose a
 * table row, build the board and wire up the drag helper. Touch events go to that helper, which
 * calls judge on a drop. judge compares node tags, marks a placed card through its opacity and
 * schedules last_star_display, which hands over to the next step of the run once both cards are
 * marked. Without a row no card exists, so nothing can be dragged or judged.
 */
#include "games/quiz/select_answer.h"

#include "games/kit/overlay.h"
#include "games/quiz/common/quiz_kit.h"

#include "core/overlay/StarCount.h"
#include "core/screen/voices.h"
#include "core/screen/scenes.h"
#include "core/screen/touches.h"
#include "core/state/globals.h"
#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/input/event_dispatcher.h"
#include "engine/input/event_listener_touch.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/services/audio/audio_engine.h"
#include "engine/services/random/random_sources.h"
#include "engine/skeleton/figure.h"
#include "engine/visuals/particle_system.h"

#include <string>

using namespace engine;
using namespace quiz;

// These carry the run from createScene into init, which takes no arguments. The starting 0 lies
// outside 1..103, so an init that runs before createScene finds no row.
int concept_whichgame = 0;
int concept_time = 0;
int concept_nooftimes = 0;
StarCount* concept_star = nullptr;

namespace {
constexpr const char* kSceneName = "select_answer";
constexpr const char* kOpeningVoice = kHelpSelectVoice;
constexpr const char* kTapSound = kit::kTapVoice;
// Cards share the pictures' layer above the panels, and a placed card moves one layer higher. The
// hand is hidden by dropping it to -1000, far below the background at 1, rather than by removing
// it.
constexpr int kOverlayZ = 1000, kBackgroundZ = 1, kBoardZ = 2, kPanelZ = 3, kPictureZ = 4, kPlacedZ = 5;
constexpr int kSparksZ = 20, kHandBehind = -1000;
// One step below full opacity: hardly visible, but it serves as the "placed" flag. canPick accepts
// only 255 and last_star_display looks for exactly this value, so a fade on a card would upset
// both.
constexpr uint8_t kPlaced = 254;
constexpr std::array<Vec2, 2> kPictures = {{{315, 460}, {703, 460}}};
constexpr std::array<Vec2, 2> kTargets = {{{324, 221}, {714, 221}}};
// The y here places only the bottom panels; a card takes its x from here and its y from kCardY1 or
// kCardY2.
constexpr std::array<Vec2, 2> kHomes = {{{324, 64}, {714, 64}}};
constexpr float kCardY1 = 65, kCardY2 = 85; // kind 1, kind 2
constexpr float kMarkerBelow = 43;
// Far outside the view; nodes are parked here instead of being removed, so the pointers to them
// stay valid.
const Vec2 kMarkerAway{145263, 145263};
const Vec2 kPictureAway{124356, 123456};
constexpr Color3B kWordColour{255, 102, 1};
constexpr float kHintAt = 2.0f, kEndAfter = 1.0f;

// Scale 0, then a delay and a one-second grow with a back-out ease.
void growIn(Node* n, float delay, float sx, float sy) {
    // Zero is set at once, so the node stays unseen during the delay. The grow ends at sx, sy
    // whatever scale the node had before.
    n->setScale(0);
    n->runAction(Sequence::create(DelayTime::create(delay), EaseBackOut::create(ScaleTo::create(1.0f, sx, sy))));
}
} // namespace

namespace quiz {
// Looks the word's tag up among the picture tags. Game 6 has picture tags {2, 1} and word tags {1,
// 2}: word 1, "Big", has tag 1, which is the second picture's tag, so the result is 2. The word
// must be 1 or 2, as it is used as an index without a check.
int panelOfWord(const ConceptPair& row, int word) {
    const int tag = row.wordTags[static_cast<size_t>(word - 1)];
    for (int side = 1; side <= 2; ++side)
        if (row.pictureTags[static_cast<size_t>(side - 1)] == tag) return side;
    // No picture carries the tag; hint then uses the card's own place as the target.
    return 0;
}
} // namespace quiz

// The globals must be set before sceneOf, because init reads them while the layer is being built.
Scene* select_answer::createScene(int whichgame, int time, int nooftimes) {
    concept_whichgame = whichgame;
    concept_time = time;
    concept_nooftimes = nooftimes;
    return kit::sceneOf<select_answer>(kSceneName);
}

bool select_answer::init() {
    if (!Layer::init()) return false;
    scale = LayoutScale::current();
    // This scene only adds to _errors and never resets it, so the log shows the count it starts
    // with.
    log("_errors init %d", _errors);
    // Both the overlay and its mascot figure may be null, so the figure is moved only when both
    // exist.
    if (StarCount* overlay = kit::attachOverlay(this, concept_star, kOverlayZ); overlay && overlay->mascotFigure)
        overlay->mascotFigure->setPosition(scale.at(120, -15));
    log("_errors 1 %d", _errors);
    AudioEngine::getInstance().playEffect(kOpeningVoice);
    // Game numbers start at 1 and table indexes at 0: game 1 reads element 0 and game 103 element
    // 102. Any other number leaves row null, and the scene shows just the background and board.
    if (concept_whichgame >= 1 && concept_whichgame <= kGames)
        row = &conceptPairs()[static_cast<size_t>(concept_whichgame - 1)];
    else
        log("select_answer: no game %d (1..%d); the board shows without pictures and words", concept_whichgame, kGames);

    auto sprite = [this](const std::string& file, Vec2 at, int z) { return addPicture(this, file, at, z, scale); };
    sprite("Fill_Blank_bg.png", {512, 384}, kBackgroundZ);
    sprite("Fill_Blank_board.png", {512, 412}, kBoardZ)->setScale(1.1f * scale.sx, 1.1f * scale.sy);

    if (row) {
        // Counting games raise the cards to leave room for a marker beneath: at a vertical scale
        // of 1 the card is at 85 and its marker at 85 - 43 = 42.
        const float cardY = row->kind == 2 ? kCardY2 : kCardY1;
        const char* names[2] = {row->picture1, row->picture2};
        const float scales[2] = {row->scale1, row->scale2};
        const char* words[2] = {row->word1, row->word2};
        // Index s is the side for pictures and panels, but for cards it is only the word's order
        // at the bottom. Which panel a card belongs to comes from the tags alone.
        for (size_t s = 0; s < 2; ++s) {
            cardHomes[s] = scale.at(kHomes[s].x, cardY);
            pictures[s] = sprite(names[s], kPictures[s], kPictureZ);
            pictures[s]->setTag(row->pictureTags[s]);
            targets[s] = sprite("Panel_Back.png", kTargets[s], kPanelZ);
            homes[s] = sprite("Panel_Back.png", kHomes[s], kPanelZ);
            Label* card = Label::createWithTTF(words[s], "GROBOLD.ttf", 35);
            card->setColor(kWordColour);
            card->setPosition(cardHomes[s]);
            card->setTag(row->wordTags[s]);
            addChild(card, kPictureZ);
            cards[s] = card;
            drag.add(card);
        }
        // The board fills in steps: pictures, upper panels, then each lower panel 0.2 seconds
        // ahead of its card. The last card starts at 2.4 and is full size at 3.4 seconds.
        growIn(pictures[0], 1.0f, row->scale1 * scale.sx, row->scale1 * scale.sy);
        growIn(pictures[1], 1.2f, row->scale2 * scale.sx, row->scale2 * scale.sy);
        growIn(targets[0], 1.4f, scale.sx, 0.8f * scale.sy);
        growIn(targets[1], 1.6f, scale.sx, 0.8f * scale.sy);
        growIn(homes[0], 1.8f, scale.sx, 0.85f * scale.sy);
        growIn(homes[1], 2.2f, scale.sx, 0.85f * scale.sy);
        growIn(cards[0], 2.0f, scale.sx, scale.sy);
        growIn(cards[1], 2.4f, scale.sx, scale.sy);

        if (row->kind == 2) {
            // Each point gets one copy of its side's picture, at that side's scale and delay. The
            // copies are for show: judge reads the tags of the two entries in pictures, not
            // theirs.
            const std::vector<Vec2>* points[2] = {&row->copies1, &row->copies2};
            for (size_t s = 0; s < 2; ++s)
                for (Vec2 at : *points[s]) {
                    Sprite* c = sprite(names[s], at, kPictureZ);
                    c->setTag(row->pictureTags[s]);
                    growIn(c, s == 0 ? 1.0f : 1.2f, scales[s] * scale.sx, scales[s] * scale.sy);
                    copies[s].push_back(c);
                }
            lessMarker = sprite("Apple2.png", {0, 0}, kPictureZ);
            moreMarker = sprite("Apple3.png", {0, 0}, kPictureZ);
            growIn(lessMarker, 2.0f, 0.2f * scale.mean(), 0.2f * scale.mean());
            growIn(moreMarker, 2.4f, 0.2f * scale.mean(), 0.2f * scale.mean());
            // Puts a marker below the card that shows the given word, so the cards must already be
            // placed. The marker is not a child of the card and stays behind when the card is
            // dragged. In "One"/"Many" games, for example, neither word matches and both markers
            // are parked out of view.
            auto under = [this](Sprite* marker, const char* word) {
                for (Label* card : cards)
                    if (card->getString() == word) {
                        marker->setPosition({card->getPositionX(), card->getPositionY() - kMarkerBelow * scale.sy});
                        return;
                    }
                marker->setPosition(kMarkerAway);
            };
            under(lessMarker, "Less");
            under(moreMarker, "More");
            // The copies stand in for the two single pictures, but these must stay alive because
            // judge still compares card tags with theirs.
            for (Sprite* p : pictures) p->setPosition(kPictureAway);
        }
    }
    // Creation may fail, so each later use tests the pointer. The system is stopped straight away
    // and waits for judge to move and restart it.
    sparks = ParticleSystem::create("toolComplete.plist");
    if (sparks) {
        sparks->setPosition(scale.at(kTargets[0].x, kTargets[0].y));
        sparks->setScale(scale.sx, scale.sy);
        addChild(sparks, kSparksZ);
        sparks->stopSystem();
    }

    dropCounter = 1;
    // A placed card has opacity 254 and can't be picked up again.
    drag.canPick = [](Node* card) { return card->getOpacity() == 255; };
    // A pick within the first two seconds comes before hint has made the hand, hence the null
    // test. cardPicked then tells hint to keep the new hand hidden.
    drag.onPick = [this](Node*) {
        AudioEngine::getInstance().playEffect(kTapSound);
        cardPicked = true;
        if (hand) {
            hand->stopAllActions();
            hand->setLocalZOrder(kHandBehind);
        }
    };
    // The drop point is ignored; judge works from the card's own box.
    drag.onDrop = [this](Node* card, Vec2) { return judge(card); };
    kit::listenToTouches(this, kit::Input::TurnOn);
    scheduleOnce([this](float dt) { hint(dt); }, "hint", kHintAt);
    return true;
}

// Returns true even when no card was hit, so the rest of this touch is still delivered here and
// onTouchEnded can log it.
bool select_answer::onTouchBegan(Touch* touch, Event*) {
    drag.began(touch);
    return true;
}

void select_answer::onTouchMoved(Touch* touch, Event*) { drag.moved(touch); }

// The drop is settled first, then the touch point is logged. The counter rises for each ended
// touch, whether or not a card was held, and plays no part in the game.
void select_answer::onTouchEnded(Touch* touch, Event*) {
    drag.ended(touch);
    const Vec2 at = kit::touchIn(this, touch);
    log("left_obj[%d]=Vec2(POSX*%.2f,POSY*%.2f);", dropCounter, at.x, at.y);
    ++dropCounter;
}

// A lost touch puts the held card back home, with no voice and no error.
void select_answer::onTouchCancelled(Touch* touch, Event*) { drag.cancelled(touch); }

// Accepts the drop if the card's box overlaps a panel, by however little, and the tags match. A
// card lying across both panels is therefore still right: in game 2 "Rough" has tag 2, so side 1
// is skipped and side 2 takes it. Returns true for a placed card and false otherwise.
bool select_answer::judge(Node* card) {
    const Rect box = card->getBoundingBox();
    for (size_t s = 0; s < 2; ++s) {
        if (!box.intersectsRect(targets[s]->getBoundingBox()) || card->getTag() != pictures[s]->getTag()) continue;
        card->setLocalZOrder(kPlacedZ);
        card->setPosition(targets[s]->getPosition());
        card->setOpacity(kPlaced);
        if (sparks) {
            sparks->setPosition(targets[s]->getPosition());
            sparks->resetSystem();
        }
        appriciation(0);
        // The mascot reacts with one of three random moves only for the left panel; a right answer
        // on the other panel gets the praise alone.
        if (s == 0 && concept_star) {
            switch (RandomSources::shared().uniformInt(1, 3)) {
            case 1: concept_star->clapAnimation(0.1f); break;
            case 2: concept_star->jumpAnimation(0.1f); break;
            default: concept_star->happyAnimation(0.1f); break;
            }
        }
        // Scheduled after each right drop, since either card may be the last one; the check itself
        // decides whether the game is over.
        scheduleOnce([this](float dt) { last_star_display(dt); }, "last_star_display", kEndAfter);
        return true;
    }
    // Reached for a wrong panel and also for a drop that touches no panel, so letting go of a card
    // in between counts as an error too.
    wrong_appriciation(0);
    ++_errors;
    log("_errors %d", _errors);
    if (concept_star) concept_star->sadAnimation(0.1f);
    return false;
}

// Shows the way for the first card only. With no row, cards[0] is null, so the method must leave
// before using it. In game 2 the first word has tag 2, so the hand goes to the right panel.
void select_answer::hint(float) {
    if (!row) return;
    hand = hintHand.create(this, cards[0]->getPosition());
    const int side = panelOfWord(*row, 1);
    const Vec2 target = side ? targets[static_cast<size_t>(side - 1)]->getPosition() : cards[0]->getPosition();
    // The tour runs only while concept_time is 1 and no card has been picked. Otherwise the hand
    // still exists but is sent behind the background.
    if (concept_time == 1 && !cardPicked) {
        hintHand.tour(cards[0]->getPosition(), target);
    } else {
        hand->setLocalZOrder(kHandBehind);
    }
}

void select_answer::appriciation(float) { playPraise(Effects::Keep); }
void select_answer::wrong_appriciation(float) { playWrong(Effects::Keep); }

// Leaves unless both cards have the placed opacity. After the first right drop the other card is
// still at 255, so nothing happens; the check after the second goes on to the chain, which gets
// the run's numbers, the last game number and createScene for building a further scene.
void select_answer::last_star_display(float) {
    for (Label* card : cards)
        if (!card || card->getOpacity() != kPlaced) return;
    if (chainByGameNumber(concept_whichgame, concept_time, concept_nooftimes, kGames, &select_answer::createScene,
                          concept_star) == ChainResult::NextScene) {
        log("total_time %d", concept_time);
        log("whichgame %d", concept_whichgame);
        log("nooftimes %d", concept_nooftimes);
    }
}

// Acts on the shared dispatcher, so it affects touch listeners beyond this layer as well.
void select_answer::touch_on() { EventDispatcher::getInstance()->setEnabled(true); }
void select_answer::touch_off() { EventDispatcher::getInstance()->setEnabled(false); }
