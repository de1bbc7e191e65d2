/*
 * Plays one pattern of a run: a board with three gaps and three boxed pieces to drag onto them.
 * The run's state lives in globals that createScene fills and init reads, because each further
 * pattern is a whole new scene. create_popup builds the board with the answers already in place
 * but hidden, and the touch handlers carry one box at a time and hand a drop on an open gap to
 * judgeDrop. Each right drop schedules complete_process, which acts once three are counted, either
 * replacing the scene or closing the worksheet through the overlay.
 */
#include "games/numbers/jigso_pattern_1.h"

#include "core/overlay/StarCount.h"
#include "core/screen/scenes.h"
#include "core/screen/touches.h"
#include "core/screen/voices.h"
#include "core/state/globals.h"
#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/input/event_listener_touch.h"
#include "engine/render/sprite.h"
#include "engine/services/random/random_sources.h"
#include "engine/skeleton/figure.h"
#include "engine/visuals/particle_system.h"
#include "games/kit/overlay.h"
#include "games/numbers/common/number_voices.h"
#include "games/numbers/common/refused_scene.h"

#include <string>

using namespace engine;
using namespace pattern_run;

StarCount* jigso_pattern_star = nullptr;
int patternNumber = 0;
int runPosition = 0;
int runLength = 0;

namespace {

constexpr const char* kSceneName = "jigso_pattern_1";
constexpr const char* kBackground = "corvel_jigso_view_background.png";
constexpr const char* kBox = "Home_Ripering_black_Eat.png";
constexpr int kOverlayZ = 10000;
// A carried box must be drawn above the rest of the board, whose own parts use z orders from 1 to
// 6.
constexpr int kPickedZ = 10000;
// Has to be the order the boxes are built with, since sendHome uses it to undo kPickedZ.
constexpr int kHomeZ = 6;
constexpr int kBehindZ = -1000;
constexpr Vec2 kDonePlace{498, 508};
constexpr Vec2 kIntroHandPlace{500, 500};
constexpr Vec2 kSparklePlace{265, 420};
constexpr Vec2 kMascotPlace{903, -10};
constexpr Vec2 kBehindPanelPlace{510, 454};
constexpr Vec2 kBoardPanelPlace{512, 384};
// Where the board goes once the last pattern is done: far out of sight.
constexpr Vec2 kBoardGone{15245685, 15214852};
constexpr Color3B kQuestionTint{72, 184, 240};
constexpr float kHintDelay = 2;
constexpr float kCompleteDelay = 0.5f;

int drawn(int from, int to) { return RandomSources::shared().uniformInt(from, to); }

// Pieces, gaps and cells are counted from 1, so index(1) is 0. Zero is not a valid argument: as
// pickedPiece it means that nothing is held, so callers check for that first.
size_t index(int oneBased) { return static_cast<size_t>(oneBased - 1); }

} // namespace

// The globals must be set before sceneOf makes the layer, because init takes the pattern from them
// and not from arguments.
Scene* jigso_pattern_1::createScene(int pattern, int position, int length) {
    patternNumber = pattern;
    runPosition = position;
    runLength = length;
    return kit::sceneOf<jigso_pattern_1>(kSceneName);
}

