/*
 * Runs a tap game in which a mascot walks to the right clouds and catches their items. init checks
 * the entry first and builds clouds, items and sample only from good content. A touch then passes
 * through three steps: onTouchBegan records the cloud and the walk, onTouchEnded judges the tag
 * and sends the mascot off, and later_action bursts the cloud and hands its item to flyIntoBasket.
 * selectedCloud carries the choice across these steps and goes back to 0 when they are done. The
 * touch listener is off from the judgement until the closing animation switches it on again.
 */
#include "games/target/cloud_worksheet.h"

#include "games/kit/kit.h"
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
#include "engine/visuals/particle_system.h"

#include <cmath>

using namespace engine;
using target_kit::kParkFar;

StarCount* cloud_star = nullptr;

namespace {

// The key of the last createScene, read while the layer builds.
std::string entryKey;

constexpr const char* kSceneName = "cloud_worksheet";
constexpr const char* kInstructionVoice = "Select the right answer and tap the cloud.ogg";
constexpr const char* kBackground = "cloud_bg.png";
constexpr const char* kCloud = "Cloude_object.png";
constexpr const char* kItemFont = "arial.ttf";
constexpr const char* kTargetFont = "cars.ttf";
constexpr const char* kFootsteps = "foot step on road.ogg";
constexpr const char* kRainSound = "Rain.ogg";

constexpr int kOverlayZ = 100;
constexpr int kTargetZ = 4;
constexpr int kCloudZ = 5;
constexpr int kMascotZ = 5;
constexpr int kItemZ = 6;
constexpr int kRainZ = 10;
constexpr int kBurstZ = 200;

constexpr int kRightTag = 1;
constexpr int kCatchesToWin = 5;
constexpr int kEndedCount = 50;
constexpr float kStagger = 0.05f;
constexpr float kTakenFor = 2;
constexpr float kHintEvery = 10;
constexpr float kSwellStep = 0.3f;
constexpr float kMascotY = -15; // design units
constexpr float kBasketY = 195;

const Vec2 kMascotAt{150, kMascotY};
const Vec2 kTargetAt{866, 248};
const Color3B kItemInk{175, 89, 20};

// The twelve cloud places, design units.
constexpr Vec2 kPlaces[] = {{90, 578},  {96, 406},  {254, 499}, {405, 593}, {415, 421}, {566, 510},
                            {685, 612}, {714, 434}, {844, 526}, {938, 641}, {935, 414}, {537, 701}};

// Idle draws 0..9; 2 leaves the mascot in its pose.
constexpr const char* kIdleGestures[] = {"Down",  "Happy_EB", nullptr,   "Left_Down_Cross",  "Left_Up_Cross",
                                         "Left",  "Right",    "Idle_EB", "Right_Down_Cross", "Right_Up_Cross"};

} // namespace

Scene* cloud_worksheet::createScene(const char* k) {
    // Stored before sceneOf builds the layer, because init takes its key from here; a null key
    // becomes an empty one.
    entryKey = k ? k : "";
    return kit::sceneOf<cloud_worksheet>(kSceneName);
}

// The pace is 321 units in 3 seconds, in either direction: from x 150 to x 471 gives 321 * 3 / 321
// = 3 seconds, and equal positions give 0.
float cloud_worksheet::walkTime(float fromX, float toX) { return std::fabs(fromX - toX) * 3 / 321; }

