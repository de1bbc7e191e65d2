/*
 * Runs the balloon scene for the target and set given to createScene. init fills the content and
 * builds prompt, board, mascot and scenery; then a timer lets create_ballon send up a numbered
 * balloon every three seconds. That number is the key shared by balloons, items, itemTexts and
 * m_popped, so a touch can find the judged node and its partner. A right hit goes through
 * action_ballon to the burst, position_out and the praise; a wrong one adds to _errors and saddens
 * the mascot. Each hit shuts touches for a second, and the fifth right one ends the round.
 */
#include "games/target/ballon_worksheet.h"

#include "games/target/common/item_set.h"
#include "games/target/common/letter_pictures.h"
#include "games/target/common/target_rules.h"
#include "games/kit/kit.h"

#include "core/overlay/StarCount.h"
#include "core/state/globals.h"
#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/input/event_listener_touch.h"
#include "engine/input/touch.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/services/audio/audio_engine.h"
#include "engine/services/random/random_sources.h"
#include "engine/skeleton/figure.h"
#include "engine/visuals/animate.h"
#include "engine/visuals/frame_animation.h"

#include <array>

using namespace engine;
using target_kit::kParkNear;

StarCount* ballon_star = nullptr;

namespace {

// The arguments of the last createScene, read while the layer builds.
int whatValue = 0;
// The content set, while whatValue is the target item within it.
int whichType = 0;

constexpr const char* kSceneName = "ballon_worksheet";
constexpr const char* kInstructionVoice = "Select the correct answer and pop the Balloon.ogg";
constexpr const char* kPopSound = "Bubble_pop.ogg";
constexpr const char* kBalloonPattern = "corvel_use_image_balon_%d.png";
constexpr const char* kBurstPattern = "ballon_1_%d_kor.png";
// The scenery (two blanks after "Poping").
constexpr const char* kSky = "Balloon Poping  With Object_Play Screen_sky_kor.png";
constexpr const char* kRays = "Balloon Poping  With Object_Play Screen_Play Screen_Rays_kor.png";
constexpr const char* kSun = "Balloon Poping  With Object_Play Screen_Play Screen_sun_kor.png";
constexpr const char* kSunEye = "Balloon Poping  With Object_Play Screen_Play Screen_eye_kor.png";
constexpr const char* kBackground = "Balloon Poping  With Object_Play Screen_bg_kor.png";
constexpr const char* kBirdPattern = "BalloonPoping_WithObject_Birds_%d_kor.png";
constexpr const char* kBoardFont = "GROBOLD.ttf";
constexpr const char* kNumberFont = "cars.ttf";

// Layers of the scene.
constexpr int kOverlayZ = 100;
constexpr int kSceneryZ = 0;
constexpr int kMascotZ = 1;
constexpr int kBoardZ = 2;
constexpr int kBalloonZ = 3;
// Items lie above the balloons, so that a picture or text is not covered by the balloon that
// carries it.
constexpr int kItemZ = 4;

// Timings, in seconds.
constexpr float kSpawnInterval = 3;
constexpr float kTouchLock = 1;
// The burst lasts 0.8 s (8 frames of 0.1 s), so parking at 0.6 s cuts off its last frames.
constexpr float kPositionOutDelay = 0.6f;
constexpr float kPraiseDelay = 1.0f;
// Item and balloon rise at nearly one speed, so they stay together: 1400 units in 15 s is about 93
// a second, 1600 in 17 s about 94. Change a height or a time and its partner has to follow.
constexpr float kItemRise = 15;
constexpr float kBalloonRise = 17;
constexpr float kBurstFrame = 0.1f;
constexpr float kPromptGrow = 1;
constexpr int kRightToWin = 5;
// Any value above kRightToWin does: later hits count on to 8 and 9 and never equal 5 again, so the
// level completes once.
constexpr int kEndedCount = 7;

// Places, in design units.
constexpr float kBalloonStartY = -100;
constexpr float kItemTopY = 1300;    // the balloon's start height plus 1400
constexpr float kBalloonTopY = 1500;
constexpr int kBalloonMinX = 276;
constexpr int kBalloonMaxX = 950;
constexpr float kColourItemDrop = 150; // set 3: the item balloon hangs below the balloon point
const Vec2 kBoardTextAt{70, 503};
const Vec2 kWrappedBoardTextAt{90, 503};
const Vec2 kBoardPictureAt{70, 513};
const Vec2 kSizeBoardAt{89, 299};
const Vec2 kMascotAt{150, -20};
const Vec2 kHeldBalloonAt{-106, 572}; // in the mascot's own space
const Vec2 kSmallPromptAt{200, 591};
const Vec2 kBigPromptAt{200, 605};
const Color3B kHindiTint{203, 67, 53};
const Color4B kOutlineBlue{0, 0, 255, 255};

// Slots of the mascot figure that belong to its other views.
constexpr std::array<const char*, 6> kHiddenSlots = {"Train/Green", "Train/RED", "Bubules/Gun", "Mask", "Train/Panal",
                                                     "Train/Stick"};

// Idle draws 0..4 name a gesture; 5 and 6 leave the mascot still.
constexpr std::array<const char*, 5> kIdleGestures = {"Down", "Left", "Right", "Right_Down_Cross", "Tap_01"};

// The burst: the balloon picture frames 8 down to 1.
Animate* burst() {
    std::vector<std::string> frames;
    for (int i = 8; i >= 1; --i) frames.push_back(target_kit::numbered(kBurstPattern, i));
    return Animate::create(FrameAnimation::createWithFiles(frames, kBurstFrame));
}

// Set 10 asks for the small balloon, set 11 for the big one.
bool isSizeSet(int set) { return set == 10 || set == 11; }
// Sets whose balloon picture is hidden: the item itself is the balloon.
bool itemIsBalloon(int set) { return set == 3 || isSizeSet(set); }

} // namespace

