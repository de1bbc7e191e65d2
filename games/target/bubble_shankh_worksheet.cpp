/*
 * Runs a tapping game in which a timer sends numbered bubbles up the screen and the player pops
 * those that match a sample. createScene stores the key in a file variable before the layer
 * exists, init builds the scene from it, and each create_bubble run adds a bubble under the next
 * spawnCount. That number is the node tag, the index into the three tables and the value of
 * touchedBubble, so a touch is resolved to a number first and the nodes are looked up by it.
 * Touches close on a hit and reopen after the item's spin or the wrong-tap delay.
 */
#include "games/target/bubble_shankh_worksheet.h"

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

StarCount* bubble_star_shankh = nullptr;

namespace {

// The key of the last createScene, read while the layer builds.
std::string entryKey;

constexpr const char* kSceneName = "bubble_shankh_worksheet";
constexpr const char* kInstructionVoice = "(26) Pop the right bubble .ogg";
constexpr const char* kBackground = "bubble_background.png";
constexpr const char* kShell = "bubble_box.png";
constexpr const char* kFont = "cars.ttf";

constexpr int kOverlayZ = 1000;
constexpr int kTargetZ = 4;
constexpr int kRewardZ = 200;

constexpr int kRightToWin = 5;
constexpr int kRedrawFrom = 4; // a multiple of 3 is drawn again from 0..4
constexpr float kSpawnEvery = 2.5f;
constexpr float kHintEvery = 10;
constexpr float kWrongLock = 0.5f;
constexpr float kTakenFor = 2;
constexpr float kRise = 15;
constexpr float kRiseToY = 1100;

constexpr Vec2 kShellsAt[] = {{294, 120}, {505, 120}, {716, 120}, {927, 120}};
// Runs right to left while kShellsAt runs left to right: shell number 1 starts at (929, 95), by
// shells[3], and number 4 at (295, 98), by shells[0].
constexpr Vec2 kStartPoints[] = {{929, 95}, {719, 97}, {504, 99}, {295, 98}};
const Vec2 kMascotAt{130, -10};
const Vec2 kTargetPictureAt{80, 320};
const Vec2 kTargetTextAt{85, 310};
constexpr float kTargetTextMargin = 8; // from the left edge

} // namespace

Scene* bubble_shankh_worksheet::createScene(const char* k) {
    entryKey = k ? k : "";
    return kit::sceneOf<bubble_shankh_worksheet>(kSceneName);
}

// With maxImage 6, a first draw of 0, 3 or 6 is replaced by one second draw, which stands even if
// it is 0 or 3 again. Item 1 thus comes up 1/7 + 3/7 x 1/5 = 8/35 of the time, item 3 only 3/35.
// The second draw ignores maxImage, so the entry needs at least five items even when maxImage is
// below 4.
int bubble_shankh_worksheet::drawItem(int maxImage) {
    RandomSources& random = RandomSources::shared();
    int item = random.uniformInt(0, maxImage);
    if (item % 3 == 0) item = random.uniformInt(0, kRedrawFrom);
    return item;
}

bool bubble_shankh_worksheet::init() {
    if (!Layer::init()) return false;
    m_scale = LayoutScale::current();
    key = entryKey;
    look = bubbleLookOf(BubbleReader::Shell, key);
    if (kit::attachOverlay(this, bubble_star_shankh, kOverlayZ) && bubble_star_shankh->mascotFigure)
        bubble_star_shankh->mascotFigure->setScale(0);
    kit::playOnce(kInstructionVoice);
    BubbleRead read = readBubbleEntry(BubbleReader::Shell, key);
    contentOk = read.check.ok;
    content = std::move(read.entry);

    background = addBackdrop(this, kBackground, m_scale);
    for (size_t s = 0; s < shells.size(); ++s) {
        shells[s] = Sprite::create(kShell);
        shells[s]->setPosition(m_scale.at(kShellsAt[s].x, kShellsAt[s].y));
        target_kit::scaleByLayout(shells[s], 1, m_scale);
        addChild(shells[s], 0);
    }
    mascot = addBubbleMascot(this, kMascotAt, m_scale, "Water_Idle_EB", kWaterView);
    // After this return the listener, both samples and the reward stay null, so code that can run
    // with contentOk false must not use them unchecked.
    if (!contentOk) return true; // scenery and overlay only: nothing spawns, Done leads away

    touchListener = kit::listenToTouches(this);
    targetPicture = target_kit::addGrowingPicture(this, content.target, m_scale.at(kTargetPictureAt.x, kTargetPictureAt.y),
                                                  content.targetScale, kTargetZ, content.targetForm == 1);

    RandomSources& random = RandomSources::shared();
    targetText = Label::createWithSystemFont(content.target, kFont, content.targetScale);
    targetText->setPosition(m_scale.at(kTargetTextAt.x, kTargetTextAt.y));
    // Centred this near the left edge, a long target ("Eighty seven") is set smaller to stand whole.
    const float room = 2 * (kTargetTextAt.x - kTargetTextMargin);
    // The room is 2 x (85 - 8) = 154. A text 231 wide at size 60 is set to 60 x 154 / 231 = 40,
    // which brings its left edge to about x = 8.
    if (const float wide = targetText->getContentSize().width; wide > room)
        targetText->setSystemFontSize(static_cast<float>(content.targetScale) * room / wide);
    const auto channel = [&random] { return static_cast<uint8_t>(random.uniformInt(0, 255)); };
    const uint8_t r = channel(), g = channel(), b = channel();
    targetText->setColor({r, g, b});
    target_kit::addGrowing(this, targetText, kTargetZ, m_scale.sx, m_scale.sy);

    reward = ParticleSystem::create("toolComplete.plist", false);
    reward->setPosition(m_scale.at(265, 420));
    target_kit::scaleByLayout(reward, 1, m_scale);
    addChild(reward, kRewardZ);

    schedule([this](float dt) { create_bubble(dt); }, "create_bubble", kSpawnEvery, kRepeatForever, 0);
    // The order of these visibility steps matters. Phonics hides both samples and the form checks
    // only hide, so neither comes back; textSample runs last because it overrides the form. For an
    // even_number key with item form 0, the text is hidden first and then shown in place of the
    // picture.
    if (look.phonics) {
        mascot->setVisible(false);
        targetPicture->setVisible(false);
        targetText->setVisible(false);
        m_hintVoice.start(this, bubble_star_shankh, "play_hint_sound", kHintEvery, [this] { play_hint_sound(); });
    }
    if (content.itemForm == 1) targetPicture->setVisible(false);
    if (content.itemForm == 0) targetText->setVisible(false);
    if (look.textSample) {
        targetPicture->setVisible(false);
        targetText->setVisible(true);
    }
    return true;
}

