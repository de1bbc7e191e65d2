/*
 * Runs a screen on which a letter is traced with a crayon, dot by dot and part by part.
 * createScene() leaves the key and background number in globals; init() reads them, loads the
 * guide points and the letter's entry, and builds the nodes. From then on touches drive
 * everything: a touch on the next dot starts tracing, moves draw the trail and take dots in order,
 * and lifting early undoes the current part. nextDot, currentPart and nextArrow hold the progress.
 * After the last part a delayed completeTrace() celebrates and tells the overlay that the level is
 * done.
 */
#include "tracing/crayon/Small_Alphabet_Tracing.h"

#include "core/overlay/StarCount.h"
#include "core/screen/scenes.h"
#include "core/screen/touches.h"
#include "core/screen/voices.h"
#include "core/state/globals.h"
#include "core/state/layout_scale.h"
#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/input/event_dispatcher.h"
#include "engine/input/touch.h"
#include "engine/render/draw_node.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/services/audio/audio_engine.h"
#include "engine/services/plist/plist_file.h"
#include "engine/visuals/particle_system.h"
#include "tracing/crayon/small_points.h"

#include <array>

using namespace engine;

// createScene() sets this and typeNo_small; they outlive the scene and keep their values until the
// next call.
std::string alphaTrace_Key;
int typeNo_small = 0;
StarCount* o_small_AlphaTracing_star = nullptr;

namespace {

constexpr const char* kSceneName = "Small_Alphabet_Tracing";
constexpr const char* kOpeningVoice = "Help pelkon trace the Letters.ogg";
constexpr const char* kStripe = "Fill_Blank_stripe.png";
constexpr const char* kBoard = "Puzzle_Bigbg.png";
constexpr const char* kSparkles = "sparkles (1).plist";
constexpr const char* kFont = "arial.ttf";
constexpr std::array<const char*, 2> kUndoVoices = {"No.ogg", "ohono.ogg"};
// Inside the backdrop the board, arrows and letter lie lowest, trails cover them and dots cover
// the trails. The sparkles are added to the layer itself, so their z is compared with the
// backdrop's and not with these.
constexpr int kOverlayZ = 1000, kPictureZ = 1, kTrailZ = 10, kDotZ = 20, kSparkleZ = 101;
constexpr float kMascotScale = 0.45f, kMascotX = 935, kMascotY = -20; // y below the sheet's edge, not scaled
constexpr float kStripeY = 458, kStripeSeconds = 13;
constexpr float kBoardX = 512, kBoardY = 430;
constexpr float kPulseScale = 1.1f, kPulseSeconds = 0.2f;
constexpr float kTrailRadius = 15;
constexpr float kVoiceDelay = 1.0f, kCompleteDelay = 1.5f;
// Added to the letter's scale on both axes, not multiplied: a scale of 0.8 grows to 0.95 and
// returns.
constexpr float kGrow = 0.15f, kGrowSeconds = 0.3f;
constexpr Color3B kBlack{0, 0, 0};

// Numbers other than 2 and 3 get the default picture. buildBackdrop() tests the same two numbers
// to hide the stripes and board, so a new background may need a change in both places.
const char* backgroundFor(int bg) {
    if (bg == 2) return "JigsawBg.png";
    if (bg == 3) return "A_BG.png";
    return "Line Tracing_Bg_kor.png";
}

// Maps channels from 0..255 to 0..1, so 51 becomes 0.2; alpha is always 1.
Color4F opaque(Color3B c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, 1}; }

} // namespace

// Both globals must be set before the scene is built, because init() and its helpers read them
// instead of taking arguments. A null key is stored as an empty string.
Scene* Small_Alphabet_Tracing::createScene(const char* key, int bg) {
    alphaTrace_Key = key ? key : "";
    typeNo_small = bg;
    return kit::sceneOf<Small_Alphabet_Tracing>(kSceneName);
}

bool Small_Alphabet_Tracing::init() {
    if (!Layer::init()) return false;
    const LayoutScale s = LayoutScale::current();
    scheduleOnce([this](float) { Start_Vocal(); }, "Start_Vocal", kVoiceDelay);
    // Has to run before the entry is read, since the number of guide points is passed to
    // readSmallEntry().
    dummyPosition();
    if (!crayon::attachOverlay(this, o_small_AlphaTracing_star, kOverlayZ)) {
        log("no overlay for %s", kSceneName);
        return false;
    }
    if (Node* mascot = o_small_AlphaTracing_star->mascotFigure) {
        mascot->setScale(kMascotScale * s.sx, kMascotScale * s.sy);
        mascot->setPosition({kMascotX * s.sx, kMascotY});
    }
    buildBackdrop();
    crayons.build(this);

    std::string reason;
    const std::optional<SmallEntry> entry =
        readSmallEntry(*readPlistShared(kSmallContentFile), alphaTrace_Key, static_cast<int>(guidePoints.size()), reason);
    // Without a usable entry the screen still opens, but guideDots stays empty, so onTouchBegan()
    // never starts a trace.
    if (entry)
        buildEntry(*entry);
    else
        crayon::logBadContent(alphaTrace_Key, reason);

    penDot = crayon::makePenDot();
    backdrop->addChild(penDot, kDotZ);
    // Comes last because the touch handlers use backdrop, penDot and the crayons without checking
    // that they exist.
    kit::listenToTouches(this);
    return true;
}

