/*
 * Runs the football game: balls carrying items hop across the pitch, and the player taps those
 * that match the board. createScene leaves the target and set in two variables that init reads to
 * load the content, build the board and scenery and start the spawn timer. create_football gives
 * each ball a number that keys the node tables, and writes the item's identity into its opacity.
 * onTouchBegan compares that opacity with the target's mark, then sends the ball into the goal
 * through action_ballon or away through sendOff. The fifth goal, counted in app_sound, stops the
 * spawning and ends the level.
 */
#include "games/target/football_worksheet.h"

#include "games/kit/kit.h"
#include "games/target/common/letter_pictures.h"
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
#include "engine/visuals/animate.h"
#include "engine/visuals/frame_animation.h"

using namespace engine;
using target_kit::numbered;

// Filled in when init attaches the overlay. The reactions further down test it for null first, so
// the game also runs without the overlay.
StarCount* football_cricket = nullptr;

namespace {

// The arguments of the last createScene, read while the layer builds.
int whatValue = 0;
int whichType = 0;

constexpr const char* kSceneName = "football_worksheet";
constexpr const char* kInstructionVoice = "(27)Help Pelkon tap the right football and hit the goal.ogg";
constexpr const char* kPopSound = "Bubble_pop.ogg";
constexpr const char* kShotSound = "Shot.ogg";
constexpr const char* kEndVoice = "Well_Done.ogg";
constexpr const char* kBall = "Football.png";
constexpr const char* kBoardFont = "GROBOLD.ttf";
constexpr const char* kNumberFont = "cars.ttf";

// Layers of the scene.
constexpr int kOverlayZ = 100;
constexpr int kPromptZ = 2;
constexpr int kBoardZ = 5;
constexpr int kBallZ = 6;
constexpr int kItemZ = 8;
constexpr int kShadowZ = 10;

// Timings, in seconds.
constexpr float kSpawnInterval = 3;
constexpr float kFirstTouch = 4;
// The pause after a judged touch. It equals kHideAfter, so touches come back as the judged nodes
// vanish.
constexpr float kTouchLock = 1;
constexpr float kBoardDelay = 2.2f;
constexpr float kPathSeconds = 15;
constexpr float kExitSeconds = 6;
constexpr float kFlight = 0.5f;
// Must be longer than kFlight: the nodes land after 0.5 s and stay in view for another 0.5 s.
constexpr float kHideAfter = 1;
constexpr float kPraiseDelay = 1;
constexpr float kReactionDelay = 0.1f;
// app_sound hides progress[kGoalsToWin - 1] at the last goal, so the progress array needs at least
// this many pictures.
constexpr int kGoalsToWin = 5;
constexpr int kEndedCount = 50;

// Places, in design units.
const Vec2 kBallStart{-200, 100};
const Vec2 kItemStart{-200, 60};
const Vec2 kTextStart{-200, 50};
const Vec2 kBallEnd{1100, 80};
const Vec2 kItemEnd{1100, 60};
const Vec2 kTextEnd{1100, 50};
const Vec2 kPastTheEdge{2000, 50}; // from the layer's position, not scaled
const Vec2 kSentOffBall{127, 433};
const Vec2 kSentOffItem{127, 420};
const Vec2 kBoardAt{144, 512};
const Vec2 kMascotAt{908, 203};
const Vec2 kShadowAt{908, 234};
const Vec2 kSmallPromptAt{155, 591};
const Vec2 kBigPromptAt{155, 605};
constexpr float kJumpHeight = 80;
constexpr int kJumps = 5;
const Color3B kOrangeInk{230, 126, 34};
const Color4B kBlack{0, 0, 0, 255};
const Color4B kBlue{0, 0, 255, 255};

bool isSizeSet(int set) { return set == 10 || set == 11; }

} // namespace

