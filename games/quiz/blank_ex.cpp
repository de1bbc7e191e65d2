/*
 * Shows a sentence with dotted blanks, two figures and four word cards, of which card k belongs in
 * blank k. createScene stores the question number and the progress in file-level variables, and
 * init builds everything from them with input switched off until touch_on. The drag reports picks
 * through `selected` and drops to judge, which places a card or sends it home itself. One second
 * after each right card, call_last_ani either cheers the figures on or chains to the next
 * question.
 */
#include "games/quiz/blank_ex.h"

#include "games/kit/overlay.h"
#include "games/quiz/common/quiz_kit.h"

#include "core/overlay/StarCount.h"
#include "core/screen/scenes.h"
#include "core/screen/touches.h"
#include "core/state/globals.h"
#include "core/state/skeleton_caches.h"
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

int blank_whichgame = 0;
int blank_time = 0;
int blank_nooftimes = 0;
StarCount* star_blank = nullptr;

namespace {
constexpr const char* kSceneName = "blank_ex";
constexpr const char* kFont = "GROBOLD.ttf";
constexpr const char* kOpeningVoice = "Fill in the blanks with correct answer.ogg";
constexpr const char* kClapping = "clapping-beginning-and-e.ogg";
// Markers at -700 are hidden behind the sky and scenery; they serve only as drop areas for the
// blanks.
constexpr int kOverlayZ = 100, kMarkerZ = -700, kSkyZ = 1, kCloudZ = 2, kSceneryZ = 3, kFigureZ = 4, kPanelZ = 4;
constexpr int kTextZ = 5, kSparksZ = 20, kHandBehind = -1000, kHandAway = -50000;
// 254 looks the same as 255 on screen, yet lets judge tell a placed card from a free one.
constexpr uint8_t kFree = 255, kPlaced = 254;
constexpr float kSentenceX = 509, kSentenceY = 545;
constexpr std::array<Vec2, 4> kHomes = {{{191, 86}, {390, 86}, {587, 86}, {787, 86}}};
constexpr Color3B kTextColour{50, 117, 187};
constexpr float kShowSentence = 0.5f, kHintAt = 1.9f, kTouchOnAt = 2.0f, kNextAfter = 1.0f, kHomeSeconds = 0.5f;
constexpr int kBigCardsFrom = 87;

// `start` is used for the first pass only; later passes begin at `restartX`. The first cloud
// covers 1636 units in its first 20 seconds and 1600 in each later round.
struct Cloud {
    Vec2 start;
    float seconds;
    float restartX;
};
constexpr Cloud kClouds[] = {{{-136, 700}, 20, -100}, {{-336, 680}, 25, -150}, {{-636, 650}, 30, -50}};
constexpr float kCloudsEndX = 1500;

// Each list names animations of its own skeleton, and the two differ in places, so they can't be
// swapped. Both must keep six entries, as the draw runs from 0 to 5.
constexpr const char* kBoyIdles[] = {"Idle_EB", "Down", "Right", "Right_cross_UP", "Looking_Around_Clock_wise", "Left"};
constexpr const char* kGirlIdles[] = {"Idle_EB", "Dowan", "Right", "Right_Up_Cross", "Looking_Around_Clock_wise",
                                      "Left"};

// Where each blank's dots lie: runs of four or more dots (a sentence's full stop is no blank).
struct DotRun {
    size_t start, length;
};
// Returns byte offsets that fit substr directly. In "I ..... here." the dots start at 2 and have
// length 5, giving {2, 5}; the last dot is a run of 1 and is passed over. The search stops after
// two runs, and unused entries stay {0, 0}.
std::array<DotRun, 2> dotRuns(const std::string& text) {
    std::array<DotRun, 2> runs{};
    size_t found = 0;
    for (size_t i = 0; i < text.size() && found < runs.size();) {
        if (text[i] != '.') {
            ++i;
            continue;
        }
        size_t j = i;
        while (j < text.size() && text[j] == '.') ++j;
        if (j - i >= 4) runs[found++] = {i, j - i};
        i = j;
    }
    return runs;
}

// Overwrites the label's text to measure it, so the label passed in must be one that isn't on
// show.
float widthOf(Label* measure, const std::string& text) {
    measure->setString(text);
    return measure->getContentSize().width;
}

// Clearing the track drops whatever is playing, so the new animation starts at once; it plays a
// single time and does not loop.
void playFigure(Figure* f, const char* animation) {
    if (!f) return;
    f->clearTrack(0);
    f->setAnimation(0, animation, false);
}
} // namespace

