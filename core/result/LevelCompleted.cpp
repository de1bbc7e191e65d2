/*
 * Runs the result layer from its hidden build to the scene that follows it. init lays out the
 * panel, starts the two timers and notes whether the set was already complete; callStarScreen
 * later turns the error count into stars, and sendStar records the play, checks the set again and
 * queues the upload. The certificate depends on comparing those two checks, so the first must run
 * before the play is recorded. The buttons read and change state held outside the class
 * (selectedLevel, worksheetId, parent_Timer), which the next game scene's own result layer reads
 * in turn.
 */
#include "core/result/LevelCompleted.h"

#include "core/certificate/AchivementScreen.h"
#include "core/navigation/navigation.h"
#include "core/progress/PlayedWorksheetData.h"
#include "core/progress/ProgressUpload.h"
#include "core/progress/next_worksheet.h"
#include "core/progress/star_award.h"
#include "core/state/globals.h"
#include "core/state/persistent_keys.h"
#include "core/state/skeleton_caches.h"
#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/input/event_dispatcher.h"
#include "engine/scene/director.h"
#include "engine/services/audio/audio_engine.h"
#include "engine/services/net/http_client.h"
#include "engine/services/random/random_sources.h"
#include "engine/services/store/user_default.h"
#include "engine/visuals/particle_system.h"
#include "core/screen/scenes.h"
#include "core/screen/touches.h"
#include "core/screen/voices.h"

using namespace engine;

namespace {

// timeCounter adds and subtracts 1 per tick, so timesec and parent_Timer count seconds only while
// this stays 1.
constexpr float kTickSeconds = 1.0f;
constexpr float kIdleSeconds = 3.0f;
constexpr float kUploadDelay = 0.2f;
constexpr uint8_t kDimmed = 150;
constexpr uint8_t kUnearnedStar = 50;
// Above the layer's other children, of which the sparkles are highest at 600.
constexpr int kCertificateZ = 5000;
// Shared by the Next button, its caption and disableNext, which puts the caption back here.
constexpr Vec2 kNextAt{699, 330};

// The mascot's idle animations, by the draw 0..9.
constexpr std::array<const char*, 10> kIdleAnimations = {
    "Down", "Full_Happy", "Clap2", "Idle_Cross_Looking", "Right", "Left", "Jump", "Tap_01", "Tap_05", "hi"};

struct StarPlace {
    Vec2 at;         // in the panel
    float rotation;  // degrees
};
// Left to right, in the order the stars are earned: star 1 is the first entry.
constexpr std::array<StarPlace, 5> kStarPlaces{{
    {{398, 687}, -26}, {{451, 710}, -11}, {{507, 716}, -1}, {{567, 710}, 11}, {{621, 687}, 26}}};

// Star k (from 1) starts turning (k + 1) x this after the award.
constexpr float kStarStep = 0.3f;
constexpr float kStarTurnSeconds = 2.0f;
constexpr float kStarSettleSeconds = 0.1f;

} // namespace

Scene* LevelCompleted::createScene() { return kit::sceneOf<LevelCompleted>(); }

bool LevelCompleted::init() {
    if (!Layer::init()) return false;
    m_scale = LayoutScale::current();
    // Must be reset before initiation(), which sets it to true when Next leads into the next
    // sub-topic.
    nextSubtopicReady = false;
    allPlayedBefore = true;
    initiation();

    timesec = 0;
    schedule([this](float) { timeCounter(); }, "timeCounter", kTickSeconds);
    schedule([this](float dt) { idleAnimation(dt); }, "idleAnimation", kIdleSeconds);

    // The state before this play. sendStar compares against it, so it can't be read later, once
    // the play is in the file.
    allPlayedBefore = checkSet(PlayedWorksheetData::loadOfStoredUser());
    // The position counts from 0 and the label from 1: the third worksheet gives 2 and shows 3. A
    // worksheet outside the set keeps the label text made in initiation().
    if (const auto at = positionInSet(selectedLevel, worksheetId)) {
        currentWorksheet = *at;
        numberLabel->setString(format("%d", *at + 1));
    }
    return true;
}

