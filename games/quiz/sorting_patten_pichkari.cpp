/*
 * Plays one round of a tapping game, set up by three globals that createScene fills before the
 * layer is built. init lays out the scene with its touch listener disabled, and a timer hands over
 * to hint, whose callbacks can replace the pictures and open touch. A wrong tap closes touch for a
 * while; a right tap closes it and starts a timed chain from pulka_right_ans through
 * pulka_pichkari to remove_from_parent. The arrangement number ties this together, as it decides
 * both where the odd picture stands and where the mascot walks.
 */
#include "games/quiz/sorting_patten_pichkari.h"

#include "games/kit/overlay.h"
#include "core/screen/scenes.h"
#include "core/screen/touches.h"
#include "games/quiz/common/quiz_kit.h"

#include "core/overlay/StarCount.h"
#include "core/screen/voices.h"
#include "core/state/globals.h"
#include "core/state/skeleton_caches.h"
#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/input/event_listener_touch.h"
#include "engine/render/sprite.h"
#include "engine/services/audio/audio_engine.h"
#include "engine/services/random/random_sources.h"
#include "engine/skeleton/figure.h"
#include "engine/visuals/animate.h"
#include "engine/visuals/frame_animation.h"
#include "engine/visuals/particle_system.h"

#include <cstdio>

using namespace engine;
using namespace quiz;

// init takes no arguments, so the run travels in these globals: the game number, the scene's
// position in the run, with 1 for the first, and the run's length.
int pichkari_whichgame = 0;
int pichkari_time = 0;
int pichkari_nooftimes = 0;
StarCount* star_pichkari = nullptr;

namespace {
constexpr const char* kSceneName = "sorting_patten_pichkari";
constexpr const char* kOpeningVoice = kOddOneOutVoice;
constexpr const char* kTapSound = kit::kTapVoice;
constexpr const char* kFootsteps = "foot step on road.ogg";
constexpr const char* kSpray = "pichkari.ogg";
constexpr const char* kBirdFrames = "BalloonPoping_WithObject_Birds_%d_kor.png";
// Indexed from 0, while waterGunPlace counts from 1. Boards take only x from here and stand at
// kBoardY; pictures take both and add kPictureShift, so place 1 puts a picture at (138, 340)
// before scaling.
constexpr std::array<Vec2, 4> kPlaces = {{{148, 315}, {389, 315}, {630, 315}, {868, 315}}};
constexpr Vec2 kPictureShift{-10, 25};
constexpr float kBoardY = 310;
constexpr Vec2 kHandStart{153, 352};
constexpr Vec2 kMascotAt{66, 80};
constexpr int kBoardZ = 6, kPictureZ = 7, kMascotZ = 10, kSparklesZ = 50;
constexpr float kHintAt = 1.0f, kWrongLock = 1.5f, kNextGameAfterSpray = 2.0f, kTapAfterSpray = 0.166f;
// These must keep rising: the old pictures have to go before create_image overwrites their
// pointers, and touch opens once the new ones stand.
constexpr float kRemoveAfter = 6.0f, kRelayAfter = 6.01f, kTouchAfter = 8.0f;
} // namespace

namespace quiz {

// oddPlace must agree with the place waterGunPlace gives picture 4, or the mascot would stop at
// the wrong board. Places further right get a longer walk, from 3 s for place 2 to 7 s for place
// 4. Arrangement 1 and unknown numbers take the default.
WaterGunWalk waterGunWalk(int arrangement) {
    switch (arrangement) {
    case 2: return {2, {229, 114}, 3};
    case 3: return {3, {471, 113}, 5};
    default: return {4, {706, 110}, 7};
    }
}

// Picture 4 is the odd one, so the last column is its place: for arrangement 2, kOrder[1][3] gives
// 2. An arrangement outside 1 to 3 counts as 1, but k isn't checked and must be 1 to 4.
int waterGunPlace(int k, int arrangement) {
    static constexpr int kOrder[3][4] = {{1, 2, 3, 4}, {1, 4, 3, 2}, {1, 2, 4, 3}};
    const int a = arrangement >= 1 && arrangement <= 3 ? arrangement : 1;
    return kOrder[a - 1][k - 1];
}

} // namespace quiz

Scene* sorting_patten_pichkari::createScene(int whichgame, int time, int nooftimes) {
    pichkari_whichgame = whichgame;
    pichkari_time = time;
    pichkari_nooftimes = nooftimes;
    return kit::sceneOf<sorting_patten_pichkari>(kSceneName);
}

