/*
 * Runs the bunny-hole scene on a repeating timer and a touch listener. Each tick of create_object
 * draws an item, puts its node at a random hole and marks it right or wrong through the node's
 * name; tag_move1 then moves it up, down and away. onTouchBegan reads that name and passes right
 * hits to action_ballon, which pops the object, counts it and ends the game at the fifth.
 * spawnNumber, newestHole and tappedNumber tie these steps together, so each must be set before
 * the step that reads it.
 */
#include "games/target/bannyhole_worksheet.h"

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
#include "engine/services/audio/audio_engine.h"
#include "engine/services/random/random_sources.h"
#include "engine/visuals/particle_system.h"

using namespace engine;
using target_kit::numbered;

StarCount* bannyhole_star = nullptr;

namespace {

// The arguments of the last createScene, read while the layer builds.
int whatValue = 0;
int whichType = 0;

constexpr const char* kSceneName = "bannyhole_worksheet";
constexpr const char* kLetterVoice = "(33)Spot the correct letter popping up from the hole .ogg";
constexpr const char* kNumberVoice = "(33)Spot the correct number popping up from the hole -1.ogg";
constexpr const char* kOtherVoice = "(47) Help Pelkon select the right answers.ogg";
constexpr const char* kPopSound = "Bubble_pop.ogg";
constexpr const char* kFont = "GROBOLD.ttf";

constexpr int kOverlayZ = 100;
constexpr int kBoardZ = 20;
constexpr int kObjectZ = 4;

// An object is out for about 2.6 seconds: a delay of 0.1, then moves of 1, 1 and 0.5. That has to
// stay below this interval, because tag_move1 and the sparkle look up the newest object and the
// newest hole when they run, not the ones they were started for.
constexpr float kSpawnInterval = 3;
constexpr float kRiseDelay = 0.1f;
constexpr float kTouchLock = 0.5f;
constexpr float kPraiseDelay = 1;
constexpr float kReactionDelay = 0.1f;
constexpr int kRightToWin = 5;
constexpr int kEndedCount = 7;

const Vec2 kMascotAt{100, -10};
const Vec2 kBoardAt{875, 427};
const Vec2 kSparkleAt{900, 400};
const Color4B kBlue{0, 0, 255, 255};

// Three rows of three; the rows further back draw behind the scenery of the rows in front.
constexpr std::array<Vec2, bannyhole_worksheet::kHoles> kHolePlaces = {{
    {277, 270}, {502, 270}, {710, 270}, {277, 130}, {502, 130}, {710, 130}, {277, 5}, {502, 5}, {710, 5}}};

const char* entryVoice(int set) {
    if (set == 1 || set == 5) return kLetterVoice;
    if (set == 2 || set == 4) return kNumberVoice;
    return kOtherVoice;
}

} // namespace

// Holes count from 1 and the table from 0, so hole 4 reads entry 3. A number outside 1..9 gives a
// default Vec2.
Vec2 bannyhole_worksheet::holeAt(int hole) {
    return hole >= 1 && hole <= kHoles ? kHolePlaces[static_cast<size_t>(hole - 1)] : Vec2{};
}

// The odd values fall between the scenery pieces at z 2, 4 and 6: an object from hole 5 gets z 3,
// in front of the back row's scenery but behind the piece at z 4 that hides it until it rises.
int bannyhole_worksheet::holeZ(int hole) { return hole <= 3 ? 1 : hole <= 6 ? 3 : 5; }

// The create function takes no arguments, so both values wait in the file's variables until init
// reads them. They must be set before sceneOf builds the layer.
Scene* bannyhole_worksheet::createScene(int value, int type) {
    whatValue = value;
    whichType = type;
    return kit::sceneOf<bannyhole_worksheet>(kSceneName);
}

