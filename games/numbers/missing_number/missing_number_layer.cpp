/*
 * Plays one level of a fill-in-the-blanks game, dressed by a skin that supplies pictures, places,
 * colours and pointers to the level, key, error count and overlay, which outlast the layer. init
 * reads the level and makes its labels first, then builds the stage around them, and only then
 * listens for touches. A picked tile shrinks away while one shared drag label follows the finger,
 * and dropTile judges where that label lands. Filling the last gap locks the tray, raises the
 * level and starts a pulse along the row, after which the next scene opens or the worksheet ends.
 */
#include "games/numbers/missing_number/missing_number_layer.h"

#include "core/overlay/StarCount.h"
#include "core/state/globals.h"
#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/visuals/animate.h"
#include "engine/visuals/frame_animation.h"
#include "engine/visuals/particle_system.h"
#include "games/kit/overlay.h"
#include "core/screen/scenes.h"
#include "core/screen/touches.h"
#include "core/screen/voices.h"
#include "games/numbers/common/number_voices.h"
#include "games/numbers/common/refused_scene.h"
#include "games/numbers/common/shuffle.h"

using namespace engine;

namespace {

constexpr const char* kFont = "debussy.ttf";
constexpr const char* kInstructionVoice = "Fill in the blanks with correct answer.ogg";
constexpr const char* kGapText = "?";
constexpr int kQuestionZ = 2;
// The share of a panel's width a number may take; a wider one is drawn smaller.
constexpr float kFaceShare = 0.8f;
constexpr int kSparkleZ = 10;

// Entrance of the tiles: panels rise one after another, then their labels grow.
constexpr float kTileStart = -200;
// The third slot, number 2, starts rising 0.6 seconds after the entrance delay and lands at 1.0;
// its label starts growing at 1.2 + 0.6 = 1.8, well after the panel has settled.
constexpr float kSlotStagger = 0.3f;
constexpr float kRiseSeconds = 0.4f;
constexpr float kLabelWait = 1.2f;
constexpr float kGrowSeconds = 0.3f;

// Celebration: one pulse per number, the first shortly after the solving drop.
constexpr float kFirstPulse = 0.3f;
// Longer than one pulse, which grows and shrinks in 0.3 seconds each, so a number is back at rest
// before the next one starts.
constexpr float kPulseEvery = 0.8f;
constexpr float kPulseSeconds = 0.3f;
constexpr float kPulseScale = 1.15f;
constexpr float kNextLevelDelay = 1.0f;

// The magic stage.
constexpr Vec2 kWaterInPot{99, 191};
constexpr float kWaterFrameSeconds = 0.2f;
constexpr float kCurtainWait = 5.0f;
constexpr float kCurtainSeconds = 2.5f;
constexpr float kLightWait = 0.5f;
constexpr float kLightTurnIn = 1.0f;
constexpr float kSwingStep = 0.5f;
constexpr float kLightFrameSeconds = 0.3f;

// One stage lamp: it starts rotated by turn, swings in to 0 and then repeats its rest and swings.
struct Light {
    Vec2 place;
    float turn;
    bool mirrored;
    float rest;  // seconds between swings
    int swings;  // per round
};
constexpr std::array<Light, 2> kLights = {{{{906, 656}, 90, false, 1.5f, 2}, {{115, 656}, -90, true, 2.5f, 3}}};

struct Curtain {
    const char* picture;
    Vec2 place;
    Vec2 anchor;
    int z;
};
// The order matters: buildMagicStage opens every curtain but entry 0. The side curtains are
// anchored at their outer edges, so narrowing them draws them off to the sides.
constexpr std::array<Curtain, 3> kCurtains = {{
    {"magic_front_curtain.png", {512, 384}, {0.5f, 0.5f}, 5},
    {"magic_left_curtain.png", {8, 418}, {0, 0.5f}, 3},
    {"magic_right_curtain.png", {1015, 418}, {1, 0.5f}, 3},
}};

// Both ends are included: 1 to 3 with "magic_water_ani_0%d.png" gives 01, 02 and 03. The pattern
// must hold exactly one integer placeholder, and a name must fit in 63 characters or it is cut
// off.
std::vector<std::string> framesOf(const char* pattern, int from, int to) {
    std::vector<std::string> files;
    for (int n = from; n <= to; ++n) {
        char name[64];
        std::snprintf(name, sizeof name, pattern, n);
        files.emplace_back(name);
    }
    return files;
}

// The position is used as given, so callers apply the layout to it themselves; only the scale is
// adapted here. The caller also has to add the sprite to a parent.
Sprite* picture(const char* file, Vec2 at, number_kit::NumberLayout s, float scale = 1) {
    Sprite* sprite = Sprite::create(file);
    sprite->setPosition(at);
    sprite->setScale(scale * s.sx, scale * s.sy);
    return sprite;
}

} // namespace

