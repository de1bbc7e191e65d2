/*
 * Runs the crayon sheet for one capital letter or digit. createScene stores its arguments in
 * globals, init reads the matching content entry and builds the sprites, and the touch handlers
 * then drive the tracing. Two indexes carry the progress: nextDot walks the guide dots in order,
 * and currentPart names the part whose last dot, held in partEnds, closes it. dotHit tells whether
 * the current part was begun in this touch, which decides whether a lift undoes it. Closing the
 * last part reports completion to the overlay and schedules the falling stars.
 */
#include "tracing/crayon/Tracing_Capital_Alphabet.h"

#include "core/overlay/StarCount.h"
#include "core/screen/scenes.h"
#include "core/screen/touches.h"
#include "core/screen/voices.h"
#include "core/state/globals.h"
#include "core/state/layout_scale.h"
#include "engine/base/log.h"
#include "engine/input/event_dispatcher.h"
#include "engine/input/touch.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/services/plist/plist_file.h"
#include "engine/visuals/particle_system.h"

#include <array>

using namespace engine;

std::string traceKeyName;
int typeNo_Alphabet = 0;
StarCount* o_tracing_capitalAlpha_star = nullptr;

namespace {

constexpr const char* kSceneName = "Tracing_Capital_Alphabet";
constexpr const char* kNumbersVoice = "(46) Help Pelkon trace the numbers.ogg";
constexpr const char* kNumberInstructions = "Tracing_Capital_Alphabet_Number";
constexpr const char* kLettersVoice = "(45)Help Pelkon trace the letters.ogg";
constexpr const char* kPanel = "Letter_Tracing_Bottom_Panel.png";
constexpr const char* kFallbackBackground = "Letter_Tracing_BG.png";
constexpr const char* kStars = "fallingstar.plist";
constexpr int kOverlayZ = 100, kStarsZ = 1000;
constexpr float kMascotScale = 0.45f, kMascotX = 930, kMascotY = 0;
constexpr float kPanelY = 27;
constexpr float kLetterX = 488, kLetterY = 425;
constexpr float kDotScale = 2;
constexpr Color3B kDotTint{255, 0, 0};
constexpr float kCompleteDelay = 1.5f, kStarSeconds = 1.5f;

// "TRACE_1" .. "TRACE_9" name a digit; every other key a letter.
bool namesDigit(const std::string& key) {
    // The length test comes first, so key[6] is read only when it exists. TRACE_7 is a digit;
    // TRACE_12 has eight characters and TRACE_0 falls below the range, so both count as letters.
    return key.size() == 7 && key.compare(0, 6, "TRACE_") == 0 && key[6] >= '1' && key[6] <= '9';
}

const char* backgroundFor(int bg, const std::string& entryBackground) {
    if (bg == 2) return "JigsawBg.png";
    if (bg == 3) return "A_BG.png";
    // The pointer may lead into entryBackground's own buffer, so it must be used within the
    // expression that makes the call, as init does with its temporary string.
    return entryBackground.empty() ? kFallbackBackground : entryBackground.c_str();
}

Sprite* placedSprite(const std::string& picture, Vec2 design, const char* name, int i) {
    return crayon::layoutSprite(picture, std::string(name) + "_" + std::to_string(i),
                                LayoutScale::current().at(design.x, design.y));
}

} // namespace

Scene* Tracing_Capital_Alphabet::createScene(const char* key, int bg) {
    // Both globals are set before the layer is built, because init takes no arguments and reads
    // them from here. A null key becomes an empty one, since a std::string cannot be built from a
    // null pointer.
    traceKeyName = key ? key : "";
    typeNo_Alphabet = bg;
    return kit::sceneOf<Tracing_Capital_Alphabet>(kSceneName);
}

bool Tracing_Capital_Alphabet::init() {
    if (!Layer::init()) return false;
    const LayoutScale s = LayoutScale::current();
    if (!crayon::attachOverlay(this, o_tracing_capitalAlpha_star, kOverlayZ)) {
        log("no overlay for %s", kSceneName);
        return false;
    }
    if (Node* mascot = o_tracing_capitalAlpha_star->mascotFigure) {
        mascot->setScale(kMascotScale * s.sx, kMascotScale * s.sy);
        mascot->setPosition(s.at(kMascotX, kMascotY));
    }
    kit::playOnce(namesDigit(traceKeyName) ? kNumbersVoice : kLettersVoice);
    // A digit sheet asks for a number, in its own instruction entry.
    if (namesDigit(traceKeyName)) o_tracing_capitalAlpha_star->useInstructionEntry(kNumberInstructions);

    std::string reason;
    const std::optional<CapitalEntry> entry = readCapitalEntry(*readPlistShared(kCapitalContentFile), traceKeyName, reason);
    // A rejected entry does not stop the scene: the background, panel, crayons and pen are still
    // built, with partCount and dotCount left at 0, so no dot can be hit.
    if (!entry) crayon::logBadContent(traceKeyName, reason);

    const Size win = Director::getInstance()->getWinSize();
    background = crayon::centredBackground(backgroundFor(typeNo_Alphabet, entry ? entry->background : ""));
    addChild(background, 0);
    bottomPanel = crayon::layoutSprite(kPanel, "bottomPanel", {win.width / 2, kPanelY * s.sy});
    addChild(bottomPanel, 0);

    crayons.build(this);
    if (entry) buildParts(*entry);

    penDot = crayon::makePenDot();
    addChild(penDot, 0);
    kit::listenToTouches(this, kit::Input::TurnOn);
    return true;
}

