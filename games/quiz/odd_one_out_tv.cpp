/*
 * Runs one game of the television quiz as a scene of its own. The run is kept in globals, which
 * init() reads to find the table row, build the room and deal the pictures. Touches stay off until
 * the hint sequence calls touch_on(); in the run's first game that sequence also clears the deal
 * and makes a new one. A right tap switches touches off again, plays the reward and schedules
 * replace_scene(), which passes the run on to the next game. A wrong tap is counted and leaves the
 * game open.
 */
#include "games/quiz/odd_one_out_tv.h"

#include "games/kit/hint_hand.h"
#include "games/kit/overlay.h"
#include "core/screen/scenes.h"
#include "core/screen/touches.h"
#include "games/quiz/common/quiz_kit.h"

#include "core/overlay/StarCount.h"
#include "core/screen/voices.h"
#include "core/state/globals.h"
#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/input/event_listener_touch.h"
#include "engine/render/sprite.h"
#include "engine/services/audio/audio_engine.h"
#include "engine/services/random/random_sources.h"
#include "engine/skeleton/figure.h"
#include "engine/visuals/particle_system.h"

using namespace engine;
using namespace quiz;

int tv_whichgame = 0;
int tv_time = 0;
int tv_nooftimes = 0;
StarCount* odd_out_star = nullptr;

namespace {
constexpr const char* kSceneName = "odd_one_out_tv";
constexpr const char* kOpeningVoice = kOddOneOutVoice;
constexpr const char* kTapSound = kit::kTapVoice;
constexpr const char* kPattern = "odd_wall_patten.png";
// Positions are in a 1024 by 768 layout, the background being centred at (512, 384); scale.at()
// converts them for the current screen.
constexpr std::array<Vec2, 4> kTables = {{{148, 240}, {385, 241}, {626, 241}, {880, 241}}};
constexpr std::array<Vec2, 4> kSets = {{{160, 372}, {399, 374}, {639, 375}, {879, 377}}};
constexpr std::array<Vec2, 4> kPlaces = {{{148, 377}, {389, 377}, {630, 377}, {875, 377}}};
// Moves a black screen from the picture's place to the middle of its set: place 1 at (148, 377)
// gives (158, 372), beside set 1 at (160, 372).
constexpr Vec2 kScreenOffset{10, -5};
constexpr Vec2 kHandStart{153, 352};
// The drifting patterns at 2 lie above the back wall at 1 and below the background at 3. Black
// screens at 6 have to stay above the pictures at 5 to cover them.
constexpr int kPictureZ = 5, kScreenZ = 6, kRoomZ = 4, kPatternZ = 2, kSparklesZ = 50;
constexpr float kHintAt = 1.0f, kPatternEvery = 3.0f, kNextGameAfter = 2.0f;
// The order matters: the old deal goes at 5.8, the new one comes at 5.81 and taps open at 6.0.
// Removing after the new deal would take away the new pictures and leave the old ones on the
// layer.
constexpr float kRemoveAfter = 5.8f, kRelayAfter = 5.81f, kTouchAfter = 6.0f;
constexpr uint8_t kPatternOpacity = 50;
} // namespace

Scene* odd_one_out_tv::createScene(int whichgame, int time, int nooftimes) {
    // init() and create_image() read these globals, so they are set before the scene is built.
    tv_whichgame = whichgame;
    tv_time = time;
    tv_nooftimes = nooftimes;
    return kit::sceneOf<odd_one_out_tv>(kSceneName);
}