// The mascot is scaled to zero because this game does not show it.
void MissingNumberLayer::makeOverlay() {
    ownOverlay = kit::attachOverlay(this, *skin.overlay, kOverlayZ);
    if (ownOverlay && ownOverlay->mascotFigure) ownOverlay->mascotFigure->setScale(0);
}

bool MissingNumberLayer::init() {
    if (!Layer::init()) return false;
    layout = number_kit::NumberLayout::current();
    // getData already adds labels to the layer, so the skin chooses whether the overlay is
    // attached before them or only once the level has been read.
    if (skin.overlayBeforeContent) makeOverlay();
    // An unplayable level still returns true, so the refused scene is shown with its reason. The
    // stage and the touch listener are left out, since both need the level's labels.
    if (!getData()) {
        refusedLevel = true;
        const std::string why = std::string(skin.sceneName) + ": no playable level " + std::to_string(*skin.level) +
                                " of \"" + *skin.key + "\" in " + skin.contentFile;
        ownOverlay = number_kit::refuseScene(this, *skin.overlay, skin.background, kOverlayZ, why);
        if (ownOverlay && ownOverlay->mascotFigure) ownOverlay->mascotFigure->setScale(0);
        return true;
    }
    if (!skin.overlayBeforeContent) makeOverlay();
    buildStage();
    kit::listenToTouches(this);
    return true;
}