// Builds one item in a menu of its own on the panel. Button and caption share a point; the
// caption's anchor near its left edge makes its text run to the right from there. menuOut is
// written unconditionally, so it must not be null.
MenuItemImage* LevelCompleted::addPanelItem(const char* normal, const char* pressed,
                                            void (LevelCompleted::*handler)(), Vec2 at, bool caption, Menu** menuOut) {
    MenuItemImage* item = MenuItemImage::create(normal, pressed, [this, handler](Ref*) { (this->*handler)(); });
    if (caption) item->setAnchorPoint({0.05f, 0.5f});
    Menu* menu = Menu::create(item);
    menu->setPosition(at);
    panelSprite->addChild(menu, 100);
    *menuOut = menu;
    return item;
}

void LevelCompleted::initiation() {
    const LayoutScale& s = m_scale;
    backgroundItem = MenuItemImage::create("LevelComplete_Bg.png", "LevelComplete_Bg.png");
    backgroundMenu = Menu::create(backgroundItem);
    backgroundMenu->setPosition(s.at(512, 384));
    addChild(backgroundMenu);

    panelSprite = Sprite::create("LevelComplete_Panel.png");
    panelSprite->setPosition(s.at(512, 384));
    // The panel carries the screen scale, so its children are placed in plain panel coordinates,
    // while the layer's own children go through s.at().
    panelSprite->setScale(s.sx, s.sy);
    addChild(panelSprite);

    using LC = LevelCompleted;
    homeLabel = addPanelItem("LC_LabelHome.png", "LC_LabelHome1.png", &LC::homeAction, {403, 331}, true, &homeLabelMenu);
    homeButton = addPanelItem("Button_Home.png", "Button_Home2.png", &LC::homeAction, {403, 331}, false, &homeButtonMenu);
    nextLabel = addPanelItem("LC_LabelNext.png", "LC_LabelNext1.png", &LC::nextAction, kNextAt, true, &nextLabelMenu);
    // The two moves cancel out, so the caption sways 10 units without drifting.
    nextLabelMenu->runAction(RepeatForever::create(
        Sequence::create(MoveBy::create(0.5f, {10, 0}), MoveBy::create(0.5f, {-10, 0}))));
    nextButton = addPanelItem("Button_Next.png", "Button_Next2.png", &LC::nextAction, kNextAt, false, &nextButtonMenu);
    nextButton->runAction(RepeatForever::create(Sequence::create(ScaleTo::create(0.5f, 1.0f), ScaleTo::create(0.5f, 1.1f))));
    replayLabel = addPanelItem("LC_LabelReplay.png", "LC_LabelReplay1.png", &LC::replayAction, {567, 452}, true,
                               &replayLabelMenu);
    replayButton = addPanelItem("Button_Replay.png", "Button_Replay2.png", &LC::replayAction, {567, 452}, false,
                                &replayButtonMenu);
    levelLabel = addPanelItem("LC_LabelLevel.png", "LC_LabelLevel1.png", &LC::levelAction, {567, 210}, true,
                              &levelLabelMenu);
    levelButton = addPanelItem("Button_Level.png", "Button_Level2.png", &LC::levelAction, {567, 210}, false,
                               &levelButtonMenu);

    raysSprite = Sprite::create("LC_Rays.png");
    raysSprite->setPosition(s.at(246, 413));
    raysSprite->setScale(0.5f * s.sx, 0.5f * s.sy);
    addChild(raysSprite);
    raysSprite->runAction(RepeatForever::create(RotateBy::create(10.0f, 360)));

    numberLabel = Label::createWithSystemFont(format("%d", currentWorksheet), "cars.ttf", 70);
    numberLabel->setPosition({512, 651});
    numberLabel->setColor({255, 197, 6});
    numberLabel->enableOutline({66, 125, 2, 255}, 5);
    panelSprite->addChild(numberLabel, 100);

    for (size_t i = 0; i < starSprites.size(); ++i) {
        Sprite* star = Sprite::create("LC_Star.png");
        star->setPosition(s.at(512, 384));
        star->setOpacity(kUnearnedStar);
        panelSprite->addChild(star, 500);
        star->setPosition(kStarPlaces[i].at);
        star->setRotation(kStarPlaces[i].rotation);
        starSprites[i] = star;
        // Stored one place up, so that ConnectStarParticle can index by star number k; entry 0
        // stays unused.
        starPlaces[i + 1] = kStarPlaces[i].at;
    }

    mascot = figureFromCache(skeleRendererCache, "pelkoMain");
    // The figure comes from a cache, so its pose and tracks are reset before Idle starts.
    mascot->setSlotsToSetupPose();
    mascot->setBonesToSetupPose();
    mascot->clearTracks();
    mascot->setAnimation(0, "Idle", true);
    mascot->setPosition(s.at(240, 149));
    mascot->setScale(0.6f * s.mean());
    addChild(mascot, 500);

    shadowSprite = Sprite::create("LC_CharacterSedow.png");
    shadowSprite->setPosition(s.at(245, 185));
    // Scale 0 keeps the shadow unseen until callStarScreen grows it to full size.
    shadowSprite->setScale(0);
    addChild(shadowSprite);

    // Has to follow the buttons, since disableNext works on them. Two names differ only in case:
    // worksheetid is the table of sets, worksheetId the current worksheet. The last two cases need
    // nothing here because nextAction looks up the position when tapped.
    switch (nextRuleFor(selectedLevel, worksheetid, worksheetId)) {
    case NextRule::Disabled: disableNext(); break;
    case NextRule::IntoNextSubtopic: nextSubtopicReady = true; break;
    case NextRule::WithinSet:
    case NextRule::NotInSet: break;
    }

    kit::listenToTouches(this);
}