// The arguments go into the file's variables before the layer is built, because init takes none
// and reads them there.
Scene* ballon_worksheet::createScene(int value, int type) {
    whatValue = value;
    whichType = type;
    return kit::sceneOf<ballon_worksheet>(kSceneName);
}

bool ballon_worksheet::init() {
    if (!Layer::init()) return false;
    // Taken first, since every build step below places and scales its nodes through m_scale.
    m_scale = LayoutScale::current();
    // The overlay has a mascot figure of its own. It is shrunk to nothing because buildMascot adds
    // the one this scene uses.
    if (kit::attachOverlay(this, ballon_star, kOverlayZ) && ballon_star->mascotFigure)
        ballon_star->mascotFigure->setScale(0);
    log("ballon_whatValue %d", whatValue);
    log("whichType %d", whichType);
    Initialtion(whatValue, whichType);
    kit::playOnce(kInstructionVoice);
    buildScenery();
    touchListener = kit::listenToTouches(this, kit::Input::TurnOn);
    schedule([this](float dt) { create_ballon(dt); }, "create_ballon", kSpawnInterval, kRepeatForever, 0);
    startIdleTimer();
    return true;
}

// Target, set and content have to be in place before the three build steps, which read them.
void ballon_worksheet::Initialtion(int value, int type) {
    target = value;
    set = type;
    content = balloonContent(type, value);
    itemScale = content.itemScale;
    buildPrompt();
    buildBoard();
    buildMascot();
}

void ballon_worksheet::buildPrompt() {
    if (!isSizeSet(set)) return;
    const bool small = set == 10;
    Label* prompt = Label::createWithTTF(small ? "Tap on the small ballon" : "Tap on the big ballon", kBoardFont, 30);
    const Vec2 at = small ? kSmallPromptAt : kBigPromptAt;
    prompt->setPosition(m_scale.at(at.x, at.y));
    prompt->setScale(0);
    addChild(prompt, kBoardZ);
    // Grows from scale 0 to the layout's scale in one second.
    prompt->runAction(ScaleTo::create(kPromptGrow, m_scale.sx, m_scale.sy));
    prompt->setColor(Color3B::WHITE);
    prompt->enableOutline(kOutlineBlue, 5);
    (small ? smallPrompt : bigPrompt) = prompt;
}