// Gives the final scale of a judged node as a factor and what the factor applies to. OwnScale
// multiplies the node's present scale, Mean the mean layout scale, and Absolute is used as it is.
// Under the default case a right node at scale 0.2 shrinks to 0.04 and a wrong one to 0.06.
FootballShrink footballShrink(int set, int target, bool right) {
    using S = FootballShrink;
    if (footballClassOf(set) == FootballClass::Text) return {0.28f, S::Mean};
    switch (set) {
    case 6:
    case 9: return {0.05f, S::Absolute};
    case 7: return {0.105f, S::Mean};
    case 17: return right ? S{0.2f, S::OwnScale} : S{0.2f, S::Absolute};
    case 18:
        if (!right) return {0.3f, S::OwnScale};
        // A right node shows the target, so target >= 7 picks out the very pictures that
        // create_football drew at the special 0.25 scale. A change to that limit has to be made in
        // buildBoard and create_football too.
        return target >= 7 ? S{0.09f, S::Absolute} : S{0.2f, S::OwnScale};
    default: return {right ? 0.2f : 0.3f, S::OwnScale};
    }
}

Scene* football_worksheet::createScene(int value, int type) {
    // Both values must be stored before sceneOf, since init takes no arguments and reads them from
    // here.
    whatValue = value;
    whichType = type;
    return kit::sceneOf<football_worksheet>(kSceneName);
}

bool football_worksheet::init() {
    if (!Layer::init()) return false;
    // Comes before everything that places or sizes a node, as the board, the scenery and the
    // spawns all read m_scale.
    m_scale = LayoutScale::current();
    log("football_whatValue %d", whatValue);
    log("whichType %d", whichType);
    Initialtion(whatValue, whichType);
    if (kit::attachOverlay(this, football_cricket, kOverlayZ) && football_cricket->mascotFigure) {
        football_cricket->mascotFigure->setPosition(m_scale.at(kMascotAt.x, kMascotAt.y));
        target_kit::scaleByMean(football_cricket->mascotFigure, 0.45f, m_scale);
    }
    kit::playOnce(kInstructionVoice);
    buildScenery();
    touchListener = kit::listenToTouches(this, kit::Input::TurnOn);
    // Has to follow the creation of the listener: touch_off does nothing while the pointer is
    // null, and touches would then work during the opening 4 s.
    touch_off(0);
    scheduleOnce([this](float dt) { touch_on(dt); }, "touch_on", kFirstTouch);
    shadow = Sprite::create("Shadow.png");
    shadow->setPosition(m_scale.at(kShadowAt.x, kShadowAt.y));
    target_kit::scaleByLayout(shadow, 0.6f, m_scale);
    addChild(shadow, kShadowZ);
    // A ball needs 15 s to cross and 6 s to leave, so with one spawn every 3 s about seven are
    // under way at a time.
    schedule([this](float dt) { create_football(dt); }, "create_football", kSpawnInterval, kRepeatForever, 0);
    return true;
}

void football_worksheet::Initialtion(int value, int type) {
    target = value;
    set = type;
    content = footballContent(type);
    // A working copy, because create_football overwrites itemScale at each spawn of a size set
    // while the content stays as loaded.
    itemScale = content.itemScale;
    buildPrompt();
    buildBoard();
}

void football_worksheet::buildPrompt() {
    if (!isSizeSet(set)) return;
    const bool small = set == 10;
    Label* prompt = Label::createWithTTF(small ? "Tap on the small football" : "Tap on the big football", kBoardFont, 25);
    const Vec2 at = small ? kSmallPromptAt : kBigPromptAt;
    prompt->setPosition(m_scale.at(at.x, at.y));
    prompt->setScale(0);
    addChild(prompt, kPromptZ);
    prompt->runAction(ScaleTo::create(1, m_scale.sx, m_scale.sy));
    prompt->setColor(Color3B::WHITE);
    // Only the pointer that belongs to the set is assigned, and for sets other than 10 and 11 the
    // method has returned before this.
    prompt->enableOutline(kBlue, 5);
    (small ? smallPrompt : bigPrompt) = prompt;
}

