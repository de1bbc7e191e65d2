/*
 * Runs a river-crossing game in which a mascot jumps from row to row on the stone that shows the
 * target, and finally into a boat. Initialtion loads the content and builds all stones as targets;
 * the decoy step then changes all but one stone in a row, while fruit stones get their decoys as
 * they are built. A tap leads through onTouchBegan and jumpTo to isJumpValid, which tells a decoy
 * by its opacity alone. rowCounter names the row that may be tapped and lastPosition the place to
 * return to. Touches are off during a jump, and each outcome but the last turns them on again.
 */
#include "games/target/JumpAndCollect.h"

#include "games/kit/kit.h"
#include "games/target/common/item_set.h"
#include "games/target/common/target_rules.h"

#include "core/overlay/StarCount.h"
#include "core/state/globals.h"
#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/input/event_listener_touch.h"
#include "engine/input/touch.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/services/audio/audio_engine.h"
#include "engine/services/random/random_sources.h"
#include "engine/skeleton/figure.h"
#include "engine/visuals/animate.h"
#include "engine/visuals/frame_animation.h"

#include <algorithm>

using namespace engine;
using target_kit::numbered;

StarCount* JumpAndCollectStar = nullptr;
std::string JumpandCollactKey;

namespace {

// The arguments of the last createScene, read while the layer builds.
int sceneType = 0;
bool scenePhonic = false;
std::string sceneKey;

constexpr const char* kSceneName = "JumpAndCollect";
constexpr const char* kStartVoice = "Lets do this worksheet.ogg";
constexpr const char* kFont = "cars.ttf";
constexpr const char* kStone = "LionStandStone.png";
constexpr const char* kTintedStone = "LionStandStone2.png";
constexpr const char* kStonePicture = "Apple.png";
constexpr float kKeySize = 75;
constexpr float kPictureBox = 100;

constexpr int kOverlayZ = 5000;
constexpr int kSplashZ = 30;
constexpr int kBoatFrontZ = 50;
constexpr float kOutOfSight = 1000000;

constexpr float kJumpSeconds = 1.0f;
constexpr float kJumpHeight = 50;
constexpr float kVoiceDelay = 0.1f;
constexpr float kPulse = 0.3f;
constexpr float kIdleEvery = 3.9f;
// With 3.9 s a gesture this lasts about 39,000 s, more than ten hours, so in play the idling
// doesn't run out.
constexpr unsigned kIdleRuns = 9999;
constexpr float kPhonicEvery = 10;

const Vec2 kStartStoneAt{861, 428};
const Vec2 kLabelAt{145, 105};  // inside a stone
const Vec2 kPictureAt{145, 120}; // inside a stone
const Vec2 kBoatAt{250, 80};
const Color3B kStoneInk{70, 45, 25};
const Color3B kFlagRed{255, 0, 0};

// The seven stones in view: row, column, place and scale.
struct StonePlace {
    int row, column;
    Vec2 at;
    float scale;
};
// Rows grow larger towards the bottom of the screen and hold 2, 3 and 2 stones. The grid therefore
// has slots without a stone, and users of stone() must test for null.
constexpr StonePlace kStonePlaces[] = {
    {0, 0, {650, 385}, 0.5f}, {0, 1, {863, 289}, 0.5f},                            //
    {1, 0, {409, 348}, 0.7f}, {1, 1, {623, 244}, 0.7f}, {1, 2, {887, 143}, 0.7f},  //
    {2, 0, {361, 216}, 0.85f}, {2, 1, {603, 84}, 0.85f},
};

constexpr std::array<const char*, 8> kIdleGestures = {"Left",           "Right",          "Right_Down_Cross",
                                                      "Right_UP_Cross", "Left_Down_Cross", "Left_UP_Cross",
                                                      "Idle_EB",        "Happy_EB"};

uint32_t draw32() { return RandomSources::shared().arc4random(); }

// Types 4 and 5 show content.targetText and item texts, whose font size depends on the text; the
// other types that show a text use the fixed key size.
bool isTextType(int type) { return type == 4 || type == 5; }

Label* stoneLabel(Sprite* stone, const std::string& text, float size) {
    Label* label = Label::createWithTTF(text, kFont, size);
    label->setPosition(kLabelAt);
    label->setColor(kStoneInk);
    stone->addChild(label);
    return label;
}

// A fruit picture fitted into 100 x 100 at `at` inside `parent`.
Sprite* fittedPicture(Node* parent, const std::string& file, Vec2 at) {
    Sprite* picture = Sprite::create(kStonePicture);
    picture->setTexture(file);
    // The scale is computed after the texture has been swapped, so that it is worked out on the
    // sprite with its final picture.
    picture->setScale(StarCount::rescaleImage(picture, kPictureBox, kPictureBox));
    picture->setPosition(at);
    parent->addChild(picture);
    return picture;
}

} // namespace

