/*
 * Plays a search game on a landscape two screens wide: the player taps pictures tagged as right
 * until the entry's total is reached. init loads the entry named by a global key, builds the
 * landscape and starts an intro scroll. Touches are locked through the shared event dispatcher,
 * and a lock ends with touch_on, called by the intro, by a right picture's action sequence or by a
 * timer after a wrong tap. onTouchMoved drags the landscape, and onTouchEnded tells taps from
 * drags and passes hits to rightTap or wrongTap.
 */
#include "games/target/animal_jigso.h"

#include "games/kit/kit.h"
#include "games/target/common/target_rules.h"

#include "core/overlay/StarCount.h"
#include "core/state/globals.h"
#include "engine/actions/actions.h"
#include "engine/input/event_dispatcher.h"
#include "engine/input/event_listener_touch.h"
#include "engine/input/touch.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/skeleton/figure.h"
#include "engine/visuals/particle_system.h"

#include <algorithm>

using namespace engine;

std::string game_name;
StarCount* animal_jigso_star = nullptr;

namespace {

constexpr const char* kSceneName = "animal_jigso";
constexpr const char* kInstructionVoice = "(47) Help Pelkon select the right answers.ogg";
constexpr const char* kBanner = "MainSubTitle.png";
constexpr const char* kFont = "GROBOLD.ttf";
constexpr const char* kSparkle = "toolComplete.plist";

constexpr int kOverlayZ = 100;
constexpr int kBannerZ = 7;
constexpr int kTitleZ = 10;
constexpr int kSparkleZ = 200;
constexpr int kRightTag = 1;

constexpr float kHalfWidth = 1024; // design units: the landscape shows its right half at -1024
constexpr float kScroll = 6;
constexpr float kPause = 1;
constexpr float kVoiceAfter = 2;
constexpr float kWrongLock = 1.5f;
constexpr float kCheckAfter = 1;
constexpr float kTitleWidth = 500;

// x covers both screens: the river at 1523 is off screen at first and appears at 1523 - 1024 = 499
// when the landscape is fully scrolled.
struct SceneryPiece {
    const char* picture;
    float x, y;
    int z;
};
constexpr SceneryPiece kSceneryPieces[animal_jigso::kScenery] = {
    {"Select_Animal_bg1.png", 1024, 384, 0},     {"Select_Animal_up_bg.png", 1024, 384, 10},
    {"Select_Animal_river.png", 1523, 130, 5},   {"Select_Animal_mountain.png", 1663, 408, 1},
    {"Select_Animal_tree1.png", 548, 511, 5},    {"Select_Animal_tree2.png", 1035, 478, 5},
};

// Acts on the one shared dispatcher and not just on this layer, so every switch off needs a
// matching switch on.
void switchDispatcher(bool on) { EventDispatcher::getInstance()->setEnabled(on); }

} // namespace

Scene* animal_jigso::createScene(std::string key) {
    // Has to be set before sceneOf, because init reads the entry and the title size by this key.
    game_name = std::move(key);
    return kit::sceneOf<animal_jigso>(kSceneName);
}

// Exact key matches get a smaller font than the usual 50, for the title has to fit a width of 500.
int animal_jigso::titleSize(const std::string& key) {
    if (key == "Game_3" || key == "Game_29" || key == "Game_30") return 35;
    if (key == "Game_36" || key == "Game_50") return 30;
    if (key == "Game_20") return 25;
    return 50;
}