bool jigso_pattern_1::init() {
    if (!Layer::init()) return false;
    layout = number_kit::NumberLayout::current();
    // A null row means the number has no pattern. init still returns true then, so the refused
    // scene is shown, but no board is built and no touch listener is set.
    const PatternRow* row = patternRow(patternNumber);
    if (!row) {
        refusedPattern = true;
        number_kit::refuseScene(this, jigso_pattern_star, kBackground, kOverlayZ,
                                "jigso_pattern_1: no pattern " + std::to_string(patternNumber));
        return true;
    }
    if (StarCount* overlay = kit::attachOverlay(this, jigso_pattern_star, kOverlayZ))
        if (overlay->mascotFigure) {
            overlay->mascotFigure->setScale(0.5f * layout.mean());
            overlay->mascotFigure->setPosition(layout.at(kMascotPlace.x, kMascotPlace.y));
        }
    kit::playOnce("(17) Help Pelkon complete the patterns.ogg");
    record = patternRecord(*row);

    background = Sprite::create(kBackground);
    background->setPosition(layout.at(512, 384));
    background->setScale(layout.sx, layout.sy);
    addChild(background, 5);
    donePicture = Sprite::create("corvel_bg_Done.png");
    donePicture->setPosition(layout.at(kDonePlace.x, kDonePlace.y));
    // Built now but shrunk to nothing; complete_process grows it when the run ends.
    donePicture->setScale(0);
    addChild(donePicture, 5);

    // The listener is kept so that complete_process can switch it off before the scene changes.
    touchListener = kit::listenToTouches(this, kit::Input::TurnOn);
    create_popup();

    introHand = Sprite::create("corvel_Hand.png");
    introHand->setPosition(layout.at(kIntroHandPlace.x, kIntroHandPlace.y));
    introHand->setScale(layout.sx, layout.sy);
    // Both halves of a round step one unit right while the height goes up ten and back, so three
    // rounds take six seconds and end six design units to the right.
    introHand->runAction(Repeat::create(
        Sequence::create(MoveBy::create(1, layout.at(1, 10)), MoveBy::create(1, layout.at(1, -10))), 3));
    addChild(introHand, 5);

    dropSparkle = ParticleSystem::create("toolComplete.plist", false);
    dropSparkle->setPosition(layout.at(kSparklePlace.x, kSparklePlace.y));
    dropSparkle->setScale(layout.sx, layout.sy);
    addChild(dropSparkle, 200);
    return true;
}

void jigso_pattern_1::create_popup() {
    // The draw changes only where the pieces stand; piece g keeps its index, picture and tag. The
    // places are kept because sendHome needs them after a failed drag.
    const std::array<float, kPieces> homeXs = pieceHomeXs(drawn(1, 3));
    for (size_t g = 0; g < kPieces; ++g) pieceHomes[g] = layout.at(homeXs[g], kPieceHomeY);

    // The board stays invisible for two seconds and then grows for one. The hint is scheduled with
    // the same two seconds, so its hand, a child of this layer, appears as the board starts to
    // grow.
    boardLayer = Layer::create();
    boardLayer->setScale(0);
    boardLayer->runAction(Sequence::create(DelayTime::create(2), EaseBackOut::create(ScaleTo::create(1, 1))));
    addChild(boardLayer, 12);

    // Adds each sprite to the board layer and not to the scene, so that one action on that layer
    // shows or removes the whole board.
    auto boardSprite = [this](const char* file, Vec2 at, float scale, int z) {
        Sprite* s = Sprite::create(file);
        s->setPosition(at);
        s->setScale(scale * layout.sx, scale * layout.sy);
        boardLayer->addChild(s, z);
        return s;
    };
    behindPanel = boardSprite("Home_Ripering_Behind_black_Panal.png", layout.at(kBehindPanelPlace.x, kBehindPanelPlace.y), 1, 1);
    boardPanel = boardSprite("Home_Ripering_black_Panal.png", layout.at(kBoardPanelPlace.x, kBoardPanelPlace.y), 1, 5);

    for (size_t g = 0; g < kPieces; ++g) {
        questionMarks[g] = boardSprite("corvel_question_mark.png", {}, 1, 6);
        questionMarks[g]->setColor(kQuestionTint);

        pieceBoxes[g] = boardSprite(kBox, pieceHomes[g], 1, kHomeZ);
        // Tags decide what is right: judgeDrop compares this one with the gap's tag and not the
        // index, so two pieces with equal tags can fill each other's gaps.
        pieceBoxes[g]->setTag(record.pieceTags[g]);
        piecePictures[g] = Sprite::create(record.piecePictures[g]);
        piecePictures[g]->setScale(record.pieceScales[g]);
        // The picture is a child of the box, so its centre is given in the box's own coordinates;
        // a box 100 wide puts it at 50.
        const Size box = pieceBoxes[g]->getContentSize();
        piecePictures[g]->setPosition({box.width / 2, box.height / 2});
        pieceBoxes[g]->addChild(piecePictures[g], 6);
        for (size_t p = 0; p < kPieces; ++p)
            log("scale %d %f %f", static_cast<int>(p + 1), static_cast<double>(record.pieceScales[p]),
                static_cast<double>(record.pieceScales[p]));

        gapBoxes[g] = boardSprite(kBox, {}, 1, 6);
        gapBoxes[g]->setVisible(false);
        gapPictures[g] = boardSprite(record.piecePictures[g], {}, record.pieceScales[g], 6);
        gapPictures[g]->setTag(record.gapTags[g]);
        // Visibility also serves as the record of a filled gap: onTouchesEnded offers only gaps
        // whose picture is still hidden.
        gapPictures[g]->setVisible(false);
        log("main_ans[%d]", gapPictures[g]->getTag());
    }
    for (size_t g = 0; g < kPieces; ++g)
        questionMarks[g]->setPosition(layout.at(kQuestionMarkPlaces[g].x, kQuestionMarkPlaces[g].y));

    for (int k = 1; k <= kCells; ++k) {
        const Vec2 place = cellPlace(k);
        cellPlaces[index(k)] = layout.at(place.x, place.y);
        const auto unit = static_cast<size_t>(cellPictureIndex(k, record.pictureCount));
        cellBoxes[index(k)] = boardSprite(kBox, cellPlaces[index(k)], 1, 4);
        cellPictures[index(k)] =
            boardSprite(record.patternPictures[unit], cellPlaces[index(k)], record.pictureScales[unit], 4);
    }
    // Runs after the cell loop because it reads cellPlaces. The regular picture of a gap cell is
    // hidden and the gap's own hidden box and picture are put on the same spot.
    for (size_t g = 0; g < kPieces; ++g) {
        const size_t cell = index(kGapCells[g]);
        cellBoxes[cell]->setVisible(false);
        cellPictures[cell]->setVisible(false);
        gapBoxes[g]->setPosition(cellPlaces[cell]);
        gapPictures[g]->setPosition(cellPlaces[cell]);
    }
    scheduleOnce([this](float dt) { hint(dt); }, "hint", kHintDelay);
}

