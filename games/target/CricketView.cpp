/*
 * Runs a tapping game in which balls arrive on a timer and the player should hit only those that
 * carry the target. createScene leaves the key and the hit count in globals, init reads the key's
 * plist entry and builds the scene, and a repeating schedule then bowls. Each ball's action
 * sequence opens hitWindow and later removes the ball, while a one-shot timer closes the window.
 * onTouchBegan judges a tap by ballType and side, which the latest ball has set, so one ball must
 * be gone before the next is made.
 */
#include "games/target/CricketView.h"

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
#include "engine/services/plist/plist_file.h"
#include "engine/services/random/random_sources.h"
#include "engine/skeleton/figure.h"
#include "engine/visuals/animate.h"
#include "engine/visuals/frame_animation.h"

#include <utility>

using namespace engine;

std::string cricketKeyName;
int i_noOfTimes = 0;
StarCount* o_cricketStar = nullptr;

namespace {

constexpr const char* kSceneName = "CricketView";
constexpr const char* kContentFile = "cricket_view.plist";
constexpr const char* kFont = "Marker Felt.ttf";
constexpr const char* kStumps = "cricket_stumps.png";
constexpr const char* kBowled = "cricket_bold.png";
constexpr const char* kPhonic = "PHONIC_";
constexpr const char* kNumber = "Number_";

constexpr int kOverlayZ = 500;
constexpr float kBowlEvery = 4;
constexpr float kWindowOpens = 1.3f; // after the ball is made (0.3 s wait, 1 s run-up)
constexpr float kWindowCloses = 1.8f;
constexpr float kPhonicEvery = 6;
constexpr float kPhonicFirst = 1.5f;
constexpr float kVoiceFirst = 2;
constexpr float kVoiceAfterHit = 0.1f;
constexpr float kReactionDelay = 0.6f;

const Vec2 kBallAt{610, 400};
const Vec2 kShadowAt{605, 285};
const Vec2 kHitAt{100, 384};
const Color3B kBallText{255, 0, 0};

// Colour keys: the label's colour and the target ball's tint ("White" tints the ball only).
constexpr struct {
    const char* key;
    Color3B colour;
    // Both decoy tints differ from the row's own colour: for "Blue" the target ball is blue, a
    // type 1 ball red and a type 2 ball green.
    Color3B decoy1;
    Color3B decoy2;
} kColours[] = {
    {"Blue", {0, 0, 255}, {255, 0, 0}, {15, 151, 51}},         {"Red", {255, 0, 0}, {15, 151, 51}, {0, 0, 255}},
    {"Green", {15, 151, 51}, {0, 0, 255}, {255, 0, 0}},        {"Orange", {255, 127, 0}, {255, 0, 255}, {20, 147, 246}},
    {"Black", {0, 0, 0}, {255, 0, 255}, {0, 255, 0}},          {"White", {255, 255, 255}, {0, 0, 255}, {0, 0, 0}},
    {"Purple", {128, 0, 128}, {0, 255, 0}, {255, 0, 0}},       {"Pink", {255, 192, 203}, {0, 0, 255}, {0, 0, 0}},
    {"Brown", {165, 42, 42}, {15, 151, 51}, {20, 147, 246}},
};

constexpr std::pair<const char*, const char*> kNumberWords[] = {
    {"21", "Twenty one"},   {"25", "Twenty five"},   {"28", "Twenty eight"}, {"31", "Thirty one"},
    {"35", "Thirty five"},  {"38", "Thirty eight"},  {"41", "Forty one"},    {"44", "Forty four"},
    {"45", "Forty five"},   {"47", "Forty seven"},   {"48", "Forty eight"},  {"50", "Fifty"},
    {"53", "Fifty three"},  {"56", "Fifty six"},     {"59", "Fifty nine"},   {"62", "Sixty two"},
    {"65", "Sixty five"},   {"68", "Sixty eight"},   {"72", "Seventy two"},  {"75", "Seventy five"},
    {"78", "Seventy eight"}, {"81", "Eighty one"},   {"84", "Eighty four"},  {"87", "Eighty seven"},
    {"90", "Ninety"},       {"93", "Ninety three"},  {"96", "Ninety six"},   {"99", "Ninety nine"},
};

} // namespace

std::string cricketNumberWords(std::string_view digits) {
    // The digits must match exactly: "21" gives "Twenty one", while "22" or "021" gives an empty
    // string, which setUpTargetText takes as a sign to show the digits themselves.
    for (const auto& [n, words] : kNumberWords)
        if (digits == n) return words;
    return {};
}