bool odd_one_out_tv::init() {
    if (!Layer::init()) return false;
    scale = LayoutScale::current();
    if (StarCount* overlay = kit::attachOverlay(this, odd_out_star); overlay && overlay->mascotFigure) {
        overlay->mascotFigure->setPosition(scale.at(100, -20));
        overlay->mascotFigure->setScale(0.5f * scale.sx, 0.5f * scale.sy);
    }
    AudioEngine::getInstance().playEffect(kOpeningVoice);
    // An unknown game number leaves row null. The room, hand and patterns still appear, while
    // create_image() adds no pictures.
    row = oddOneOutRow(oddOneOutTvGames(), tv_whichgame);
    if (!row) log("odd_one_out_tv: no game %d (1..%d); the room shows without pictures", tv_whichgame, kGames);
    if (row && row->question) showQuestion(odd_out_star, row->question, row->questionAt, row->questionSize);

    auto picture = [this](const char* file, Vec2 at, int z) { return addPicture(this, file, at, z, scale); };
    background = picture("odd_one_out_bg.png", {512, 384}, 3);
    backWall = picture("odd_one_out_back-wall.png", {494, 514}, 1);
    for (size_t i = 0; i < 4; ++i) {
        tables[i] = picture("odd_one_out_TABLE.png", kTables[i], kRoomZ);
        sets[i] = picture("odd_one_out_tv.png", kSets[i], kRoomZ);
    }
    kit::HintHandLook hidden;
    hidden.visible = false;
    hand = hintHand.create(this, scale.at(kHandStart.x, kHandStart.y), hidden);
    sparkles = ParticleSystem::create("sparkles (1).plist");
    if (sparkles) {
        sparkles->setScale(scale.sx, scale.sy);
        addChild(sparkles, kSparklesZ);
        // Kept silent until a right tap restarts it with resetSystem().
        sparkles->stopSystem();
    }
    create_image(0);
    scheduleOnce([this](float dt) { hint(dt); }, "hint", kHintAt);
    listener = kit::listenToTouches(this);
    // Taps are ignored during the hint; touch_on() is what enables them.
    listener->setEnabled(false);
    schedule([this](float dt) { create_pattern(dt); }, "create_pattern", kPatternEvery);
    return true;
}

// Overwrites the sprite pointers without removing old sprites, so remove_from_parent() must run
// before a second deal.
void odd_one_out_tv::create_image(float) {
    RandomSources& rnd = RandomSources::shared();
    int h;
    // The first game's demonstration uses the fixed deal 1, since the hand starts from a fixed
    // spot. Its second deal is drawn from 2 to 4, so the answer just shown is not simply repeated.
    // Later games in the run draw from 1 to 4 straight away.
    if (layout_state == 0 && tv_time == 1) {
        h = 1;
        layout_state = 1;
    } else if (layout_state == 1 && tv_time == 1) {
        h = rnd.uniformInt(2, 4);
        layout_state = 50;
    } else {
        h = rnd.uniformInt(1, 4);
    }
    lastDeal = h;
    if (!row) return;
    for (int k = 1; k <= 4; ++k) {
        const size_t i = static_cast<size_t>(k - 1);
        // h changes only where a picture stands, never its index; placeOfPicture() counts places
        // from 1, hence the - 1.
        const Vec2 place = kPlaces[static_cast<size_t>(placeOfPicture(k, h) - 1)];
        places[i] = scale.at(place.x, place.y);
        Sprite* screen = Sprite::create("tv_back_black.png");
        screen->setPosition(scale.at(place.x + kScreenOffset.x, place.y + kScreenOffset.y));
        screen->setScale(scale.sx, scale.sy);
        screen->setVisible(false);
        addChild(screen, kScreenZ);
        blackScreens[i] = screen;
        pictures[i] = addRowPicture(this, *row, k - 1, places[i], kPictureZ, scale);
    }
    // The odd picture is last in each row, so index 3 gets the tag wherever it stands.
    pictures[3]->setTag(kOddTag);
}

void odd_one_out_tv::hint(float) {
    runHint(this, hand, scale.at(kHandStart.x, kHandStart.y), row ? rowScale(*row, 3, scale) : Vec2{1, 1}, scale, tv_time == 1,
            {kRemoveAfter, kRelayAfter, kTouchAfter}, [this] { remove_from_parent(0); }, [this] { create_image(0); },
            [this] { touch_on(0); });
}

// Each pattern lives for two legs of 4 to 8 seconds, 8 to 16 in all, while a new one comes every 3
// seconds. Several therefore overlap, and RemoveSelf keeps them from piling up.
void odd_one_out_tv::create_pattern(float) {
    RandomSources& rnd = RandomSources::shared();
    const float x = static_cast<float>(rnd.uniformInt(0, 1027));
    const float y = static_cast<float>(rnd.uniformInt(0, 768));
    Sprite* pattern = Sprite::create(kPattern);
    pattern->setPosition(scale.at(x, y));
    pattern->setScale(scale.sx, scale.sy);
    pattern->setOpacity(kPatternOpacity);
    addChild(pattern, kPatternZ);
    const float first = static_cast<float>(rnd.uniformInt(4, 8));
    const float second = static_cast<float>(rnd.uniformInt(4, 8));
    auto somewhere = [&] {
        // x is drawn in its own statement: C++ does not fix the order of arguments, so two draws
        // inside one call could swap x and y.
        const float px = static_cast<float>(rnd.uniformInt(0, 1024));
        return scale.at(px, static_cast<float>(rnd.uniformInt(0, 768)));
    };
    const Vec2 to1 = somewhere();
    const Vec2 to2 = somewhere();
    pattern->runAction(Sequence::create(
        Spawn::create(FadeTo::create(first, kPatternOpacity), RotateBy::create(first, 300), MoveTo::create(first, to1)),
        Spawn::create(FadeTo::create(second, kPatternOpacity), RotateBy::create(second, 300),
                      MoveTo::create(second, to2), FadeTo::create(second, kPatternOpacity)),
        RemoveSelf::create()));
}