Scene* JumpAndCollect::createScene(int type, std::string key, bool phonic) {
    sceneType = type;
    scenePhonic = phonic;
    // The key is copied here first because the next line moves it away; swapping the two lines
    // would leave sceneKey with a moved-from string.
    sceneKey = key;
    JumpandCollactKey = std::move(key);
    return kit::sceneOf<JumpAndCollect>(kSceneName);
}

bool JumpAndCollect::init() {
    if (!Layer::init()) return false;
    m_scale = LayoutScale::current();
    const Size win = Director::getInstance()->getWinSize();
    // The test avoids a division by zero when the window has no size yet; the scale then keeps its
    // initial value.
    if (win.width > 0 && win.height > 0) m_backgroundScale = {1024 / win.width, 768 / win.height};
    m_phonic = scenePhonic;
    touchListener = kit::listenToTouches(this, kit::Input::TurnOn);
    // The listener is made before the rest of the scene and switched off at once. The sequence
    // started by buildMascot switches it on, so a tap can't reach a scene that is half built.
    touchOff();
    Initialtion(sceneKey.c_str(), sceneType);
    if (kit::attachOverlay(this, JumpAndCollectStar, kOverlayZ) && JumpAndCollectStar->mascotFigure) {
        JumpAndCollectStar->mascotFigure->setScale(0);
        JumpAndCollectStar->mascotFigure->setPositionY(kOutOfSight);
    }
    return true;
}

// Returns null for an index outside the grid as well as for a slot without a stone, so callers
// need just one test.
Sprite* JumpAndCollect::stone(int row, int column) const {
    if (row < 0 || row >= kRows || column < 0 || column >= kColumns) return nullptr;
    return stones[static_cast<size_t>(row)][static_cast<size_t>(column)];
}

void JumpAndCollect::Initialtion(const char* key, int type) {
    m_key = key ? key : "";
    m_type = type;
    content = jumpContent(type, m_key);
    contentOk = content.check.ok;
    log("whichCharacter ::: %s", m_key.c_str());
    log("whichCharacter Num  ::: %d", content.targetIndex);
    log("setNumber : %d", content.highestIndex);

    kit::playOnce(kStartVoice);
    buildRiver();
    // This must come before buildStones: for the fruit type it calls Plist_Data, which sets hint
    // and the picture names that the stones use, and which may still turn contentOk false.
    buildStartStone();
    if (contentOk) buildStones();

    splash = Sprite::create("LionInWaterAnim10.png");
    // The splash waits at the boat until a wrong jump; isJumpValid then moves it to the stone and
    // plays the stored animation there.
    splash->setPosition(m_scale.at(kBoatAt.x, kBoatAt.y));
    splash->setScale(m_backgroundScale.x, m_backgroundScale.y);
    splash->setAnchorPoint({0.55f, 0.2f});
    addChild(splash, kSplashZ);
    std::vector<std::string> frames;
    for (int i = 1; i <= 10; ++i) frames.push_back(numbered("LionInWaterAnim%d.png", i));
    m_splashAnimation = FrameAnimation::createWithFiles(frames, 0.1f);

    buildBoat();
    buildFlag();
    // In the phonic game the flag must not give the answer away, so its text and picture are
    // hidden and the voice repeats every 10 s. This has to follow buildFlag, which creates both.
    if (m_phonic) {
        flagLabel->setVisible(false);
        if (flagPicture) flagPicture->setVisible(false);
        if (contentOk) m_hintVoice.start(this, JumpAndCollectStar, "Ponic_Vocal", kPhonicEvery, [this] { Ponic_Vocal(); });
    }
    buildMascot();

    rowCounter = 0;
    if (!contentOk) return; // the river and the boat only: Done leads away
    // The target's item is marked as used before any decoy is drawn; in the other order a decoy
    // could show the target itself.
    markKey();
    // Fruit stones already have their decoys from buildStones, so the three lines are set only for
    // the other types.
    if (type != kJumpFruitType) {
        SetFirstLine();
        SetSecondLine();
        SetThirdLine();
    }
}