namespace quiz {
// Centres given by the row are returned as they are. Otherwise x is worked out from text widths
// and y stays the row's own.
std::array<Vec2, 2> blankCentres(const BlankQuestion& row) {
    if (row.centresGiven) return row.centres;
    std::array<Vec2, 2> centres = row.centres;
    // Uses the same font and size as the sentence label in init; with others the markers would not
    // lie on the dots.
    Label* measure = Label::createWithTTF("", kFont, static_cast<float>(row.fontSize));
    const std::string text = row.sentence;
    const float whole = widthOf(measure, text);
    const std::array<DotRun, 2> runs = dotRuns(text);
    for (size_t k = 0; k < static_cast<size_t>(row.blanks) && k < runs.size(); ++k) {
        const float before = widthOf(measure, text.substr(0, runs[k].start));
        const float dots = widthOf(measure, text.substr(runs[k].start, runs[k].length));
        // The sentence is centred on 509, so its left edge is half its width to the left. With a
        // width of 600, 200 before the dots and 100 of dots, the centre is 509 - 300 + 200 + 50 =
        // 459.
        centres[k].x = kSentenceX - whole / 2 + before + dots / 2;
    }
    return centres;
}

// Rotates the cards instead of shuffling them freely, so there are four orders. r = 1 gives {1, 2,
// 3, 4} and r = 2 gives {4, 1, 2, 3}. The double modulo keeps the shift in 0 to 3 when r is below
// 1: r = 0 shifts by 3.
std::array<int, 4> blankCardOrder(int r) {
    std::array<int, 4> order{};
    const int shift = ((r - 1) % 4 + 4) % 4;
    for (int place = 0; place < 4; ++place) order[static_cast<size_t>(place)] = (place - shift + 4) % 4 + 1;
    return order;
}
} // namespace quiz

Scene* blank_ex::createScene(int whichgame, int time, int nooftimes) {
    // Set before the scene is made, because init reads the question number and hint reads the
    // time.
    blank_whichgame = whichgame;
    blank_time = time;
    blank_nooftimes = nooftimes;
    return kit::sceneOf<blank_ex>(kSceneName);
}