bool sorting_patten_pichkari::init() {
    if (!Layer::init()) return false;
    scale = LayoutScale::current();
    if (StarCount* overlay = kit::attachOverlay(this, star_pichkari); overlay && overlay->mascotFigure)
        overlay->mascotFigure->setVisible(false);
    AudioEngine::getInstance().playEffect(kOpeningVoice);
    // row stays null for a number outside the table; create_image then returns before it makes
    // boards or pictures.
    row = oddOneOutRow(sortingPattenPichkariGames(), pichkari_whichgame);
    if (!row) log("sorting_patten_pichkari: no game %d (1..%d); the scene shows without pictures", pichkari_whichgame, kGames);

    auto picture = [this](const std::string& file, Vec2 at, int z) { return addPicture(this, file, at, z, scale); };
    picture("color_background_1.png", {512, 384}, 1);
    picture("color_background_2.png", {512, 385}, 2);
    if (row && row->question) showQuestion(star_pichkari, row->question, row->questionAt, row->questionSize);
    picture("background_Sun.png", {946, 598}, 2);

    // The bird crosses the sky again and again, flapping.
    char first[96];
    std::snprintf(first, sizeof first, kBirdFrames, 1);
    bird = picture(first, {1500, 550}, 3);
    const float wait = static_cast<float>(RandomSources::shared().uniformInt(3, 4));
    // The wait is drawn once, so the laps are equally long: 3 + 5 + 0.5 + 5 = 13.5 s with a wait
    // of 3. The bird is hidden while it moves back to (980, 584), so the return isn't seen.
    bird->runAction(RepeatForever::create(Sequence::create(
        DelayTime::create(wait), MoveTo::create(5, scale.at(-300, 830)), Hide::create(),
        MoveTo::create(0.5f, scale.at(980, 584)), Show::create(), MoveTo::create(5, scale.at(-300, 830)))));
    std::vector<std::string> frames;
    for (int i = 1; i <= 6; ++i) {
        char name[96];
        std::snprintf(name, sizeof name, kBirdFrames, i);
        frames.emplace_back(name);
    }
    bird->runAction(RepeatForever::create(Animate::create(FrameAnimation::createWithFiles(frames, 0.1f))));

    create_image(0);
    sparkles = ParticleSystem::create("toolComplete.plist");
    if (sparkles) {
        sparkles->setScale(scale.sx, scale.sy);
        addChild(sparkles, kSparklesZ);
        sparkles->stopSystem();
    }
    mascot = figureFromCache(skeleRendererCache1, "pelko_Pichakari");
    mascot->setPosition(scale.at(kMascotAt.x, kMascotAt.y));
    mascot->setScale(0.5f * scale.sx, 0.5f * scale.sy);
    mascot->setAnimation(0, "Idle", true);
    addChild(mascot, kMascotZ);

    kit::HintHandLook hidden;
    hidden.visible = false;
    hand = hintHand.create(this, scale.at(kHandStart.x, kHandStart.y), hidden);
    scheduleOnce([this](float dt) { hint(dt); }, "hint", kHintAt);
    listener = kit::listenToTouches(this);
    listener->setEnabled(false);
    return true;
}

void sorting_patten_pichkari::create_image(float) {
    RandomSources& rnd = RandomSources::shared();
    // In the first scene of a run, init's call gets the fixed arrangement 1 and a second call,
    // from hint, gets 2 or 3, so the odd picture leaves the place it had before. The value 50
    // sends further calls to the free draw below.
    if (layout_state == 0 && pichkari_time == 1) {
        arrangement = 1;
        layout_state = 1;
    } else if (layout_state == 1 && pichkari_time == 1) {
        arrangement = rnd.uniformInt(2, 3);
        layout_state = 50;
    } else {
        arrangement = rnd.uniformInt(1, 3);
    }
    if (!row) return;
    for (int k = 1; k <= 4; ++k) {
        const size_t i = static_cast<size_t>(k - 1);
        // Board k stands at place k whatever the arrangement.
        Sprite* board = Sprite::create("color_Skech_Bord.png");
        board->setScale(scale.sx, scale.sy);
        board->setPosition(scale.at(kPlaces[i].x, kBoardY));
        addChild(board, kBoardZ);
        boards.push_back(board);
        // Picture k keeps its index and only its place changes, so pictures[3] is the odd one in
        // each arrangement. In arrangement 3 it goes to place 3, at (620, 340) before scaling.
        const Vec2 place = kPlaces[static_cast<size_t>(waterGunPlace(k, arrangement) - 1)];
        places[i] = scale.at(place.x + kPictureShift.x, place.y + kPictureShift.y);
        pictures[i] = addRowPicture(this, *row, k - 1, places[i], kPictureZ, scale);
    }
    pictures[3]->setTag(kOddTag);
}

void sorting_patten_pichkari::hint(float) {
    runHint(this, hand, scale.at(kHandStart.x, kHandStart.y), row ? rowScale(*row, 3, scale) : Vec2{1, 1}, scale, pichkari_time == 1,
            {kRemoveAfter, kRelayAfter, kTouchAfter}, [this] { remove_parent(0); }, [this] { create_image(0); },
            [this] { touch_on(0); });
}