bool odd_one_out_tv::onTouchBegan(Touch* touch, Event*) {
    touchPoint = kit::touchIn(this, touch);
    for (Sprite* p : pictures) {
        if (!judgeableAt(p, touchPoint)) continue;
        if (p->getTag() == kOddTag) {
            // Stops a second tap from rewarding again while the next game is pending.
            listener->setEnabled(false);
            p->setOpacity(kJudgedRight);
            // The picture waits 0.6 s, spins until 1.2 s and vanishes. Its black screen comes on
            // at 0.4 s, and the next game follows at 2 s, after both are done.
            p->runAction(Sequence::create(DelayTime::create(0.6f), EaseBackIn::create(RotateBy::create(0.6f, 360)),
                                          ScaleTo::create(0, 0)));
            // Index 3 again: screens share their index with the picture, not with the place.
            blackScreens[3]->runAction(Sequence::create(DelayTime::create(0.4f), Show::create()));
            appriciation(0);
            // Played after the praise call, which is told to stop running effects first and could
            // otherwise cut this sound off.
            AudioEngine::getInstance().playEffect(kTapSound);
            if (sparkles) {
                sparkles->resetSystem();
                sparkles->setPosition(p->getPosition());
            }
            if (odd_out_star) {
                switch (RandomSources::shared().uniformInt(1, 3)) {
                case 1: odd_out_star->happyAnimation(0.2f); break;
                case 2: odd_out_star->jumpAnimation(0.2f); break;
                default: odd_out_star->clapAnimation(0.2f); break;
                }
            }
            scheduleOnce([this](float dt) { replace_scene(dt); }, "replace_scene", kNextGameAfter);
            break;
        }
        wrong_appriciation(0);
        ++_errors;
        AudioEngine::getInstance().playEffect(kTapSound);
        p->runAction(wrongWobble());
        if (odd_out_star) odd_out_star->sadAnimation(0.2f);
    }
    return true;
}

void odd_one_out_tv::onTouchMoved(Touch* touch, Event*) { touchPoint = kit::touchIn(this, touch); }
void odd_one_out_tv::onTouchEnded(Touch* touch, Event*) { touchPoint = kit::touchIn(this, touch); }

void odd_one_out_tv::touch_on(float) {
    if (listener) listener->setEnabled(true);
}
void odd_one_out_tv::touch_off(float) {
    if (listener) listener->setEnabled(false);
}

void odd_one_out_tv::remove_from_parent(float) {
    for (size_t i = 0; i < 4; ++i) {
        if (pictures[i]) pictures[i]->removeFromParent();
        if (blackScreens[i]) blackScreens[i]->removeFromParent();
        // Cleared pointers make a repeated call harmless.
        pictures[i] = blackScreens[i] = nullptr;
    }
}

void odd_one_out_tv::appriciation(float) { playPraise(Effects::StopFirst); }
void odd_one_out_tv::wrong_appriciation(float) { playWrong(Effects::StopFirst); }

void odd_one_out_tv::replace_scene(float) {
    // createScene overwrites the three tv_ globals, so once the chain has called it the log lines
    // show the next game's values.
    if (chainByGameNumber(tv_whichgame, tv_time, tv_nooftimes, kGames, &odd_one_out_tv::createScene, odd_out_star) ==
        ChainResult::NextScene) {
        log("total_time %d", tv_time);
        log("whichgame %d", tv_whichgame);
        log("nooftimes %d", tv_nooftimes);
    }
}

void odd_one_out_tv::call_label(float) {
    if (row && row->question) showQuestion(odd_out_star, row->question, row->questionAt, row->questionSize);
}