bool blank_ex::init() {
    if (!Layer::init()) return false;
    scale = LayoutScale::current();
    if (StarCount* overlay = kit::attachOverlay(this, star_blank, kOverlayZ); overlay && overlay->mascotFigure)
        overlay->mascotFigure->setScale(0);
    AudioEngine::getInstance().playEffect(kOpeningVoice);

    row = blankQuestion(blank_whichgame);
    if (row) {
        blankCount = row->blanks;
        centres = blankCentres(*row);
    } else {
        log("blank_ex: no question %d; the scene shows without blanks", blank_whichgame);
    }
    for (int k = 1; k <= blankCount; ++k) {
        const Vec2 c = centres[static_cast<size_t>(k - 1)];
        Sprite* m = addPicture(this, "Article_dummy.png", c, kMarkerZ, scale);
        m->setScale(0.3f * scale.sx, 0.3f * scale.sy);
        // Markers and cards both count their tags from 1, and equal tags mean a match. With one
        // blank only card 1 is right and the other three are there to mislead.
        m->setTag(k);
        markers[static_cast<size_t>(k - 1)] = m;
    }
    addPicture(this, "bg_blanks.png", {512, 384}, kSceneryZ, scale);
    addPicture(this, "blanks_Sky.png", {512, 384}, kSkyZ, scale);
    for (const Cloud& c : kClouds) {
        Sprite* cloud = addPicture(this, "corvel_cloud.png", c.start, kCloudZ, scale);
        cloud->runAction(RepeatForever::create(
            Sequence::create(MoveTo::create(c.seconds, scale.at(kCloudsEndX, c.start.y)),
                             Place::create(scale.at(c.restartX, c.start.y)))));
    }

    auto figure = [this](const FigureCache& cache, const char* key, float size, Vec2 at) {
        Figure* f = figureFromCache(cache, key);
        f->setSlotsToSetupPose();
        f->setScale(size * scale.sx, size * scale.sy);
        f->setAnimation(0, "Idle", true);
        f->setPosition(scale.at(at.x, at.y));
        addChild(f, kFigureZ);
        return f;
    };
    boy = figure(skeleRendererCache3, "Boy_Character_Done", 0.7f, {127, 166});
    girl = figure(skeleRendererCache2, "girls_charecter", 0.5f, {870, 172});

    board = Sprite::create("que_popoup.png");
    // Anchored at its lower left corner, so the position is that corner and the board grows out of
    // it.
    board->setAnchorPoint({0, 0});
    board->setPosition(scale.at(203, 400));
    board->setScale(0);
    addChild(board, kTextZ);
    board->runAction(Sequence::create(DelayTime::create(0.1f),
                                      EaseBackOut::create(ScaleTo::create(1.0f, scale.sx, scale.sy))));

    order = blankCardOrder(RandomSources::shared().uniformInt(1, 4));
    const float cardSize = blank_whichgame < kBigCardsFrom ? 50.0f : 80.0f;
    for (size_t place = 0; place < 4; ++place) {
        // `place` is a spot in the row and `k` the card that lies there. With {4, 1, 2, 3} the
        // first spot holds card 4 and card 1's home is the second. Homes are stored by card,
        // because sendHome looks them up by tag.
        const size_t k = static_cast<size_t>(order[place] - 1);
        cardHomes[k] = scale.at(kHomes[place].x, kHomes[place].y);
        panels[k] = addPicture(this, "corvel_panal.png", kHomes[place], kPanelZ, scale);
        Label* card = Label::createWithTTF(row ? row->cards[k] : "", kFont, cardSize);
        card->setPosition(cardHomes[k]);
        card->setColor(kTextColour);
        card->setTag(static_cast<int>(k + 1));
        card->setScale(0);
        addChild(card, kTextZ);
        // Card 4 waits 0.8 seconds and grows for 1, so the last card is full size at 1.8 seconds,
        // before touches are let in at 2.0.
        card->runAction(Sequence::create(DelayTime::create(0.2f * static_cast<float>(k + 1)),
                                         EaseBackOut::create(ScaleTo::create(1.0f, scale.sx, scale.sy))));
        cards[k] = card;
    }
    for (Label* card : cards) drag.add(card); // picked in card order 1 to 4

    sentence = Label::createWithTTF(row ? row->sentence : "", kFont, row ? static_cast<float>(row->fontSize) : 40.0f);
    sentence->setPosition(scale.at(kSentenceX, kSentenceY));
    sentence->setScale(scale.sx, scale.sy);
    sentence->setColor(kTextColour);
    sentence->setVisible(false);
    addChild(sentence, kTextZ);
    // The two skews cancel out, so the sentence ends upright after its turn.
    sentence->runAction(Sequence::create(DelayTime::create(kShowSentence), Show::create(),
                                         SkewBy::create(1.0f, 180, 0), SkewBy::create(1.0f, -180, 0)));

    sparks = ParticleSystem::create("toolComplete.plist");
    if (sparks) {
        sparks->setScale(scale.sx, scale.sy);
        addChild(sparks, kSparksZ);
        sparks->stopSystem();
    }

    drag.canPick = [](Node*) { return true; };
    drag.onPick = [this](Node* card) {
        // Card tags start at 1, which leaves 0 to mean that no card is held.
        selected = card->getTag();
        // The hand is made later by hint, and not at all when the question has no blank, so it may
        // be null here.
        if (hand) {
            hand->stopAllActions();
            hand->setLocalZOrder(kHandAway);
        }
        log("%d....", card->getTag());
    };
    drag.onDrop = [this](Node* card, Vec2) { return judge(card); };
    listener = kit::listenToTouches(this, kit::Input::TurnOn);
    // Input stays off until touch_on, so no card can be picked while it is still growing.
    listener->setEnabled(false);

    startIdleTimers();
    scheduleOnce([this](float dt) { touch_on(dt); }, "touch_on", kTouchOnAt);
    scheduleOnce([this](float dt) { hint(dt); }, "hint", kHintAt);
    return true;
}

// Draws a new interval of 3 to 5 seconds for each figure on each call. The names must match those
// in stopIdleTimers, which removes the timers by name.
void blank_ex::startIdleTimers() {
    RandomSources& rnd = RandomSources::shared();
    schedule([this](float dt) { boyAnimation(dt); }, "boyAnimation", static_cast<float>(rnd.uniformInt(3, 5)));
    schedule([this](float dt) { girlAnimation(dt); }, "girlAnimation", static_cast<float>(rnd.uniformInt(3, 5)));
}

void blank_ex::stopIdleTimers() {
    unschedule("boyAnimation");
    unschedule("girlAnimation");
}

bool blank_ex::onTouchBegan(Touch* touch, Event*) {
    // Cleared before the drag looks for a card, because onPick sets it during the touch. If no
    // card is hit it stays 0, and the move and end handlers skip the drag.
    selected = 0;
    drag.began(touch);
    return true;
}

void blank_ex::onTouchMoved(Touch* touch, Event*) {
    if (selected) drag.moved(touch);
}

void blank_ex::onTouchEnded(Touch* touch, Event*) {
    if (selected) drag.ended(touch);
    selected = 0;
}

// A lost touch puts the held card home, with no voice and no error.
void blank_ex::onTouchCancelled(Touch* touch, Event*) {
    // The size is restored while the drag still holds the card, before the touch is given up.
    if (Node* card = drag.held()) card->setScale(scale.sx, scale.sy);
    drag.cancelled(touch);
    selected = 0;
}

// Finds the home by the card's tag. Older actions are stopped first, or they would go on changing
// the card during its way back. The jump has height 0, so it follows the same straight line as the
// move.
void blank_ex::sendHome(Node* card, bool jump) {
    const Vec2 home = cardHomes[static_cast<size_t>(card->getTag() - 1)];
    card->setScale(scale.mean());
    card->stopAllActions();
    if (jump)
        card->runAction(JumpTo::create(kHomeSeconds, home, 0, 1));
    else
        card->runAction(MoveTo::create(kHomeSeconds, home));
}

