/*
 * Builds a tracing sheet from a look and its data, then judges strokes by the order in which they
 * reach transparent checkpoints. The build scales design-unit points to window units, adds the
 * overlay and nodes, and registers for touches last, once the nodes the handlers use exist. A
 * touch on a start checkpoint picks currentShape, moves draw the trail and advance nextCheckpoint,
 * and the end of the list leads to completeDrawing, while an earlier lift leads to failStroke.
 * currentShape indexes the checkpoint, trail, path and picture lists alike, so these must keep one
 * copy order.
 */
#include "tracing/shapes/kit/tracing_sheet.h"

#include "core/overlay/StarCount.h"
#include "core/state/globals.h"
#include "core/state/layout_scale.h"
#include "engine/base/log.h"
#include "engine/input/event_dispatcher.h"
#include "engine/input/event_listener_touch.h"
#include "engine/input/touch.h"
#include "engine/render/draw_node.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/skeleton/figure.h"
#include "engine/visuals/particle_system.h"
#include "games/kit/kit.h"

#include <array>
#include <cmath>
#include <string>

using namespace engine;

namespace shapes {

namespace {

// The order is the numbering: sheetBackground turns number 2 into entry 1, so new pictures belong
// at the end.
constexpr std::array<const char*, 5> kBackgrounds = {
    "tracing_shape_bg.png", "FC_Body_Part_BG.png", "JigsawBg.png", "Fill_Blank_bg.png", "GaneshBgNew.png"};
constexpr std::array<const char*, 2> kFailureVoices = {"ohono.ogg", "No.ogg"};
constexpr float kMascotScale = 0.45f;
constexpr float kMascotX = 926, kMascotY = 12;
constexpr float kSparkleSeconds = 0.5f;
constexpr int kPenZ = -1, kPictureZ = 0, kTrailZ = 10, kSparkleZ = 15, kCheckpointZ = 20;
constexpr float kLineWidth = 2;

OverlayMaker overlayMaker = nullptr;

std::string indexed(const char* name, int i) { return std::string(name) + "_" + std::to_string(i); }

} // namespace

void setOverlayMaker(OverlayMaker maker) { overlayMaker = maker; }

// The x values lie 300 apart, the same distance as kCopyStep, so that the shifted paths fall on
// the pictures; change the two together.
std::vector<Placement> threeCopies(Placement like) {
    std::vector<Placement> places;
    for (float x : {210.0f, 510.0f, 810.0f}) {
        like.at = {x, 449};
        places.push_back(like);
    }
    return places;
}

// The range test comes before the subtraction, so 0 or 6 yields the first picture instead of an
// index outside the array.
const char* sheetBackground(int number) {
    return number >= 1 && number <= static_cast<int>(kBackgrounds.size()) ? kBackgrounds[static_cast<size_t>(number - 1)]
                                                                           : kBackgrounds[0];
}

// Keeps the addresses of `sheetLook` and `overlay`, not copies, so both must outlive the sheet:
// the touch handlers read the look on each stroke, and completeDrawing reads the overlay pointer
// afresh.
bool TracingSheet::build(const SheetLook& sheetLook, const SheetData& data, int backgroundNumber, StarCount*& overlay) {
    if (!Layer::init()) return false;
    look = &sheetLook;
    overlayGlobal = &overlay;
    const LayoutScale s = LayoutScale::current();
    sx = s.sx;
    sy = s.sy;

    // Copy 1's path and every copy's own checkpoints, in window units.
    for (const DesignPoint& p : data.path) pathPoints[0].push_back(scaled({p.x, p.y}));
    lastPointIndex = static_cast<int>(data.path.size()) - 1;
    // Counting stops at the first empty list, so lists of 5, 5, 0 and 5 points give two copies and
    // the last list is not used.
    size_t lists = 0;
    while (lists < data.checkpoints.size() && !data.checkpoints[lists].empty()) ++lists;
    checkpointPoints.assign(lists, {});
    checkpointSprites.assign(lists, {});
    for (size_t c = 0; c < lists; ++c)
        for (const DesignPoint& p : data.checkpoints[c]) checkpointPoints[c].push_back(scaled({p.x, p.y}));

    // The look picks one of three places in the build for this node; whichever it is, doneNode
    // exists before touches are listened to, and completeDrawing draws into it without a null
    // test.
    if (look->doneNodeAt == DoneNodeAt::First) addDoneNode();
    buildCopyPaths();

    // Without its overlay a sheet could neither count a wrong answer nor end.
    overlay = overlayMaker ? overlayMaker() : StarCount::create();
    if (!overlay) {
        log("no overlay for %s", kSceneName);
        return false;
    }
    if (Node* mascot = overlay->cornerMascot) {
        mascot->setScale(kMascotScale * sx, kMascotScale * sy);
        mascot->setPosition(scaled({kMascotX, kMascotY}));
    }
    addChild(overlay, kit::kOverlayZ);
    kit::clearOnRelease(overlay, overlay);

    kit::playOnce(kOpeningVoice);

    const Size win = Director::getInstance()->getWinSize();
    background = Sprite::create(sheetBackground(backgroundNumber));
    background->setName("background");
    background->setPosition({win.width / 2, win.height / 2});
    background->setScale(sx, sy);
    addChild(background, kPictureZ);

    addPictures(data);
    if (look->doneNodeAt == DoneNodeAt::AfterPictures) addDoneNode();
    addArrows();
    if (look->renderTexture) {
        renderTexture = RenderTexture::create(static_cast<int>(win.width), static_cast<int>(win.height));
        renderTexture->setName("renderTexture");
        renderTexture->setPosition({win.width / 2, win.height / 2});
        addChild(renderTexture, kSparkleZ);
    }

    // Besides marking the stroke's position, the pen is the box that HitRule::PenBox tests, so it
    // has to follow the trail even though it lies beneath the background.
    penDot = Sprite::create(kPenPicture);
    penDot->setName("penDot");
    penDot->setPosition(scaled({210, 450}));
    penDot->setScale(sx, sy);
    addChild(penDot, kPenZ);

    addCheckpoints();
    addSparkle();
    if (look->doneNodeAt == DoneNodeAt::AfterSparkle) addDoneNode();

    touchListener = kit::listenToTouches(this, look->switchInputOn ? kit::Input::TurnOn : kit::Input::Unchanged);
    return true;
}

void TracingSheet::addDoneNode() {
    doneNode = DrawNode::create();
    doneNode->setName("doneNode");
    doneNode->setLineWidth(kLineWidth);
    addChild(doneNode, kTrailZ);
}

// Needs pathPoints[0] already scaled. Copy 3 is shifted from copy 2, so the cut step is applied
// twice: at sx 0.7125 the step is 213.75 cut to 213, and copy 3 stands 426 to the right of copy 1,
// not 427.5.
void TracingSheet::buildCopyPaths() {
    const float o = copyStep();
    for (const Vec2& p : pathPoints[0]) {
        pathPoints[1].push_back({p.x + o, p.y});
        pathPoints[2].push_back({pathPoints[1].back().x + o, p.y});
    }
}

float TracingSheet::copyStep() const { return std::trunc(kCopyStep * sx); }

// Trail nodes are numbered by the pictures that ask for one, not by picture: with trailAfter on
// pictures 0 and 2 alone, picture 2 gets trailNode[1]. Slots left over stay null, which the
// drawing and clearing code tests for, and pictures beyond the fifth trail get none.
void TracingSheet::addPictures(const SheetData&) {
    int trails = 0;
    for (size_t k = 0; k < look->pictures.size(); ++k) {
        const Placement& place = look->pictures[k];
        Sprite* picture = Sprite::create(look->picture);
        picture->setName(indexed("shapeImage", static_cast<int>(k)));
        picture->setScale(place.scale.x * sx, place.scale.y * sy);
        picture->setAnchorPoint(place.anchor);
        picture->setRotation(place.rotation);
        addChild(picture, kPictureZ);
        shapeImage.push_back(picture);
        if (place.trailAfter && trails < static_cast<int>(trailNode.size())) {
            DrawNode* trail = DrawNode::create();
            trail->setName(indexed("trailNode", trails));
            trail->setLineWidth(kLineWidth);
            addChild(trail, kTrailZ);
            trailNode[static_cast<size_t>(trails++)] = trail;
        }
    }
    for (size_t k = 0; k < shapeImage.size(); ++k) shapeImage[k]->setPosition(scaled(look->pictures[k].at));
}

void TracingSheet::addArrows() {
    for (size_t k = 0; k < look->arrows.size(); ++k) {
        const Placement& place = look->arrows[k];
        Sprite* a = Sprite::create(place.picture ? place.picture : look->arrowPicture);
        a->setName(indexed("arrow", static_cast<int>(k)));
        a->setScale(place.scale.x * sx, place.scale.y * sy);
        a->setAnchorPoint(place.anchor);
        a->setRotation(place.rotation);
        a->setPosition(scaled(place.at));
        addChild(a, kPictureZ);
        arrow.push_back(a);
    }
}

// Goes round the copies for checkpoint 0, then for checkpoint 1, and so on, while each copy's own
// list stays in tracing order. The first list sets the number of rounds: with 4 and 6 points the
// second copy also gets 4 sprites, and a shorter list simply drops out. Strokes are measured
// against these sprite lists, not against checkpointPoints.
void TracingSheet::addCheckpoints() {
    const size_t count = checkpointPoints.empty() ? 0 : checkpointPoints[0].size();
    for (size_t k = 0; k < count; ++k) {
        for (size_t c = 0; c < checkpointSprites.size(); ++c) {
            if (k >= checkpointPoints[c].size()) continue;
            Sprite* dot = Sprite::create(kPenPicture);
            dot->setName("checkpoint_" + std::to_string(c) + "_" + std::to_string(k));
            dot->setPosition(checkpointPoints[c][k]);
            dot->setScale(look->checkpointScale * sx, look->checkpointScale * sy);
            // Zero opacity hides the dot but leaves its bounding box, which is the target a stroke
            // must hit; a larger checkpointScale therefore makes tracing more forgiving.
            dot->setOpacity(0);
            dot->setColor({0, 0, 0});
            if (look->tagCheckpoints) dot->setTag(static_cast<int>(k));
            addChild(dot, kCheckpointZ);
            checkpointSprites[c].push_back(dot);
        }
    }
}

void TracingSheet::addSparkle() {
    finishParticle = ParticleSystem::create(kSparkleFile);
    finishParticle->setName("finishParticle");
    finishParticle->setScale(sx, sy);
    finishParticle->setDuration(kSparkleSeconds);
    // Keeps the sparkle quiet until completeDrawing restarts it with resetSystem.
    finishParticle->stopSystem();
    addChild(finishParticle, kSparkleZ);
}

void TracingSheet::standEdgeToEdge() {
    for (size_t k = 1; k < shapeImage.size(); ++k) {
        const Sprite* before = shapeImage[k - 1];
        shapeImage[k]->setPositionX(before->getPositionX() + before->getContentSize().width * sx);
    }
}

// The result is in the space of the layer's children, so it can be compared directly with
// checkpoint boxes and used as a trail position.
Vec2 TracingSheet::toLayer(Vec2 view) const { return convertToNodeSpace(Director::getInstance()->convertToGL(view)); }

// False when no copy or no further checkpoint matches the current indexes. Under PenBox `p` is
// ignored and the pen's present position decides, so the pen must be moved before this is called.
bool TracingSheet::hitsNextCheckpoint(Vec2 p) const {
    if (currentShape < 0 || currentShape >= static_cast<int>(checkpointSprites.size())) return false;
    const auto& sprites = checkpointSprites[static_cast<size_t>(currentShape)];
    if (nextCheckpoint < 0 || nextCheckpoint >= static_cast<int>(sprites.size())) return false;
    const Rect box = sprites[static_cast<size_t>(nextCheckpoint)]->getBoundingBox();
    if (look->hit == HitRule::PenBox) return penDot && box.intersectsRect(penDot->getBoundingBox());
    return box.containsPoint(p);
}

// Copies may be traced in any order. The nextCheckpoint test lets a stroke begin only when none is
// under way, and the result is true even when no start was hit, so the touch is still claimed.
bool TracingSheet::onTouchBegan(Touch* touch, Event*) {
    touchPoint = toLayer(touch->getLocationInView());
    for (int c = 0; c < look->copies && c < static_cast<int>(checkpointSprites.size()); ++c) {
        const auto& sprites = checkpointSprites[static_cast<size_t>(c)];
        if (startCheckpoint >= static_cast<int>(sprites.size()) || nextCheckpoint != 0) continue;
        Sprite* start = sprites[static_cast<size_t>(startCheckpoint)];
        if (!start->getBoundingBox().containsPoint(touchPoint)) continue;
        isDrawing = 1;
        penDot->setPosition(start->getPosition());
        currentShape = c;
        // The start counts as reached, so the stroke next looks for checkpoint 1. A copy needs at
        // least two checkpoints, because finishing is tested only after a further hit.
        ++nextCheckpoint;
        break;
    }
    return true;
}

// At most one checkpoint is taken per move, even if the finger crossed several boxes. The trail is
// drawn before the test because drawing moves the pen.
void TracingSheet::onTouchMoved(Touch* touch, Event*) {
    touchPoint = toLayer(touch->getLocationInView());
    if (isDrawing != 1) return;
    drawTrail(toLayer(touch->getPreviousLocationInView()), touchPoint);
    if (!hitsNextCheckpoint(touchPoint)) return;
    ++nextCheckpoint;
    auto& sprites = checkpointSprites[static_cast<size_t>(currentShape)];
    if (nextCheckpoint != static_cast<int>(sprites.size())) return;
    // Moving the start checkpoint far away keeps a finished copy from being begun again.
    sprites.front()->setPosition(look->parking);
    completeDrawing(0);
    startCheckpoint = 0;
    // With this cleared, the lift that follows a finished stroke is not counted as a failure.
    isDrawing = 0;
    nextCheckpoint = 0;
    for (int i = 0; i < look->arrowsHiddenOnFinish && i < static_cast<int>(arrow.size()); ++i)
        arrow[static_cast<size_t>(i)]->setVisible(false);
}

void TracingSheet::onTouchEnded(Touch* touch, Event*) {
    touchPoint = toLayer(touch->getLocationInView());
    if (isDrawing == 1) failStroke();
}

// The start checkpoint stays in place, so the same copy can be tried again, and finished copies
// keep their drawing because it lives in doneNode.
void TracingSheet::failStroke() {
    isDrawing = 0;
    if (DrawNode* trail = trailNode[static_cast<size_t>(currentShape)]) trail->clear();
    nextCheckpoint = 0;
    startCheckpoint = 0;
    ++_errors;
    kit::playOneOf(kFailureVoices);
}

void TracingSheet::drawTrail(Vec2 prev, Vec2 cur) { drawTrailInto(trailNode[static_cast<size_t>(currentShape)], prev, cur); }

// Steps from `cur` towards `prev`: a move of 3 units puts dots 0, 1 and 2 units back from `cur`,
// and the pen ends 1 unit short of `prev`. Moves of one unit or less draw nothing and leave the
// pen where it was, which also avoids dividing by zero. A null trail still moves the pen.
void TracingSheet::drawTrailInto(DrawNode* trail, Vec2 prev, Vec2 cur) {
    const float d = cur.distance(prev);
    if (!(d > 1)) return;
    for (int i = 0; static_cast<float>(i) < d; ++i) {
        const Vec2 p = cur + (prev - cur) * (static_cast<float>(i) / d);
        if (trail) trail->drawDot(p, kTrailRadius, kTrailColour);
        penDot->setPosition(p);
    }
}

void TracingSheet::playPraise() { kit::playPraise(kit::Praise::FirstThree); }

void TracingSheet::completeDrawing(int) {
    const size_t copy = static_cast<size_t>(currentShape);
    finishParticle->resetSystem();
    switch (look->sparkleAt) {
    case SparkleAt::Picture: finishParticle->setPosition(shapeImage[copy]->getPosition()); break;
    case SparkleAt::MiddlePathPoint:
        // Integer division picks the entry: a last index of 99 gives entry 49.
        finishParticle->setPosition(pathPoints[copy][static_cast<size_t>(lastPointIndex / 2)]);
        break;
    case SparkleAt::Fixed: finishParticle->setPosition(scaled(look->sparklePoint)); break;
    }
    if (DrawNode* trail = trailNode[copy]) trail->clear();
    ++shapesDone;
    playPraise();
    const float radius = kDoneRadius * (sx + sy) / 2;
    // The finished shape is drawn from the path table, not from the finger's trail, so it comes
    // out even however shaky the stroke was. With sx 0.5 and sy 0.7 the radius is 13 * 0.6 = 7.8.
    for (const Vec2& p : pathPoints[copy]) doneNode->drawDot(p, radius, kTrailColour);
    // shapesDone rises by one per finished copy, so equality holds once, on the last copy.
    if (shapesDone == look->copies && *overlayGlobal) (*overlayGlobal)->call_level_complete();
}

// Affects this sheet's listener alone, whereas the SheetExtras switches act on the whole event
// dispatcher; before the build has made a listener it does nothing.
void TracingSheet::touch_enable(bool on) {
    if (touchListener) touchListener->setEnabled(on);
}

void TracingSheet::menuCloseCallback(Ref*) { Director::getInstance()->end(); }

void SheetExtras::Touch_Enable() { EventDispatcher::getInstance()->setEnabled(true); }

void SheetExtras::Touch_Disable() { EventDispatcher::getInstance()->setEnabled(false); }

void SheetExtras::Tap_Sound() { kit::playOnce("otherbutton.ogg"); }

void SheetExtras::Entry_Sound() { kit::playOnce(""); }

void SheetExtras::Start_Vocal() { kit::playOnce(""); }

} // namespace shapes
