/*
 * Runs a drag-and-drop matching game: init loads the items for the key that createScene stored,
 * builds a shadow and a panel for each, shuffles both sides and only then listens for touches. The
 * four node lists share one index per item, and that index, not the place on screen, decides
 * whether a drop is right. A touch picks and moves a panel, and its end leads to dropRight or
 * flyBack. Panel opacity doubles as a lock: 255 can be picked, 254 cannot.
 */
#include "games/puzzles/shadow/MatchTheShedow.h"

#include "games/puzzles/kit/puzzle_rules.h"

#include "games/kit/overlay.h"
#include "core/screen/scenes.h"
#include "core/screen/touches.h"
#include "core/screen/voices.h"

#include "core/overlay/StarCount.h"
#include "core/state/globals.h"
#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/render/label.h"
#include "engine/services/audio/audio_engine.h"
#include "engine/render/sprite.h"
#include "engine/services/random/random_sources.h"
#include "engine/skeleton/figure.h"
#include "engine/visuals/particle_system.h"

using namespace engine;

// Set by createScene before the scene is built, because init takes no argument and createView
// reads the key from here.
std::string matchShedowKeyName;
StarCount* MatchTheShedowStar = nullptr;

namespace {

constexpr const char* kSceneName = "MatchTheShedow";
constexpr const char* kContentFile = "MatchShedow.plist";
constexpr const char* kStartVoice = "Match the shadows.ogg";
constexpr const char* kTextBox = "Apple2.png";
constexpr const char* kFont = "GROBOLD.ttf";
constexpr const char* kSparkles = "sparkles.plist";
constexpr const char* kFullStars = "fullscreen_star.plist";
constexpr const char* kPickSound = "save_sfx.ogg";
constexpr float kTextSize = 80;
constexpr uint8_t kShadowOpacity = 150;
constexpr int kOverlayZ = 50000, kOverlayEndZ = 5000;
constexpr int kShadowZ = 5, kShadowTextZ = 0, kPanelZ = 10, kPanelTextZ = 0, kSparklesZ = 15, kStarsZ = 15;
// A settled panel (6) lies just above the shadows (5) and below the waiting panels (10); one that
// flew back (4) lies under the shadows until it is picked again.
constexpr int kLiftedZ = 100, kSettledZ = 6, kBackZ = 4, kMovingZ = 4;
constexpr float kPickStep = 0.2f, kPickGrow = 0.1f, kTextShrink = 0.9f;
constexpr float kSettle = 0.5f, kSettleGrow = 0.1f, kSettleBack = 0.2f, kShadowHide = 0.5f;
constexpr float kFlyBack = 1.0f, kFree = 0.1f, kVoiceDelay = 0.1f;
constexpr float kIdleEvery = 3.0f;
// So far to the right that the emitter stays out of view until dropRight moves it onto a shadow.
const Vec2 kSparklesFar{5120000, 384};

constexpr std::array<Color3B, 5> kTextColours = {{
    {255, 0, 0}, {0, 0, 255}, {23, 150, 84}, {39, 40, 90}, {200, 141, 44}}};

} // namespace

Scene* MatchTheShedow::createScene(const char* key) {
    matchShedowKeyName = key ? key : "";
    return kit::sceneOf<MatchTheShedow>(kSceneName);
}

bool MatchTheShedow::init() {
    if (!Layer::init()) return false;
    BackgroundCreate();
    textColours = kTextColours;
    if (!createView(0)) return true; // landscape and overlay only: the child leaves through the overlay
    buildItems();
    buildSparkles();
    RandomImage();
    RandomShedow();
    kit::listenToTouches(this, kit::Input::TurnOn);
    kit::playOnce(kStartVoice);
    return true;
}

void MatchTheShedow::BackgroundCreate() {
    const LayoutScale s = LayoutScale::current();
    scenery = puzzles::buildRiverScenery(this, s, [this] {
        if (!kit::attachOverlay(this, MatchTheShedowStar, kOverlayZ)) return;
        if (Node* mascot = MatchTheShedowStar->cornerMascot) mascot->setScale(0, 0);
    });
    schedule([this](float dt) { lionIdleAnimation(dt); }, "lionIdleAnimation", kIdleEvery);
}