void LevelCompleted::disableNext() {
    m_nextDisabled = true;
    for (Menu* menu : {nextButtonMenu, nextLabelMenu}) {
        menu->setEnabled(false);
        menu->setOpacity(kDimmed);
    }
    // Stopping an action leaves the node where it was, perhaps at scale 1.07 or a few units to the
    // right, so position and scale are put back below.
    nextButton->stopAllActions();
    nextLabel->stopAllActions();
    nextLabelMenu->stopAllActions();
    nextLabelMenu->setPosition(kNextAt);
    nextButton->setScale(1.0f);
}

bool LevelCompleted::checkSet(const PlayedWorksheetData& file) {
    const SetSummary summary = file.summarise(selectedLevel, "LevelCompleted ");
    setSize = summary.setSize;
    // Runs twice per award, at the build and after it; without the fill a shorter second list
    // would leave old numbers behind it. The summary's worksheets must fit the array's 500
    // entries.
    setWorksheets.fill(0);
    std::copy(summary.worksheets.begin(), summary.worksheets.end(), setWorksheets.begin());
    setStarSum = summary.starSum;
    setPlayedSum = summary.playedSum;
    return summary.allPlayed;
}

// ---- timers

void LevelCompleted::timeCounter() {
    ++timesec;
    // Stops at zero: 1 becomes 0 and is stored, and later ticks leave it alone. The buttons treat
    // anything below 1 as used up.
    if (parent_Timer >= 1) {
        --parent_Timer;
        UserDefault::getInstance().setInt(keys::RemainTimeLimit, parent_Timer);
    }
}

void LevelCompleted::idleAnimation(float) {
    // Until the overlay shows the layer nobody sees the mascot; drawing for it then
    // would only take numbers from the generator the game and the overlay share.
    if (!isVisible()) return;
    const int draw = RandomSources::shared().uniformInt(0, static_cast<int>(kIdleAnimations.size()) - 1);
    mascot->clearTracks();
    // Plays once, not looped. The next tick clears the track, so a clip longer than three seconds
    // is cut short, and the looping Idle doesn't come back.
    mascot->setAnimation(0, kIdleAnimations[static_cast<size_t>(draw)], false);
}

// ---- buttons

void LevelCompleted::homeAction() {
    Tap_Sound();
    kit::replaceWith(navigation::relogin());
}