void Small_Alphabet_Tracing::dummyPosition() {
    const LayoutScale s = LayoutScale::current();
    for (const SmallPoint& p : smallLetterPoints(alphaTrace_Key))
        guidePoints.push_back(s.at(static_cast<float>(p.x), static_cast<float>(p.y)));
}

void Small_Alphabet_Tracing::buildBackdrop() {
    const LayoutScale s = LayoutScale::current();
    // The hidden stripes and board are still created and only scaled to 0, so the code below needs
    // no second path for them.
    const bool plain = typeNo_small == 2 || typeNo_small == 3; // neither stripes nor board
    backdrop = Layer::create();
    backdrop->setName("backdrop");
    addChild(backdrop);
    backdrop->setScale(s.mean());

    background = crayon::centredBackground(backgroundFor(typeNo_small));
    backdrop->addChild(background);

    // The three stops are 1024 design units apart, so the stripes keep that spacing while they
    // move.
    const Vec2 left = s.at(-512, kStripeY), middle = s.at(512, kStripeY), right = s.at(1536, kStripeY);
    for (size_t i = 0; i < stripes.size(); ++i) {
        Sprite* stripe = Sprite::create(kStripe);
        stripe->setName("stripe_" + std::to_string(i));
        stripe->setScale(plain ? 0 : s.mean());
        stripe->setPosition(i == 0 ? middle : left);
        backdrop->addChild(stripe);
        stripes[i] = stripe;
    }
    // Stripe 0 starts in the middle and stripe 1 one stop to its left. Both move one stop in 13
    // seconds and jump from right to left, so each cycle takes 26 seconds. When stripe 0 jumps
    // after 13 seconds, stripe 1 has just reached the middle, and the band goes on without a gap.
    stripes[0]->runAction(RepeatForever::create(Sequence::create(MoveTo::create(kStripeSeconds, right), Place::create(left),
                                                                 MoveTo::create(kStripeSeconds, middle))));
    stripes[1]->runAction(RepeatForever::create(Sequence::create(MoveTo::create(kStripeSeconds, middle),
                                                                 MoveTo::create(kStripeSeconds, right), Place::create(left))));

    board = crayon::layoutSprite(kBoard, "board", s.at(kBoardX, kBoardY));
    if (plain) board->setScale(0);
    backdrop->addChild(board, kPictureZ);
}

void Small_Alphabet_Tracing::buildEntry(const SmallEntry& entry) {
    const LayoutScale s = LayoutScale::current();
    letterIsLabel = entry.isLabel;
    letterName = entry.letterName;
    letterPosition = entry.position;
    letterScale = Vec2(entry.scaleX, entry.scaleY);
    partCount = entry.parts();
    letterSound = entry.sound;
    fontSize = entry.fontSize;

    for (int k = 0; k < partCount; ++k) {
        // Holds the index of the part's last guide dot. With ends 4 and 9, part 0 is dots 0 to 4
        // and part 1 is dots 5 to 9.
        partEnds[static_cast<size_t>(k)] = entry.ends[static_cast<size_t>(k)];
        // Each part draws into its own node, so undoPart() can wipe one part and leave the
        // finished ones.
        DrawNode* trail = DrawNode::create();
        trail->setName("trail_" + std::to_string(k));
        trail->setLineWidth(2);
        backdrop->addChild(trail, kTrailZ);
        partTrails[static_cast<size_t>(k)] = trail;
    }
    arrowCount = static_cast<int>(entry.arrows.size());
    for (int j = 0; j < arrowCount; ++j) {
        const SmallArrow& a = entry.arrows[static_cast<size_t>(j)];
        Sprite* arrow = Sprite::create(a.picture);
        arrow->setName("arrow_" + std::to_string(j));
        arrow->setPosition(s.at(a.at.x, a.at.y));
        arrow->setScale(a.scaleX, a.scaleY);
        arrow->setRotation(static_cast<float>(a.rotation));
        backdrop->addChild(arrow, kPictureZ);
        arrows[static_cast<size_t>(j)] = arrow;
        // The index of the guide dot that hides this arrow once it is traced.
        arrowHide[static_cast<size_t>(j)] = a.hide;
    }
    // letterNode points at whichever of the two is made, so the placing here and the finish in
    // completeTrace() need not know which it is.
    if (letterIsLabel) {
        letterLabel = Label::createWithSystemFont(letterName, kFont, static_cast<float>(fontSize));
        letterNode = letterLabel;
    } else {
        letterPicture = Sprite::create(letterName);
        letterNode = letterPicture;
    }
    letterNode->setName("letter");
    letterNode->setScale(letterScale.x, letterScale.y);
    letterNode->setPosition(s.at(letterPosition.x, letterPosition.y));
    backdrop->addChild(letterNode, kPictureZ);

    // Dots keep the order of guidePoints, because partEnds, arrowHide and nextDot are all indexes
    // into this list.
    for (size_t i = 0; i < guidePoints.size(); ++i) {
        Sprite* dot = crayon::makeGuideDot(guidePoints[i], s.mean(), s.mean(), kBlack);
        dot->setName("guideDot_" + std::to_string(i));
        backdrop->addChild(dot, kDotZ);
        guideDots.push_back(dot);
    }
    // Needs both partEnds and guideDots filled, so it ends the build.
    openPart(0);
}