void JumpAndCollect::buildRiver() {
    const Size win = Director::getInstance()->getWinSize();
    water = Sprite::create("Fun_With_Numbers_Water_Ani_01.png");
    water->setPosition({win.width / 2, win.height / 2});
    water->setScale(m_backgroundScale.x, m_backgroundScale.y);
    addChild(water, 0);
    std::vector<std::string> frames;
    for (int i = 1; i <= 9; ++i) frames.push_back(numbered("Fun_With_Numbers_Water_Ani_0%d.png", i));
    water->runAction(RepeatForever::create(Animate::create(FrameAnimation::createWithFiles(frames, 0.1f))));

    waterEdge = Sprite::create("WaterCutPart.png");
    waterEdge->setPosition(m_scale.at(437, 436));
    waterEdge->setScale(m_backgroundScale.x, m_backgroundScale.y);
    addChild(waterEdge);
}

void JumpAndCollect::buildStartStone() {
    startStone = Sprite::create(kStone);
    startStone->setPosition(m_scale.at(kStartStoneAt.x, kStartStoneAt.y));
    target_kit::scaleByLayout(startStone, 0.8f, m_scale);
    addChild(startStone);
    startLabel = stoneLabel(startStone, m_key, kKeySize);
    // The index stored on the start stone is what Ponic_Vocal reads to choose the voice.
    startStone->setUserDataInt(content.targetIndex);
    if (m_type == kJumpFruitType) {
        startLabel->setVisible(false);
        Plist_Data();
        if (contentOk) startPicture = fittedPicture(startStone, hint, kPictureAt);
    } else if (m_type == 3) {
        startStone->setTexture(kTintedStone);
        startStone->setColor(content.colour(content.targetIndex));
        startLabel->setVisible(false);
    } else if (isTextType(m_type)) {
        startLabel->setString(content.targetText);
        startLabel->setFontSize(jumpStartTextSize(content.targetText));
    }
    if (!contentOk) startLabel->setVisible(false);
}

void JumpAndCollect::buildStones() {
    for (const StonePlace& place : kStonePlaces) {
        const auto r = static_cast<size_t>(place.row), c = static_cast<size_t>(place.column);
        Sprite* s = Sprite::create(kStone);
        s->setPosition(m_scale.at(place.at.x, place.at.y));
        target_kit::scaleByLayout(s, place.scale, m_scale);
        addChild(s, 0);
        Label* label = stoneLabel(s, m_key, kKeySize);
        // Each stone begins as a target with the target's index; makeDecoy overwrites both the
        // look and the index of those that become decoys.
        s->setUserDataInt(content.targetIndex);
        if (m_type == kJumpFruitType) {
            label->setVisible(false);
            const std::vector<std::string>& names = stonePictureNames[r];
            // A row with fewer names than stones falls back to the hint, and such a stone then
            // counts as a target.
            const std::string& name = c < names.size() ? names[c] : hint;
            stonePictures[r][c] = fittedPicture(s, name, kPictureAt);
            // The opacity is more than looks: isJumpValid compares it with kDecoyOpacity to decide
            // whether the jump was wrong. Changing a stone's opacity anywhere else would change
            // the outcome.
            if (name != hint) s->setOpacity(kDecoyOpacity);
        } else if (m_type == 3) {
            s->setTexture(kTintedStone);
            s->setColor(content.colour(content.targetIndex));
            label->setVisible(false);
        } else if (isTextType(m_type)) {
            label->setString(content.targetText);
            label->setFontSize(jumpStoneTextSize(content.targetText));
        }
        stones[r][c] = s;
        stoneLabels[r][c] = label;
        // Kept because the tap animation grows the stone for a moment; onTouchBegan goes back to
        // this scale rather than to whatever the sprite has then.
        storedScale[r][c] = {s->getScaleX(), s->getScaleY()};
    }
}