// Text sets get a label and leave early; the others get a picture, which the switch then adjusts
// for single sets.
void ballon_worksheet::buildBoard() {
    if (content.kind == BalloonClass::Text) {
        // These two sets use one size for all items. Other text sets take the target's own size,
        // such as 27 for "Welcome".
        const bool fixedSize = set == 15 || set == 16;
        const float size = fixedSize ? 70.0f : static_cast<float>(content.textSize(target));
        boardText = Label::createWithSystemFont(content.name(target), kBoardFont, size);
        boardText->setHorizontalAlignment(TextHAlignment::LEFT);
        const Vec2 at = set == 18 ? kWrappedBoardTextAt : kBoardTextAt;
        // The number names are long, so they wrap within 140 units; on the balloons the width is
        // 130.
        if (set == 18) boardText->setWidth(140);
        boardText->setPosition(m_scale.at(at.x, at.y));
        target_kit::scaleByLayout(boardText, 1, m_scale);
        boardText->enableOutline(kOutlineBlue, 3);
        addChild(boardText, kBoardZ);
        return;
    }
    boardPicture = Sprite::create(content.name(target));
    boardPicture->setPosition(m_scale.at(kBoardPictureAt.x, kBoardPictureAt.y));
    target_kit::scaleByLayout(boardPicture, content.boardScale, m_scale);
    addChild(boardPicture, kBoardZ);
    switch (set) {
    case 3: boardPicture->setVisible(false); break; // the held balloon shows the colour
    // Only the texture changes here and in set 9; the place and scale given above stay.
    case 6: boardPicture->setTexture(target_kit::numbered("Alphabate_Capital_%d.png", target)); break;
    case 9: boardPicture->setTexture(target_kit::numbered("Alphabate_Small_%d.png", target)); break;
    case 7:
        target_kit::scaleByLayout(boardPicture, 0.3f, m_scale);
        boardPicture->setColor(kHindiTint);
        break;
    case 10:
        boardPicture->setPosition(m_scale.at(kSizeBoardAt.x, kSizeBoardAt.y));
        // Half the mean of the two layout scales, used both ways so that the balloon is not
        // stretched: scales of 1.0 and 0.8 give 0.45.
        boardPicture->setScale(0.25f * (m_scale.sx + m_scale.sy));
        break;
    case 17:
        // create_ballon shrinks the same items from 7 on; keep the two limits equal.
        if (target >= 7) target_kit::scaleByLayout(boardPicture, 0.3f, m_scale);
        break;
    default: break;
    }
}

void ballon_worksheet::buildMascot() {
    balloonMascot = Figure::create("pelko_Ballon_View.json", "pelko_Ballon_View.atlas", 1.0f);
    balloonMascot->setPosition(m_scale.at(kMascotAt.x, kMascotAt.y));
    target_kit::scaleByLayout(balloonMascot, 0.7f, m_scale);
    balloonMascot->setAnimation(0, "Idle", true);
    addChild(balloonMascot, kMascotZ);
    for (const char* slot : kHiddenSlots) balloonMascot->setSlotAlpha(slot, 0);

    heldBalloon = Sprite::create(content.heldBalloon);
    target_kit::scaleByLayout(heldBalloon, 1.3f, m_scale);
    // Not passed through m_scale.at, because a child's place is counted in its parent's space and
    // moves and scales with the mascot.
    heldBalloon->setPosition(kHeldBalloonAt);
    balloonMascot->addChild(heldBalloon);
    if (set == 10) heldBalloon->setVisible(false);
}

// The pieces share one layer, so the order of adding decides what covers what. The background
// comes after the sun and rays, which therefore rise from behind it.
void ballon_worksheet::buildScenery() {
    auto piece = [this](const std::string& file, Vec2 at) {
        Sprite* s = Sprite::create(file);
        s->setPosition(m_scale.at(at.x, at.y));
        target_kit::scaleByLayout(s, 1, m_scale);
        addChild(s, kSceneryZ);
        return s;
    };
    sky = piece(kSky, {512, 384});

    rays = piece(kRays, {568, -200});
    rays->runAction(MoveTo::create(8, m_scale.at(568, 408)));
    // A separate action, so that the turning runs beside the 8 s climb and goes on after it, one
    // turn in 15 s.
    rays->runAction(RepeatForever::create(RotateBy::create(15, 360)));

    sun = piece(kSun, {565, -200});
    sun->runAction(MoveTo::create(8, m_scale.at(565, 400)));
    sunEye = Sprite::create(kSunEye);
    sunEye->setPosition({54, 55});
    // Stays hidden until suneye_blink starts it a second later.
    sunEye->setVisible(false);
    sun->addChild(sunEye);
    scheduleOnce([this](float dt) { suneye_blink(dt); }, "suneye_blink", 1);

    background = piece(kBackground, {512, 384});

    birds = piece(target_kit::numbered(kBirdPattern, 1), {1500, 550});
    // One round takes 12.5 s: a wait of 2, a flight of 5, a hidden move of 0.5 back to the right
    // and a second flight of 5. The birds are hidden for the move back so that it is not seen.
    birds->runAction(RepeatForever::create(Sequence::create(
        DelayTime::create(2), MoveTo::create(5, m_scale.at(-300, 630)), Hide::create(),
        MoveTo::create(0.5f, m_scale.at(980, 384)), Show::create(), MoveTo::create(5, m_scale.at(-300, 630)))));
    std::vector<std::string> flaps;
    for (int i = 1; i <= 6; ++i) flaps.push_back(target_kit::numbered(kBirdPattern, i));
    // Runs beside the flight; the six wing pictures take 0.6 s a round.
    birds->runAction(RepeatForever::create(Animate::create(FrameAnimation::createWithFiles(flaps, 0.1f))));
}