std::optional<Color3B> cricketKeyColour(std::string_view key) {
    for (const auto& c : kColours)
        if (key == c.key) return c.colour;
    return std::nullopt;
}

std::optional<std::array<Color3B, 2>> cricketDecoyTints(std::string_view key) {
    for (const auto& c : kColours)
        if (key == c.key) return std::array<Color3B, 2>{c.decoy1, c.decoy2};
    return std::nullopt;
}

// The first failed test ends the reading with its reason in check, and entry keeps its defaults:
// empty texts and sizes of 50. On success check is left as constructed. A caller must look at
// check before it uses entry.
CricketRead readCricketEntry(const std::string& key) {
    CricketRead read;
    const ValueMap root = readPlistDictionary(kContentFile);
    const Value* found = root.find(key);
    if (!found || !found->isMap()) {
        read.check = target_kit::ContentCheck::bad(key, kContentFile, "no such entry");
        return read;
    }
    const ValueMap& e = found->asMap();
    for (const char* field : {"Option_1", "Option_2", "Sound"})
        if (!e.find(field) || !e.find(field)->isString()) {
            read.check = target_kit::ContentCheck::bad(key, kContentFile, std::string("no text \"") + field + "\"");
            return read;
        }
    for (const char* field : {"Font_Size_1", "Font_Size_2", "Font_Size_3"})
        if (!e.find(field) || !e.find(field)->isNumber()) {
            read.check = target_kit::ContentCheck::bad(key, kContentFile, std::string("no number \"") + field + "\"");
            return read;
        }
    // The tests above have shown that all six fields exist with the right kind, so they can be
    // read here without looking again.
    read.entry = {e.at("Option_1").asString(), e.at("Option_2").asString(), e.at("Font_Size_1").asInt(),
                  e.at("Font_Size_2").asInt(),  e.at("Font_Size_3").asInt(), e.at("Sound").asString()};
    return read;
}

Scene* CricketView::createScene(const char* k, int count) {
    // Both globals must be set before the scene is built, because init copies the key from
    // cricketKeyName. A null key becomes an empty one. i_noOfTimes is compared with rightHits at
    // each right hit, after the increment, so it has to be 1 or more for the worksheet to end.
    cricketKeyName = k ? k : "";
    i_noOfTimes = count;
    return kit::sceneOf<CricketView>(kSceneName);
}

bool CricketView::init() {
    if (!Layer::init()) return false;
    m_scale = LayoutScale::current();
    key = cricketKeyName;
    CricketRead read = readCricketEntry(key);
    contentOk = read.check.ok;
    content = std::move(read.entry);
    targetText = key;
    // The overlay's own mascot is shrunk to nothing, as this scene brings its own figure, the
    // batter.
    if (kit::attachOverlay(this, o_cricketStar, kOverlayZ) && o_cricketStar->mascotFigure)
        o_cricketStar->mascotFigure->setScale(0);
    buildScenery();
    // The label is built from the raw key, prefix included; setUpTargetText later hides it or
    // replaces its text, so it must exist by then.
    buildTargetLabel();
    shadow = Sprite::create("cricket_ball_shadow.png");
    shadow->setPosition(m_scale.at(kShadowAt.x, kShadowAt.y));
    shadow->setScale(0);
    addChild(shadow);
    hitButton = Sprite::create("cricket_Hit_button.png");
    hitButton->setPosition(m_scale.at(kHitAt.x, kHitAt.y));
    target_kit::scaleByLayout(hitButton, 0.9f, m_scale);
    hitButton->setOpacity(254);
    addChild(hitButton);
    if (contentOk) setUpTargetText();

    batter = Figure::create("Pelko_Back_View.json", "Pelko_Back_View.atlas", 1.0f);
    batter->setPosition(m_scale.at(473, 20));
    batter->setToSetupPose();
    batter->setAnimation(2, "Tap_01", true);
    target_kit::scaleByMean(batter, 0.6f, m_scale);
    addChild(batter);
    stumps = Sprite::create(kStumps);
    stumps->setPosition(m_scale.at(578, 66));
    target_kit::scaleByLayout(stumps, 1, m_scale);
    addChild(stumps);

    // Without an entry nothing is bowled: the scenery stays and Done leads away.
    if (contentOk) schedule([this](float dt) { randomObjGenerator(dt); }, "randomObjGenerator", kBowlEvery, kRepeatForever, 0);
    kit::playOnce("Lets do this worksheet.ogg");
    touchListener = kit::listenToTouches(this, kit::Input::TurnOn);
    return true;
}