bool bannyhole_worksheet::init() {
    if (!Layer::init()) return false;
    // Comes before everything that is placed or sized, since the board, scenery, holes and sparkle
    // all go through m_scale.
    m_scale = LayoutScale::current();
    kit::playOnce(entryVoice(whichType));
    if (kit::attachOverlay(this, bannyhole_star, kOverlayZ) && bannyhole_star->mascotFigure)
        bannyhole_star->mascotFigure->setPosition(m_scale.at(kMascotAt.x, kMascotAt.y));
    log("banny_whatValue %d", whatValue);
    log("whichType %d", whichType);
    Initialtion(whatValue, whichType);
    buildScenery();
    // Slot 0 stays unused so that newestHole, 1..9, can index the array directly. The places must
    // be filled before the spawn timer first fires.
    for (int h = 1; h <= kHoles; ++h) {
        const Vec2 at = holeAt(h);
        holes[static_cast<size_t>(h)] = m_scale.at(at.x, at.y);
    }
    sparkle = ParticleSystem::create("toolComplete.plist");
    sparkle->setPosition(m_scale.at(kSparkleAt.x, kSparkleAt.y));
    target_kit::scaleByLayout(sparkle, 1, m_scale);
    addChild(sparkle, 6);
    // The sparkle stays quiet until action_ballon moves it to a hole and resets it.
    sparkle->stopSystem();
    touchListener = kit::listenToTouches(this, kit::Input::TurnOn);
    schedule([this](float dt) { create_object(dt); }, "create_object", kSpawnInterval, kRepeatForever, 0);
    return true;
}

void bannyhole_worksheet::Initialtion(int value, int type) {
    target = value;
    set = type;
    content = bunnyContent(type);
    buildBoard();
}

// Shows the target as outlined text in the text sets and as a picture in the others.
void bannyhole_worksheet::buildBoard() {
    const Vec2 at = m_scale.at(kBoardAt.x, kBoardAt.y);
    if (content.kind == BunnyClass::Text) {
        const float size = set == 8 && target == 30 ? 30.0f : 60.0f; // "Please" is long
        boardText = Label::createWithSystemFont(content.name(target), kFont, size);
        boardText->setPosition(at);
        target_kit::scaleByLayout(boardText, 1, m_scale);
        boardText->enableOutline(kBlue, 3);
        addChild(boardText, kBoardZ);
        return;
    }
    boardPicture = Sprite::create(content.name(target));
    boardPicture->setPosition(at);
    target_kit::scaleByLayout(boardPicture, 0.5f * content.boardScale, m_scale);
    // In sets 6 and 9 the objects are pictures of words, so the board shows the letter itself: a
    // capital in set 6, a small one in set 9.
    if (set == 6) boardPicture->setTexture(numbered("Alphabate_Capital_%d.png", target));
    if (set == 9) boardPicture->setTexture(numbered("Alphabate_Small_%d.png", target));
    // Set 7 is filled with 0 for both of its scales, so its board size comes from this fixed
    // factor.
    if (set == 7) target_kit::scaleByLayout(boardPicture, 0.25f, m_scale);
    addChild(boardPicture, kBoardZ);
}

void bannyhole_worksheet::buildScenery() {
    auto piece = [this](const char* file, Vec2 at, int z, float factor = 1) {
        Sprite* s = Sprite::create(file);
        s->setPosition(m_scale.at(at.x, at.y));
        target_kit::scaleByLayout(s, factor, m_scale);
        addChild(s, z);
        return s;
    };
    piece("bunny_hole_bg1_kor_New-bg.png", {512, 384}, 0);
    piece("bunny_hole_bg1_kor_Full Part.png", {512, 198}, 0);
    piece("bunny_hole_bg1_kor.png", {512, 349}, 0);
    piece("bunny_hole_bg2_kor.png", {512, 240}, 2);
    piece("bunny_hole_bg3_kor.png", {512, 103}, 4);
    piece("bunny_hole_bg4_kor.png", {512, 17}, 6);
    // The ship crosses from x -300 to 1500 in 15 seconds, then returns hidden in 1 second, so each
    // round takes 16 seconds and the jump back is not seen.
    Sprite* ship = piece("bunny_hole_bg1_kor_New_Ship.png", {-300, 490}, 6, 0.7f);
    ship->runAction(RepeatForever::create(Sequence::create(Show::create(), MoveTo::create(15, m_scale.at(1500, 490)),
                                                           Hide::create(), MoveTo::create(1, m_scale.at(-300, 490)))));
    piece("bunny_hole_bg1_kor_loan.png", {512, 384}, 0);
    piece("bunny_hole_Panel_Play Screen.png", {900, 400}, 6, 0.6f);
}

