/*
 * Runs one round of a drag-and-match game in which options rest on shuffled shells and right drops
 * are loaded into a train. createScene stores the key before the layer exists, because init and
 * the later handlers read it from the global. init reads the content while it builds the options,
 * then makes the hint from it, brings in the train and starts the repeating voice. A touch passes
 * through onTouchBegan and onTouchMoved to release, which judges the drop and advances rightCount,
 * both the index of the next hint and the win counter. The fourth right drop sends the train off,
 * and Snail_Done then reports to the overlay.
 */
#include "games/sorting/Snail_TrainFill.h"

#include "games/sorting/common/sounds.h"

#include "games/kit/overlay.h"
#include "games/kit/rules/timed_shuffle.h"
#include "core/screen/scenes.h"
#include "core/screen/touches.h"
#include "core/screen/voices.h"

#include "core/overlay/StarCount.h"
#include "core/state/globals.h"
#include "core/state/layout_scale.h"
#include "core/state/skeleton_caches.h"
#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/input/event_dispatcher.h"
#include "engine/input/event_listener_touch.h"
#include "engine/input/touch.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/services/audio/audio_engine.h"
#include "engine/skeleton/figure.h"

#include <algorithm>
#include <string_view>

using namespace engine;

std::string snailTrainKey;
StarCount* s_Snail_TrainFill = nullptr;