void football_worksheet::buildBoard() {
    const Vec2 at = m_scale.at(kBoardAt.x, kBoardAt.y);
    // Text sets get a label and return here, so boardPicture is made only for the other kinds.
    if (content.kind == FootballClass::Text) {
        const bool numbers = set == 15 || set == 16;
        boardText = Label::createWithSystemFont(content.name(target), numbers ? kNumberFont : kBoardFont,
                                                numbers ? 110.0f : static_cast<float>(content.textSize(target)));
        boardText->setPosition(at);
        target_kit::scaleByLayout(boardText, 1, m_scale);
        boardText->setColor(kOrangeInk);
        boardText->enableOutline(kBlack, 5);
        if (set == 19) boardText->setWidth(140);
        // Hidden until the delay of 2.2 s has passed. The picture form waits at scale 0 instead
        // and is full size at 2.7 s.
        boardText->setVisible(false);
        boardText->runAction(Sequence::create(DelayTime::create(kBoardDelay), Show::create()));
        addChild(boardText, kBoardZ);
        return;
    }
    boardPicture = Sprite::create(content.name(target));
    boardPicture->setPosition(at);
    boardPicture->setScale(0);
    // The usual size on the board. Set 7, and set 18 from target 7 on, replace it with a fixed
    // value that leaves out boardScale.
    float grow = 0.8f * content.boardScale;
    switch (set) {
    case 3:
        // Index 0 is filler and the table ends after the last colour, so a target outside leaves
        // the ball untinted.
        if (target >= 1 && static_cast<size_t>(target) < content.colours.size())
            boardPicture->setColor(content.colours[static_cast<size_t>(target)]);
        break;
    // The balls of sets 6 and 9 show words, so the board swaps its picture for the letter itself:
    // capitals for set 6, small letters for set 9.
    case 6: boardPicture->setTexture(numbered("Alphabate_Capital_%d.png", target)); break;
    case 9: boardPicture->setTexture(numbered("Alphabate_Small_%d.png", target)); break;
    case 7:
        boardPicture->setColor(kOrangeInk);
        grow = 0.35f;
        break;
    case 18:
        if (target >= 7) grow = 0.25f;
        break;
    default: break;
    }
    boardPicture->runAction(Sequence::create(DelayTime::create(kBoardDelay),
                                             ScaleTo::create(0.5f, grow * m_scale.sx, grow * m_scale.sy)));
    addChild(boardPicture, kBoardZ);
}

void football_worksheet::buildScenery() {
    // Places a file at a design point, sizes it by the layout scale and returns the sprite, so a
    // caller keeps a pointer only to pieces it changes later.
    auto piece = [this](const char* file, Vec2 at, int z) {
        Sprite* s = Sprite::create(file);
        s->setPosition(m_scale.at(at.x, at.y));
        target_kit::scaleByLayout(s, 1, m_scale);
        addChild(s, z);
        return s;
    };
    background = piece("cricket- (1).png", {512, 384}, 0);
    crowd = piece("cricket_crowd_1.png", {0, 471}, 0);
    // Overrides the x just given with the middle of the window, independent of the layout scale.
    crowd->setPositionX(Director::getInstance()->getWinSize().width / 2);
    piece("Layer-5.png", {145, 483}, 1);
    piece("cricket_orbalun.png", {119, 377}, 2);
    const float lightX[] = {210, 512, 800};
    // lightX has three entries, so `lights` must not be made longer without adding positions.
    for (size_t i = 0; i < lights.size(); ++i) lights[i] = piece("lights_animation.png", {lightX[i], 503}, 0);
    backNet = piece("football_net_03_kor.png", {512, 473}, 0);
    frontNet = piece("football_net_02_kor.png", {512, 473}, 0);
    // Never visible: it only holds the place of the goal, already scaled, for action_ballon to
    // read.
    goalMarker = piece(kBall, {512, 400}, 0);
    goalMarker->setVisible(false);
    progressPanel = piece("bubble_Back_Panle_kor.png", {925, 563}, 0);
    // The pictures lie on the same spot, and app_sound hides them one by one from index 0. File
    // numbers start at 1, so index 0 loads "bubble_pp01_kor.png".
    for (size_t i = 0; i < progress.size(); ++i)
        progress[i] = piece(numbered("bubble_pp0%d_kor.png", static_cast<int>(i) + 1).c_str(), {925, 563}, 0);
}

// ---- spawning