// A part starts right after the end of the one before: with ends 4 and 9, part 1 starts at dot 5.
int Small_Alphabet_Tracing::firstDotOf(int part) const { return part == 0 ? 0 : partEnds[static_cast<size_t>(part - 1)] + 1; }

// The start dot pulses and the end dot shows, both black.
void Small_Alphabet_Tracing::openPart(int part) {
    Sprite* start = guideDots[static_cast<size_t>(firstDotOf(part))];
    Sprite* end = guideDots[static_cast<size_t>(partEnds[static_cast<size_t>(part)])];
    scaleAction(start);
    start->setColor(kBlack);
    end->setVisible(true);
    end->setColor(kBlack);
}

void Small_Alphabet_Tracing::scaleAction(Node* node) {
    const float mean = LayoutScale::current().mean();
    // openPart() runs again on the same dot after an undo; stopping the old pulse by its tag keeps
    // two from running at once.
    node->stopActionByTag(kPulseTag);
    node->setVisible(true);
    Action* pulse = RepeatForever::create(
        Sequence::create(ScaleTo::create(kPulseSeconds, kPulseScale * mean), ScaleTo::create(kPulseSeconds, mean)));
    pulse->setTag(kPulseTag);
    node->runAction(pulse);
}

// Converts a touch from view coordinates through GL coordinates into the backdrop's own space,
// where the dots, trails and pen dot live. This also takes out the backdrop's scale, so touches
// and dots can be compared directly.
Vec2 Small_Alphabet_Tracing::inBackdrop(Vec2 view) const {
    return backdrop->convertToNodeSpace(Director::getInstance()->convertToGL(view));
}

bool Small_Alphabet_Tracing::onTouchBegan(Touch* touch, Event*) {
    touchPoint = inBackdrop(touch->getLocationInView());
    // Between strokes nextDot is the first dot of the open part, as both finishPart() and
    // undoPart() lead back to one, so a stroke can begin only on the pulsing dot.
    if (!finished && nextDot < static_cast<int>(guideDots.size()) &&
        guideDots[static_cast<size_t>(nextDot)]->getBoundingBox().containsPoint(touchPoint)) {
        tracing = true;
        penDot->setPosition(touchPoint);
    }
    // Runs for every touch, also after the letter is finished, so the colour can still change
    // before completeTrace() uses it.
    crayons.chooseAt(touchPoint);
    return true;
}

void Small_Alphabet_Tracing::onTouchMoved(Touch* touch, Event*) {
    touchPoint = inBackdrop(touch->getLocationInView());
    if (!tracing) return;
    const Vec2 c = touchPoint, p = inBackdrop(touch->getPreviousLocationInView());
    const float d = c.distance(p);
    // Fills the way back from the current point to the previous one with dots about one unit
    // apart, so a fast move leaves no gaps. For d = 3.5, k runs from 0 to 3 and the dots lie 0, 1,
    // 2 and 3 units from the current point. Moves of one unit or less draw nothing.
    if (d > 1) {
        DrawNode* trail = partTrails[static_cast<size_t>(currentPart)];
        for (int k = 0; static_cast<float>(k) < d; ++k)
            trail->drawDot(c + (p - c) * (static_cast<float>(k) / d), kTrailRadius, opaque(crayons.colour()));
    }
    // Moved before the test below, which compares the dot with penDot and not with the touch
    // point.
    penDot->setPosition(touchPoint);
    if (nextDot >= static_cast<int>(guideDots.size())) return;
    // Only the next dot is tested, and one move takes at most one, so dots cannot be traced out of
    // order.
    Sprite* dot = guideDots[static_cast<size_t>(nextDot)];
    if (!crayon::penTouches(dot, penDot)) return;
    crayon::markTraced(dot);
    dot->setVisible(false);
    // Several arrows may go at one dot: with hide indexes 3, 3, 7, dot 3 hides the first two and
    // dot 7 the third. The indexes must not decrease, since an arrow whose dot has passed would
    // hold back those after it.
    while (nextArrow < arrowCount && nextDot == arrowHide[static_cast<size_t>(nextArrow)])
        arrows[static_cast<size_t>(nextArrow++)]->setVisible(false);
    // finishPart() must see nextDot still on the part's last dot, so the step forward comes after
    // it and lands on the next part's first dot.
    if (nextDot == partEnds[static_cast<size_t>(currentPart)]) finishPart();
    ++nextDot;
}