bool cloud_worksheet::init() {
    if (!Layer::init()) return false;
    m_scale = LayoutScale::current();
    key = entryKey;
    look = bubbleLookOf(BubbleReader::Cloud, key);
    if (kit::attachOverlay(this, cloud_star, kOverlayZ) && cloud_star->mascotFigure)
        cloud_star->mascotFigure->setScale(0);
    kit::playOnce(kInstructionVoice);

    const Size win = Director::getInstance()->getWinSize();
    background = Sprite::create(kBackground);
    background->setPosition({win.width / 2, win.height / 2});
    target_kit::scaleByLayout(background, 1, m_scale);
    addChild(background, 0);

    BubbleRead read = readBubbleEntry(BubbleReader::Cloud, key);
    contentOk = read.check.ok;
    // After this return the item, sample and mascot pointers stay null. That holds because neither
    // the touch listener nor the idle timer, which lead to code that dereferences them, has been
    // started yet.
    if (!contentOk) return true; // scenery and overlay only: Done leads away
    content = std::move(read.entry);
    // Must run before buildItems, which uses order[i] - 1 as an index; the initial zeros would
    // index before the start of kPlaces.
    generate_random(kClouds);
    buildItems();
    buildTarget();

    basketMascot = Figure::create("pelko_Basket.json", "pelko_Basket.atlas", 1.0f);
    basketMascot->setPosition(m_scale.at(kMascotAt.x, kMascotAt.y));
    target_kit::scaleByLayout(basketMascot, 0.65f, m_scale);
    basketMascot->setAnimation(0, "Idle", true);
    addChild(basketMascot, kMascotZ);

    rain = ParticleSystem::create("Rain_Particale.plist", false);
    rain->setPosition(m_scale.at(735, 600));
    target_kit::scaleByLayout(rain, 1, m_scale);
    addChild(rain, kRainZ);

    // One form of the sample and of the items shows.
    if (content.targetForm == 1) targetPicture->setVisible(false);
    // Both forms are built, so other methods can use either pointer whatever the form is; form 0
    // keeps the pictures and form 1 the texts.
    if (content.targetForm == 0) targetText->setVisible(false);
    for (int i = 1; i <= kClouds; ++i) {
        if (content.itemForm == 0) itemTexts[static_cast<size_t>(i - 1)]->setVisible(false);
        if (content.itemForm == 1) itemPictures[static_cast<size_t>(i - 1)]->setVisible(false);
    }

    starBurst = ParticleSystem::create("Pink_Star_Particle.plist", false);
    starBurst->setPosition(m_scale.at(265, 420));
    target_kit::scaleByLayout(starBurst, 1, m_scale);
    addChild(starBurst, kBurstZ);

    touchListener = kit::listenToTouches(this);
    // Comes after the form choice above, so a phonics entry shows neither sample, and the hint
    // voice with its interval of 10 takes their place.
    if (look.phonics) {
        targetPicture->setVisible(false);
        targetText->setVisible(false);
        m_hintVoice.start(this, cloud_star, "play_hint_sound", kHintEvery, [this] { play_hint_sound(); });
    }
    startIdleTimer();
    cloud_idel_effect(0);
    return true;
}

void cloud_worksheet::buildItems() {
    for (int i = 1; i <= kClouds; ++i) {
        const auto at = static_cast<size_t>(i - 1);
        // order holds place numbers from 1: order[at] = 5 puts the cloud on kPlaces[4], {415,
        // 421}.
        const Vec2 place = kPlaces[order[at] - 1];
        const Vec2 where = m_scale.at(place.x, place.y);
        const float d = kStagger * static_cast<float>(i);

        Sprite* cloud = Sprite::create(kCloud);
        cloud->setPosition(where);
        cloud->setScale(0);
        cloud->setTag(content.tags[at]);
        addChild(cloud, kCloudZ);
        cloud->runAction(target_kit::growIn(d, 1.05f * m_scale.sx, 1.05f * m_scale.sy));
        log("cloude[%d] %d", i, content.tags[at]);
        clouds[at] = cloud;

        Sprite* picture = target_kit::itemPicture(content.names[at], content.itemForm == 1);
        picture->setPosition(where);
        picture->setScale(0);
        addChild(picture, kItemZ);
        picture->runAction(target_kit::growIn(d, content.scales[at], content.scales[at]));
        itemPictures[at] = picture;

        // The entry's scale number has two meanings: a picture grows to it, while a text takes it
        // as its font size and grows to the layout scale.
        Label* text = Label::createWithSystemFont(content.names[at], kItemFont, content.scales[at]);
        text->setAlignment(TextHAlignment::CENTER, TextVAlignment::BOTTOM);
        text->setColor(kItemInk);
        text->setPosition(where + Vec2{0, -10 * m_scale.sy});
        text->setScale(0);
        if (look.wrapWidth > 0) text->setWidth(look.wrapWidth);
        addChild(text, kItemZ);
        text->runAction(target_kit::growIn(d, m_scale.sx, m_scale.sy));
        itemTexts[at] = text;
    }
}

void cloud_worksheet::buildTarget() {
    const Vec2 at = m_scale.at(kTargetAt.x, kTargetAt.y);
    targetPicture = target_kit::addGrowingPicture(this, content.target, at, content.targetScale, kTargetZ,
                                                  content.targetForm == 1);

    targetText = Label::createWithTTF(content.target, kTargetFont, content.targetScale);
    targetText->setPosition(at);
    targetText->setColor(Color3B::BLACK);
    target_kit::addGrowing(this, targetText, kTargetZ, m_scale.sx, m_scale.sy);
}