void bubble_shankh_worksheet::create_bubble(float) {
    // Counting before use makes the first bubble number 1 and leaves 0 free to mean no bubble.
    const int n = ++spawnCount;
    RandomSources& random = RandomSources::shared();
    const int shell = random.uniformInt(1, 4);
    currentItem = drawItem(content.maxImage);
    const Vec2 start = kStartPoints[shell - 1];
    const SpawnedBubble made =
        spawnBubble(this, content, currentItem, n, look, m_scale.at(start.x, start.y), Color3B::BLACK);
    const auto x = static_cast<float>(random.uniformInt(150, 850));
    // The callback sits beside the move, not after it, so the breathing starts with the rise
    // instead of 15 seconds later.
    made.bubble->runAction(Sequence::create(
        ScaleTo::create(1, 0.7f),
        Spawn::create(MoveTo::create(kRise, m_scale.at(x, kRiseToY)), CallFunc::create([this] { call_idel_effect(0); }))));
    bubbles.put(n, made.bubble);
    itemPictures.put(n, made.picture);
    itemTexts.put(n, made.text);
}

// Takes the newest bubble, which is the one that called only while the one-second growth is
// shorter than kSpawnEvery: bubble 3 gets here 1 s after it was made, 1.5 s before bubble 4 raises
// spawnCount.
void bubble_shankh_worksheet::call_idel_effect(float) { target_kit::breathe(bubbles.get(spawnCount), 1.1f, m_scale); }

void bubble_shankh_worksheet::play_hint_sound() { kit::playOnce(content.hintVoice.c_str()); }

bool bubble_shankh_worksheet::onTouchBegan(Touch* touch, Event*) {
    const Vec2 point = convertToNodeSpace(touch->getLocation());
    if (look.soundButton && targetPicture->getBoundingBox().containsPoint(point) && targetPicture->getOpacity() == 255) {
        target_kit::wobble(targetPicture, 15);
        kit::playOnce(content.voice.c_str());
        target_kit::markTakenFor(targetPicture, kTakenFor);
    }
    const int n = newestBubbleAt(this, point, spawnCount);
    if (n == 0) return true;
    kit::playTap();
    // Closed before judging, so no second tap can replace touchedBubble while this one is handled.
    // A right tap reopens input through later_action, a wrong one through the touch_on timer.
    touch_off(0);
    touchedBubble = n;
    log("i %d", n);
    if (bubbles.get(n)->getOpacity() == kRightBubbleOpacity) {
        kit::playOnce(content.voice.c_str());
        later_action(0);
        return true;
    }
    target_kit::wobble(itemPictures.get(n), 15);
    target_kit::wobble(itemTexts.get(n), 15);
    scheduleOnce([this](float dt) { touch_on(dt); }, "touch_on", kWrongLock);
    ++_errors;
    wrong_appriciation(0);
    touchedBubble = 0;
    return true;
}

void bubble_shankh_worksheet::later_action(float) {
    Sprite* bubble = bubbles.get(touchedBubble);
    reward->setPosition(bubble->getPosition());
    reward->resetSystem();
    target_kit::popBubble(bubble);
    // Reopens touches after a right tap, so every item form must hand it to a spin.
    auto done = [this] {
        appriciation(0);
        touch_on(0);
    };
    if (content.itemForm == 0) {
        Sprite* picture = itemPictures.get(touchedBubble);
        // The values follow the item's own scale: s = 0.5 gives 0.11, 0.5, 0.5 and 0.1.
        const float s = picture->getScaleX();
        target_kit::spinAway(picture, {s * 0.22f, s, s, s * 0.2f}, done);
    } else if (content.itemForm == 1) {
        target_kit::spinAway(itemTexts.get(touchedBubble), {1.1f, 1.0f, 1.1f, 1.0f}, done);
    }
    ++rightTaps;
    log("complete %d", rightTaps);
    // Equality makes the ending run once; a sixth right tap would only raise the count.
    if (rightTaps == kRightToWin) {
        unschedule("create_bubble");
        unscheduleAllCallbacks(); // the hint timer included
        if (bubble_star_shankh) bubble_star_shankh->call_level_complete();
    }
    touchedBubble = 0;
}

void bubble_shankh_worksheet::appriciation(float) { kit::playPraise(); }

void bubble_shankh_worksheet::wrong_appriciation(float) { kit::playWrong(kit::Wrong::WithOops); }

void bubble_shankh_worksheet::touch_on(float) {
    if (touchListener) touchListener->setEnabled(true);
}

void bubble_shankh_worksheet::touch_off(float) {
    if (touchListener) touchListener->setEnabled(false);
}