void MatchTheShedow::lionIdleAnimation(float) {
    if (!scenery.mascot) return;
    scenery.mascot->clearTracks();
    const int pose = RandomSources::shared().uniformInt(0, 9);
    scenery.mascot->setAnimation(0, puzzles::mascotPoses()[static_cast<size_t>(pose)], false);
}

// The argument is unused. On a read error the message is logged and items stays as it was; init
// then skips the nodes and the touch listener.
bool MatchTheShedow::createView(int) {
    const puzzles::Checked<std::vector<puzzles::ShadowItem>> read =
        puzzles::loadShadowMatch(kContentFile, matchShedowKeyName);
    if (!read) {
        puzzles::logContentError(read.error());
        return false;
    }
    items = *read;
    return true;
}

// Each item gets a sprite and a label on both sides, and the one not needed is hidden. Text cards
// still depend on their hidden kTextBox sprite: its bounding box and opacity serve the touch and
// drop tests.
void MatchTheShedow::buildItems() {
    const LayoutScale s = LayoutScale::current();
    for (size_t i = 0; i < items.size(); ++i) {
        const puzzles::ShadowItem& item = items[i];
        const int tag = static_cast<int>(i);
        const std::optional<std::string> text = puzzles::textCardText(item.shadowPicture);

        Sprite* shadow = Sprite::create(kTextBox);
        if (!text) shadow->setTexture(item.shadowPicture);
        shadow->setPosition(s.at(item.shadowPlace.x, item.shadowPlace.y));
        shadow->setScale(item.shadowScale * s.sx, item.shadowScale * s.sy);
        shadow->setColor({0, 0, 0});
        shadow->setOpacity(kShadowOpacity);
        addChild(shadow, kShadowZ, kShadowTag + tag);

        Label* shadowText = Label::createWithTTF(text.value_or(""), kFont, kTextSize);
        shadowText->setColor({0, 0, 0});
        shadowText->setOpacity(kShadowOpacity);
        shadowText->setPosition(shadow->getPosition());
        addChild(shadowText, kShadowTextZ, kShadowTextTag + tag);
        shadowText->setVisible(text.has_value());
        shadow->setVisible(!text);

        Sprite* panel = Sprite::create(kTextBox);
        if (!text) panel->setTexture(item.panelPicture);
        panel->setPosition(s.at(item.panelPlace.x, item.panelPlace.y));
        panel->setScale(item.panelScale * s.sx, item.panelScale * s.sy);
        addChild(panel, kPanelZ, kPanelTag + tag);

        Label* panelText = Label::createWithTTF(text.value_or(""), kFont, kTextSize);
        panelText->setColor(textColours[RandomSources::shared().arc4random() % textColours.size()]);
        panelText->setPosition(panel->getPosition());
        addChild(panelText, kPanelTextZ, kPanelTextTag + tag);
        panelText->setVisible(text.has_value());
        panel->setVisible(!text);

        shadowPictures.push_back(shadow);
        shadowTexts.push_back(shadowText);
        panelPictures.push_back(panel);
        panelTexts.push_back(panelText);
    }
}

void MatchTheShedow::buildSparkles() {
    const LayoutScale s = LayoutScale::current();
    sparkles = ParticleSystem::create(kSparkles);
    sparkles->setPosition(s.at(kSparklesFar.x, kSparklesFar.y));
    sparkles->setScale(s.sx, s.sy);
    addChild(sparkles, kSparklesZ);
}

// Draws slots until a free one turns up, so no two nodes share a place. With three places and 0
// and 2 taken, it repeats until it draws 1. It needs at least as many places as nodes, or the
// inner loop would never end, and one text per node. With no nodes nothing is drawn, so n = 0 is
// never a divisor.
void MatchTheShedow::placeShuffled(std::vector<Node*> nodes, std::vector<Node*> texts, const std::vector<Vec2>& places,
                                   const char* logFormat) {
    const LayoutScale s = LayoutScale::current();
    const auto n = static_cast<uint32_t>(places.size());
    std::vector<bool> taken(places.size(), false);
    for (size_t i = 0; i < nodes.size(); ++i) {
        uint32_t slot = 0;
        do {
            slot = RandomSources::shared().arc4random() % n;
        } while (taken[slot]);
        taken[slot] = true;
        const Vec2 at = s.at(places[slot].x, places[slot].y);
        nodes[i]->setPosition(at);
        texts[i]->setPosition(at);
        log(logFormat, static_cast<int>(i), static_cast<int>(slot));
    }
}

