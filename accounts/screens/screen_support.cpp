#include "accounts/screens/screen_support.h"

#include "core/protocol/http_request_of.h"
#include "accounts/screens/edit_box_log.h"
#include "accounts/sync/key_writes.h"
#include "core/state/globals.h"
#include "engine/base/log.h"
#include "engine/input/event_dispatcher.h"
#include "engine/input/message_box.h"
#include "engine/input/touch.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_registry.h"
#include "engine/services/audio/audio_engine.h"
#include "engine/services/host/host_activity.h"
#include "engine/services/net/http_client.h"
#include "engine/services/store/key_value_store.h"

namespace accounts {

void touchOn() { engine::EventDispatcher::getInstance()->setEnabled(true); }

void touchOff() { engine::EventDispatcher::getInstance()->setEnabled(false); }

void showBox(const BoxText& text) { engine::showMessageBox(text.message, text.title); }

void sendAccountRequest(engine::Node* screen, const std::optional<AccountRequest>& request, ReplyHandler onReply) {
    engine::HttpRequest* http = request ? newHttpRequest(*request) : nullptr;
    if (!http) {
        onReply(-1, "");
        return;
    }
    http->setResponseCallback(screen, [onReply](engine::HttpClient*, engine::HttpResponse* response) {
        onReply(response->getResponseCode(), response->getResponseData());
    });
    engine::HttpClient::getInstance()->send(http);
}

const char* errorCategoryOf(long status) { return status == -1 ? "no connection" : ""; }

void logReplyStatus(long status) {
    engine::printOut(engine::format("\n\n\n Error Code  %li \n\n\n", status));
    engine::printOut(engine::format("\n\n\n Error %s \n\n\n", errorCategoryOf(status)));
}

bool signInAccepted(const LoginJudgement& j, long status, const char* what) {
    engine::printOut("Get data: ");
    engine::printOut(engine::format("\n\n\n Stars %li", status));
    if (j.outcome == ReplyOutcome::NotOk) {
        engine::printOut(kFailedLine);
        touchOn();
        return false;
    }
    engine::printOut("Succeeded");
    touchOff();
    if (j.outcome != ReplyOutcome::Accepted) {
        if (j.outcome == ReplyOutcome::Unusable) engine::log("%s reply unusable: %s", what, j.problem);
        showBox(j.outcome == ReplyOutcome::Refused ? kLoginRefused : kUnusableReply);
        touchOn();
        return false;
    }
    return true;
}

void keepSignIn(engine::KeyValueStore& kv, LoginEndpoint endpoint, const LoginReply& reply) {
    const AccountWrites writes = accountWrites(endpoint, reply);
    applyWrites(kv, writes.writes);
    kv.flush();
    studentName = writes.studentName;
    parent_Timer = writes.parentTimer;
    Which_Standard = writes.whichStandard;
}

bool FormScreen::onTouchBegan(engine::Touch* touch, engine::Event*) {
    m_touchPoint = convertToNodeSpace(touch->getLocation());
    return true;
}

void FormScreen::onTouchMoved(engine::Touch* touch, engine::Event*) {
    m_touchPoint = convertToNodeSpace(touch->getLocation());
}

void FormScreen::onTouchEnded(engine::Touch* touch, engine::Event*) {
    m_touchPoint = convertToNodeSpace(touch->getLocation());
}

void FormScreen::editBoxEditingDidBegin(engine::EditBox* box) { logEditBoxBegan(box); }
void FormScreen::editBoxEditingDidEnd(engine::EditBox* box) { logEditBoxEnded(box); }
void FormScreen::editBoxReturn(engine::EditBox* box) { logEditBoxReturned(box); }

engine::EditBox* FormScreen::addField(engine::Size size, const char* background, const char* placeholder,
                                      engine::Vec2 at, int tag) {
    constexpr char kFont[] = "GOTHICB_0.TTF";
    engine::EditBox* box = engine::EditBox::create(size, background);
    box->setPosition(at);
    box->setFont(kFont, 25);
    box->setPlaceHolder(placeholder);
    box->setPlaceholderFont(kFont, 25);
    box->setFontColor(engine::Color3B{255, 255, 255});
    box->setPlaceholderFontColor(engine::Color3B{255, 255, 255});
    box->setInputFlag(engine::EditBox::InputFlag::INITIAL_CAPS_WORD);
    box->setReturnType(engine::EditBox::KeyboardReturnType::DONE);
    box->setTag(tag);
    box->setDelegate(this);
    addChild(box, 0);
    return box;
}

std::string askInstalledVersion(const char* classPath) {
    engine::log("get version Code ");
    const auto version = engine::HostActivity::current().callString(
        {classPath ? classPath : "", "getVersion", engine::HostActivity::kStringResultSignature, std::nullopt});
    const std::string text = version.value_or("");
    if (version) engine::log("show getVersion %s", text.c_str());
    return text;
}

} // namespace accounts