namespace {

constexpr const char* kSceneName = "Snail_TrainFill";
constexpr const char* kContentFile = "Snail_Train.plist";
constexpr const char* kStartVoice = "Lets do this worksheet.ogg";
constexpr const char* kBackground = "Snail_bg.png";
constexpr const char* kShell = "Shipalu.png";
constexpr const char* kMascotKey = "pelko_Baloon";

constexpr int kOverlayZ = 50;
// Draw order among siblings: a held option (10) passes over the resting ones (1), and one that has
// been dropped stays at 2, so it lies over those not yet tried. The overlay at 50 covers them.
constexpr int kOptionZ = 1, kHeldZ = 10, kDroppedZ = 2;
constexpr float kBelowShell = 20;
// kBounce is the time in seconds of one half of the bounce; kBounceGrow is added to the option's
// scale, after multiplying by the mean layout scale.
constexpr float kBounce = 0.1f, kBounceGrow = 0.1f;
constexpr float kBackHome = 0.2f;
constexpr float kArrive = 10, kLeave = 10, kLeavePause = 0.2f, kDonePause = 1;
constexpr float kHintVoiceEvery = 6;
constexpr float kHintSpin = 0.5f;
constexpr float kNameWidth = 500;
// What a text may cover on screen: an option's keeps to its shell's width (180, places
// 214 to 230 apart) and clear of the rows above and below (134 apart) and, in the top
// row, of the overlay's tab; the hint's stays inside the screen (it is held at x 59)
// and clear of the first column.
const Size kOptionTextBox{180, 84};
const Size kHintTextBox{100, 84};
constexpr float kMascotScale = 0.5f;
// Must stay under 255, because release takes a picture at full opacity for an active option.
constexpr uint8_t kGoneOpacity = 200;
// Far outside the screen, so no touch can hit the bounding box of an option parked here.
const Vec2 kFarAway{1e8f, 1e8f};

// Layout coordinates of the shells, four to a row and three rows. Entry k is not where option k
// ends up: shellOrder picks the entry.
const std::array<Vec2, Snail_TrainFill::kOptions> kShellPlaces = {{{216, 549}, {446, 549}, {676, 549}, {900, 549},
                                                                   {216, 412}, {446, 412}, {676, 412}, {890, 412},
                                                                   {216, 278}, {446, 278}, {676, 278}, {900, 278}}};

// The keys whose options and hint carry a colour of their own.
const std::array<Color3B, Snail_TrainFill::kOptions> kYellowThings = {
    Color3B::YELLOW, Color3B::YELLOW, Color3B::YELLOW, Color3B::YELLOW, Color3B::BLUE,    Color3B::RED,
    Color3B::GREEN,  Color3B::GRAY,   Color3B::MAGENTA, Color3B::ORANGE, Color3B::MAGENTA, Color3B::ORANGE};
const std::array<Color3B, Snail_TrainFill::kOptions> kRedThings = {
    Color3B::RED,   Color3B::RED,  Color3B::RED,     Color3B::RED,    Color3B::BLUE,    Color3B::YELLOW,
    Color3B::GREEN, Color3B::GRAY, Color3B::MAGENTA, Color3B::ORANGE, Color3B::MAGENTA, Color3B::ORANGE};

// Keys whose hint text is smaller.
constexpr std::array<std::string_view, 5> kHintText80 = {"Number_0", "Number_2", "Number_4", "Number_6", "Number_10"};
constexpr std::array<std::string_view, 6> kHintText50 = {"Number_8",    "Number_12_2", "Number_14",
                                                          "Number_16_2", "Number_18",   "Number_20_2"};

// Compares whole keys, not prefixes: "Number_12_2" is found in kHintText50, but "Number_12" would
// not be.
template <size_t N>
bool oneOf(const std::array<std::string_view, N>& keys, const std::string& key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

} // namespace

Scene* Snail_TrainFill::createScene(const char* key) {
    // A null key becomes an empty string, since a std::string must not be assigned from a null
    // pointer.
    snailTrainKey = key ? key : "";
    return kit::sceneOf<Snail_TrainFill>(kSceneName);
}

bool Snail_TrainFill::init() {
    if (!Layer::init()) return false;
    rightCount = 0;
    AudioEngine::getInstance().playEffect(kStartVoice, false, 1.0f, 0.0f, 1.0f);
    const LayoutScale s = LayoutScale::current();

    Sprite* background = Sprite::create(kBackground);
    background->setPosition(s.at(512, 384));
    background->setScale(s.sx, s.sy);
    addChild(background);

    if (kit::attachOverlay(this, s_Snail_TrainFill, kOverlayZ) && s_Snail_TrainFill->cornerMascot)
        s_Snail_TrainFill->cornerMascot->setScale(0);

    // Must come before buildMascotAndHint: it fills content, from which the hint takes its first
    // picture and its scale.
    buildShellsAndOptions();
    buildMascotAndHint();

    train = sorting::WaterTrain::build(this);
    // While this action runs, the count of running actions on the train's layer also makes
    // onTouchBegan refuse to lift an option. After 10 seconds the layer stands at {0, 0}, touch is
    // switched on and the figure goes to its idle animation.
    train.layer->runAction(Sequence::create(MoveTo::create(kArrive, {0, 0}), CallFunc::create([this] { Touch_Enable(); }),
                                            CallFunc::create([this] { SnailEB(); })));

    listener = kit::listenToTouches(this);
    Touch_Disable(); // nothing, Done included, until the train is in
    m_hintVoice.start(this, s_Snail_TrainFill, "Ponics", kHintVoiceEvery, [this] { Ponics(); });
    return true;
}

// Works in two passes. The first makes the shells and the numbers 0 to 11; after the shuffle and
// the reading of the content, the second moves the shells and puts the options on them. Shell k,
// option k, optionScales[k] and content.option(k) belong together throughout; only the place on
// screen is shuffled.
void Snail_TrainFill::buildShellsAndOptions() {
    const LayoutScale s = LayoutScale::current();
    for (int k = 0; k < kOptions; ++k) {
        shellPlaces[static_cast<size_t>(k)] = kShellPlaces[static_cast<size_t>(k)];
        Sprite* shell = Sprite::create(kShell);
        shell->setScale(s.mean());
        shell->setPosition(s.at(kShellPlaces[static_cast<size_t>(k)].x, kShellPlaces[static_cast<size_t>(k)].y));
        addChild(shell);
        shells[static_cast<size_t>(k)] = shell;
        shellOrder[static_cast<size_t>(k)] = k;
    }
    randomize(shellOrder.data(), kOptions);
    getImageInfo();

    const bool tinted = snailTrainKey == "Game_28" || snailTrainKey == "Game_32";
    // For keys other than Game_28 this refers to the red table, which does no harm because the
    // colours are applied only when tinted is true.
    const auto& tints = snailTrainKey == "Game_28" ? kYellowThings : kRedThings;
    for (int k = 0; k < kOptions; ++k) {
        const sorting::HintFillItem& item = content.option(k);
        const Vec2 place = shellPlaces[static_cast<size_t>(shellOrder[static_cast<size_t>(k)])];
        // The shell has to move before homeOf(k) is called below, as homeOf reads the shell's
        // current position. With shellOrder[0] = 5, shell 0 and option 0 go to the layout place
        // {446, 412}.
        shells[static_cast<size_t>(k)]->setPosition(s.at(place.x, place.y));

        sorting::CardLook look;
        look.font = sorting::CardFont::System;
        look.textColour = sorting::randomTextColour();
        look.outline = 2;
        sorting::Card card = sorting::makeCard(item.imageName, look);
        labelPosition = card.isText ? 0 : kit::labelPosition(item.imageName);
        const float scale = StarCount::rescaleImage(card.sprite, static_cast<float>(item.size),
                                                    static_cast<float>(item.size)) * s.mean();
        // Kept as the resting scale: the bounce returns to it, and a right drop hands it to the
        // train for the loaded copy.
        optionScales[static_cast<size_t>(k)] = scale;
        card.sprite->setScale(scale);
        // With the anchor at the middle of the bottom edge, options of different heights stand on
        // the same line, and a dragged one hangs with that point at the finger.
        card.sprite->setAnchorPoint({0.5f, 0});
        card.sprite->setPosition(homeOf(k));
        // Only the low byte is used, so 255 stays 255 and 256 would become 0. An option is active
        // in release only if its picture or its text has opacity 255.
        const auto opacity = static_cast<uint8_t>(item.opacity & 0xff);
        card.sprite->setTag(sorting::optionTag(k, content.hintAction));
        card.text->setOpacity(opacity);
        if (card.isText) {
            // Inside this block k is the text's total scale, not the option index. Dividing the
            // box by it turns screen units into the label's own units: a text scale of 1 and an
            // option scale of 0.5 give a box of 360 by 168.
            const float k = card.text->getScaleX() * scale;
            const Size box{kOptionTextBox.width / k, kOptionTextBox.height / k};
            if (numberNameKey()) {
                card.text->setWidth(std::min(kNameWidth, box.width));
                card.text->setAlignment(TextHAlignment::CENTER, TextVAlignment::CENTER);
            }
            sorting::fitCardText(card.text, sorting::kCardTextSize, box);
        } else {
            card.sprite->setOpacity(opacity);
            // On a picture card the text is hidden, so that the picture's opacity alone decides
            // whether release sees the option as active.
            card.text->setOpacity(0);
        }
        if (tinted) card.sprite->setColor(tints[static_cast<size_t>(k)]);
        addChild(card.sprite, kOptionZ);
        options[static_cast<size_t>(k)] = card;
    }
}

void Snail_TrainFill::buildMascotAndHint() {
    const LayoutScale s = LayoutScale::current();
    balloonMascot = figureFromCache(skeleRendererCache5, kMascotKey);
    balloonMascot->setPosition(s.at(110, -20));
    balloonMascot->setScale(kMascotScale * s.sx, kMascotScale * s.sy);
    balloonMascot->setAnimation(0, "Water_Idle_EB", true);
    for (const char* slot : {"Train/Green", "Train/RED", "Bubules/Gun"}) balloonMascot->setSlotAlpha(slot, 0);
    balloonMascot->setSlotAlpha("Mask", 1);
    addChild(balloonMascot, 1);

    sorting::CardLook look;
    look.font = sorting::CardFont::System;
    look.textColour = snailTrainKey == "Game_5" ? Color3B::RED : Color3B::BLACK;
    look.glow = true;
    hint = sorting::makeCard(content.hint(0).imageName, look);
    hint.sprite->setScale(content.hintScale);
    // Coordinates of the mascot, not of the screen, because the hint becomes its child. The
    // mascot's scale therefore applies to the hint as well, and fitHintText has to count it in.
    hint.sprite->setPosition({-101, 652});
    hint.sprite->setTag(rightCount);
    balloonMascot->addChild(hint.sprite);
    if (snailTrainKey == "Game_28") hint.sprite->setColor(Color3B::YELLOW);
    if (snailTrainKey == "Game_32") hint.sprite->setColor(Color3B::RED);
    // Comes last, since the fit needs the hint's text and content.hintScale.
    fitHintText();
}

void Snail_TrainFill::fitHintText() {
    if (!hint.text) return;
    float size = sorting::kCardTextSize;
    if (oneOf(kHintText80, snailTrainKey)) size = 80;
    if (oneOf(kHintText50, snailTrainKey)) size = 50;
    // Through the hint's own scale, not its size of the moment (it spins to 0 and back).
    const float k = hint.text->getScaleX() * content.hintScale * kMascotScale * LayoutScale::current().sx;
    // A zero scale would divide by zero below. With a text scale, hintScale and sx of 1, k is 0.5
    // and the box becomes 200 by 168 in the label's units.
    if (k <= 0) return;
    sorting::fitCardText(hint.text, size, {kHintTextBox.width / k, kHintTextBox.height / k});
}

void Snail_TrainFill::getImageInfo() {
    content = sorting::readHintFill(kContentFile, snailTrainKey);
    sorting::logShortEntry(content, snailTrainKey, kHints, kOptions);
}

void Snail_TrainFill::randomize(int* values, int count) { kit::randomize(values, count); }
void Snail_TrainFill::swap(int* a, int* b) { kit::swap(a, b); }

void Snail_TrainFill::Ponics() {
    // The label of the first hint entry serves as the sound's file name. m_hintVoice calls this
    // through the callback given in init.
    AudioEngine::getInstance().playEffect(content.hint(0).label, false, 1.0f, 0.0f, 1.0f);
}

void Snail_TrainFill::Touch_Enable() { sorting::switchTouch(true); }
void Snail_TrainFill::Touch_Disable() { sorting::switchTouch(false); }
void Snail_TrainFill::Tap_Sound() { kit::playTap(); }
void Snail_TrainFill::Entry_Sound() { sorting::playNoFile(); }
void Snail_TrainFill::Start_Vocal() { sorting::playNoFile(); }

void Snail_TrainFill::SnailEB() {
    if (train.figure) train.figure->setAnimation(0, "Idle_EB", true);
}

void Snail_TrainFill::appriciation() { sorting::praiseAfterSilence(); }
void Snail_TrainFill::depreciation() { sorting::wrongAfterSilence(); }

Vec2 Snail_TrainFill::homeOf(int k) const {
    const LayoutScale s = LayoutScale::current();
    const Vec2 shell = shells[static_cast<size_t>(k)]->getPosition();
    // The shell's position is already scaled to the screen, so the 20 units must be scaled too.
    // With sy = 1, a shell at y 549 gives a home at y 529.
    return {shell.x, shell.y - kBelowShell * s.sy};
}

int Snail_TrainFill::hintTagNow() const { return hint.sprite ? hint.sprite->getTag() : 0; }

bool Snail_TrainFill::numberNameKey() const { return snailTrainKey.starts_with("NUMBER_NAME_"); }

bool Snail_TrainFill::onTouchBegan(Touch* touch, Event*) {
    const Vec2 at = kit::touchIn(this, touch);
    // Leaves a drag in progress alone and blocks lifting while the train arrives or leaves.
    // Returning true still claims the touch; the later handlers do nothing because no option is
    // held.
    if (held.dragging || train.layer->getNumberOfRunningActions() > 0) return true;
    const float grow = kBounceGrow * LayoutScale::current().mean();
    for (int k = 0; k < kOptions; ++k) {
        Sprite* option = options[static_cast<size_t>(k)].sprite;
        if (!option->getBoundingBox().containsPoint(at)) continue;
        const float scale = optionScales[static_cast<size_t>(k)];
        // Both steps go to absolute scales, so repeated taps do not make the option grow bit by
        // bit.
        option->runAction(Sequence::create(ScaleTo::create(kBounce, scale + grow), ScaleTo::create(kBounce, scale)));
        kit::playTap();
        held.take(k);
        heldOrder.raise(option, kHeldZ);
    }
    return true;
}

void Snail_TrainFill::onTouchMoved(Touch* touch, Event*) {
    if (!held.dragging) return;
    options[static_cast<size_t>(held.index)].sprite->setPosition(kit::touchIn(this, touch));
}

void Snail_TrainFill::onTouchEnded(Touch*, Event*) { release(false); }

void Snail_TrainFill::onTouchCancelled(Touch*, Event*) { release(true); }

void Snail_TrainFill::sendHome(int k) {
    // The target is worked out from the shell afresh, so no separate home position has to be kept
    // in step.
    options[static_cast<size_t>(k)].sprite->runAction(MoveTo::create(kBackHome, homeOf(k)));
}

sorting::CardLook Snail_TrainFill::loadLook(int k) const {
    sorting::CardLook look;
    look.font = sorting::CardFont::System;
    // The text colour was drawn at random when the option was built, so it is read back from the
    // option; a new draw would give the wagon's copy another colour.
    look.textColour = options[static_cast<size_t>(k)].text->getColor();
    look.glow = true;
    return look;
}

void Snail_TrainFill::release(bool cancelled) {
    const int k = held.letGo();
    // letGo gives a negative index when nothing was held, as after a touch that hit no option.
    if (k < 0) return;
    const sorting::Card& option = options[static_cast<size_t>(k)];
    if (cancelled) {
        heldOrder.restore(); // no drop: home, drawn as before it was lifted
        sendHome(k);
        return;
    }
    heldOrder.forget();
    option.sprite->setLocalZOrder(kDroppedZ);
    const bool active = option.sprite->getOpacity() == 255 || option.text->getOpacity() == 255;
    // The option is a child of this layer and the wagons are tested in the train layer's space, so
    // the point goes through world space to reach the right coordinates.
    const Vec2 inTrain = train.layer->convertToNodeSpace(convertToWorldSpace(option.sprite->getPosition()));
    const sorting::Verdict verdict =
        sorting::judgeSnailDrop(active, option.sprite->getTag() == hintTagNow(), train.wagonAt(inTrain, true),
                                train.wagonAt(inTrain, false));
    if (verdict.right) {
        targetSlot = verdict.wagon;
        slotFound = true;
        const std::string& name = content.option(k).imageName;
        sorting::Card load = train.load(targetSlot, name, inTrain, optionScales[static_cast<size_t>(k)], loadLook(k));
        if (load.isText && numberNameKey()) {
            load.text->setWidth(option.text->getDimensions().width);
            load.text->setAlignment(TextHAlignment::CENTER, TextVAlignment::CENTER);
        }
        // Takes over the size already fitted to the option, so the word in the wagon is set in the
        // same font size.
        if (load.isText) load.text->setFontSize(option.text->getFontSize());
        if (snailTrainKey == "Game_28") load.sprite->setColor(Color3B::YELLOW);
        if (snailTrainKey == "Game_32") load.sprite->setColor(Color3B::RED);
        // An option caught again on its way home may still be running that MoveTo, which would
        // pull it back from the far place set next.
        option.sprite->stopAllActions();
        option.sprite->setPosition(kFarAway);
        option.sprite->setOpacity(kGoneOpacity);
        appriciation();
        // Must rise before Change_HintEffect, since Change_Hint reads it as the index of the next
        // hint. After the first right drop it is 1 and hint(1) comes up; at 4 there is no further
        // hint.
        ++rightCount;
        // The next drop is judged against the next hint at once, not after the spin.
        if (content.hintAction) hint.sprite->setTag(rightCount);
        Change_HintEffect();
    } else {
        // The error is counted in either case; verdict.voice decides only whether the wrong answer
        // is heard.
        if (verdict.voice) depreciation();
        ++_errors;
        sendHome(k);
    }
    targetSlot = 0;
    slotFound = false;
    if (rightCount == kHints) {
        m_hintVoice.stop(); // won: the hint is gone, so is its voice
        // The game ends here; the train leaves before the overlay's end.
        if (s_Snail_TrainFill) s_Snail_TrainFill->beginEnding();
        if (train.figure) train.figure->setAnimation(0, "Swim", true);
        // Snail_Done runs 11.2 seconds after the last drop: 0.2 of pause, 10 of travel and 1 of
        // waiting.
        train.layer->runAction(Sequence::create(DelayTime::create(kLeavePause), MoveTo::create(kLeave, {-1000, 0}),
                                                DelayTime::create(kDonePause),
                                                CallFunc::create([this] { Snail_Done(); })));
    }
}

void Snail_TrainFill::Change_HintEffect() {
    if (!content.hintAction) {
        Change_Hint();
        return;
    }
    // The hint spins away in half a second, is exchanged at scale 0 where the change cannot be
    // seen, and spins back to content.hintScale. Without hintAction there is no spin.
    hint.sprite->runAction(Sequence::create(
        Spawn::create(RotateBy::create(kHintSpin, 720), ScaleTo::create(kHintSpin, 0)),
        CallFunc::create([this] { Change_Hint(); }),
        Spawn::create(RotateBy::create(kHintSpin, 720), ScaleTo::create(kHintSpin, content.hintScale))));
}

void Snail_TrainFill::Change_Hint() {
    if (rightCount >= kHints) {
        // This also ends the spin sequence that may be calling here, so the half that would bring
        // the hint back does not play.
        hint.sprite->stopAllActions();
        hint.sprite->setVisible(false);
        return;
    }
    // Uses rightCount at the time of the call. If another right drop comes during the spin, the
    // earlier callback already shows the newest hint. The text is fitted again afterwards because
    // the new word may have another length.
    sorting::showOnCard(hint, content.hint(rightCount).imageName);
    fitHintText();
    if (content.hintAction) hint.sprite->setTag(rightCount);
}

void Snail_TrainFill::Snail_Done() {
    // The overlay is told of the end once, even if this is reached again.
    if (done) return;
    done = true;
    if (s_Snail_TrainFill) s_Snail_TrainFill->call_level_complete();
}