// Decides the drop; the card is always placed or sent home here, so the drag
// never moves it back itself.
bool blank_ex::judge(Node* card) {
    card->setLocalZOrder(kTextZ); // off the drag's raised z, under the overlay and its result screen
    const Rect box = card->getBoundingBox();
    // The lowest-numbered marker that the card touches decides alone; the loop returns without
    // looking at the others. Overlapping bounds are enough for a hit.
    for (int k = 1; k <= blankCount; ++k) {
        Sprite* marker = markers[static_cast<size_t>(k - 1)];
        if (!box.intersectsRect(marker->getBoundingBox()) || card->getOpacity() != kFree) continue;
        if (card->getTag() == marker->getTag()) {
            card->setScale(0.75f * scale.mean());
            card->setOpacity(kPlaced);
            card->setPosition(marker->getPosition());
            if (sparks) {
                sparks->setPosition(marker->getPosition());
                sparks->resetSystem();
            }
            selected = 0;
            ++filled;
            // Scheduled after each right card, not just the last; call_last_ani compares `filled`
            // with the number of blanks to tell which it was.
            scheduleOnce([this](float dt) { call_last_ani(dt); }, "call_last_ani", kNextAfter);
            appriciation();
            log("touch..");
        } else {
            sad_anim();
            ++_errors;
            sendHome(card, true);
            wrong_appriciation();
            selected = 0;
        }
        return true;
    }
    // Reached when the card hit no blank: it goes home with the wrong voice, but _errors is not
    // raised.
    wrong_appriciation();
    sendHome(card, false);
    selected = 0;
    return true;
}

void blank_ex::boyAnimation(float) {
    playFigure(boy, kBoyIdles[RandomSources::shared().uniformInt(0, 5)]);
}

void blank_ex::girlAnimation(float) {
    playFigure(girl, kGirlIdles[RandomSources::shared().uniformInt(0, 5)]);
}

void blank_ex::sad_anim() {
    // The idle timers are restarted around the sad animation, so the next idle comes at least 3
    // seconds later and doesn't cut it short at once.
    stopIdleTimers();
    playFigure(girl, "Tap_08");
    playFigure(boy, "Tap_08");
    startIdleTimers();
}

void blank_ex::touch_on(float) {
    if (listener) listener->setEnabled(true);
}
void blank_ex::touch_off(float) {
    if (listener) listener->setEnabled(false);
}

void blank_ex::hint(float) {
    // The tour needs the first blank as its target, so without a question or a first marker no
    // hand is made.
    if (!row || !markers[0]) {
        log("blank_ex: question %d has no blank; no hint", blank_whichgame);
        return;
    }
    hand = hintHand.create(this, cardHomes[0]);
    // The tour is shown only when blank_time is 1, leading from card 1 to blank 1, which is a
    // right move. In other rounds the hand exists but stays behind the scenery.
    if (blank_time != 1)
        hand->setLocalZOrder(kHandBehind);
    else
        hintHand.tour(cardHomes[0], markers[0]->getPosition());
}

void blank_ex::appriciation() { playPraise(Effects::Keep); }
void blank_ex::wrong_appriciation() { playWrong(Effects::Keep); }

void blank_ex::call_last_ani(float) {
    // Blanks are still open, so the figures cheer with the idle timers stopped and the question
    // goes on.
    if (filled < blankCount) {
        stopIdleTimers();
        playFigure(girl, "Tap_06");
        playFigure(boy, "Tap_05");
        girl->setTimeScale(0.8f);
        boy->setTimeScale(0.8f);
        return;
    }
    // The round is the last when the wanted number is reached, such as time 3 of 3, or when the
    // question list ends first. It is worked out before the chain call, so that the clapping and
    // final animation start ahead of what the chain does.
    const bool last = blank_time >= blank_nooftimes || blank_whichgame >= kLastBlankQuestion;
    if (last) {
        stopIdleTimers();
        AudioEngine::getInstance().playEffect(kClapping);
        for (Figure* f : {girl, boy}) {
            playFigure(f, "Tap_07");
            f->setTimeScale(0.8f);
        }
    }
    // createScene is passed as a callback so that the shared chain can build the next question;
    // the log lines follow only when it reports a next scene.
    if (chainByGameNumber(blank_whichgame, blank_time, blank_nooftimes, kLastBlankQuestion, &blank_ex::createScene,
                          star_blank) == ChainResult::NextScene) {
        log("total_time %d", blank_time);
        log("whichgame %d", blank_whichgame);
        log("nooftimes %d", blank_nooftimes);
    }
}
