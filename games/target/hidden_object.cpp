#include "games/target/hidden_object.h"

#include "games/kit/kit.h"
#include "games/target/common/target_rules.h"

#include "core/overlay/StarCount.h"
#include "core/state/globals.h"
#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/input/event_listener_touch.h"
#include "engine/input/touch.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/services/audio/audio_engine.h"
#include "engine/skeleton/figure.h"
#include "engine/visuals/particle_system.h"

using namespace engine;

std::string game_data;
StarCount* hidden_Star = nullptr;

namespace {

constexpr const char* kSceneName = "hidden_object";
constexpr const char* kPanel = "hidden_object_panel.png";
constexpr const char* kStarFall = "fallingstar.plist";
constexpr const char* kSparkle = "toolComplete.plist";

constexpr int kOverlayZ = 500;
constexpr int kBackgroundZ = 1;
constexpr int kItemZ = 2;
constexpr int kSparkleZ = 100;
constexpr int kStarFallZ = 1000;

constexpr uint8_t kOpen = 255;
constexpr uint8_t kJudged = 254; // found, or wiggling for the moment
constexpr uint8_t kFaded = 100;
constexpr float kThumbDrop = 200;   // thumbnails start this far below their place
constexpr float kThumbStagger = 0.2f;
constexpr float kTouchLock = 1.2f;
constexpr float kEndDelay = 1;

} // namespace

Scene* hidden_object::createScene(const char* key) {
    game_data = key ? key : "";
    return kit::sceneOf<hidden_object>(kSceneName);
}

bool hidden_object::init() {
    if (!Layer::init()) return false;
    m_scale = LayoutScale::current();
    if (kit::attachOverlay(this, hidden_Star, kOverlayZ) && hidden_Star->mascotFigure)
        hidden_Star->mascotFigure->setScale(0);

    HiddenRead read = readHiddenEntry(game_data);
    contentOk = read.check.ok;
    content = std::move(read.entry);
    log("%d %d", static_cast<int>(content.decoys.size()), content.toFind);
    for (const HiddenItem& d : content.decoys) log("%f", d.x);

    // A bad entry shows the panel alone; the overlay's Done still ends the worksheet.
    if (contentOk) {
        background = Sprite::create(content.background);
        background->setPosition(m_scale.at(512, 384));
        target_kit::scaleByLayout(background, 1, m_scale);
        addChild(background, kBackgroundZ);
    }
    panel = Sprite::create(kPanel);
    panel->setPosition({Director::getInstance()->getWinSize().width / 2, 62 * m_scale.sy});
    target_kit::scaleByLayout(panel, 1, m_scale);
    addChild(panel, kItemZ);

    for (int k = 1; k <= static_cast<int>(content.objects.size()); ++k) {
        const HiddenItem& t = content.thumbnails[static_cast<size_t>(k - 1)];
        const HiddenItem& o = content.objects[static_cast<size_t>(k - 1)];
        Sprite* thumbnail = place(t, m_scale.at(t.x, t.y - kThumbDrop));
        objects.push_back(place(o, m_scale.at(o.x, o.y)));
        thumbnail->runAction(Sequence::create(DelayTime::create(kThumbStagger * static_cast<float>(k)),
                                              EaseExponentialInOut::create(MoveTo::create(1, m_scale.at(t.x, t.y)))));
        thumbnails.push_back(thumbnail);
    }
    for (const HiddenItem& d : content.decoys) decoys.push_back(place(d, m_scale.at(d.x, d.y)));

    const Size win = Director::getInstance()->getWinSize();
    starFall = ParticleSystem::create(kStarFall, false);
    starFall->setPosition({win.width / 2, win.height / 2});
    target_kit::scaleByLayout(starFall, 1, m_scale);
    starFall->setDuration(1.5f);
    addChild(starFall, kStarFallZ);

    sparkle = ParticleSystem::create(kSparkle, false);
    sparkle->setPosition(m_scale.at(903, 164));
    target_kit::scaleByLayout(sparkle, 1, m_scale);
    addChild(sparkle, kSparkleZ);

    touchListener = kit::listenToTouches(this);
    return true;
}

Sprite* hidden_object::place(const HiddenItem& item, Vec2 at) {
    Sprite* s = Sprite::create(item.picture);
    s->setPosition(at);
    target_kit::scaleByLayout(s, item.scale, m_scale);
    addChild(s, kItemZ);
    return s;
}

// ---- touches

void hidden_object::onTouchEnded(Touch* touch, Event*) {
    const Vec2 point = convertToNodeSpace(touch->getLocation());
    for (int k = 1; k <= static_cast<int>(objects.size()); ++k) {
        const Sprite* o = objects[static_cast<size_t>(k - 1)];
        if (o->getBoundingBox().containsPoint(point) && o->getOpacity() == kOpen) {
            find(k);
            return;
        }
    }
    for (int k = 1; k <= static_cast<int>(decoys.size()); ++k) {
        const Sprite* d = decoys[static_cast<size_t>(k - 1)];
        if (d->getBoundingBox().containsPoint(point) && d->getOpacity() == kOpen) wiggle(k);
    }
}

void hidden_object::find(int k) {
    kit::playTap();
    handled = k;
    appriciation();
    Sprite* o = objects[static_cast<size_t>(k - 1)];
    sparkle->setPosition(o->getPosition());
    sparkle->resetSystem();
    o->setOpacity(kJudged);
    const float scale = content.objects[static_cast<size_t>(k - 1)].scale * m_scale.mean();
    const float lift = 10 * m_scale.sy;
    o->runAction(Sequence::create(EaseBackOut::create(ScaleTo::create(0.3f, 1.2f * scale)),
                                  EaseBackOut::create(ScaleTo::create(0.3f, scale)),
                                  JumpBy::create(0.3f, {0, lift}, lift, 2), FadeTo::create(0.3f, 0)));
    thumbnails[static_cast<size_t>(k - 1)]->runAction(
        Sequence::create(DelayTime::create(0.6f), FadeTo::create(0.3f, kFaded)));

    ++foundCount;
    touchListener->setEnabled(false);
    scheduleOnce([this](float dt) { touch_on(dt); }, "touch_on", kTouchLock);
    if (foundCount == kFindsToWin) {
        if (hidden_Star) hidden_Star->beginEnding();
        starFall->resetSystem();
        scheduleOnce([this](float) { stardisplay(); }, "stardisplay", kEndDelay);
    }
}

void hidden_object::wiggle(int k) {
    kit::playTap();
    handled = k;
    Sprite* d = decoys[static_cast<size_t>(k - 1)];
    d->setOpacity(kJudged);
    d->runAction(Sequence::create(target_kit::wobbleAction(5, 0.2f), CallFunc::create([d] { d->setOpacity(kOpen); })));
    wrong_appriciation();
    ++_errors;
}

void hidden_object::appriciation() {
    AudioEngine::getInstance().stopAllEffects();
    kit::playPraise();
}

void hidden_object::wrong_appriciation() {
    AudioEngine::getInstance().stopAllEffects();
    kit::playWrong(kit::Wrong::WithOops);
}

void hidden_object::touch_on(float) {
    if (touchListener) touchListener->setEnabled(true);
}

void hidden_object::stardisplay() {
    if (hidden_Star) hidden_Star->call_level_complete();
}