// With ends 4 and 9 and ten dots, dot 4 opens part 1, while dot 9 is the last index and opens
// nothing. Clearing tracing means the finger must be lifted and set on the next start dot, and
// that lift does not count as an error.
void Small_Alphabet_Tracing::finishPart() {
    ++currentPart;
    tracing = false;
    if (nextDot != static_cast<int>(guideDots.size()) - 1) openPart(currentPart);
    appriciation();
    if (currentPart != partCount) return;
    finished = true;
    scheduleOnce([this](float) { completeTrace(); }, "completeTrace", kCompleteDelay);
}

void Small_Alphabet_Tracing::onTouchEnded(Touch* touch, Event*) {
    touchPoint = inBackdrop(touch->getLocationInView());
    // tracing is still set only if the finger left before the part's last dot, because
    // finishPart() clears it.
    if (tracing) undoPart();
}

// Takes the open part back to its first dot and leaves earlier parts alone. Arrows hidden on the
// way stay hidden, as nextArrow is not turned back.
void Small_Alphabet_Tracing::undoPart() {
    const int first = firstDotOf(currentPart);
    // Hides every dot of the part first; openPart() below then shows the start and end dots again.
    for (int i = partEnds[static_cast<size_t>(currentPart)]; i >= first; --i) {
        Sprite* dot = guideDots[static_cast<size_t>(i)];
        crayon::markUntraced(dot);
        dot->setVisible(false);
    }
    nextDot = first;
    // Silences what is playing before the new voice starts; the other way round, the new voice
    // would be cut off too.
    AudioEngine::getInstance().stopAllEffects();
    kit::playOneOf(kUndoVoices);
    openPart(currentPart);
    partTrails[static_cast<size_t>(currentPart)]->clear();
    tracing = false;
    ++_errors;
}

void Small_Alphabet_Tracing::appriciation() {
    AudioEngine::getInstance().stopAllEffects();
    // The qualified name calls the shared function in crayon; without it this method would call
    // itself.
    crayon::appriciation();
}

// Runs kCompleteDelay (1.5 seconds) after the last part. The trails are cleared and the letter
// itself takes the crayon's current colour, so it replaces the drawn strokes.
void Small_Alphabet_Tracing::completeTrace() {
    const LayoutScale s = LayoutScale::current();
    for (int k = 0; k < partCount; ++k) partTrails[static_cast<size_t>(k)]->clear();
    letterNode->setColor(crayons.colour());
    letterNode->runAction(Sequence::create(ScaleTo::create(kGrowSeconds, letterScale.x + kGrow, letterScale.y + kGrow),
                                           ScaleTo::create(kGrowSeconds, letterScale.x, letterScale.y)));
    ParticleSystem* sparkles = ParticleSystem::create(kSparkles);
    sparkles->setName("sparkles");
    sparkles->setPosition(letterNode->getPosition());
    sparkles->setScale(s.sx, s.sy);
    addChild(sparkles, kSparkleZ);
    kit::playOnce(letterSound.c_str());
    if (o_small_AlphaTracing_star) o_small_AlphaTracing_star->call_level_complete();
}

void Small_Alphabet_Tracing::Start_Vocal() { kit::playOnce(kOpeningVoice); }

// Switches the shared dispatcher and not just this layer's listener, so a Touch_Disable() reaches
// beyond this screen until touches are enabled again.
void Small_Alphabet_Tracing::Touch_Enable() { EventDispatcher::getInstance()->setEnabled(true); }

void Small_Alphabet_Tracing::Touch_Disable() { EventDispatcher::getInstance()->setEnabled(false); }

void Small_Alphabet_Tracing::Tap_Sound() { kit::playOnce("otherbutton.ogg"); }