// Loads the level and makes the row and tile labels, but no panels. It returns false before
// touching any member if the level cannot be read. buildStage depends on the places, labels and
// tile order filled in here.
bool MissingNumberLayer::getData() {
    std::optional<MissingNumberLevel> read = readMissingNumberLevel(skin.contentFile, *skin.key, *skin.level);
    if (!read) return false;
    level = std::move(*read);
    levelCount = level.levelCount;
    questionFontSize = level.rowFontSize;
    tileFontSize = level.tileFontSize;
    gapCount = static_cast<int>(level.gaps.size());
    gapPositions = level.gaps;
    rowLength = static_cast<int>(level.row.size());
    optionCount = static_cast<int>(level.tiles.size());

    // The skin has one list of x places per row length, the shortest row first, so a row of
    // kMissingRowMin numbers uses entry 0. The row must not be shorter than that.
    const auto& xs = skin.numberX[static_cast<size_t>(rowLength - kMissingRowMin)];
    for (int k = 0; k < rowLength; ++k)
        questionPlaces.push_back(layout.at(xs[static_cast<size_t>(k)], skin.numberY));

    // These sprites are made only to measure the pictures and are never added to the layer. A
    // question panel 200 wide leaves 160 for its number; for tiles the panel's extra scale is
    // counted in as well.
    const float questionWidth = kFaceShare * Sprite::create(skin.questionPanel)->getContentSize().width;
    const float tileWidth =
        kFaceShare * skin.tilePanelScale * Sprite::create(skin.tilePanel)->getContentSize().width;
    for (int k = 0; k < rowLength; ++k) {
        const std::string& text = level.row[static_cast<size_t>(k)];
        Label* label = Label::createWithTTF(text, kFont, static_cast<float>(questionFontSize));
        label->setMaxLineWidth(questionWidth);
        // The name keeps the true number after a gap's text has become a question mark, and
        // dropTile compares names to judge.
        label->setName(text);
        label->setPosition(questionPlaces[static_cast<size_t>(k)] + skin.labelOffset);
        label->setScale(layout.sx, layout.sy);
        label->setColor(skin.numberColour);
        addChild(label, kQuestionZ);
        questionLabels.push_back(label);
    }
    for (int i = 0; i < optionCount; ++i) {
        const std::string& text = level.tiles[static_cast<size_t>(i)];
        Label* label = Label::createWithTTF(text, kFont, static_cast<float>(tileFontSize));
        label->setMaxLineWidth(tileWidth);
        label->setName(text);
        label->setScale(0);
        label->setColor(skin.tileColour);
        addChild(label, kQuestionZ);
        tileLabels.push_back(label);
        tileOrder.push_back(i);
    }
    gapOpen.assign(static_cast<size_t>(rowLength), false);
    // Gap positions count from 1, so position 3 opens index 2. They must be distinct, because the
    // level is solved only when the number of fills equals the length of this list.
    for (int at : gapPositions) {
        questionLabels[static_cast<size_t>(at - 1)]->setString(kGapText);
        gapOpen[static_cast<size_t>(at - 1)] = true;
    }
    // Only the order is shuffled. tileLabels keeps the level's order, so a tile's index means the
    // same label wherever it stands in the tray.
    randomize(tileOrder.data(), optionCount);
    return true;
}

void MissingNumberLayer::buildStage() {
    // Only level 1 gets the entrance delay and the spoken instruction; later levels start at once
    // and hide the instruction label.
    const bool firstLevel = *skin.level == 1;
    const float delay = firstLevel ? skin.entranceDelay : 0;

    backgroundSprite = picture(skin.background, layout.at(512, 384), layout);
    addChild(backgroundSprite, 0);
    switch (skin.stage) {
    case MissingNumberStage::Board:
        sceneryPictures = {picture("Line Tracing_Board_kor.png", layout.at(512, 468), layout),
                           picture("Answerpanal.png", layout.at(512, 72), layout)};
        break;
    case MissingNumberStage::TV: sceneryPictures = {picture("Door.png", layout.at(512, 567), layout)}; break;
    case MissingNumberStage::Magic: break;
    }
    for (Sprite* s : sceneryPictures) addChild(s, 0);

    buildNumbers();
    buildTiles(delay);
    if (skin.stage == MissingNumberStage::Magic) buildMagicStage(delay);

    if (firstLevel)
        scheduleOnce([this](float) { Start_Vocal(); }, "Start_Vocal", skin.voiceDelay);
    else if (ownOverlay && ownOverlay->instructionLabel)
        ownOverlay->instructionLabel->setVisible(false);

    // A single label serves every drag. It is anchored at its bottom centre, so the number stands
    // above the finger instead of under it, and it waits at kIdle between drags.
    dragLabel = Label::createWithTTF("", kFont, static_cast<float>(tileFontSize));
    dragLabel->setAnchorPoint({0.5f, 0});
    dragLabel->setPosition({kIdle, kIdle});
    dragLabel->setScale(layout.sx, layout.sy);
    dragLabel->setColor(skin.dragColour);
    addChild(dragLabel, kDragZ);
}

