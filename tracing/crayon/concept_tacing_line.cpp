/*
 * Runs the train sheet, where three tracks of twelve hidden dots can be traced in any order. Each
 * move places the invisible pen and calls runTrack for all tracks, which advances the dot states
 * side by side from dot 1 to dot 12. A confirmed twelfth dot shows the coloured box and schedules
 * boxShow; once all tracks are done, boxShow schedules particle_show, which ends the sheet through
 * the overlay. liftState is shared by the tracks and tells onTouchEnded whether the lift counts as
 * an error.
 */
#include "tracing/crayon/concept_tacing_line.h"

#include "core/overlay/StarCount.h"
#include "core/screen/scenes.h"
#include "core/screen/touches.h"
#include "core/screen/voices.h"
#include "core/state/globals.h"
#include "core/state/layout_scale.h"
#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/input/touch.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/visuals/particle_system.h"
#include "tracing/crayon/kit/crayon_kit.h"
#include "tracing/crayon/train_tracks.h"

#include <array>
#include <string>

using namespace engine;

StarCount* star_concept = nullptr;

namespace {

constexpr const char* kSceneName = "concept_tacing_line";
constexpr const char* kBackground = "trace_train_doat_line_BG_torum.png";
constexpr const char* kTrain = "train_sleeping_standing_train_torum.png";
constexpr const char* kSmoke = "tyrain_smoke_line_trace.plist";
constexpr const char* kBoxOutline = "train_sleeping_standing_box_doat_torum.png";
constexpr const char* kUpArrow = "train_sleeping_standing_aro_torum.png";   // drawn pointing up
constexpr const char* kLeftArrow = "train_sleeping_standing_aro-2_torum.png"; // drawn pointing left
constexpr const char* kDot = "jigshow_CloseNormal_torum.png";
constexpr const char* kVoice = "(35)Help Pelkon trace the pattern.ogg";
constexpr std::array<const char*, 3> kBoxVoices = {"beautiful_bhug.ogg", "Excellent.ogg", "owsome.ogg"};
constexpr int kOverlayZ = 100, kTrainZ = 15, kStarsZ = 100;
constexpr float kBoxDelay = 0.3f, kStarsDelay = 2.0f, kTrainSeconds = 10;
// One timer key a track, so finishing one box does not replace another box's pending show.
const std::array<const char*, 3> kBoxKeys = {"box_1_show", "box_2_show", "box_3_show"};

Vec2 at(const LayoutScale& s, TrackPlace p) { return s.at(p.x, p.y); }

} // namespace

Scene* concept_tacing_line::createScene() { return kit::sceneOf<concept_tacing_line>(kSceneName); }

