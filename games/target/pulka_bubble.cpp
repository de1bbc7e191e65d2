#include "games/target/pulka_bubble.h"

#include "games/kit/kit.h"
#include "games/target/bubble_spawns.h"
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
#include "engine/services/random/random_sources.h"
#include "engine/skeleton/figure.h"
#include "engine/visuals/particle_system.h"

using namespace engine;

StarCount* star_pulka_bubble = nullptr;

namespace {

// The key of the last createScene, read while the layer builds.
std::string entryKey;

constexpr const char* kSceneName = "pulka_bubble";
constexpr const char* kInstructionVoice = "(26) Pop the right bubble .ogg";
constexpr const char* kFont = "cars.ttf";

constexpr int kOverlayZ = 1000;
constexpr int kTargetZ = 2;
constexpr int kCurtainZ = 5;
constexpr int kStarZ = 200;

constexpr int kRightToWin = 5;
constexpr float kShotEvery = 3;
constexpr float kHintEvery = 10;
constexpr float kWrongLock = 0.5f;
constexpr float kDrift = 15;
constexpr float kGrow = 3;
constexpr float kOutline = 5;

const Vec2 kGunAt{190, 340};
const Vec2 kMascotAt{200, 176};
const Vec2 kTargetAt{152, 501};

Color4B randomOutline() {
    RandomSources& random = RandomSources::shared();
    const auto channel = [&random] { return static_cast<uint8_t>(random.uniformInt(0, 255)); };
    const uint8_t r = channel(), g = channel(), b = channel(), a = channel();
    return {r, g, b, a};
}

} // namespace

Scene* pulka_bubble::createScene(const char* k) {
    entryKey = k ? k : "";
    return kit::sceneOf<pulka_bubble>(kSceneName);
}

int pulka_bubble::drawItem(int maxImage) {
    const int g = RandomSources::shared().uniformInt(0, maxImage);
    return g % 3 == 0 ? 1 : g;
}

bool pulka_bubble::init() {
    if (!Layer::init()) return false;
    m_scale = LayoutScale::current();
    key = entryKey;
    look = bubbleLookOf(BubbleReader::Stage, key);
    if (kit::attachOverlay(this, star_pulka_bubble, kOverlayZ) && star_pulka_bubble->mascotFigure)
        star_pulka_bubble->mascotFigure->setScale(0);
    kit::playOnce(kInstructionVoice);
    BubbleRead read = readBubbleEntry(BubbleReader::Stage, key);
    contentOk = read.check.ok;
    content = std::move(read.entry);

    background = addBackdrop(this, "magic_bg.png", m_scale);
    frontCurtain = Sprite::create("magic_front_curtain.png");
    frontCurtain->setPosition(m_scale.at(512, 384));
    target_kit::scaleByLayout(frontCurtain, 1, m_scale);
    addChild(frontCurtain, kCurtainZ);
    // The stage view: its gun and the stage props, not the train or the mask.
    stageMascot = addBubbleMascot(this, kMascotAt, m_scale, "Idle",
                                  {{"Train/Green", 0}, {"Train/RED", 0}, {"Bubules/Gun", 1}, {"Mask", 0},
                                   {"Train/Panal", 1}, {"Train/Stick", 1}});
    if (!contentOk) return true; // scenery and overlay only: the gun stays still, Done leads away

    const Vec2 target = m_scale.at(kTargetAt.x, kTargetAt.y);
    targetPicture = target_kit::addGrowingPicture(this, content.target, target, content.targetScale, kTargetZ,
                                                  content.targetForm == 1);
    targetText = Label::createWithSystemFont(content.target, kFont, content.targetScale);
    targetText->setPosition(target);
    targetText->setColor(Color3B::RED);
    targetText->enableOutline(randomOutline(), kOutline);
    target_kit::addGrowing(this, targetText, kTargetZ, m_scale.sx, m_scale.sy);

    starEffect = ParticleSystem::create("toolComplete.plist", false);
    starEffect->setPosition(m_scale.at(265, 420));
    target_kit::scaleByLayout(starEffect, 1, m_scale);
    addChild(starEffect, kStarZ);

    if (content.itemForm == 1) targetPicture->setVisible(false);
    if (content.itemForm == 0) targetText->setVisible(false);
    if (look.phonics) {
        targetPicture->setVisible(false);
        targetText->setVisible(false);
        m_hintVoice.start(this, star_pulka_bubble, "play_hint_sound", kHintEvery, [this] { play_hint_sound(); });
    }
    touchListener = kit::listenToTouches(this);
    schedule([this](float dt) { create_bubble(dt); }, "create_bubble", kShotEvery, kRepeatForever, 0);
    return true;
}