void MissingNumberLayer::buildNumbers() {
    const auto& standXs = skin.standX[static_cast<size_t>(rowLength - kMissingRowMin)];
    for (int k = 0; k < rowLength; ++k) {
        const Vec2 place = questionPlaces[static_cast<size_t>(k)];
        ParticleSystem* sparkle = ParticleSystem::create(skin.sparkles, false);
        // A positive sparkleY puts all sparkles at one height, otherwise each sits on its number.
        // place is already in screen units, so only the height still needs scaling.
        sparkle->setPosition(skin.sparkleY > 0 ? Vec2{place.x, skin.sparkleY * layout.sy} : place);
        sparkle->setScale(layout.sx, layout.sy);
        addChild(sparkle, kSparkleZ);
        sparkles.push_back(sparkle);

        if (skin.standPicture) {
            Sprite* stand = picture(skin.standPicture, layout.at(standXs[static_cast<size_t>(k)], skin.standY), layout);
            addChild(stand, 0);
            standPictures.push_back(stand);
        }
        Sprite* panel = picture(skin.questionPanel, place, layout);
        addChild(panel, 0);
        questionPanels.push_back(panel);

        if (skin.stage == MissingNumberStage::Magic) {
            // The water becomes a child of its panel, so its place is given in the panel's
            // coordinates and it moves with the pot.
            Sprite* water = picture("magic_water_ani_01.png", kWaterInPot, layout);
            FrameAnimation* frames = FrameAnimation::createWithFiles(framesOf("magic_water_ani_0%d.png", 1, 3),
                                                                     kWaterFrameSeconds);
            water->runAction(RepeatForever::create(Animate::create(frames)));
            panel->addChild(water);
            waterSprites.push_back(water);
        }
    }
}

// Slots are laid out from left to right, each a little later than the one before. Panels start
// below the screen and rise, while the labels wait at their final place with scale zero.
void MissingNumberLayer::buildTiles(float delay) {
    for (int s = 0; s < optionCount; ++s) {
        const float x = skin.tileX0 + skin.tileStep * static_cast<float>(s);
        const float stagger = kSlotStagger * static_cast<float>(s);
        Sprite* panel = picture(skin.tilePanel, layout.at(x, kTileStart), layout, skin.tilePanelScale);
        panel->runAction(Sequence::create(DelayTime::create(delay + stagger),
                                          EaseBackOut::create(MoveBy::create(kRiseSeconds, {0, skin.tileRise}))));
        addChild(panel, 0);
        tilePanels.push_back(panel);

        // Slot s shows the label that the shuffled order names: with the order 2, 0, 1 the first
        // slot holds the level's third tile.
        Label* label = tileLabels[static_cast<size_t>(tileOrder[static_cast<size_t>(s)])];
        label->setPosition({x * layout.sx + skin.tileLabelDx, skin.tileLabelY * layout.sy});
        label->runAction(Sequence::create(DelayTime::create(delay + kLabelWait + stagger),
                                          EaseBackOut::create(ScaleTo::create(kGrowSeconds, layout.mean()))));
    }
}