bool animal_jigso::init() {
    if (!Layer::init()) return false;
    m_scale = LayoutScale::current();

    AnimalRead read = readAnimalEntry(game_name);
    contentOk = read.check.ok;
    titleText = read.entry.text;
    rightTotal = read.entry.rightTotal;
    // A bad entry opens with scenery and title only; the intro still ends in touch_on, so Done works.
    pictureCount = static_cast<int>(read.entry.pictures.size());
    // The member arrays are filled from index 1 while the entry's list starts at 0, hence k - 1.
    // The loops over pictures elsewhere count from 1 as well.
    for (int k = 1; k <= pictureCount; ++k) {
        const AnimalPicture& p = read.entry.pictures[static_cast<size_t>(k - 1)];
        const auto i = static_cast<size_t>(k);
        images[i] = p.image;
        positions[i] = {p.x, p.y};
        tags[i] = p.tag;
        zOrders[i] = p.zOrder;
        scales[i] = p.scale;
        sounds[i] = p.sound;
    }

    if (kit::attachOverlay(this, animal_jigso_star, kOverlayZ) && animal_jigso_star->mascotFigure)
        animal_jigso_star->mascotFigure->setScale(0);

    landscape = Layer::create();
    landscape->setPosition({0, 0});
    addChild(landscape, 0);
    // The intro shows the right half and comes back: 6 + 1 + 6 = 13 s, then touch_on ends the lock
    // set further down. The running action is also what landscapeMoving looks for.
    landscape->runAction(Sequence::create(MoveTo::create(kScroll, {-kHalfWidth * m_scale.sx, 0}),
                                          DelayTime::create(kPause), MoveTo::create(kScroll, {0, 0}),
                                          CallFunc::create([this] { touch_on(0); })));

    for (int s = 0; s < kScenery; ++s) {
        const SceneryPiece& piece = kSceneryPieces[s];
        Sprite* sprite = Sprite::create(piece.picture);
        sprite->setPosition(m_scale.at(piece.x, piece.y));
        target_kit::scaleByLayout(sprite, 1, m_scale);
        landscape->addChild(sprite, piece.z);
        scenery[static_cast<size_t>(s)] = sprite;
    }

    // The entry's places and scales are the landscape's own, without the layout scale.
    for (int k = 1; k <= pictureCount; ++k) {
        const auto i = static_cast<size_t>(k);
        Sprite* picture = Sprite::create(images[i]);
        picture->setScale(scales[i]);
        picture->setPosition(positions[i]);
        picture->setTag(tags[i]);
        // As children of the landscape the pictures scroll with it, whereas banner and title are
        // added to this layer and stay in place.
        landscape->addChild(picture, zOrders[i]);
        pictures[i] = picture;
    }

    titleBanner = Sprite::create(kBanner);
    titleBanner->setPosition(m_scale.at(512, 55));
    target_kit::scaleByLayout(titleBanner, 1, m_scale);
    addChild(titleBanner, kBannerZ);

    title = Label::createWithTTF(titleText, kFont, static_cast<float>(titleSize(game_name)), {},
                                 TextHAlignment::CENTER, TextVAlignment::CENTER);
    title->setPosition(m_scale.at(512, 50));
    target_kit::scaleByLayout(title, 1, m_scale);
    title->setColor(Color3B::YELLOW);
    title->setWidth(kTitleWidth);
    addChild(title, kTitleZ);

    sparkle = ParticleSystem::create(kSparkle, false);
    sparkle->setPosition(m_scale.at(265, 420));
    target_kit::scaleByLayout(sparkle, 1, m_scale);
    // Belongs to the landscape so that rightTap can give it a picture's position unchanged.
    landscape->addChild(sparkle, kSparkleZ);

    touchListener = kit::listenToTouches(this);
    // Nothing on the screen reacts until the intro scroll has come back.
    switchDispatcher(false);
    scheduleOnce([this](float) { sound_play(); }, "sound_play", kVoiceAfter);
    return true;
}

bool animal_jigso::landscapeMoving() const { return landscape->getNumberOfRunningActions() > 0; }

// ---- touches

bool animal_jigso::onTouchBegan(Touch* touch, Event*) {
    // Kept so that onTouchEnded can tell a tap from a drag.
    touchBeginX = convertToNodeSpace(touch->getLocation()).x;
    return true;
}