void ballon_worksheet::startIdleTimer() {
    // The interval is drawn once per timer and then repeats; a new one is drawn only when a happy
    // or sad reaction restarts the timer.
    const int seconds = RandomSources::shared().uniformInt(3, 5);
    schedule([this](float dt) { idel_animation(dt); }, "idel_animation", static_cast<float>(seconds), kRepeatForever, 0);
}

// ---- spawning

void ballon_worksheet::create_ballon(float) {
    if (content.count < 1) return; // a set without items spawns nothing
    // Numbers start at 1 and are not reused, so the touch loop can run from the newest down to 1.
    const int n = ++balloonNumber;
    RandomSources& random = RandomSources::shared();
    const int colour = random.uniformInt(1, 5);
    // The result is dereferenced without a test, so the early return for an empty set must stay
    // ahead of it.
    const int drawn = *target_kit::drawItem(content.count);
    const int x = random.uniformInt(kBalloonMinX, kBalloonMaxX);

    Sprite* balloon = Sprite::create(target_kit::numbered(kBalloonPattern, colour));
    const Vec2 at = m_scale.at(static_cast<float>(x), kBalloonStartY);
    balloon->setPosition(at);
    target_kit::scaleByLayout(balloon, 1, m_scale);
    // The balloon's position is a point 80 percent up its picture, so an item put at the same
    // point sits on the upper part, not at the middle.
    balloon->setAnchorPoint({0.5f, 0.8f});
    addChild(balloon, kBalloonZ);
    balloons.put(n, balloon);
    // The hidden balloon still rises and keeps its place in the table, so the later steps need no
    // special path for these sets.
    if (itemIsBalloon(set)) {
        balloon->setScale(0);
        balloon->setVisible(false);
    }

    // Size sets keep the raw draw, because it decides the size below. In the others shownItem
    // settles the item from the draw and the target.
    const int shown = isSizeSet(set) ? drawn : target_kit::shownItem(drawn, target);
    Sprite* item = nullptr;
    Label* text = nullptr;
    switch (content.kind) {
    case BalloonClass::Picture: item = Sprite::create(content.name(shown)); break;
    case BalloonClass::LetterPicture:
        item = Sprite::create(target_kit::letterPicture(shown, random.uniformInt(1, target_kit::kLetterVariants)));
        break;
    case BalloonClass::Text: {
        const bool numberFont = set == 15 || set == 16;
        text = Label::createWithSystemFont(content.name(shown), numberFont ? kNumberFont : kBoardFont,
                                           numberFont ? 80.0f : static_cast<float>(content.textSize(shown)));
        text->setHorizontalAlignment(TextHAlignment::LEFT);
        // An empty, hidden sprite fills the item's place in a text set, so the shared steps below
        // can position, scale and move it without a null test.
        item = Sprite::create();
        item->setVisible(false);
        item->setScale(0);
        item->setOpacity(0);
        break;
    }
    case BalloonClass::Size: {
        item = Sprite::create(content.name(drawn));
        // Draws 1 and 5 (odd, not a multiple of 3) give the wrong size.
        const bool wrongSize = drawn % 2 == 1 && drawn % 3 != 0;
        const float large = 1.0f, small = 0.6f;
        // In set 10, draw 3 gives scale 0.6 and opacity 255, the asked size, while draw 5 gives
        // 1.0 and 254. Set 11 swaps the scales. The one step of opacity cannot be seen and serves
        // isRightHit as the mark.
        if (set == 10) itemScale = wrongSize ? large : small;
        else itemScale = wrongSize ? small : large;
        item->setOpacity(wrongSize ? 254 : 255);
        if (!wrongSize) target = 1;
        break;
    }
    case BalloonClass::None: return;
    }
    items.put(n, item);
    if (content.kind != BalloonClass::Text) item->setTag(n);

    if (text) {
        text->setPosition(at);
        target_kit::scaleByLayout(text, 1, m_scale);
        text->enableOutline(kOutlineBlue, 5);
        text->setTag(n);
        if (set == 18) text->setWidth(130);
        addChild(text, kItemZ);
        itemTexts.put(n, text);
    }
    item->setPosition(set == 3 ? m_scale.at(static_cast<float>(x), kBalloonStartY - kColourItemDrop) : at);
    target_kit::scaleByLayout(item, itemScale, m_scale);
    if (content.kind == BalloonClass::LetterPicture)
        target_kit::scaleByLayout(item, StarCount::rescaleImage(item, 80, 80), m_scale); // fits 80 x 80
    if (set == 7) {
        target_kit::scaleByLayout(item, 0.4f, m_scale);
        item->setColor(kHindiTint);
    }
    if (set == 17 && shown >= 7) target_kit::scaleByLayout(item, 0.3f, m_scale);
    addChild(item, kItemZ);

    const Vec2 top = m_scale.at(static_cast<float>(x), kItemTopY);
    // The item keeps its own x and only the height is aimed at. In set 3 it starts at -250 and
    // still ends at 1300.
    item->runAction(MoveTo::create(kItemRise, {item->getPositionX(), top.y}));
    if (text) text->runAction(MoveTo::create(kItemRise, top));
    // The balloon removes itself at the top. Items and texts do not, as judgedNode goes on reading
    // them from the tables.
    balloon->runAction(
        Sequence::create(MoveTo::create(kBalloonRise, m_scale.at(static_cast<float>(x), kBalloonTopY)), RemoveSelf::create()));

    Node* judged = text ? static_cast<Node*>(text) : item;
    // The verdict is written on the node at spawn, so a tap only has to compare names.
    judged->setName(target_kit::markName(shown == target));
    log("P %d", shown);
    if (text) log("ballon_object_text tag-------------------%d", text->getOpacity());
}