// ---- spawning

void bannyhole_worksheet::create_object(float) {
    if (content.kind == BunnyClass::None) return; // scenery and board only
    const std::optional<int> draw = target_kit::drawItem(content.count);
    // Without a draw the tick ends before spawnNumber is raised, so the numbers stay without gaps.
    if (!draw) return;
    const int n = ++spawnNumber;
    // The item finally shown, not the raw draw, picks the picture or text and is compared with the
    // target below, so what the child sees and how it is judged agree.
    const int shown = target_kit::shownItem(*draw, target);
    RandomSources& random = RandomSources::shared();

    Sprite* object = nullptr;
    Label* text = nullptr;
    switch (content.kind) {
    case BunnyClass::Picture: object = Sprite::create(content.name(shown)); break;
    case BunnyClass::LetterPicture:
        object = Sprite::create(target_kit::letterPicture(shown, random.uniformInt(1, target_kit::kLetterVariants)));
        break;
    case BunnyClass::Text:
        text = Label::createWithSystemFont(content.name(shown), kFont, set == 8 ? 40.0f : 70.0f);
        target_kit::scaleByLayout(text, 1, m_scale);
        text->enableOutline(kBlue, 5);
        text->setTag(n);
        addChild(text, kObjectZ);
        objectTexts.put(n, text);
        // A text object still gets a sprite under the same number, but an empty, hidden and parked
        // one; only the label moves and is judged.
        object = Sprite::create();
        object->setVisible(false);
        object->setPosition(target_kit::kParkFar);
        object->setOpacity(0);
        break;
    case BunnyClass::None: return;
    }
    if (!text) object->setTag(n);
    target_kit::scaleByLayout(object, 0.7f * content.itemScale, m_scale);
    addChild(object, kObjectZ);
    objects.put(n, object);
    log("P %d", shown);
    // Replaces the content scale, which is 0 in set 7 and would leave the picture without any
    // size.
    if (set == 7) target_kit::scaleByLayout(object, 0.35f, m_scale);
    if (content.kind == BunnyClass::LetterPicture)
        target_kit::scaleByLayout(object, StarCount::rescaleImage(object, 80, 80), m_scale);

    newestHole = random.uniformInt(1, kHoles);
    Node* popping = judgedNode(n);
    // Overrides the z given to addChild, so the object draws behind the scenery in front of its
    // own row.
    popping->setLocalZOrder(holeZ(newestHole));
    popping->setPosition(holes[static_cast<size_t>(newestHole)]);
    scheduleOnce([this](float dt) { tag_move1(dt); }, "tag_move1", kRiseDelay);
    popping->setName(target_kit::markName(shown == target));
}

void bannyhole_worksheet::tag_move1(float) {
    Node* popping = judgedNode(spawnNumber);
    if (!popping) return;
    const Vec2 hole = holes[static_cast<size_t>(newestHole)];
    const float up = 100 * m_scale.sy, down = 30 * m_scale.sy, away = 1500 * m_scale.sy;
    // With sy at 1, the object rises 100 above the hole, returns, sinks 30 below it, shrinks to
    // nothing and is placed 1500 below. It stays in its table, so the last step keeps later
    // touches at the hole from finding it.
    popping->runAction(Sequence::create(MoveTo::create(1.0f, {hole.x, hole.y + up}), MoveTo::create(1.0f, hole),
                                        MoveTo::create(0.5f, {hole.x, hole.y - down}), ScaleTo::create(0, 0),
                                        Place::create({hole.x, hole.y - away})));
}