void pulka_bubble::create_bubble(float) {
    stageMascot->clearTracks();
    stageMascot->setAnimation(0, "Tap_02", false);
    if (star_pulka_bubble) star_pulka_bubble->applyAnimation(stageMascot, "Idle", kBackToIdle, true);
    const int k = ++bubbleCount;
    const int item = drawItem(content.maxImage);
    const SpawnedBubble made = spawnBubble(this, content, item, k, look, m_scale.at(kGunAt.x, kGunAt.y), Color3B::YELLOW);
    made.text->enableOutline(randomOutline(), kOutline);
    RandomSources& random = RandomSources::shared();
    const auto x = static_cast<float>(random.uniformInt(1080, 1200));
    const auto y = static_cast<float>(random.uniformInt(250, 1200));
    made.bubble->runAction(Sequence::create(
        DelayTime::create(0.2f), Spawn::create(ScaleTo::create(kGrow, m_scale.mean()), MoveTo::create(kDrift, m_scale.at(x, y)),
                                               CallFunc::create([this] { call_idel_effect(0); }))));
    bubbles.put(k, made.bubble);
    itemPictures.put(k, made.picture);
    itemTexts.put(k, made.text);
}

void pulka_bubble::call_idel_effect(float) { target_kit::breathe(bubbles.get(bubbleCount), 1.1f, m_scale); }

void pulka_bubble::play_hint_sound() { kit::playOnce(content.hintVoice.c_str()); }

bool pulka_bubble::onTouchBegan(Touch* touch, Event*) {
    const int k = newestBubbleAt(this, convertToNodeSpace(touch->getLocation()), bubbleCount);
    if (k == 0) return true;
    kit::playTap();
    selectedBubble = k;
    touch_off(0);
    log("i %d", k);
    if (bubbles.get(k)->getOpacity() == kRightBubbleOpacity) {
        kit::playOnce(content.voice.c_str());
        later_action(0);
        return true;
    }
    target_kit::wobble(itemPictures.get(k), 15);
    target_kit::wobble(itemTexts.get(k), 15);
    scheduleOnce([this](float dt) { touch_on(dt); }, "touch_on", kWrongLock);
    ++_errors;
    wrong_appriciation(0);
    selectedBubble = 0;
    return true;
}

void pulka_bubble::later_action(float) {
    Sprite* bubble = bubbles.get(selectedBubble);
    starEffect->setPosition(bubble->getPosition());
    starEffect->resetSystem();
    target_kit::popBubble(bubble);
    auto done = [this] {
        appriciation(0);
        touch_on(0);
    };
    if (content.itemForm == 1) target_kit::spinAway(itemTexts.get(selectedBubble), {1.1f, 1.0f, 1.1f, 1.0f}, done);
    else if (content.itemForm == 0)
        target_kit::spinAway(itemPictures.get(selectedBubble), {0.22f, 0.2f, 0.22f, 0.2f}, done);
    ++rightCount;
    log("complete %d", rightCount);
    if (rightCount == kRightToWin) {
        unschedule("create_bubble");
        if (star_pulka_bubble) star_pulka_bubble->call_level_complete();
        m_hintVoice.stop();
    }
    selectedBubble = 0;
}

void pulka_bubble::appriciation(float) { kit::playPraise(); }

void pulka_bubble::wrong_appriciation(float) { kit::playWrong(); }

void pulka_bubble::touch_on(float) {
    if (touchListener) touchListener->setEnabled(true);
}

void pulka_bubble::touch_off(float) {
    if (touchListener) touchListener->setEnabled(false);
}