void MissingNumberLayer::buildMagicStage(float delay) {
    // Held by a counted reference because the frames are first used in the callback below, after
    // the light has turned in; the copy in the lambda keeps them alive until then.
    const RefPtr<FrameAnimation> lightFrames =
        FrameAnimation::createWithFiles(framesOf("magic_anim_Light_0%d.png", 1, 5), kLightFrameSeconds);
    for (size_t i = 0; i < kLights.size(); ++i) {
        const Light& l = kLights[i];
        Sprite* light = picture("magic_anim_Light_01.png", layout.at(l.place.x, l.place.y), layout);
        light->setAnchorPoint({0.87f, 0.95f});
        light->setRotation(l.turn);
        // A negative x scale flips the picture, so one drawing serves both sides.
        if (l.mirrored) light->setScaleX(-layout.sx);
        addChild(light, 2);
        lights[i] = light;

        // After turning in, the light rests and swings for ever, its frames
        // playing once per round of swings.
        auto swingForever = [light, l, lightFrames] {
            FiniteTimeAction* swing = Sequence::create(RotateTo::create(kSwingStep, 10), RotateTo::create(kSwingStep, 0),
                                                       RotateTo::create(kSwingStep, -10));
            // Swings and frames start together after the rest, and the round ends with the longer
            // of the two. For the first light that is 3 seconds of swinging against 1.5 seconds of
            // frames.
            FiniteTimeAction* round =
                Sequence::create(DelayTime::create(l.rest), Spawn::create(Repeat::create(swing, static_cast<uint32_t>(l.swings)),
                                                                          Animate::create(lightFrames.get())));
            light->runAction(RepeatForever::create(round));
        };
        // The endless part is started from a callback, since a sequence could not get past a
        // turn-in that had to be repeated with it.
        light->runAction(Sequence::create(DelayTime::create(delay + kLightWait), RotateTo::create(kLightTurnIn, 0),
                                          CallFunc::create(swingForever)));
    }

    for (size_t i = 0; i < kCurtains.size(); ++i) {
        const Curtain& c = kCurtains[i];
        Sprite* curtain = picture(c.picture, layout.at(c.place.x, c.place.y), layout);
        curtain->setAnchorPoint(c.anchor);
        addChild(curtain, c.z);
        curtains[i] = curtain;
    }
    const bool firstLevel = *skin.level == 1;
    // Starts at 1 to leave the front curtain standing. On level 1 the side curtains open slowly
    // after five seconds; on later levels they are already drawn back.
    for (size_t i = 1; i < kCurtains.size(); ++i) {
        if (firstLevel)
            curtains[i]->runAction(Sequence::create(DelayTime::create(kCurtainWait),
                                                    ScaleTo::create(kCurtainSeconds, 0, layout.sy)));
        else
            curtains[i]->setScaleX(0);
    }
}

void MissingNumberLayer::Start_Vocal() { kit::playOnce(kInstructionVoice); }

void MissingNumberLayer::randomize(int* values, int count) { number_kit::randomize(values, count); }

void MissingNumberLayer::appriciation() { number_kit::praiseVoice(); }

void MissingNumberLayer::depreciation() { number_kit::wrongVoice(); }

// Claims every touch, even one that picks nothing, so the later handlers must check for themselves
// whether a tile is carried. After the row is solved, locked keeps the remaining tiles in the
// tray.
bool MissingNumberLayer::onTouchBegan(Touch* touch, Event*) {
    // A second finger while a tile is carried picks nothing.
    if (dragging) return true;
    touchPoint = kit::touchIn(this, touch);
    if (locked) return true;
    for (int i = 0; i < optionCount; ++i) {
        Label* tile = tileLabels[static_cast<size_t>(i)];
        if (!tile->getBoundingBox().containsPoint(touchPoint)) continue;
        pickedTile = i;
        dragging = true;
        // Moves, ends and cancels from any other finger are ignored until this touch is over.
        dragTouch = touch->getId();
        tile->stopAllActions(); // a tile picked while it grows must not grow back into the tray
        tile->setScale(0);
        dragLabel->setPosition(touchPoint);
        dragLabel->setString(tile->getString());
        // The name must be copied along with the text, because dropTile compares names.
        dragLabel->setName(tile->getName());
        kit::playTap();
        break;
    }
    return true;
}

void MissingNumberLayer::onTouchMoved(Touch* touch, Event*) {
    if (dragging && touch->getId() != dragTouch) return;
    touchPoint = kit::touchIn(this, touch);
    if (dragging) dragLabel->setPosition(touchPoint);
}

void MissingNumberLayer::onTouchEnded(Touch* touch, Event*) {
    if (!dragging || touch->getId() != dragTouch) return;
    touchPoint = kit::touchIn(this, touch);
    dropTile(true);
}

void MissingNumberLayer::onTouchCancelled(Touch* touch, Event*) {
    if (!dragging || touch->getId() != dragTouch) return;
    dropTile(false);
}