void cloud_worksheet::generate_random(int count) {
    const std::vector<int> places = target_kit::timedPlaceOrder(count);
    // The loop stops at the shorter of the two lists, so a count above 12 can't write past order;
    // a shorter list leaves the remaining places as they were.
    for (size_t i = 0; i < places.size() && i < order.size(); ++i) order[i] = places[i];
}

void cloud_worksheet::cloud_idel_effect(float) {
    for (Sprite* cloud : clouds) target_kit::breathe(cloud, 1.05f, m_scale);
}

void cloud_worksheet::startIdleTimer() {
    const auto every = static_cast<float>(RandomSources::shared().uniformInt(3, 5));
    schedule([this](float dt) { idle_animation(dt); }, "idle_animation", every, kRepeatForever, 0);
}

void cloud_worksheet::idle_animation(float) {
    const int n = RandomSources::shared().uniformInt(0, 9);
    basketMascot->clearTracks();
    if (const char* gesture = kIdleGestures[n]) basketMascot->setAnimation(0, gesture, false);
}

// Closes both a wrong answer and a walk: it puts the mascot back to idle and restarts the timer
// that onTouchEnded had stopped.
void cloud_worksheet::call_animation(float) {
    basketMascot->clearTracks();
    basketMascot->setAnimation(0, "Idle", false);
    startIdleTimer();
}

void cloud_worksheet::play_hint_sound() { kit::playOnce(content.hintVoice.c_str()); }

// ---- touches

bool cloud_worksheet::onTouchBegan(Touch* touch, Event*) {
    const Vec2 point = convertToNodeSpace(touch->getLocation());
    // Does not end the method, so a tap on the sample still goes on to the cloud test.
    if (look.soundButton) target_kit::tapSoundButton(targetPicture, point, content.voice);
    for (int i = 1; i <= kClouds; ++i) {
        Sprite* cloud = clouds[static_cast<size_t>(i - 1)];
        // Clouds that are hidden or not fully opaque are passed over. Where boxes overlap, the
        // lowest-numbered cloud wins, since the loop breaks at the first hit.
        if (!cloud->getBoundingBox().containsPoint(point) || cloud->getOpacity() != 255 || !cloud->isVisible()) continue;
        kit::playTap();
        selectedCloud = i;
        target_kit::markTakenFor(cloud, kTakenFor);
        mascotPoint = basketMascot->getPosition();
        cloudPoint = cloud->getPosition();
        walkSeconds = walkTime(mascotPoint.x, cloudPoint.x);
        log("%f point1", mascotPoint.x);
        log("%f point2", cloudPoint.x);
        log("%f difference", mascotPoint.x - cloudPoint.x);
        log("%f....", std::fabs(mascotPoint.x - cloudPoint.x) * 3);
        log("%f second is", walkSeconds);
        break;
    }
    return true;
}

void cloud_worksheet::onTouchEnded(Touch*, Event*) {
    if (selectedCloud == 0) return;
    const auto at = static_cast<size_t>(selectedCloud - 1);
    if (clouds[at]->getTag() != kRightTag) {
        touch_off(0);
        // Stopped first, since an idle gesture would clear the sad step midway; call_animation
        // starts a new timer one second later.
        unschedule("idle_animation");
        basketMascot->clearTracks();
        basketMascot->setAnimation(0, "Sad_Step_02", false);
        basketMascot->runAction(Sequence::create(DelayTime::create(1), CallFunc::create([this] { call_animation(0); }),
                                                 CallFunc::create([this] { touch_on(0); })));
        ++_errors;
        wrong_appriciation(0);
        // The form need not be known here: both nodes exist, and the hidden one wobbles unseen.
        target_kit::wobble(itemPictures[at], 5);
        target_kit::wobble(itemTexts[at], 5);
        selectedCloud = 0;
        return;
    }
    unschedule("idle_animation");
    // Touches stay off through the walk and the item's flight, at whose end flyIntoBasket turns
    // them on. selectedCloud is kept because later_action still needs it.
    touch_off(0);
    basketMascot->clearTracks();
    // A positive difference means the cloud is to the left: mascot at 150 and cloud at 90 give 60.
    // Equal positions take the other branch with a walk of 0 seconds.
    if (mascotPoint.x - cloudPoint.x > 0) {
        log("left");
        basketMascot->setAnimation(0, "Idle_Left_walk", true);
    } else {
        log("Right");
        basketMascot->setAnimation(0, "Idle_Left_Right", true);
    }
    // The sound loops, so its handle is kept for later_action to stop on arrival.
    footstepEffect = AudioEngine::getInstance().playEffect(kFootsteps, true);
    // The mascot moves to the cloud's x at its own height. later_action must follow the move,
    // because flyIntoBasket reads the position the mascot has arrived at.
    basketMascot->runAction(Sequence::create(MoveTo::create(walkSeconds, {cloudPoint.x, kMascotY * m_scale.sy}),
                                             CallFunc::create([this] { later_action(0); }),
                                             CallFunc::create([this] { call_animation(0); })));
}