void jigso_pattern_1::hint(float) {
    kit::HintHandLook look;
    look.layoutScale = false;
    Sprite* hand = hintHand.create(boardLayer, {}, look);
    if (!hand) return;
    hand->setScale(layout.sx, layout.sy);
    // Only the first pattern of a run demonstrates the drag; in later ones the hand is created but
    // put behind the board.
    if (runPosition == 1) {
        // Piece 1 always belongs in gap 1.
        hintHand.tour(pieceBoxes[0]->getPosition(), gapPictures[0]->getPosition());
    } else {
        hand->setLocalZOrder(kBehindZ);
    }
}

// The first box in index order that contains the point is taken, so overlapping boxes never move
// together. The touch is claimed even when no box is hit, and the later handlers therefore test
// pickedPiece.
bool jigso_pattern_1::onTouchBegan(Touch* touch, Event*) {
    const Vec2 p = kit::touchIn(this, touch);
    // Placed pieces stay hidden where they were dropped and are picked there too.
    for (size_t g = 0; g < kPieces; ++g) {
        if (!pieceBoxes[g]->getBoundingBox().containsPoint(p)) continue;
        pickedPiece = static_cast<int>(g) + 1;
        log("%d____________", pieceBoxes[g]->getTag());
        pieceBoxes[g]->setLocalZOrder(kPickedZ);
        kit::playTap();
        if (hintHand.exists()) hintHand.sendBehind(kBehindZ);
        break;
    }
    return true;
}

void jigso_pattern_1::onTouchesMoved(Touch* touch, Event*) {
    if (pickedPiece >= 1) pieceBoxes[index(pickedPiece)]->setPosition(kit::touchIn(this, touch));
}