// ---- judging

Node* bannyhole_worksheet::judgedNode(int number) const {
    return content.kind == BunnyClass::Text ? static_cast<Node*>(objectTexts.get(number)) : objects.get(number);
}

bool bannyhole_worksheet::onTouchBegan(Touch* touch, Event*) {
    // Bounding boxes are in the coordinates of the parent, which is this layer, so the touch is
    // converted to them first.
    const Vec2 point = convertToNodeSpace(touch->getLocation());
    for (int n = spawnNumber; n >= 1; --n) {
        Node* judged = judgedNode(n);
        if (!judged || !judged->getBoundingBox().containsPoint(point)) continue;
        AudioEngine::getInstance().stopAllEffects();
        kit::playOnce(kPopSound);
        // Must be set before action_ballon, which finds the object to pop through this number.
        tappedNumber = n;
        touch_off(0);
        scheduleOnce([this](float dt) { touch_on(dt); }, "touch_on", kTouchLock);
        if (judged->getName() == target_kit::kRightName) {
            action_ballon(0);
            // The search goes on after a hit, so one touch can judge several overlapping objects,
            // and each changes the counts. Turning the listener off holds back only the touches
            // that follow.
            continue;
        }
        judged->runAction(Sequence::create(RotateTo::create(0.2f, 0.1f), RotateTo::create(0.2f, -0.1f),
                                           RotateTo::create(0.2f, 0.1f), RotateTo::create(0.2f, -0.1f)));
        AudioEngine::getInstance().stopAllEffects();
        kit::playOnce(kPopSound);
        ++_errors;
        wrong_appriciation(0);
        if (bannyhole_star) bannyhole_star->sadAnimation(kReactionDelay);
    }
    return true;
}

void bannyhole_worksheet::action_ballon(float) {
    log("Done.......");
    const std::string& voice = content.voice(target);
    if (!voice.empty()) kit::playOnce(voice.c_str());
    log("Sound Name :: %s", voice.c_str());
    sparkle->setPosition(holes[static_cast<size_t>(newestHole)]);
    sparkle->resetSystem();
    if (Node* popped = judgedNode(tappedNumber)) {
        // The pop-up moves must stop first; a MoveTo still running would pull the object back to
        // the hole after it has been parked.
        popped->stopAllActions();
        popped->runAction(ScaleTo::create(0.5f, 0));
        popped->setPosition(target_kit::kParkAside);
    }
    ++rightCount;
    scheduleOnce([this](float dt) { appriciation(dt); }, "appriciation", kPraiseDelay);
    if (bannyhole_star) {
        switch (RandomSources::shared().uniformInt(1, 3)) {
        case 3: bannyhole_star->happyAnimation(kReactionDelay); break;
        case 2: bannyhole_star->jumpAnimation(kReactionDelay); break;
        default: bannyhole_star->clapAnimation(kReactionDelay); break;
        }
    }
    if (rightCount == kRightToWin) {
        if (bannyhole_star) {
            bannyhole_star->full_paticle(0);
            bannyhole_star->call_level_complete();
        }
        // The jump from 5 to 7 lets the ending run only once: a further right hit makes 8, and the
        // count never meets 5 again. This happens with or without an overlay.
        rightCount = kEndedCount;
        unschedule("create_object");
    }
}

void bannyhole_worksheet::appriciation(float) { kit::playPraise(); }

void bannyhole_worksheet::wrong_appriciation(float) { kit::playWrong(kit::Wrong::WithOops); }

void bannyhole_worksheet::touch_on(float) {
    if (touchListener) touchListener->setEnabled(true);
}

void bannyhole_worksheet::touch_off(float) {
    if (touchListener) touchListener->setEnabled(false);
}