void LevelCompleted::replayAction() {
    Tap_Sound();
    // Only the chosen branch is evaluated, so just one scene is built. The allowance is read at
    // the tap, because it keeps falling while this screen is shown.
    kit::replaceWith(parent_Timer < 1 ? navigation::subjectMenu() : navigation::worksheet(worksheetId));
}

void LevelCompleted::levelAction() {
    Tap_Sound();
    kit::replaceWith(parent_Timer < 1 ? navigation::subjectMenu() : navigation::topicChooser());
}

void LevelCompleted::nextAction() {
    // Tested before the Next rule: with the allowance used up the call leads to the subject menu
    // whatever the set's state.
    if (parent_Timer < 1) {
        Tap_Sound();
        kit::replaceWith(navigation::subjectMenu());
        return;
    }
    if (m_nextDisabled) return;
    if (nextSubtopicReady) {
        // Cleared first, so the set is not copied a second time from this layer.
        nextSubtopicReady = false;
        const int row = nextRowLink(selectedLevel);
        if (row < 1 || row >= kWorksheetRows) return;  // checked at the build; the set may have changed since
        const WorksheetSet& next = worksheetid[static_cast<size_t>(row)];
        const int count = boundedSetSize(next);
        log("Next Level -> %d", next[static_cast<size_t>(count) + 2]);
        // Slot 0 holds the count and the worksheets start at slot 2, so the copy ends one slot
        // past the last worksheet. With 3 worksheets these are slots 2 to 4, and slot 5 is copied
        // too.
        for (int i = 0; i <= count + 2; ++i) {
            selectedLevel[static_cast<size_t>(i)] = next[static_cast<size_t>(i)];
            log("At [%d] -> %d", i, selectedLevel[static_cast<size_t>(i)]);
        }
        // Makes the stored count agree with the bounded one used for the copy.
        selectedLevel[0] = count;
        worksheetId = selectedLevel[2];
        Tap_Sound();
        log("Selected workshhet %d", worksheetId);
        // selectedLevel and worksheetId must be complete by now: building the game scene also
        // builds its result layer, whose init reads both.
        kit::replaceWith(navigation::worksheet(worksheetId));
        const std::string name = subTopicNameOfRow(row);
        if (name.empty()) log("no sub-topic name for row %d", row);
        log("selected SubTopic ->  %s", name.c_str());
        KeyValueStore& store = UserDefault::getInstance();
        store.setString(keys::SelectedSubtopic, name);
        // Flushed at once, unlike the allowance that timeCounter stores each second.
        store.flush();
        return;
    }
    const auto at = positionInSet(selectedLevel, worksheetId);
    // Does nothing for a worksheet outside the set or the last one in it: in a set of 3, position
    // 2 gives 3 >= 3.
    if (!at || *at + 1 >= boundedSetSize(selectedLevel)) return;
    // Position p sits in slot p + 2, so its follower is in slot p + 3: from position 1 this reads
    // slot 4.
    const int following = selectedLevel[static_cast<size_t>(*at) + 3];
    Tap_Sound();
    log("Selected workshhet %d", following);
    kit::replaceWith(navigation::worksheet(following));
}

// ---- the award

void LevelCompleted::callStarScreen() {
    // Only counts; it doesn't hold back a second call, which would record the play again. The
    // caller must award once.
    ++m_starScreenCalls;
    // Must be set before sendStar, which both records and animates this number.
    starCount = starsForErrors(_errors);
    shadowSprite->runAction(Sequence::create(DelayTime::create(0.2f), ScaleTo::create(0.4f, 1.0f)));
    sendStar();
}

void LevelCompleted::sendStar() {
    const bool freePlay = isInfinite;
    // The free-play mark covers one play: it is kept in freePlay for the record and cleared for
    // the next one.
    isInfinite = false;
    const PlayAward award = recordPlayOfStoredUser(worksheetId, starCount, timesec, freePlay);

    animateStars();

    // The file as just written (or, when the write failed, as it still is).
    allPlayedAfter = checkSet(award.file);
    // Due only when this play completes the set. With 3 of 4 worksheets recorded before and the
    // fourth added now, it appears; replaying a worksheet of a complete set has allPlayedBefore
    // true and shows nothing.
    if (allPlayedAfter && !allPlayedBefore && !m_certificateAdded) {
        if (AchivementScreen* certificate = AchivementScreen::create()) {
            addChild(certificate, kCertificateZ);
            m_certificateAdded = true;
        }
    }
    // Queued whether or not a certificate was due or could be created.
    scheduleOnce([this](float) { sendData(); }, "sendData", kUploadDelay);
}