// ---- judging

Node* ballon_worksheet::judgedNode(int number) const {
    return content.kind == BalloonClass::Text ? static_cast<Node*>(itemTexts.get(number)) : items.get(number);
}

bool ballon_worksheet::isRightHit(Node* judged) const {
    // Size sets carry their mark in the opacity that create_ballon gave the item; the other sets
    // carry it in the name.
    if (isSizeSet(set)) return judged->getOpacity() == target_kit::opacityMark(target);
    return judged->getName() == target_kit::kRightName;
}

bool ballon_worksheet::onTouchBegan(Touch* touch, Event*) {
    // Bounding boxes are in the parent's space, so the touch is converted to this layer first. The
    // box tested is the item's or the text's, not that of the balloon behind it.
    const Vec2 point = convertToNodeSpace(touch->getLocation());
    for (int n = balloonNumber; n >= 1; --n) {
        if (m_popped.get(n)) continue; // a popped balloon is not judged twice
        Node* judged = judgedNode(n);
        if (!judged || !judged->getBoundingBox().containsPoint(point)) continue;
        AudioEngine::getInstance().stopAllEffects();
        tappedNumber = n;
        // Touches close before the hit is judged and reopen by timer, for right and wrong hits
        // alike.
        touch_off(0);
        scheduleOnce([this](float dt) { touch_on(dt); }, "touch_on", kTouchLock);
        if (isRightHit(judged)) {
            m_popped.put(n, true);
            m_poppedNumber = n;
            action_ballon(0);
        } else {
            AudioEngine::getInstance().stopAllEffects();
            // A wrong balloon is not entered in m_popped, so tapping it again counts another
            // error.
            ++_errors;
            wrong_appriciation(0);
            sad_animation(0);
        }
    }
    return true;
}