bool concept_tacing_line::init() {
    if (!Layer::init()) return false;
    const LayoutScale s = LayoutScale::current();
    if (!crayon::attachOverlay(this, star_concept, kOverlayZ)) {
        log("no overlay for %s", kSceneName);
        return false;
    }
    background = crayon::centredBackground(kBackground);
    addChild(background, 0);
    train = crayon::layoutSprite(kTrain, "train", at(s, kTrainPlace));
    addChild(train, kTrainZ);
    smoke = ParticleSystem::create(kSmoke);
    smoke->setName("smoke");
    smoke->setScale(s.sx, s.sy);
    smoke->setPosition(at(s, kSmokePlace));
    // The smoke and the boxes are children of the train, so their places are in its coordinates
    // and they move with it.
    train->addChild(smoke);
    for (int t = 0; t < kTracks; ++t) {
        Sprite* box = crayon::layoutSprite(kBoxOutline, "boxOutline_" + std::to_string(t + 1),
                                           at(s, kBoxPlaces[static_cast<size_t>(t)]));
        train->addChild(box);
        boxOutlines[static_cast<size_t>(t)] = box;
    }
    for (int t = 0; t < kTracks; ++t) {
        Sprite* box = crayon::layoutSprite("Color_box_" + std::to_string(t + 1) + "_torum.png",
                                           "colourBox_" + std::to_string(t + 1), at(s, kBoxPlaces[static_cast<size_t>(t)]));
        box->setVisible(false);
        train->addChild(box);
        colourBoxes[static_cast<size_t>(t)] = box;
    }

    // Group by group: left, bottom, right (mirrored on y), top (mirrored on x).
    struct Group {
        int side;
        const char* picture;
        float mirrorX, mirrorY;
    };
    // Each arrow must point the way its side is traced. The minus on y turns the up arrow down for
    // the right side, and the minus on x turns the left arrow right for the top.
    constexpr std::array<Group, 4> groups = {{{kLeft, kUpArrow, 1, 1}, {kBottom, kLeftArrow, 1, 1},
                                              {kRight, kUpArrow, 1, -1}, {kTop, kLeftArrow, -1, 1}}};
    for (const Group& g : groups) {
        for (int t = 0; t < kTracks; ++t) {
            Sprite* arrow = Sprite::create(g.picture);
            arrow->setName("arrow_" + std::to_string(t + 1) + "_" + kSideNames[static_cast<size_t>(g.side)]);
            arrow->setScale(g.mirrorX * s.sx, g.mirrorY * s.sy);
            arrow->setPosition(at(s, kArrowPlaces[static_cast<size_t>(g.side)][static_cast<size_t>(t)]));
            arrow->setVisible(false);
            addChild(arrow, 0);
            sideArrows[static_cast<size_t>(t)][static_cast<size_t>(g.side)] = arrow;
        }
    }
    for (int d = 0; d < kDots; ++d) {
        // trackDot counts tracks from 0 and dots from 1: d = 13 gives track 1, dot 2.
        Sprite* dot = crayon::layoutSprite(kDot, "dot_" + std::to_string(d + 1),
                                           at(s, trackDot(d / kDotsPerTrack, d % kDotsPerTrack + 1)));
        // The dots stay hidden; hit works from their bounding boxes alone.
        dot->setVisible(false);
        addChild(dot, 0);
        dots[static_cast<size_t>(d)] = dot;
    }
    penDot = crayon::layoutSprite(kDot, "penDot", at(s, kPenPlace));
    penDot->setVisible(false);
    addChild(penDot, 0);
    kit::listenToTouches(this, kit::Input::TurnOn);
    kit::playOnce(kVoice);
    return true;
}

bool concept_tacing_line::onTouchBegan(Touch*, Event*) { return true; }

bool concept_tacing_line::hit(int track, int k) const {
    // The dot number runs from 1, so track 2, dot 5 is index 2 * 12 + 5 - 1 = 28.
    const Sprite* dot = dots[static_cast<size_t>(track * kDotsPerTrack + k - 1)];
    return dot->getBoundingBox().intersectsRect(penDot->getBoundingBox());
}

void concept_tacing_line::onTouchMoved(Touch* touch, Event*) {
    penDot->setPosition(convertToNodeSpace(Director::getInstance()->convertToGL(touch->getLocationInView())));
    for (int t = 0; t < kTracks; ++t) runTrack(t);
}