// Returns the index of the leftmost number that the carried label overlaps, or -1. Numbers already
// shown are included, so dropping a tile on one of them is judged too.
int MissingNumberLayer::targetNumber() const {
    const Rect carried = dragLabel->getBoundingBox();
    for (int k = 0; k < rowLength; ++k)
        if (questionLabels[static_cast<size_t>(k)]->getBoundingBox().intersectsRect(carried)) return k;
    return -1;
}

// Ends a carry. With judge false, as after a cancelled touch, or with no number hit, the tile
// returns to the tray and nothing is counted.
void MissingNumberLayer::dropTile(bool judge) {
    // Must come before the drag label is moved to kIdle, since the target is found from that
    // label's position. Its text and name survive the move and are used below.
    const int k = judge ? targetNumber() : -1;
    dragging = false;
    dragTouch = -1;
    dragLabel->setPosition({kIdle, kIdle});
    Label* tile = tileLabels[static_cast<size_t>(pickedTile)];
    if (k < 0) {
        tile->setScale(layout.mean());
        return;
    }
    Label* number = questionLabels[static_cast<size_t>(k)];
    // A number already shown (or a gap already filled) is never the answer,
    // even when its text equals the tile's.
    if (gapOpen[static_cast<size_t>(k)] && number->getName() == dragLabel->getName()) {
        // The tile keeps its zero scale after a right drop, so it does not come back to the tray.
        number->setString(dragLabel->getString());
        gapOpen[static_cast<size_t>(k)] = false;
        appriciation();
        if (++filledCount == gapCount) {
            // Raised at once through the skin's pointer, so particleDelay and levelRedirect
            // already see the next level's number.
            ++*skin.level;
            locked = true;
            // Repeats rowLength - 1 times after the first call, one pulse per number: a row of 5
            // pulses at 0.3, 1.1, 1.9, 2.7 and 3.5 seconds.
            schedule([this](float) { particleDelay(); }, "particleDelay", kPulseEvery,
                     static_cast<unsigned>(rowLength - 1), kFirstPulse);
        }
        return;
    }
    // Reached for a wrong tile in an open gap and for any tile on a number that is not open; both
    // count as an error and give the tile back.
    depreciation();
    ++*skin.errors;
    tile->setScale(layout.mean());
}

// Each call pulses one number and sets off its sparkle, moving on through pulseIndex; only the
// call for the last number decides what follows.
void MissingNumberLayer::particleDelay() {
    if (pulseIndex >= rowLength) return;
    const size_t k = static_cast<size_t>(pulseIndex);
    questionLabels[k]->runAction(
        Sequence::create(EaseBackOut::create(ScaleTo::create(kPulseSeconds, kPulseScale * layout.mean())),
                         EaseBackIn::create(ScaleTo::create(kPulseSeconds, layout.mean()))));
    sparkles[k]->resetSystem();
    if (++pulseIndex < rowLength) return;
    // The level has already been raised here. With 10 levels, solving the ninth leaves 10 and goes
    // on, while solving the tenth leaves 11 and ends the worksheet.
    if (*skin.level <= levelCount) {
        scheduleOnce([this](float) { levelRedirect(); }, "levelRedirect", kNextLevelDelay);
        return;
    }
    // The skin's own count gathers errors across the levels' scenes and is handed to the shared
    // total only here, before the overlay is told that the worksheet is complete.
    _errors = *skin.errors;
    if (ownOverlay) ownOverlay->call_level_complete();
}

void MissingNumberLayer::levelRedirect() {
    // The copy keeps the pointer given to createScene valid even if the skin's key string is
    // rewritten during that call.
    const std::string key = *skin.key;
    kit::replaceWith(skin.createScene(key.c_str(), *skin.level));
}

// Stores the arguments behind the skin's pointers, where init reads them, so it has to run before
// the layer is created. A null key is kept as an empty string; the level is not checked here but
// when getData reads it.
void keepMissingNumberArgs(const MissingNumberSkin& skin, const char* key, int level) {
    *skin.key = key ? key : "";
    *skin.level = level;
}