void MatchTheShedow::RandomImage() {
    std::vector<Vec2> places;
    for (const puzzles::ShadowItem& item : items) places.push_back(item.panelPlace);
    placeShuffled({panelPictures.begin(), panelPictures.end()}, {panelTexts.begin(), panelTexts.end()}, places,
                  "MainObject %d ==> %d ");
}

void MatchTheShedow::RandomShedow() {
    std::vector<Vec2> places;
    for (const puzzles::ShadowItem& item : items) places.push_back(item.shadowPlace);
    placeShuffled({shadowPictures.begin(), shadowPictures.end()}, {shadowTexts.begin(), shadowTexts.end()}, places,
                  "ShedowObject %d ==> %d ");
}

// Returns true even when no panel is hit; the later handlers then stop at their dragging check.
// Panels are tried in index order and the first hit wins, whatever its z-order.
bool MatchTheShedow::onTouchBegan(Touch* touch, Event*) {
    if (dragging) return true; // one item at a time
    const Vec2 at = touch->getLocation();
    for (size_t i = 0; i < panelPictures.size(); ++i) {
        Sprite* panel = panelPictures[i];
        // Opacity 254 marks a panel that is settled or still flying back, so neither can be
        // picked.
        if (panel->getOpacity() != 255 || !panel->getBoundingBox().containsPoint(at)) continue;
        Label* text = panelTexts[i];
        kit::playTap();
        dragging = true;
        dragged = static_cast<int>(i);
        startPosition = panel->getPosition();
        panel->setLocalZOrder(kLiftedZ);
        text->setLocalZOrder(kLiftedZ);
        // Keeps the panel from jumping to the finger: a touch at (310, 205) on a panel at (300,
        // 200) gives (10, 5), and a move to (400, 250) then puts the panel at (390, 245).
        grabOffset = at - startPosition;
        draggedTag = panel->getTag();
        panel->stopAllActions();
        text->stopAllActions();
        // Kept for flyBack, so it has to be read before the pick animation changes the scale.
        pickScale = {panel->getScaleX(), panel->getScaleY()};
        // The picked picture takes its shadow's size.
        const Node* shadow = getChildByTag(draggedTag - 200);
        // The lookup above relies on kPanelTag being 200 more than kShadowTag. A shadow scale of
        // 0.5 takes the panel to 0.6 and then to 0.5, in 0.4 s altogether.
        const float sx = shadow->getScaleX(), sy = shadow->getScaleY();
        panel->runAction(Sequence::create(ScaleTo::create(kPickStep, sx + kPickGrow, sy + kPickGrow),
                                          ScaleTo::create(kPickStep, sx, sy)));
        const float m = LayoutScale::current().mean();
        text->runAction(Sequence::create(ScaleTo::create(kPickStep, kTextShrink * m), ScaleTo::create(kPickStep, m)));
        kit::playOnce(kPickSound);
        break;
    }
    return true;
}

void MatchTheShedow::onTouchMoved(Touch* touch, Event*) {
    if (!dragging) return;
    const Vec2 at = touch->getLocation() - grabOffset;
    panelPictures[static_cast<size_t>(dragged)]->setPosition(at);
    panelTexts[static_cast<size_t>(dragged)]->setPosition(at);
}

void MatchTheShedow::onTouchEnded(Touch*, Event*) {
    if (!dragging) return;
    dragging = false;
    const int i = dragged;
    Sprite* panel = panelPictures[static_cast<size_t>(i)];
    panel->stopAllActions();
    // Locks the panel at once. dropRight leaves it at 254 for good, while flyBack fades it to 255
    // after landing.
    panel->setOpacity(254);
    // The panel's position is tested, not the finger's, and only against the shadow with the same
    // index: another item's shadow counts as wrong even if it shows the same picture.
    if (shadowPictures[static_cast<size_t>(i)]->getBoundingBox().containsPoint(panel->getPosition())) {
        dropRight(i);
        return;
    }
    flyBack(i);
    // Held here until wrong_appriciation adds it to _errors about 0.1 s later.
    ++pendingErrors;
    scheduleOnce([this](float dt) { wrong_appriciation(dt); }, "wrong_appriciation", kVoiceDelay);
}