// The box's rectangle counts, not the finger's position. Gaps are tried from 1 to 3 and the first
// open one touched is judged, even if the box covers another one more. A drop that touches no open
// gap goes home without counting as an error.
void jigso_pattern_1::onTouchesEnded(Touch*, Event*) {
    if (pickedPiece < 1) return;
    const Rect box = pieceBoxes[index(pickedPiece)]->getBoundingBox();
    for (int gap = 1; gap <= kPieces; ++gap) {
        Sprite* gapPicture = gapPictures[index(gap)];
        if (!gapPicture->isVisible() && box.intersectsRect(gapPicture->getBoundingBox())) {
            judgeDrop(gap);
            return;
        }
    }
    sendHome(pieceBoxes[index(pickedPiece)], pickedPiece);
}

void jigso_pattern_1::onTouchCancelled(Touch*, Event*) {
    if (pickedPiece >= 1) sendHome(pieceBoxes[index(pickedPiece)], pickedPiece);
}

void jigso_pattern_1::sendHome(Sprite* box, int piece) {
    box->setPosition(pieceHomes[index(piece)]);
    box->setLocalZOrder(kHomeZ);
    pickedPiece = 0;
}

// Expects a held piece and an open gap. Both outcomes must leave pickedPiece at 0, the wrong one
// through sendHome, or the next move would still drag the box.
void jigso_pattern_1::judgeDrop(int gap) {
    Sprite* box = pieceBoxes[index(pickedPiece)];
    const size_t g = index(gap);
    if (box->getTag() != gapPictures[g]->getTag()) {
        if (jigso_pattern_star) jigso_pattern_star->sadAnimation(0);
        sendHome(box, pickedPiece);
        wrong_appriciation();
        ++_errors;
        return;
    }
    // The box is hidden and the gap's own picture appears exactly in its cell, so the piece seems
    // to snap into place wherever it was let go.
    box->setVisible(false);
    questionMarks[g]->setVisible(false);
    gapPictures[g]->setVisible(true);
    gapBoxes[g]->setVisible(true);
    const int reaction = drawn(1, 2);
    if (jigso_pattern_star) {
        if (reaction == 1) jigso_pattern_star->clapAnimation(0);
        else jigso_pattern_star->jumpAnimation(0);
    }
    appriciation();
    ++rightDrops;
    dropSparkle->setPosition(gapPictures[g]->getPosition());
    dropSparkle->resetSystem();
    // A pending call is restarted, not doubled: the run moves on once per pattern.
    scheduleOnce([this](float dt) { complete_process(dt); }, "complete_process", kCompleteDelay);
    pickedPiece = 0;
}

// Called after right drops, so it returns early while gaps are open. With a run length of 5,
// solving position 4 opens position 5 with the next pattern number, and solving position 5 ends
// the run.
void jigso_pattern_1::complete_process(float) {
    if (rightDrops != kPieces) return;
    if (runPosition < runLength) {
        // Stops further drags on this board while the scene is being replaced.
        touchListener->setEnabled(false);
        ++runPosition;
        ++patternNumber;
        log("total_time %d", runPosition);
        log("whichgame %d", patternNumber);
        log("nooftimes %d", runLength);
        kit::replaceWith(createScene(patternNumber, runPosition, runLength));
        return;
    }
    introHand->setVisible(false);
    // The board shrinks for half a second and the done picture waits just as long, so it grows
    // only after the board has gone.
    boardLayer->runAction(Sequence::create(ScaleTo::create(0.5f, 0), Place::create(kBoardGone)));
    donePicture->runAction(Sequence::create(DelayTime::create(0.5f), ScaleTo::create(0.5f, 1)));
    dropSparkle->resetSystem();
    dropSparkle->setPosition(donePicture->getPosition());
    if (jigso_pattern_star) {
        jigso_pattern_star->full_paticle(0);
        jigso_pattern_star->call_level_complete();
    }
}

void jigso_pattern_1::appriciation() { number_kit::patternPraiseVoice(); }

void jigso_pattern_1::wrong_appriciation() { number_kit::patternWrongVoice(); }