void football_worksheet::create_football(float) {
    const std::optional<int> draw = target_kit::drawItem(content.count);
    if (!draw || content.kind == FootballClass::None) return; // a set without items spawns nothing
    // Taken only after the checks above, so numbers run from 1 without gaps. The same number keys
    // balls, items and itemTexts, which is how a tap finds the nodes that belong together.
    const int n = ++ballNumber;
    const int drawn = *draw;

    Sprite* ball = Sprite::create(kBall);
    ball->setPosition(m_scale.at(kBallStart.x, kBallStart.y));
    target_kit::scaleByLayout(ball, 1, m_scale);
    ball->setAnchorPoint({0.5f, 0.8f});
    addChild(ball, kBallZ);
    balls.put(n, ball);

    // Raises the share of right balls. With 10 items and target 4, the draws 3, 6 and 9 turn into
    // 4 and the draw 4 stays, so 4 draws in 10 show the target. Items 3, 6 and 9 themselves appear
    // only as the target.
    const int shown = target_kit::shownItem(drawn, target);
    Sprite* item = nullptr;
    Label* text = nullptr;
    switch (content.kind) {
    case FootballClass::Picture:
    case FootballClass::Ball: item = Sprite::create(content.name(shown)); break;
    case FootballClass::Colour:
        item = Sprite::create(kBall);
        if (static_cast<size_t>(shown) < content.colours.size()) item->setColor(content.colours[static_cast<size_t>(shown)]);
        break;
    case FootballClass::LetterPicture:
        item = Sprite::create(target_kit::letterPicture(shown, RandomSources::shared().uniformInt(1, target_kit::kLetterVariants)));
        break;
    case FootballClass::Size: {
        // In a size set the item is the football the player sees, so the carrier ball is hidden.
        // It still runs its path and keeps its slot in the table.
        ball->setScale(0);
        ball->setVisible(false);
        item = Sprite::create(content.name(1));
        // The content allows draws 1 to 3: 1 gives the wrong size, 2 is even and 3 is a multiple
        // of 3, so both give the right one.
        const bool wrongSize = drawn % 2 == 1 && drawn % 3 != 0;
        const float large = 1.2f, small = 0.8f;
        // Feeds the common scaling after the switch: in set 10 a right ball ends at 0.7 * 0.8 =
        // 0.56 and a wrong one at 0.7 * 1.2 = 0.84 of the layout scale.
        if (set == 10) itemScale = wrongSize ? large : small;
        else itemScale = wrongSize ? small : large;
        item->setOpacity(wrongSize ? 254 : 255);
        // Makes opacityMark(target) 255, which is the opacity just given to a ball of the right
        // size.
        if (!wrongSize) target = 1;
        item->setTag(n);
        break;
    }
    case FootballClass::Text: {
        const bool numbers = set == 15 || set == 16;
        text = Label::createWithSystemFont(content.name(shown), numbers ? kNumberFont : kBoardFont,
                                           numbers ? 110.0f : static_cast<float>(content.textSize(target)));
        text->setPosition(m_scale.at(kTextStart.x, kTextStart.y));
        target_kit::scaleByLayout(text, 0.7f, m_scale);
        text->setColor(kOrangeInk);
        text->enableOutline(kBlack, 10);
        text->setTag(n);
        // The opacity is the item's identity for judging, not a visual effect: item 1 gets 255 and
        // item 40 gets 216.
        text->setOpacity(target_kit::opacityMark(shown));
        if (set == 19) text->setWidth(130);
        addChild(text, kItemZ);
        itemTexts.put(n, text);
        // Text sets need no picture, but the steps after the switch use `item` without a null
        // test, so an empty, invisible sprite takes its place.
        item = Sprite::create();
        item->setVisible(false);
        item->setScale(0);
        item->setOpacity(0);
        break;
    }
    case FootballClass::None: return;
    }
    const FootballClass kind = content.kind;
    // Size sets have already set tag and opacity in the switch, and text sets carry them on the
    // label, so both are left out here.
    if (kind == FootballClass::Picture || kind == FootballClass::Colour || kind == FootballClass::Ball ||
        kind == FootballClass::LetterPicture) {
        item->setTag(n);
        item->setOpacity(target_kit::opacityMark(shown));
    }
    // For these kinds the item is itself the ball, so the carrier would only show up as a second
    // one behind it.
    if (kind == FootballClass::Colour || kind == FootballClass::Ball) {
        ball->setScale(0);
        ball->setVisible(false);
    }
    items.put(n, item);

    item->setPosition(m_scale.at(kItemStart.x, kItemStart.y));
    // The general size. The special cases below replace it and do not multiply it, so they must
    // come after this line; a set 7 item ends at 0.3 of the layout scale whatever itemScale says.
    target_kit::scaleByLayout(item, 0.7f * itemScale, m_scale);
    if (set == 7) {
        target_kit::scaleByLayout(item, 0.3f, m_scale);
        item->setColor(kOrangeInk);
    }
    if (kind == FootballClass::LetterPicture) target_kit::scaleByLayout(item, StarCount::rescaleImage(item, 80, 80), m_scale);
    if (set == 17 && shown != 1) target_kit::scaleByLayout(item, 0.2f, m_scale);
    if (set == 18 && shown >= 7) target_kit::scaleByLayout(item, 0.25f, m_scale);
    addChild(item, kItemZ);
    log("P %d", isSizeSet(set) ? drawn : shown);
    log("setValue %d", target);
    log("football_object tag-------------------%d", item->getOpacity());

    const Vec2 past = getPosition() + kPastTheEdge;
    // Builds a new sequence on each call, since the item and the text each need their own action
    // and their own end point: five hops in 15 s, then 6 s out past the edge.
    auto path = [&](Vec2 end) {
        return Sequence::create(JumpTo::create(kPathSeconds, m_scale.at(end.x, end.y), kJumpHeight * m_scale.sy, kJumps),
                                MoveTo::create(kExitSeconds, past));
    };
    item->runAction(path(kItemEnd));
    if (text) text->runAction(path(kTextEnd));
    // Only the ball removes itself at the end of its path, after which balls.get returns null. The
    // item and the text stay in the scene beyond the edge.
    ball->runAction(Sequence::create(
        JumpTo::create(kPathSeconds, m_scale.at(kBallEnd.x, kBallEnd.y), kJumpHeight * m_scale.sy, kJumps),
        MoveTo::create(kExitSeconds, past), RemoveSelf::create()));
}