void JumpAndCollect::buildBoat() {
    // Makes a new action at each call, as one running action can't serve two sprites. Both boat
    // parts move by 15 and back over 10 s with the same easing, so they stay aligned.
    auto rocking = [] {
        return RepeatForever::create(Sequence::create(EaseSineIn::create(MoveBy::create(5, {15, 15})),
                                                      EaseSineIn::create(MoveBy::create(5, {-15, -15}))));
    };
    boat = Sprite::create("LionBoat.png");
    boatFront = Sprite::create("LionBoatFront.png");
    for (Sprite* part : {boat, boatFront}) {
        part->setPosition(m_scale.at(kBoatAt.x, kBoatAt.y));
        part->setScale(m_backgroundScale.x, m_backgroundScale.y);
        part->runAction(rocking());
    }
    addChild(boat, 0);
    // The front part is drawn above the mascot, which is at z 0, so that the mascot appears to
    // stand inside the boat.
    addChild(boatFront, kBoatFrontZ);
}

void JumpAndCollect::buildFlag() {
    flagStand = Sprite::create("GrayScalestand.png");
    flagStand->setPosition(m_scale.at(49, 69));
    target_kit::scaleByLayout(flagStand, 0.8f, m_scale);
    addChild(flagStand);
    // The two halves cancel out, 10 units and 1 degree each way, so the flag doesn't wander off
    // over many rounds.
    flagStand->runAction(RepeatForever::create(Sequence::create(
        Spawn::create(EaseSineIn::create(MoveBy::create(3.5f, {-10, -10})), EaseSineIn::create(RotateBy::create(3.5f, 1))),
        Spawn::create(EaseSineIn::create(MoveBy::create(3.5f, {10, 10})), EaseSineIn::create(RotateBy::create(3.5f, -1))))));

    flagStick = Sprite::create("GrayScalestick.png");
    // Stick, flag and label are nested in one another, so their places are in the parent's own
    // units, without the layout scale, and they follow the stand's sway.
    flagStick->setPosition({53, 60});
    flagStick->setAnchorPoint({0.5f, 0});
    flagStand->addChild(flagStick);
    flag = Sprite::create("GrayScaleFlag.png");
    flag->setPosition({7, 345});
    flag->setAnchorPoint({0.04f, 0.5f});
    flagStick->addChild(flag);
    flagLabel = Label::createWithTTF(m_key, kFont, kKeySize);
    flagLabel->setPosition({90, 90});
    flag->addChild(flagLabel);

    const Color3B tint = m_type == 3 ? content.colour(content.targetIndex) : kFlagRed;
    for (Sprite* part : {flagStand, flagStick, flag}) part->setColor(tint);
    if (m_type == kJumpFruitType) {
        flagLabel->setVisible(false);
        if (contentOk) {
            flagPicture = fittedPicture(flag, hint, {30, 100});
            flagPicture->setAnchorPoint({0.04f, 0.5f});
        }
    } else if (m_type == 3) {
        flagLabel->setVisible(false);
    } else if (isTextType(m_type)) {
        flagLabel->setString(content.targetText);
        flagLabel->setFontSize(jumpStartTextSize(content.targetText));
    }
    if (!contentOk) flagLabel->setVisible(false);
}

void JumpAndCollect::buildMascot() {
    mascot = Figure::create("pelko.json", "pelko.atlas", 1.0f);
    mascot->setToSetupPose();
    mascot->setPosition(startStone->getPosition());
    mascot->setAnimation(0, "Idle", true);
    // mascotScales follows the way across: 0 is the start stone, rowCounter + 1 the stone in the
    // current row and 4 the boat.
    mascot->setScale(mascotScales[0] * m_scale.mean());
    addChild(mascot, 0);
    // A wrong jump brings the mascot back here until a right one has set a new place.
    lastPosition = mascot->getPosition();
    idleAfter("hi", true);
}