void CricketView::buildScenery() {
    const Size win = Director::getInstance()->getWinSize();
    auto picture = [this](const char* file, Vec2 at) {
        Sprite* s = Sprite::create(file);
        s->setPosition(at);
        target_kit::scaleByLayout(s, 1, m_scale);
        addChild(s);
        return s;
    };
    sky = picture("cricket_sky.png", {win.width / 2, 510 * m_scale.sy});
    const Vec2 cloudStarts[] = {{-150, 570}, {-200, 615}, {-250, 660}};
    // A scale of 0 means no scale of its own: the third cloud keeps the layout scale that
    // picture() gave it.
    const float cloudScales[] = {0.6f, 0.75f, 0};
    RandomSources& random = RandomSources::shared();
    for (size_t i = 0; i < clouds.size(); ++i) {
        const Vec2 start = m_scale.at(cloudStarts[i].x, cloudStarts[i].y);
        clouds[i] = picture("cricket_cloud.png", start);
        if (cloudScales[i] > 0) target_kit::scaleByMean(clouds[i], cloudScales[i], m_scale);
        // The three values are drawn once per cloud, so a cloud repeats the same wait, distance
        // and speed on each round. The last cloud starts at -250; even the shortest trip of 1350
        // takes it to 1100 in design units before it is put back at its start.
        const auto wait = static_cast<float>(random.uniformInt(0, 2));
        const auto distance = static_cast<float>(random.uniformInt(1350, 1500)) * m_scale.sx;
        const auto seconds = static_cast<float>(random.uniformInt(10, 16));
        clouds[i]->runAction(RepeatForever::create(
            Sequence::create(DelayTime::create(wait), MoveBy::create(seconds, {distance, 0}), Place::create(start))));
    }
    scenery = picture("Layer-5.png", m_scale.at(545, 515));
    ground = picture("cricket_bg.png", {win.width / 2, win.height / 2});
    crowd = picture("cricket_crowd_1.png", {win.width / 2, 471 * m_scale.sy});
}

void CricketView::buildTargetLabel() {
    targetLabel = Label::createWithSystemFont(targetText, kFont, static_cast<float>(content.fontSize3));
    targetLabel->setPosition(m_scale.at(545, 548));
    target_kit::scaleByMean(targetLabel, 1, m_scale);
    targetLabel->enableShadow({0, 0, 0, 255}, {2, -2}, 0);
    // White keeps the label's default white.
    if (key != "White")
        if (const std::optional<Color3B> colour = cricketKeyColour(key)) targetLabel->setColor(*colour);
    const float mean = m_scale.mean();
    targetLabel->runAction(RepeatForever::create(
        Sequence::create(ScaleTo::create(0.2f, 1.1f * mean), ScaleTo::create(0.2f, mean))));
    addChild(targetLabel);
}

// Turns the key into what the balls show. The phonic prefix has to go first, since the number
// marker is looked for in what is left: "PHONIC_Number_21" becomes "Number_21" and then "21".
void CricketView::setUpTargetText() {
    if (target_kit::startsWith(targetText, kPhonic)) {
        targetText.erase(0, std::string_view(kPhonic).size());
        targetLabel->setVisible(false);
        // A phonic target is only heard, so the label is hidden and the voice repeats every 6 s;
        // other keys are spoken once, after 2 s.
        m_hintVoice.start(this, o_cricketStar, "startVocal", kPhonicEvery, [this] { startVocal(); }, kPhonicFirst);
    } else {
        scheduleOnce([this](float) { startVocal(); }, "startVocal", kVoiceFirst);
    }
    const size_t at = targetText.find(kNumber);
    // The marker is 0 for a number key and -1 when it is absent. onTouchBegan reads it again to
    // decide whether a right hit repeats the voice.
    numberMarker = at == std::string::npos ? -1 : static_cast<int>(at);
    if (numberMarker == 0) {
        targetText.erase(0, std::string_view(kNumber).size());
        std::string words = cricketNumberWords(targetText);
        if (words.empty()) {
            // Digits the table lacks: the label shows them.
            (void)target_kit::ContentCheck::bad(key, kContentFile, "no number words for " + targetText);
            words = targetText;
        }
        // Only the label gets the words. targetText keeps the digits, so for "Number_21" the label
        // reads "Twenty one" and the target ball "21".
        targetLabel->setString(words);
        targetLabel->setSystemFontSize(35);
    }
}

// ---- bowling