void ballon_worksheet::park(Node* node) const {
    if (!node) return;
    node->setPosition(kParkNear);
    // Without this the rise would pull the node back from its parking place. For a balloon it also
    // drops the RemoveSelf at the end of its rise.
    node->stopAllActions();
}

void ballon_worksheet::action_ballon(float) {
    kit::playOnce(kPopSound);
    log("Done.......");
    // Size sets have no word to speak, so only the pop is heard.
    if (!isSizeSet(set)) {
        const std::string& voice = content.voice(target);
        if (!voice.empty()) kit::playOnce(voice.c_str());
        log("Sound Name :: %s", voice.c_str());
    }
    // One of the pair bursts and the other is parked at once. In a text set the balloon bursts and
    // the label goes; otherwise the item bursts and the balloon goes. position_out clears the one
    // that burst.
    Sprite* balloon = balloons.get(tappedNumber); // null once it has risen away
    if (content.kind == BalloonClass::Text) {
        if (balloon) balloon->runAction(burst());
        park(itemTexts.get(tappedNumber));
    } else if (Sprite* item = items.get(tappedNumber)) {
        const float lift = set == 3 || set == 11 ? 105.0f : 50.0f;
        // The burst frames replace the item's picture, so the item grows to full layout scale
        // meanwhile; a letter carried at 0.3 would otherwise burst small.
        item->runAction(Spawn::create(ScaleTo::create(0.5f, m_scale.sx, m_scale.sy), burst()));
        item->setPositionY(item->getPositionY() + lift * m_scale.sy);
        park(balloon);
    }
    happy_animation(0);
    ++rightCount;
    scheduleOnce([this](float dt) { position_out(dt); }, "position_out", kPositionOutDelay);
    scheduleOnce([this](float dt) { appriciation(dt); }, "appriciation", kPraiseDelay);
    if (rightCount == kRightToWin) {
        if (ballon_star) {
            ballon_star->full_paticle(0);
            ballon_star->call_level_complete();
        }
        rightCount = kEndedCount;
        // Only the spawning stops; balloons already in the air keep rising and can still be
        // tapped.
        unschedule("create_ballon");
    }
}

// Uses m_poppedNumber, which only right hits set, while tappedNumber follows wrong ones too.
void ballon_worksheet::position_out(float) {
    if (content.kind == BalloonClass::Text)
        park(balloons.get(m_poppedNumber));
    else
        park(items.get(m_poppedNumber));
}

void ballon_worksheet::appriciation(float) { kit::playPraise(); }

void ballon_worksheet::wrong_appriciation(float) { kit::playWrong(kit::Wrong::WithOops); }

// ---- the balloon mascot

void ballon_worksheet::idel_animation(float) {
    // The first call also ends the looping "Idle" that buildMascot started, as clearing the tracks
    // stops it.
    balloonMascot->clearTracks();
    const int r = RandomSources::shared().uniformInt(0, 6);
    if (r < static_cast<int>(kIdleGestures.size())) balloonMascot->setAnimation(0, kIdleGestures[static_cast<size_t>(r)], false);
}

void ballon_worksheet::happy_animation(float) {
    // The timer is dropped and started anew, so that an idle gesture does not cut into the
    // reaction just begun.
    unschedule("idel_animation");
    startIdleTimer();
    balloonMascot->clearTracks();
    const int r = RandomSources::shared().uniformInt(0, 1);
    balloonMascot->setAnimation(0, r == 1 ? "Happy_Step_02" : "Full_Happy", false);
}

void ballon_worksheet::sad_animation(float) {
    // Restarted as in happy_animation, for the same reason.
    unschedule("idel_animation");
    startIdleTimer();
    balloonMascot->clearTracks();
    balloonMascot->setAnimation(0, "Sad_Step_02", false);
}

// ---- touch and scenery

void ballon_worksheet::touch_on(float) {
    // The listener is only switched, not removed, so touch_off and touch_on can alternate for as
    // long as the scene runs.
    if (touchListener) touchListener->setEnabled(true);
}

void ballon_worksheet::touch_off(float) {
    if (touchListener) touchListener->setEnabled(false);
}

void ballon_worksheet::suneye_blink(float) {
    sunEye->setVisible(true);
    // The eye shows for a second and hides for a second, a round of 2 s without end.
    sunEye->runAction(RepeatForever::create(
        Sequence::create(DelayTime::create(1), Hide::create(), DelayTime::create(1), Show::create())));
}