void Tracing_Capital_Alphabet::buildParts(const CapitalEntry& entry) {
    const LayoutScale s = LayoutScale::current();
    letterPicture = crayon::layoutSprite(entry.letter, "letter", s.at(kLetterX, kLetterY));
    addChild(letterPicture, 0);

    partCount = entry.parts();
    dotCount = entry.dotCount();
    partEnds = entry.ends;
    // The reader rejects an entry with fewer dots than parts, so this one loop over the dots also
    // reaches every arrow and fill.
    for (int i = 0; i < dotCount; ++i) {
        const size_t k = static_cast<size_t>(i);
        if (i < partCount) {
            arrows[k] = placedSprite(entry.arrows[k].picture, entry.arrows[k].at, "arrow", i);
            addChild(arrows[k], 0);
            fills[k] = placedSprite(entry.fills[k].picture, entry.fills[k].at, "fill", i);
            // Zero scale hides the fill until finishPart gives it its layout scale and colour.
            fills[k]->setScale(0);
            addChild(fills[k], 0);
        }
        const Vec2 at = s.at(entry.dots[k].x, entry.dots[k].y);
        guideDots[k] = crayon::makeGuideDot(at, kDotScale * s.sx, kDotScale * s.sy, kDotTint);
        guideDots[k]->setName("guideDot_" + std::to_string(i));
        addChild(guideDots[k], 0);
    }
}

Vec2 Tracing_Capital_Alphabet::touchInLayer(Touch* touch) const {
    return convertToNodeSpace(Director::getInstance()->convertToGL(touch->getLocationInView()));
}

bool Tracing_Capital_Alphabet::onTouchBegan(Touch* touch, Event*) {
    touchPoint = touchInLayer(touch);
    crayons.chooseAt(touchPoint);
    dotHit = false;
    return true;
}

void Tracing_Capital_Alphabet::onTouchMoved(Touch* touch, Event*) {
    touchPoint = touchInLayer(touch);
    penDot->setPosition(touchPoint);
    if (nextDot >= dotCount) return;
    // Only the next dot is tested, at most one a move event, so the dots must be met in order.
    Sprite* dot = guideDots[static_cast<size_t>(nextDot)];
    if (!crayon::penTouches(dot, penDot)) return;
    crayon::markTraced(dot);
    // Set before finishPart, which clears it again: a lift after a part's last dot must not count
    // as wrong.
    dotHit = true;
    // With partEnds 4 and 9, hitting dot 4 closes part 0, and the increment below makes dot 5 the
    // first of part 1.
    if (currentPart < partCount && nextDot == partEnds[static_cast<size_t>(currentPart)]) finishPart();
    ++nextDot;
}

void Tracing_Capital_Alphabet::finishPart() {
    const LayoutScale s = LayoutScale::current();
    const size_t part = static_cast<size_t>(currentPart);
    dotHit = false;
    fills[part]->setScale(s.sx, s.sy);
    fills[part]->setColor(crayons.colour());
    arrows[part]->setScale(0);
    ++currentPart;
    appriciation();
    if (currentPart != partCount) return;
    if (o_tracing_capitalAlpha_star) o_tracing_capitalAlpha_star->call_level_complete();
    scheduleOnce([this](float) { completeView(); }, "completeView", kCompleteDelay);
}

void Tracing_Capital_Alphabet::onTouchEnded(Touch* touch, Event*) {
    touchPoint = touchInLayer(touch);
    // The second test also keeps the index below inside partEnds once all parts are done.
    if (!dotHit || currentPart >= partCount) return;
    dotHit = false;
    // A part starts one past the end of the part before. With partEnds 4 and 9, a lift at dot 7 in
    // part 1 resets dots 9 down to 5 and sets nextDot to 5; part 0 stays filled.
    const int first = currentPart == 0 ? 0 : partEnds[static_cast<size_t>(currentPart - 1)] + 1;
    for (int i = partEnds[static_cast<size_t>(currentPart)]; i >= first; --i)
        crayon::markUntraced(guideDots[static_cast<size_t>(i)]);
    nextDot = first;
    ++_errors;
}

void Tracing_Capital_Alphabet::appriciation() { crayon::appriciation(); }

void Tracing_Capital_Alphabet::completeView() {
    const LayoutScale s = LayoutScale::current();
    const Size win = Director::getInstance()->getWinSize();
    ParticleSystem* stars = ParticleSystem::create(kStars);
    stars->setName("fallingStars");
    stars->setPosition({win.width / 2, win.height / 2});
    stars->setScale(s.sx, s.sy);
    stars->setDuration(kStarSeconds);
    // This z order lies above the overlay's, so the stars draw over it.
    addChild(stars, kStarsZ);
}

void Tracing_Capital_Alphabet::depreciation() { kit::playWrong(); }

void Tracing_Capital_Alphabet::Touch_Enable() { EventDispatcher::getInstance()->setEnabled(true); }

void Tracing_Capital_Alphabet::Touch_Disable() { EventDispatcher::getInstance()->setEnabled(false); }

void Tracing_Capital_Alphabet::Tap_Sound() { kit::playTap(); }