void CricketView::randomObjGenerator(float) {
    // Each ball starts with the window shut; its own action sequence opens it.
    hitWindow = false;
    const int c = ballCount++;
    RandomSources& random = RandomSources::shared();
    // c counts from 0, so c = 3, 7, 11 and so on give the target, which makes it the 4th, 8th and
    // 12th ball. The others draw decoy 1 or 2.
    ballType = (c + 1) % 4 == 0 ? 0 : random.uniformInt(1, 2);

    Sprite* ball = Sprite::create("cricket_ball.png");
    ball->setPosition(m_scale.at(kBallAt.x, kBallAt.y));
    target_kit::scaleByLayout(ball, 0.15f, m_scale);
    // The tag is how removeObj and onTouchBegan find the ball again; no pointer to it is kept.
    ball->setTag(ballType);
    addChild(ball);

    const std::optional<Color3B> colour = cricketKeyColour(key);
    const auto tints = cricketDecoyTints(key);
    std::string text;
    int size = 0;
    switch (ballType) {
    case 0:
        // For the key "Odd" the word stays on the label and the target ball carries option1 as an
        // example, against "54" on a type 1 ball.
        text = key == "Odd" ? content.option1 : targetText;
        size = content.fontSize1;
        if (colour) {
            // With a colour key the tint alone is the answer, so the target ball loses its text.
            // The decoys are tinted too but keep theirs.
            ball->setColor(*colour);
            text.clear();
        }
        break;
    case 1:
        text = key == "Odd" ? "54" : content.option1;
        size = content.fontSize2;
        if (tints) ball->setColor((*tints)[0]);
        break;
    default:
        text = content.option2;
        size = content.fontSize3;
        if (tints) ball->setColor((*tints)[1]);
        break;
    }
    Label* label = Label::createWithSystemFont(text, kFont, static_cast<float>(size));
    const Size s = ball->getContentSize();
    label->setPosition({s.width / 2, s.height / 2});
    label->setColor(kBallText);
    ball->addChild(label);

    // The side chosen here sets the bounce, the way the ball runs out, the batter's stroke and,
    // after a right hit, the direction of the flight.
    side = random.uniformInt(0, 1);
    const Vec2 bounce = side == 0 ? Vec2{545, 190} : Vec2{595, 190};
    const Vec2 shadowAt = side == 0 ? Vec2{545, 180} : Vec2{595, 180};
    const Vec2 runOut = side == 0 ? m_scale.at(150, -500) : m_scale.at(-150, -500);
    const float mean = m_scale.mean();
    // The ball's life is 0.3 + 1 + 0.1 + 1.5 = 2.9 s. With a new ball every 4 s it is removed
    // while ballType still holds its tag, which removeObj depends on.
    ball->runAction(Sequence::create(
        DelayTime::create(0.3f),
        Spawn::create(MoveTo::create(1, m_scale.at(bounce.x, bounce.y)), ScaleTo::create(1, 0.35f * mean)),
        CallFunc::create([this] { setFlagTrue(); }), DelayTime::create(0.1f),
        Spawn::create(JumpBy::create(1.5f, runOut, 150 * m_scale.sy, 1), ScaleTo::create(1.5f, 1.2f * mean)),
        CallFunc::create([this] { removeObj(); })));
    // The shadow is one sprite used for all balls. It reaches the bounce at 0.4 + 0.9 = 1.3 s,
    // together with the ball, leaves with it, and ends back at its start with scale 0, ready for
    // the next one.
    shadow->runAction(Sequence::create(
        DelayTime::create(0.4f), ScaleTo::create(0, 0.25f * m_scale.sx, m_scale.sy),
        MoveTo::create(0.9f, m_scale.at(shadowAt.x, shadowAt.y)), DelayTime::create(0.1f), MoveBy::create(1.5f, runOut),
        Place::create(m_scale.at(kShadowAt.x, kShadowAt.y)), ScaleTo::create(0, 0)));
    // The ball opens the window after 0.3 + 1 = 1.3 s, so closing it at 1.8 s leaves half a second
    // for the tap.
    scheduleOnce([this](float dt) { setFlagFalse(dt); }, "setFlagFalse", kWindowCloses);
}

void CricketView::setFlagTrue() { hitWindow = true; }

void CricketView::setFlagFalse(float) { hitWindow = false; }

void CricketView::removeObj() {
    // The ball may be gone already, so a failed search is simply passed over.
    if (Node* ball = getChildByTag(ballType)) ball->removeFromParentAndCleanup(true);
}

void CricketView::startVocal() { kit::playOnce(content.sound.c_str()); }

void CricketView::crowdSound() { kit::playOnce("Shot.ogg"); }

void CricketView::appriciation(float) {
    AudioEngine::getInstance().stopAllEffects();
    kit::playPraise();
    // This runs 0.6 s after the hit, when rightHits has already been raised, so the particles
    // appear only with the praise for the last hit needed.
    if (rightHits == i_noOfTimes && o_cricketStar) o_cricketStar->full_paticle(0);
}