// ---- judging

Node* football_worksheet::judgedNode(int number) const {
    // The cast gives both branches one type, as the conditional operator finds no common type for
    // a label and a sprite pointer. A number without a live node gives null.
    return content.kind == FootballClass::Text ? static_cast<Node*>(itemTexts.get(number)) : items.get(number);
}

bool football_worksheet::onTouchBegan(Touch* touch, Event*) {
    // Bounding boxes are in the coordinates of the parent, which is this layer, so the touch has
    // to be converted first.
    const Vec2 point = convertToNodeSpace(touch->getLocation());
    // Newest ball first. A wrong ball does not end the loop, so a touch on overlapping balls can
    // count several errors and still reach a right one beneath.
    for (int n = ballNumber; n >= 1; --n) {
        if (m_judged.get(n)) continue; // a judged ball keeps its mark but is never judged again
        Node* judged = judgedNode(n);
        if (!judged || !judged->getBoundingBox().containsPoint(point)) continue;
        AudioEngine::getInstance().stopAllEffects();
        kit::playOnce(kPopSound);
        // Must be set before action_ballon, which takes no number and finds the tapped nodes
        // through this field.
        tappedNumber = n;
        touch_off(0);
        scheduleOnce([this](float dt) { touch_on(dt); }, "touch_on", kTouchLock);
        m_judged.put(n, true);
        // The judgement rests on opacity alone: with target 4 the right node is at 252. Fading or
        // dimming an item before it is tapped would change the result.
        if (judged->getOpacity() == target_kit::opacityMark(target)) {
            action_ballon(0);
            break; // one touch scores one goal at most
        }
        AudioEngine::getInstance().stopAllEffects();
        kit::playOnce(kPopSound);
        ++_errors;
        wrong_appriciation(0);
        sendOff(n);
        if (football_cricket) football_cricket->sadAnimation(kReactionDelay);
    }
    return true;
}

void football_worksheet::fly(Node* node, Vec2 to, bool right) const {
    if (!node) return;
    const FootballShrink shrink = footballShrink(set, target, right);
    float sx = shrink.factor, sy = shrink.factor;
    // An Absolute shrink keeps the plain factor set above, so only the other two kinds adjust it
    // here.
    if (shrink.of == FootballShrink::Mean) sx = sy = shrink.factor * m_scale.mean();
    if (shrink.of == FootballShrink::OwnScale) {
        sx = shrink.factor * node->getScaleX();
        sy = shrink.factor * node->getScaleY();
    }
    // Started as two separate actions that run side by side: the flight ends at 0.5 s, and the
    // hiding counts its 1 s from the same start.
    node->runAction(Spawn::create(MoveTo::create(kFlight, to), ScaleTo::create(kFlight, sx, sy)));
    node->runAction(Sequence::create(DelayTime::create(kHideAfter), Hide::create()));
}