bool sorting_patten_pichkari::onTouchBegan(Touch* touch, Event*) {
    touchPoint = kit::touchIn(this, touch);
    for (size_t i = 0; i < pictures.size(); ++i) {
        Sprite* p = pictures[i];
        if (!judgeableAt(p, touchPoint)) continue;
        if (p->getTag() == kOddTag) {
            const Vec2 s = rowScale(*row, static_cast<int>(i), scale);
            p->runAction(Sequence::create(ScaleTo::create(0.3f, 0.95f * s.x, 0.95f * s.y), ScaleTo::create(0.3f, s.x, s.y)));
            // Closed before the walk starts, because a second right tap would start the walk, its
            // timer and the footsteps again.
            listener->setEnabled(false);
            p->setOpacity(kJudgedRight);
            appriciation(0);
            AudioEngine::getInstance().playEffect(kTapSound);
            if (sparkles) {
                sparkles->resetSystem();
                sparkles->setPosition(p->getPosition());
            }
            pulka_right_ans(0);
        } else {
            pulka_wrong_ans(0);
            wrong_appriciation(0);
            ++_errors;
            AudioEngine::getInstance().playEffect(kTapSound);
            p->runAction(wrongWobble());
            listener->setEnabled(false);
            // Touch opens again after 1.5 s; until then, further taps don't add to _errors.
            scheduleOnce([this](float dt) { touch_on(dt); }, "touch_on", kWrongLock);
        }
    }
    return true;
}

void sorting_patten_pichkari::onTouchMoved(Touch* touch, Event*) { touchPoint = kit::touchIn(this, touch); }
void sorting_patten_pichkari::onTouchEnded(Touch* touch, Event*) { touchPoint = kit::touchIn(this, touch); }

void sorting_patten_pichkari::touch_on(float) {
    if (listener) listener->setEnabled(true);
}
void sorting_patten_pichkari::touch_off(float) {
    if (listener) listener->setEnabled(false);
}

void sorting_patten_pichkari::remove_parent(float) {
    // The pointers are cleared along with the sprites, so no later tap is tested against a picture
    // that has left the scene.
    for (Sprite*& p : pictures) {
        if (p) p->removeFromParent();
        p = nullptr;
    }
}

void sorting_patten_pichkari::pulka_right_ans(float) {
    const WaterGunWalk walk = waterGunWalk(arrangement);
    walkTarget = scale.at(walk.target.x, walk.target.y);
    mascot->runAction(MoveTo::create(walk.seconds, walkTarget));
    // The timer takes the same seconds as the move, so the spray starts as the mascot arrives.
    scheduleOnce([this](float dt) { pulka_pichkari(dt); }, "pulka_pichkari", walk.seconds);
    // The sound loops, so its id is kept for pulka_pichkari to stop it.
    footstepId = static_cast<unsigned>(AudioEngine::getInstance().playEffect(kFootsteps, true));
    mascot->clearTracks();
    mascot->setAnimation(0, "Walk_Step_02", true);
}

void sorting_patten_pichkari::pulka_pichkari(float) {
    AudioEngine& audio = AudioEngine::getInstance();
    audio.stopEffect(static_cast<int>(footstepId));
    audio.playEffect(kSpray);
    mascot->clearTracks();
    mascot->setAnimation(0, "Walk_Step_03", false);
    if (star_pichkari) star_pichkari->applyAnimation(mascot, "Tap", kTapAfterSpray, false);
    scheduleOnce([this](float dt) { remove_from_parent(dt); }, "remove_from_parent", kNextGameAfterSpray);
}

void sorting_patten_pichkari::pulka_wrong_ans(float) {
    mascot->clearTracks();
    mascot->setAnimation(0, "Idle_Speech", false);
}

void sorting_patten_pichkari::remove_from_parent(float) {
    // Either limit ends the run: game 61 in scene 2 of 5 is the last, as there is no game 62. The
    // flag only decides about the footsteps; chainByGameNumber gets the same numbers and reports
    // its own result.
    const bool last = pichkari_time >= pichkari_nooftimes || pichkari_whichgame >= kGames;
    if (last) AudioEngine::getInstance().stopEffect(static_cast<int>(footstepId));
    if (chainByGameNumber(pichkari_whichgame, pichkari_time, pichkari_nooftimes, kGames,
                          &sorting_patten_pichkari::createScene, star_pichkari) == ChainResult::NextScene) {
        log("total_time %d", pichkari_time);
        log("whichgame1 %d", pichkari_whichgame);
        log("nooftimes1 %d", pichkari_nooftimes);
    }
}

void sorting_patten_pichkari::appriciation(float) { playPraise(Effects::Keep); }
void sorting_patten_pichkari::wrong_appriciation(float) { playWrong(Effects::Keep); }