void cloud_worksheet::later_action(float) {
    if (selectedCloud == 0) return;
    const auto at = static_cast<size_t>(selectedCloud - 1);
    Sprite* cloud = clouds[at];
    starBurst->setPosition(cloud->getPosition());
    starBurst->resetSystem();
    AudioEngine::getInstance().stopEffect(footstepEffect);
    kit::playOnce(kRainSound);
    auto swell = [](float big) {
        return Sequence::create(EaseBackOut::create(ScaleTo::create(kSwellStep, big)),
                                EaseSineIn::create(ScaleTo::create(kSwellStep, 1.0f)));
    };
    // Two swells of 0.6 seconds and a shrink of 0.3 take 1.5 seconds in all; only then is the
    // cloud parked.
    cloud->runAction(Sequence::create(swell(1.2f), swell(1.2f), ScaleTo::create(kSwellStep, 0), Place::create(kParkFar)));
    rain->setPosition(cloud->getPosition() + Vec2{0, -60});
    rain->resetSystem();
    kit::playOnce(content.voice.c_str());
    // Passed as an argument because selectedCloud is cleared below while the flight is still
    // running.
    flyIntoBasket(selectedCloud);
    // Only the exact fifth catch matches. The count then jumps to 50, and later catches make it 51
    // and up, so the level completes once.
    if (++catchCount == kCatchesToWin) {
        m_hintVoice.stop();
        if (cloud_star) {
            cloud_star->full_paticle(0);
            cloud_star->call_level_complete();
        }
        catchCount = kEndedCount;
    }
    selectedCloud = 0;
}

void cloud_worksheet::flyIntoBasket(int cloud) {
    const auto at = static_cast<size_t>(cloud - 1);
    // Read after the walk has ended, so the item falls to where the mascot now stands.
    const Vec2 basket{basketMascot->getPositionX(), kBasketY};
    auto squeeze = [](float to, float back) {
        return Sequence::create(EaseBackOut::create(ScaleTo::create(kSwellStep, to)),
                                EaseSineIn::create(ScaleTo::create(kSwellStep, back)));
    };
    auto fall = [&](float scale) {
        return Spawn::create(MoveTo::create(1, basket), RotateBy::create(1, 360), ScaleTo::create(1, scale));
    };
    // From arrival to touch_on the text takes 1.2 + 1 + 0.1 + 0.2 = 2.5 seconds; the picture, with
    // its longer pause, takes 2.7.
    if (content.itemForm == 1) {
        itemTexts[at]->runAction(Sequence::create(squeeze(1.1f, 1.0f), squeeze(1.1f, 1.0f), fall(0.65f),
                                                  DelayTime::create(0.1f), ScaleTo::create(0.2f, 0),
                                                  CallFunc::create([this] { appriciation(0); }),
                                                  CallFunc::create([this] { touch_on(0); })));
    } else if (content.itemForm == 0) {
        Sprite* picture = itemPictures[at];
        // Picture scales differ by entry, so the current one is read for the squeezes to return
        // to.
        const float s = picture->getScaleX();
        picture->runAction(Sequence::create(squeeze(0.22f * s, s), squeeze(0.22f * s, s), fall(0.1f),
                                            DelayTime::create(0.3f), ScaleTo::create(0.2f, 0), Hide::create(),
                                            CallFunc::create([this] { appriciation(0); }),
                                            CallFunc::create([this] { touch_on(0); }), Place::create(kParkFar)));
    }
}

void cloud_worksheet::appriciation(float) { kit::playPraise(); }

void cloud_worksheet::wrong_appriciation(float) { kit::playWrong(kit::Wrong::WithOops); }

void cloud_worksheet::touch_on(float) {
    // A plain switch, not a counter: one touch_on undoes however many touch_off calls came before.
    // The pointer is null until init registers the listener.
    if (touchListener) touchListener->setEnabled(true);
}

void cloud_worksheet::touch_off(float) {
    if (touchListener) touchListener->setEnabled(false);
}