// The chain of one track, in one pass: a hit may open the next step at once.
void concept_tacing_line::runTrack(int t) {
    // Dot 1 has no dot before it to wait for, so it is opened here; the loop handles the first
    // dots of the other sides.
    if (state(t, 1) == kOpen && hit(t, 1)) {
        state(t, 1) = kHit;
        liftState = kSafeLift;
    }
    // Side j's dots a, b, c; the sides in tracing order are bottom, left, top, right.
    constexpr std::array<int, kSides> sideOfStep = {kBottom, kLeft, kTop, kRight};
    for (int j = 1; j <= kSides; ++j) {
        // Side 2 has dots 4, 5 and 6. Dot c closes a side, and its kConfirmed state is what lets
        // the next side's first dot be hit.
        const int a = 3 * j - 2, b = 3 * j - 1, c = 3 * j;
        if (j >= 2 && state(t, a - 1) == kConfirmed && hit(t, a)) {
            state(t, a) = kHit;
            liftState = kSafeLift;
        }
        if (state(t, a) == kHit && hit(t, b)) {
            state(t, b) = kHit;
            // Only a hit on b arms the error count for a lift; hits on a and c disarm it.
            liftState = kMiddleLift;
        }
        // Dot 11 stays kHit, so without the trackDone test the pen could hit dot 12 again and
        // start the box show a second time.
        if (state(t, b) == kHit && hit(t, c) && (c != kDotsPerTrack || trackDone[static_cast<size_t>(t)] != 1)) {
            state(t, c) = kHit;
            liftState = kSafeLift;
        }
        if (state(t, c) == kHit) {
            state(t, c) = kConfirmed;
            sideArrows[static_cast<size_t>(t)][static_cast<size_t>(sideOfStep[static_cast<size_t>(j - 1)])]->setVisible(true);
            liftState = kSafeLift;
        }
    }
    if (state(t, kDotsPerTrack) == kConfirmed) {
        trackDone[static_cast<size_t>(t)] = 1;
        colourBoxes[static_cast<size_t>(t)]->setVisible(true);
        for (Sprite* arrow : sideArrows[static_cast<size_t>(t)]) arrow->setVisible(false);
        boxOutlines[static_cast<size_t>(t)]->setVisible(false);
        liftState = kSafeLift;
        // Scheduled again while pending, the show restarts its 0.3 s.
        scheduleOnce([this, t](float dt) {
            if (t == 0) box_1_show(dt);
            else if (t == 1) box_2_show(dt);
            else box_3_show(dt);
        }, kBoxKeys[static_cast<size_t>(t)], kBoxDelay);
    }
}

void concept_tacing_line::onTouchEnded(Touch*, Event*) {
    // A lift undoes nothing here: the dot states stay, and the next touch can go on from them.
    // Clearing liftState below keeps a following touch that hits no dot from being counted too.
    if (liftState != kMiddleLift) return;
    ++_errors;
    liftState = kNoLift;
}

void concept_tacing_line::box_1_show(float) { boxShow(0); }
void concept_tacing_line::box_2_show(float) { boxShow(1); }
void concept_tacing_line::box_3_show(float) { boxShow(2); }

void concept_tacing_line::boxShow(int t) {
    // Until this state is set, each move finds dot 12 confirmed and restarts the delay, so the
    // praise comes 0.3 s after the last move.
    state(t, kDotsPerTrack) = kClosed;
    kit::playOnce(kBoxVoices[static_cast<size_t>(t)]);
    // When two shows fall after the third track is done, both get here; the shared key restarts
    // the one wait of 2 s.
    if (trackDone[0] == 1 && trackDone[1] == 1 && trackDone[2] == 1)
        scheduleOnce([this](float dt) { particle_show(dt); }, "particle_show", kStarsDelay);
}

void concept_tacing_line::particle_show(float) {
    const LayoutScale s = LayoutScale::current();
    kit::playOnce("kids_arrive.ogg");
    stars = ParticleSystem::create("star123.plist");
    stars->setName("stars");
    stars->setScale(s.sx, s.sy);
    stars->setPosition(s.at(512, 384));
    addChild(stars, kStarsZ);
    if (star_concept) star_concept->call_level_complete();
}

void concept_tacing_line::train_move(float) {
    kit::playOnce("TRain.ogg");
    // The target keeps the y of kTrainPlace, so the train slides left in a level line.
    train->runAction(MoveTo::create(kTrainSeconds, LayoutScale::current().at(-2000, kTrainPlace.y)));
}

void concept_tacing_line::menuCloseCallback(Ref*) { Director::getInstance()->end(); }