// Builds the mascot's waiting sequence: a first animation, touches on if asked for, then a random
// gesture every 3.9 s. The pointer first is captured as it is, not its text, so it must outlive
// the action; the callers here pass string literals.
void JumpAndCollect::idleAfter(const char* first, bool withTouch) {
    std::vector<FiniteTimeAction*> sequence;
    sequence.push_back(CallFunc::create([this, first] { characterAnimation(mascot, first, false, false); }));
    if (withTouch) sequence.push_back(CallFunc::create([this] { touchOn(); }));
    sequence.push_back(Repeat::create(
        Sequence::create(CallFunc::create([this] { randomAnimation(); }), DelayTime::create(kIdleEvery)), kIdleRuns));
    mascot->runAction(Sequence::create(sequence));
}

void JumpAndCollect::markKey() {
    if (m_type == kJumpFruitType) return;
    if (m_type == 1 || m_type == 2) {
        // Types 1 and 2 take the item's index from the first character: 'C' and 'c' both give 2,
        // and '7' gives 7. An empty key or another character gives -1 and marks nothing.
        const char first = m_key.empty() ? '\0' : m_key[0];
        log("whichChar  ::: %c", first);
        int index = -1;
        if (first >= 'A' && first <= 'Z') {
            log("ha capital alpha");
            index = first - 'A';
        } else if (first >= 'a' && first <= 'z') {
            log("ha small alpha");
            index = first - 'a';
        } else if (first >= '0' && first <= '9') {
            log("ha digit"); // a number of two or three digits marks its first digit
            index = first - '0';
        }
        log("alphabetNumber --> %d", index);
        if (index >= 0) used[static_cast<size_t>(index)] = true;
        return;
    }
    // A target index that is negative or beyond the table is passed over, so that the write stays
    // inside used.
    if (content.targetIndex >= 0 && static_cast<size_t>(content.targetIndex) < used.size())
        used[static_cast<size_t>(content.targetIndex)] = true;
}

// ---- decoys

void JumpAndCollect::makeDecoy(int row, int column) {
    Sprite* s = stone(row, column);
    if (!s) return;
    draw32(); // drawn and not used
    // Limits the draw to indexes that exist in used, whatever the content reports as its highest.
    const int highest = std::min(content.highestIndex, static_cast<int>(used.size()) - 1);
    // Counting the free items first is what guarantees that the loop below ends: with none free it
    // would draw for ever. It also returns for a highest index of -1, before the modulo by a span
    // of 0.
    const auto free = std::count(used.begin(), used.begin() + highest + 1, false);
    if (free == 0) return; // every item is shown already: the stone keeps the target
    const uint32_t span = static_cast<uint32_t>(highest + 1);
    int d = 0;
    do {
        // With a highest index of 25 the span is 26, so d runs from 0 to 25. If only 2 is used, a
        // draw of 28 gives 28 % 26 = 2 and is thrown away, and the next one is tried.
        d = static_cast<int>(draw32() % span);
    } while (used[static_cast<size_t>(d)]);
    // The mark stays for the whole game, so no two decoys share an item, across rows too.
    used[static_cast<size_t>(d)] = true;

    s->setOpacity(kDecoyOpacity);
    // The stone now speaks the decoy's own voice when tapped, since onTouchBegan looks the voice
    // up by this index.
    s->setUserDataInt(d);
    Label* label = stoneLabels[static_cast<size_t>(row)][static_cast<size_t>(column)];
    const std::string& text = content.itemText(d);
    label->setString(text);
    if (isTextType(m_type)) label->setFontSize(jumpStoneTextSize(text));
    if (m_type == 3) s->setColor(content.colour(d));
    log("character which ::: %c", text.empty() ? ' ' : text[0]);
}

// Turns each stone of the row but the one in targetColumn into a decoy; that one keeps the target
// it was built with, so there is a right answer in the row.
void JumpAndCollect::setDecoyLine(int row, int targetColumn) {
    for (int c = 0; c < columnsOf(row); ++c)
        if (c != targetColumn) makeDecoy(row, c);
}