void animal_jigso::onTouchMoved(Touch* touch, Event*) {
    if (landscapeMoving()) return;
    // Follows the finger sideways only and stops at both ends: with a layout scale of 1, a move
    // from -1000 by -50 would give -1050 and is held at -1024.
    const float x = landscape->getPositionX() + touch->getDelta().x;
    landscape->setPosition({std::clamp(x, -kHalfWidth * m_scale.sx, 0.0f), 0});
}

void animal_jigso::onTouchEnded(Touch* touch, Event*) {
    if (landscapeMoving()) return;
    const Vec2 point = convertToNodeSpace(touch->getLocation());
    // Pictures are placed in landscape space, so the hit test needs the point there: with the
    // landscape at -1024, a touch at 500 on an unscaled screen is at 1524.
    touchPoint = landscape->convertToNodeSpace(touch->getLocation());
    // A touch that moved sideways was a drag.
    if (point.x != touchBeginX || pictureCount <= 0) return;
    for (int k = 1; k <= pictureCount; ++k) {
        Sprite* picture = pictures[static_cast<size_t>(k)];
        // Pictures already found are hidden by rightTap and cannot be counted twice.
        if (!picture->isVisible() || !picture->getBoundingBox().containsPoint(touchPoint)) continue;
        // Locks touches before the reaction starts; rightTap and wrongTap each arrange the unlock.
        touch_off(0);
        if (tags[static_cast<size_t>(k)] == kRightTag) {
            rightTap(k);
            return;
        }
        wrongTap(k);
    }
}

void animal_jigso::rightTap(int k) {
    const auto i = static_cast<size_t>(k);
    Sprite* picture = pictures[i];
    sparkle->setPosition(picture->getPosition());
    sparkle->resetSystem();
    kit::playTap();
    kit::playOnce(sounds[i].c_str());
    const float mean = m_scale.mean();
    // The animation takes 1 + 0.2 + 0.2 = 1.4 s, then hides the picture and unlocks touches. Until
    // then no new tap can land on the picture that is still visible.
    picture->runAction(Sequence::create(JumpBy::create(1, {0, 10}, 10, 2), ScaleTo::create(0.2f, (scales[i] - 0.1f) * mean),
                                        ScaleTo::create(0.2f, scales[i] * mean), Hide::create(),
                                        CallFunc::create([this] { touch_on(0); })));
    ++foundCount;
    // The last right picture starts the ending at once, while check_done completes the level 1 s
    // later.
    if (foundCount == rightTotal && animal_jigso_star) animal_jigso_star->beginEnding();
    appriciation();
    // Scheduled after every right tap; check_done does nothing until the count matches the total.
    scheduleOnce([this](float) { check_done(); }, "check_done", kCheckAfter);
}

// Counts an error and leaves the picture in play. The unlock comes from a timer after 1.5 s, not
// from the wobble's sequence.
void animal_jigso::wrongTap(int k) {
    Sprite* picture = pictures[static_cast<size_t>(k)];
    wrong_appriciation();
    kit::playTap();
    picture->runAction(Sequence::create(target_kit::wobbleAction(5, 0.1f),
                                        CallFunc::create([picture] { picture->setOpacity(255); })));
    scheduleOnce([this](float dt) { touch_on(dt); }, "touch_on", kWrongLock);
    ++_errors;
}

void animal_jigso::sound_play() { kit::playOnce(kInstructionVoice); }

// The float is the time step a scheduler callback receives; it is not used, so direct callers pass
// 0.
void animal_jigso::touch_on(float) { switchDispatcher(true); }

void animal_jigso::touch_off(float) { switchDispatcher(false); }

void animal_jigso::check_done() {
    if (foundCount == rightTotal && animal_jigso_star) animal_jigso_star->call_level_complete();
}

void animal_jigso::appriciation() { kit::playPraise(); }

void animal_jigso::wrong_appriciation() { kit::playWrong(); }
