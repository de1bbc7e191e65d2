/*
 * Shows an animated loading text while it signs in again and fetches the syllabus, then moves on
 * to the subject menu. With liveUpdate set, init starts the dots and Send_Request; an accepted
 * reply leads to downloadStudentData, whose two callbacks end the work. Failures are only logged,
 * and each path ends in goToTopicLevelScreen by way of a timer. A new branch must therefore call
 * leaveAfter, or the screen stays up.
 */
#include "accounts/screens/TopicLoadingScreen.h"

#include "core/protocol/login_reply.h"
#include "core/protocol/safe_names.h"
#include "core/protocol/server_config.h"
#include "accounts/screens/screen_support.h"
#include "accounts/sync/account_keys.h"
#include "accounts/sync/download_step.h"
#include "core/navigation/navigation.h"
#include "core/state/globals.h"
#include "core/state/layout_scale.h"
#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/services/files/file_utils.h"
#include "engine/services/store/credential_store.h"
#include "engine/services/store/user_default.h"
#include "core/screen/scenes.h"

using namespace engine;
using accounts::ReplyOutcome;

namespace {
// Shared by init and leaveAfter, so both refer to the same timer.
constexpr char kLeaveTimer[] = "goToTopicLevelScreen";
const char* const kDots[] = {"Loading", "Loading.", "Loading..", "Loading..."};
} // namespace

Scene* TopicLoadingScreen::createScene() { return kit::sceneWith(TopicLoadingScreen::create()); }

bool TopicLoadingScreen::init() {
    if (!Layer::init()) return false;
    const LayoutScale scale = LayoutScale::current();
    m_background = Sprite::create("MainBackground.jpg");
    m_background->setPosition(scale.at(512, 384));
    m_background->setScaleX(scale.sx);
    m_background->setScaleY(scale.sy);
    addChild(m_background, 0);
    m_ray = Sprite::create("MainBgRay.png");
    m_ray->setPosition(scale.at(512, 384));
    m_ray->setScaleX(scale.sx * 1.2f);
    m_ray->setScaleY(scale.sy * 1.2f);
    // A full turn every 5 seconds; it ends at the angle where it began, so the repeat shows no
    // jump.
    m_ray->runAction(RepeatForever::create(RotateBy::create(5.0f, -360)));
    addChild(m_ray, 0);
    m_loading = Label::createWithTTF("Loading...", "cars.ttf", 150);
    m_loading->setTextColor({0, 0, 0, 255});
    m_loading->enableOutline({255, 255, 255, 255}, 1);
    m_loading->setAlignment(TextHAlignment::LEFT);
    // Anchored at the left edge, so the word stays in place while the dots come and go on its
    // right.
    m_loading->setAnchorPoint({0, 0.5f});
    m_loading->setPosition(scale.at(240, 384));
    m_loading->setScaleX(scale.sx);
    m_loading->setScaleY(scale.sy);
    addChild(m_loading, 0);
    // Matches the three dots the label starts with: the first tick gives (3 + 1) % 4 = 0, plain
    // "Loading".
    m_dots = 3;

    if (liveUpdate) {
        schedule([this](float) { setLoadingStatus(); }, "setLoadingStatus", 1.0f);
        scheduleOnce([this](float) { Send_Request(); }, "Send_Request", 0.5f);
    } else {
        // Goes through a timer even with no delay, because init runs while createScene is still
        // building this scene, too early to replace it.
        scheduleOnce([this](float) { goToTopicLevelScreen(); }, kLeaveTimer, 0);
    }
    return true;
}

void TopicLoadingScreen::setLoadingStatus() {
    // The 4 must equal the number of texts in kDots, or the index runs past the array or skips a
    // text.
    m_dots = (m_dots + 1) % 4;
    m_loading->setString(kDots[m_dots]);
}

void TopicLoadingScreen::leaveAfter(float seconds) {
    scheduleOnce([this](float) { goToTopicLevelScreen(); }, kLeaveTimer, seconds);
}

void TopicLoadingScreen::Send_Request() {
    KeyValueStore& kv = UserDefault::getInstance();
    // Kept in members because the reply handler needs the name again after this method has
    // returned.
    m_userName = kv.getString(akeys::UserIDname);
    m_password = CredentialStore::getInstance().readMigrating(akeys::UserPassword, kv);
    // Nothing to sign in with: as after a refusal, without asking the server.
    if (m_userName.empty() || m_password.empty()) {
        log("silent sign-in skipped: no stored user name or password");
        leaveAfter(1.0f);
        return;
    }
    const accounts::ServerConfig config = accounts::loadServerConfig();
    accounts::sendAccountRequest(this, accounts::AccountServer::login(config, m_userName, m_password),
                                 [this](long status, const std::string& body) { onHttpRequestCompleted(status, body); });
}

void TopicLoadingScreen::onHttpRequestCompleted(long status, const std::string& body) {
    printOut(format("\n\n\n Stars %li \n\n\n", status));
    const accounts::LoginJudgement j = accounts::judgeLoginReply(accounts::LoginEndpoint::SilentLogin, status, body);
    if (j.outcome == ReplyOutcome::NoConnection) {
        log("%s", accounts::kNetworkError.message);
        leaveAfter(1.0f);
        return;
    }
    printOut("Get data: ");
    printOut(format("\n\n\n Stars %li", status));
    if (j.outcome == ReplyOutcome::NotOk) {
        log("%s", accounts::kFailedLine);
        leaveAfter(1.0f);
        return;
    }
    printOut("Succeeded");
    // Refused and unusable replies are treated alike here and leave the same line in the log.
    if (j.outcome != ReplyOutcome::Accepted) {
        log("%s", accounts::kLoginRefused.message);
        leaveAfter(1.0f);
        return;
    }
    log("%s", accounts::kLoginAccepted.message);
    KeyValueStore& kv = UserDefault::getInstance();
    kv.setString(akeys::UserIDname, m_userName);
    kv.flush();
    downloadStudentData();
}

// File name and address come from the store, as kept by an earlier sign-in; the reply just judged
// supplies neither.
void TopicLoadingScreen::downloadStudentData() {
    KeyValueStore& kv = UserDefault::getInstance();
    const std::string fileName = kv.getString(akeys::FileName);
    m_downloadTarget = FileUtils::getInstance().getWritablePath() + fileName;
    log("File Path :: %s", m_downloadTarget.c_str());
    log("File Name :: %s", fileName.c_str());
    // Checked before the download because the target path is built by plain joining: a name such
    // as "../x" would point outside the writable folder.
    if (!accounts::isAccountFileName(fileName)) {
        log("syllabus download refused: the stored file name is no bare file name or names one of the app's own files or assets");
        onTaskError();
        return;
    }
    accounts::runDownloadStep(this, {kv.getString(akeys::FileUrl), m_downloadTarget, accounts::AccountFileKind::Syllabus,
                                     [this] { onFileTaskSuccess(); }, [this] { onTaskError(); }});
}

void TopicLoadingScreen::onFileTaskSuccess() {
    log("Ohh Downloading Completed onFileTaskSuccess...........");
    // Must come before leaveAfter. The other way round it would also cancel the leave timer, and
    // the screen would never close.
    unscheduleAllCallbacks();
    leaveAfter(0.5f);
}

// Leaves the dots running for the last half second; goToTopicLevelScreen stops them.
void TopicLoadingScreen::onTaskError() {
    log("Ohh Error.............");
    leaveAfter(0.5f);
}

void TopicLoadingScreen::goToTopicLevelScreen() {
    unscheduleAllCallbacks();
    kit::replaceWith(navigation::subjectMenu());
}