// An even draw leaves the target in column 1, an odd one in column 0.
void JumpAndCollect::SetFirstLine() { setDecoyLine(0, 1 - static_cast<int>(draw32() % 2)); }

// The middle row has three stones, so the remainder is the column itself: a draw of 7 leaves the
// target in column 1.
void JumpAndCollect::SetSecondLine() { setDecoyLine(1, static_cast<int>(draw32() % 3)); }

void JumpAndCollect::SetThirdLine() { setDecoyLine(2, 1 - static_cast<int>(draw32() % 2)); }

void JumpAndCollect::Plist_Data() {
    // Uses the global key that createScene set. On a failed read contentOk turns false, and the
    // builders that follow leave out the stones and pictures.
    FruitRead read = readFruitEntry(JumpandCollactKey);
    if (!read.check) {
        contentOk = false;
        return;
    }
    hint = read.entry.hint;
    // The lowest bit of one draw picks between the two orders that fruitStoneOrder offers.
    stonePictureNames = fruitStoneOrder(read.entry, (draw32() & 1u) != 0);
}

// ---- playing

bool JumpAndCollect::onTouchBegan(Touch* touch, Event*) {
    const Vec2 point = kit::touchIn(this, touch);
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            Sprite* s = stone(row, column);
            // Only stones in the row the mascot is facing react; a tap on a row already crossed or
            // still to come does nothing.
            if (!s || row != rowCounter || !s->getBoundingBox().containsPoint(point)) continue;
            const Vec2 stored = storedScale[static_cast<size_t>(row)][static_cast<size_t>(column)];
            kit::playTap();
            // Touches stay off from here until isJumpValid has dealt with the landing, so a second
            // tap can't start another jump in the air.
            touchOff();
            // A pulse from an earlier tap may still be running, so it is stopped and the stored
            // scale restored before the new pulse starts.
            s->stopAllActions();
            s->setScale(stored.x, stored.y);
            log("aaaa|%d|bbbb", s->getUserDataInt());
            // A stone can carry a negative index when the content has no target index; it is
            // raised to 0 for the lookup.
            const int index = std::max(0, s->getUserDataInt());
            const std::string voice =
                m_type == 2 ? stoneLabels[static_cast<size_t>(row)][static_cast<size_t>(column)]->getString() + ".ogg"
                            : content.voice(index);
            if (!voice.empty()) kit::playOnce(voice.c_str());
            log("Sound Name :: %s", voice.c_str());
            s->runAction(Sequence::create(ScaleTo::create(kPulse, stored.x + 0.1f, stored.y + 0.1f),
                                          ScaleTo::create(kPulse, stored.x, stored.y)));
            const Vec2 at = s->getPosition();
            // The mascot lands a little below the stone's centre, at the scale for that row: row 0
            // uses entry 1, row 1 entry 2.
            jumpTo({at.x, at.y - 15 * m_scale.sy}, mascotScales[static_cast<size_t>(rowCounter + 1)], row, column);
        }
    }
    // The boat can be tapped only when all rows are behind the mascot. kBoatRow is passed as both
    // row and column, and isJumpValid knows the boat by that pair.
    if (rowCounter == kRows && !ended && boatFront->getBoundingBox().containsPoint(point)) {
        touchOff();
        const Vec2 at = boatFront->getPosition();
        jumpTo({at.x + 50 * m_scale.sx, at.y - 50 * m_scale.sy}, mascotScales[4], kBoatRow, kBoatRow);
    }
    return true;
}

void JumpAndCollect::jumpTo(Vec2 to, float scale, int row, int column) {
    characterAnimation(mascot, "Jump", false, false);
    // Ends the idle loop, whose next random gesture would otherwise replace the jump animation.
    // The landing is judged from the callback, after the full second of the jump.
    mascot->stopAllActions();
    const float s = scale * m_scale.mean();
    mascot->runAction(Sequence::create(Spawn::create(JumpTo::create(kJumpSeconds, to, kJumpHeight * m_scale.sy, 1),
                                                     ScaleTo::create(kJumpSeconds, s)),
                                       CallFunc::create([this, row, column] { isJumpValid(row, column); })));
}