// Sends the panel back as a wrong drop does, but adds no error and schedules no voice.
void MatchTheShedow::onTouchCancelled(Touch*, Event*) {
    if (!dragging) return;
    dragging = false;
    Sprite* panel = panelPictures[static_cast<size_t>(dragged)];
    panel->stopAllActions();
    panel->setOpacity(254);
    flyBack(dragged);
}

// Relies on onTouchEnded having set the opacity to 254: the panel cannot be picked again, so
// matched counts each item once.
void MatchTheShedow::dropRight(int i) {
    Sprite* panel = panelPictures[static_cast<size_t>(i)];
    Label* text = panelTexts[static_cast<size_t>(i)];
    Sprite* shadow = shadowPictures[static_cast<size_t>(i)];
    Label* shadowText = shadowTexts[static_cast<size_t>(i)];
    panel->setLocalZOrder(kMovingZ);
    text->setLocalZOrder(kMovingZ);
    panel->stopAllActions();
    text->stopAllActions();
    // The target's place and scale are read as the sequence is built. The node takes 0.5 s to
    // arrive, 0.1 above the target's scale, and 0.2 s more to shrink to it.
    auto settle = [](Node* onto) {
        const float sx = onto->getScaleX(), sy = onto->getScaleY();
        return Sequence::create(Spawn::create(EaseBackOut::create(MoveTo::create(kSettle, onto->getPosition())),
                                              ScaleTo::create(kSettle, sx + kSettleGrow, sy + kSettleGrow)),
                                ScaleTo::create(kSettleBack, sx, sy));
    };
    panel->runAction(settle(shadow));
    text->runAction(settle(shadowText));
    // The shadow goes at 0.5 s, just as the panel arrives, so its place is not left bare during
    // the move.
    shadow->runAction(Sequence::create(DelayTime::create(kShadowHide), Hide::create()));
    shadowText->runAction(Sequence::create(DelayTime::create(kShadowHide), Hide::create()));
    sparkles->setPosition(shadow->getPosition());
    sparkles->resetSystem();
    scheduleOnce([this](float dt) { appriciation(dt); }, "appriciation", kVoiceDelay);
    ++matched;
    panel->setLocalZOrder(kSettledZ);
    text->setLocalZOrder(kSettledZ);
    if (matched != static_cast<int>(items.size())) return;
    const LayoutScale s = LayoutScale::current();
    if (MatchTheShedowStar) {
        // Lower than the overlay's first z-order, but still above the stars at 15 and a lifted
        // panel at 100.
        MatchTheShedowStar->setLocalZOrder(kOverlayEndZ);
        MatchTheShedowStar->call_level_complete();
    }
    ParticleSystem* stars = ParticleSystem::create(kFullStars);
    stars->setPosition(s.at(512, 384));
    stars->setScale(s.sx, s.sy);
    addChild(stars, kStarsZ);
}

// startPosition and pickScale hold only the latest pick, so this must run before another panel is
// picked.
void MatchTheShedow::flyBack(int i) {
    Sprite* panel = panelPictures[static_cast<size_t>(i)];
    Label* text = panelTexts[static_cast<size_t>(i)];
    panel->stopAllActions();
    text->stopAllActions();
    const float m = LayoutScale::current().mean();
    // The order matters: 1.0 s of flight, then 0.1 s of fade to 255, so the panel can be picked
    // again only once it is back at its start place and scale.
    panel->runAction(Sequence::create(EaseBackOut::create(Spawn::create(MoveTo::create(kFlyBack, startPosition),
                                                                        ScaleTo::create(kFlyBack, pickScale.x, pickScale.y))),
                                      FadeTo::create(kFree, 255)));
    text->runAction(Sequence::create(
        EaseBackOut::create(Spawn::create(MoveTo::create(kFlyBack, startPosition), ScaleTo::create(kFlyBack, m))),
        FadeTo::create(kFree, 255)));
    panel->setLocalZOrder(kBackZ);
    text->setLocalZOrder(kBackZ);
}

void MatchTheShedow::appriciation(float) { puzzles::playVoice(puzzles::Voices::Praise, puzzles::StopEffects::Yes); }

void MatchTheShedow::wrong_appriciation(float) {
    engine::AudioEngine::getInstance().stopAllEffects();
    // Takes every wrong drop still waiting, so two before this runs add 2; the reset keeps them
    // from being added again.
    _errors += pendingErrors;
    pendingErrors = 0;
    kit::playWrong();
}