void football_worksheet::sendOff(int number) {
    if (Sprite* ball = balls.get(number)) {
        ball->runAction(Spawn::create(MoveTo::create(kFlight, m_scale.at(kSentOffBall.x, kSentOffBall.y)),
                                      ScaleTo::create(kFlight, 0.4f * m_scale.mean())));
        // A wrong ball is removed before its path is over, so its table entry reads null from then
        // on, while the judged item is only hidden.
        ball->runAction(Sequence::create(DelayTime::create(kHideAfter), Hide::create(), RemoveSelf::create()));
    }
    fly(judgedNode(number), m_scale.at(kSentOffItem.x, kSentOffItem.y), false);
}

void football_worksheet::action_ballon(float) {
    log("Done.......");
    // Counted before app_sound runs below, since that method picks the progress picture from the
    // new value.
    ++goalCount;
    // These sets are given no voices in footballContent, so there is no name to speak.
    if (set != 10 && set != 11 && set != 17) {
        const std::string& voice = content.voice(target);
        if (!voice.empty()) kit::playOnce(voice.c_str());
        log("Sound Name :: %s", voice.c_str());
    }
    const Vec2 goal = goalMarker->getPosition();
    if (Sprite* ball = balls.get(tappedNumber)) { // null once it has left the pitch
        // The marker's position is already scaled, so only the offset is multiplied by sy. The
        // ball lands 80 units above the marker and the item 60, which keeps the item lower on the
        // ball.
        ball->runAction(Spawn::create(MoveTo::create(kFlight, goal + Vec2{0, 80 * m_scale.sy}),
                                      ScaleTo::create(kFlight, 0.5f * m_scale.mean())));
        // Hidden but not removed here; the path given at the spawn still ends with RemoveSelf.
        ball->runAction(Sequence::create(DelayTime::create(kHideAfter), Hide::create()));
    }
    fly(judgedNode(tappedNumber), goal + Vec2{0, 60 * m_scale.sy}, true);

    if (football_cricket) {
        switch (RandomSources::shared().uniformInt(1, 3)) {
        case 3: football_cricket->happyAnimation(kReactionDelay); break;
        case 2: football_cricket->jumpAnimation(kReactionDelay); break;
        default: football_cricket->clapAnimation(kReactionDelay); break;
        }
    }
    const float mean = m_scale.mean();
    // The wait equals kFlight, so the net gives way just as the ball lands. A change to the flight
    // time has to be made here as well.
    frontNet->runAction(Sequence::create(DelayTime::create(0.5f), EaseBackOut::create(ScaleTo::create(0.1f, 0.98f * mean)),
                                         ScaleTo::create(0.1f, mean)));
    app_sound(0);
    scheduleOnce([this](float dt) { appriciation(dt); }, "appriciation", kPraiseDelay);
    std::vector<std::string> cheer;
    for (int i = 1; i <= 4; ++i) cheer.push_back(numbered("cricket_crowd_%d.png", i));
    crowd->runAction(Animate::create(FrameAnimation::createWithFiles(cheer, 0.2f, 3)));
    kit::playOnce(kShotSound);
}

void football_worksheet::app_sound(float) {
    // Goals 1 to 4 hide one picture each and return: the third goal hides progress[2]. The fifth
    // falls through to the end of the level.
    if (goalCount >= 1 && goalCount < kGoalsToWin) {
        progress[static_cast<size_t>(goalCount - 1)]->setVisible(false);
        return;
    }
    if (goalCount < kGoalsToWin) return;
    progress[kGoalsToWin - 1]->setVisible(false);
    ballNumber = 0; // later touches judge nothing
    kit::playOnce(kEndVoice);
    if (football_cricket) {
        football_cricket->full_paticle(0);
        football_cricket->call_level_complete();
    }
    // The key must match the one used in init. If spawning went on, the next ball would lift
    // ballNumber from 0 to 1 and touches would be judged again.
    unschedule("create_football");
    goalCount = kEndedCount;
}

void football_worksheet::appriciation(float) { kit::playPraise(); }

void football_worksheet::wrong_appriciation(float) { kit::playWrong(kit::Wrong::WithOops); }

void football_worksheet::touch_on(float) {
    if (touchListener) touchListener->setEnabled(true);
}

void football_worksheet::touch_off(float) {
    if (touchListener) touchListener->setEnabled(false);
}