void JumpAndCollect::isJumpValid(int row, int column) {
    if (row == kBoatRow && column == kBoatRow) {
        if (ended) return;
        ended = true;
        mascot->stopAllActions();
        // Mascot and boat dip by 40 and rise again with the same timing, so they move as one. The
        // idling that follows leaves touches off, as the game is over.
        mascot->runAction(Sequence::create(
            MoveBy::create(0.2f, {0, -40}), EaseBackInOut::create(MoveBy::create(1.0f, {0, 40})),
            CallFunc::create([this] { idleAfter("All_Step", false); })));
        for (Sprite* part : {boat, boatFront})
            part->runAction(Sequence::create(MoveBy::create(0.2f, {0, -40}),
                                             EaseBackInOut::create(MoveBy::create(1.0f, {0, 40})), DelayTime::create(1.5f)));
        if (JumpAndCollectStar) JumpAndCollectStar->call_level_complete();
        m_hintVoice.stop();
        return;
    }
    Sprite* s = stone(row, column);
    if (!s) return;
    if (s->getOpacity() == kDecoyOpacity) {
        mascot->stopAllActions();
        const float back = mascotScales[static_cast<size_t>(rowCounter)] * m_scale.mean();
        // rowCounter and lastPosition are unchanged after a wrong jump, so the mascot returns to
        // its last place and scale. It is hidden for 1 s and fades in for 1 s, and touches return
        // only after those 2 s.
        mascot->runAction(Sequence::create(FadeTo::create(0, 0), Hide::create(), DelayTime::create(1.0f),
                                           Place::create(lastPosition), ScaleTo::create(0, back), Show::create(),
                                           FadeTo::create(1.0f, 255), CallFunc::create([this] { touchOn(); })));
        splash->setPosition(s->getPosition());
        splash->setScale(s->getScaleX(), s->getScaleY());
        // Ten frames of 0.1 s take 1 s, just as long as the mascot stays hidden.
        splash->runAction(Animate::create(m_splashAnimation.get()));
        ++_errors;
        scheduleOnce([this](float dt) { wrong_appriciation(dt); }, "wrong_appriciation", kVoiceDelay);
        return;
    }
    // Moves play on to the next row; after the last row the counter equals kRows, which opens the
    // boat.
    ++rowCounter;
    mascot->stopAllActions();
    // The landing place becomes the new point of return for later wrong jumps.
    lastPosition = mascot->getPosition();
    idleAfter("Clap", true);
    scheduleOnce([this](float dt) { appriciation(dt); }, "appriciation", kVoiceDelay);
}

void JumpAndCollect::appriciation(float) {
    AudioEngine::getInstance().stopAllEffects();
    kit::playPraise();
}

void JumpAndCollect::wrong_appriciation(float) {
    AudioEngine::getInstance().stopAllEffects();
    kit::playWrong();
}

void JumpAndCollect::characterAnimation(Figure* figure, const char* name, bool loop, bool keep) {
    // With keep set the current animation goes on untouched; otherwise all tracks are cleared
    // first, so nothing of the old pose's animation is mixed in.
    if (keep || !figure) return;
    figure->clearTracks();
    figure->setAnimation(0, name, loop);
}

void JumpAndCollect::randomAnimation() {
    if (!mascot) return;
    mascot->clearTracks();
    mascot->setAnimation(0, kIdleGestures[draw32() % kIdleGestures.size()], false);
}

void JumpAndCollect::touchOn() {
    if (touchListener) touchListener->setEnabled(true);
}

void JumpAndCollect::touchOff() {
    if (touchListener) touchListener->setEnabled(false);
}

void JumpAndCollect::Ponic_Vocal() {
    const int index = std::max(0, startStone ? startStone->getUserDataInt() : 0);
    log("aaaa|%d|bbbb", index);
    // Type 1 has separate phonic voices; the other types repeat the item's normal voice. An empty
    // name plays nothing.
    const std::string& voice = m_type == 1 ? content.phonicVoice(index) : content.voice(index);
    if (!voice.empty()) kit::playOnce(voice.c_str());
    log("Ponic Name :: %s", voice.c_str());
}