void CricketView::depreciation(float) {
    AudioEngine::getInstance().stopAllEffects();
    kit::playWrong();
}

void CricketView::changeStumpTexture(float) { stumps->setTexture(kStumps); }

// ---- hitting

bool CricketView::onTouchBegan(Touch* touch, Event*) {
    // The button's bounding box is in the layer's coordinates, so the touch has to be brought
    // there before the two are compared.
    const Vec2 point = convertToNodeSpace(touch->getLocation());
    if (!hitButton->getBoundingBox().containsPoint(point) || !hitWindow) return true;
    hitWindow = false; // one hit a ball
    kit::playTap();
    const float mean = m_scale.mean();
    hitButton->runAction(Sequence::create(ScaleTo::create(0.1f, 0.8f * mean), ScaleTo::create(0.1f, 0.9f * mean)));
    // A decoy that is hit isn't stopped: it runs out along its sequence and removeObj takes it
    // away.
    if (ballType != 0) {
        kit::playOnce("basket ball throw.ogg");
        ++_errors;
        swing(false);
        stumps->setTexture(kBowled);
        scheduleOnce([this](float dt) { depreciation(dt); }, "depreciation", kReactionDelay);
        // The latest possible hit is at about 1.8 s, so the stumps stand again by 1.8 + 1.5 = 3.3
        // s, before the next ball is bowled at 4 s.
        scheduleOnce([this](float dt) { changeStumpTexture(dt); }, "changeStumpTexture", 1.5f);
        return true;
    }
    ++rightHits;
    Node* ball = getChildByTag(0);
    // Stopping the sequence also cancels its call to removeObj, so the flight below must end with
    // RemoveSelf, or the ball would stay on the screen.
    if (ball) ball->stopAllActions();
    kit::playOnce("basket ball ring.ogg");
    scheduleOnce([this](float) { crowdSound(); }, "crowdSound", 0.5f);
    std::vector<std::string> cheer;
    for (int i = 1; i <= 4; ++i) cheer.push_back(target_kit::numbered("cricket_crowd_%d.png", i));
    crowd->runAction(Sequence::create(DelayTime::create(0.3f), Animate::create(FrameAnimation::createWithFiles(cheer, 0.2f, 3))));
    swing(true);
    if (ball) {
        RandomSources& random = RandomSources::shared();
        // Side 1 sends the ball to the left part of the field (x 175 to 450), side 0 to the right
        // part (680 to 900).
        const int x = side == 1 ? random.uniformInt(175, 450) : random.uniformInt(680, 900);
        const int y = random.uniformInt(435, 535);
        ball->runAction(Sequence::create(
            Spawn::create(JumpTo::create(0.8f, m_scale.at(static_cast<float>(x), static_cast<float>(y)), 220 * m_scale.sy, 1),
                          ScaleTo::create(0.8f, 0.15f * mean)),
            RemoveSelf::create()));
    }
    scheduleOnce([this](float dt) { appriciation(dt); }, "appriciation", kReactionDelay);
    // Number keys skip the repeat of the voice; all others, marker -1 included, hear it 0.1 s
    // after the hit.
    if (numberMarker != 0) scheduleOnce([this](float) { startVocal(); }, "startVocal", kVoiceAfterHit);
    if (rightHits == i_noOfTimes) {
        // Bowling stops at once, while the reactions already scheduled for this hit still run.
        unschedule("randomObjGenerator");
        if (o_cricketStar) o_cricketStar->call_level_complete();
    }
    return true;
}

// Clears what the batter is playing and starts the stroke for the current side. The follow-up
// animations, which end in the looping "Tap_01", go through the overlay, so without one only the
// stroke is played.
void CricketView::swing(bool right) {
    batter->clearTracks();
    const bool one = side == 1;
    batter->setAnimation(0, one ? "Tap_02" : "Tap_03", false);
    if (!o_cricketStar) return;
    if (right) {
        o_cricketStar->applyAnimation(batter, one ? "Happy_Tap_02" : "Happy_Tap_03", 1, false);
        o_cricketStar->applyAnimation(batter, one ? "Tap_02_Step_End" : "Tap_03_Step_End", 2, false);
        o_cricketStar->applyAnimation(batter, "Tap_01", 2.6f, true);
    } else {
        o_cricketStar->applyAnimation(batter, one ? "Sad_Tap_02" : "Sad_Tap_03", 0.5f, false);
        o_cricketStar->applyAnimation(batter, one ? "Tap_02_Step_End" : "Tap_03_Step_End", 1.5f, false);
        o_cricketStar->applyAnimation(batter, "Tap_01", 2.16f, true);
    }
}