void LevelCompleted::animateStars() {
    const float mean = m_scale.mean();
    // Keeps the index below within the five sprites; zero stars skip the loop.
    const int earned = std::clamp(starCount, 0, static_cast<int>(starSprites.size()));
    for (int k = 1; k <= earned; ++k) {
        Sprite* star = starSprites[static_cast<size_t>(k) - 1];
        star->stopAllActions();
        // Drops the star from z 500 to 10, below the panel's buttons and number at 100.
        star->setLocalZOrder(10);
        // Star 3 waits 4 x 0.3 = 1.2 s, turns until 3.2 s and settles at 3.3 s; only then do the
        // sparkles start and the star go from faint to opaque. The full 360 degrees bring it back
        // to its own tilt.
        star->runAction(Sequence::create(
            DelayTime::create(static_cast<float>(k + 1) * kStarStep),
            Spawn::create(RotateBy::create(kStarTurnSeconds, 360), ScaleTo::create(kStarTurnSeconds, 1.2f * mean)),
            ScaleTo::create(kStarSettleSeconds, mean),
            CallFunc::create([this, k] { ConnectStarParticle(k); }),
            CallFunc::create([star] { star->setOpacity(255); })));
    }
}

void LevelCompleted::ConnectStarParticle(int k) {
    if (k < 1 || k > static_cast<int>(starSprites.size())) return;
    ParticleSystem* sparkles = ParticleSystem::create("sparkles.plist");
    // Without the particle file the star still lights up, since its opacity is set by a separate
    // step.
    if (!sparkles) return;
    sparkles->setPosition(starPlaces[static_cast<size_t>(k)]);
    sparkles->setScale(m_scale.sx, m_scale.sy);
    sparkles->setDuration(0.3f);
    addChild(sparkles, 600);
}

void LevelCompleted::sendData() {
    // The lambda captures nothing; capturing this would tie the reply to a layer that may be gone
    // by then.
    sendProgressUpload([](HttpClient* client, HttpResponse* response) { setResponseCallback(client, response); });
}

void LevelCompleted::setResponseCallback(HttpClient*, HttpResponse* response) {
    if (!response) return;
    for (const std::string& line : uploadReplyLines(response->getResponseCode(), response->getResponseData()))
        printOut(line);
}

void LevelCompleted::onHttpRequestCompleted(HttpClient* client, HttpResponse* response) {
    // setResponseCallback tests only for null, so the -1 code is filtered here, before anything is
    // printed.
    if (!response || response->getResponseCode() == -1) return;
    setResponseCallback(client, response);
    printOut("Get data: " + response->getResponseData());
}

// ---- small operations and input

void LevelCompleted::Tap_Sound() { kit::playTap(); }
void LevelCompleted::Touch_Enable() { EventDispatcher::getInstance()->setEnabled(true); }
// The dispatcher is shared, so this switches off input for every listener, not just this layer,
// until something enables it again.
void LevelCompleted::Touch_Disable() { EventDispatcher::getInstance()->setEnabled(false); }
void LevelCompleted::Entry_Sound() { AudioEngine::getInstance().playEffect(""); }
void LevelCompleted::Start_Vocal() { AudioEngine::getInstance().playEffect(""); }

bool LevelCompleted::onTouchBegan(Touch* touch, Event*) {
    // The three touch handlers only keep touchLocation current, in this layer's space; the buttons
    // get their taps through their menus.
    touchLocation = convertToNodeSpace(touch->getLocation());
    return true;
}

void LevelCompleted::onTouchMoved(Touch* touch, Event*) { touchLocation = convertToNodeSpace(touch->getLocation()); }

void LevelCompleted::onTouchEnded(Touch* touch, Event*) { touchLocation = convertToNodeSpace(touch->getLocation()); }
