#include "accounts/screens/screen_support.h"

#include "accounts/protocol/http_request_of.h"
#include "engine/base/log.h"
#include "engine/input/event_dispatcher.h"
#include "engine/input/message_box.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_registry.h"
#include "engine/services/audio/audio_engine.h"
#include "engine/services/host/host_activity.h"
#include "engine/services/net/http_client.h"

namespace accounts {

void touchOn() { engine::EventDispatcher::getInstance()->setEnabled(true); }

void touchOff() { engine::EventDispatcher::getInstance()->setEnabled(false); }

void showBox(const BoxText& text) { engine::showMessageBox(text.message, text.title); }

void playEffect(const char* file) { engine::AudioEngine::getInstance().playEffect(file, false, 1.0f, 0.0f, 1.0f); }

engine::Scene* sceneWith(engine::Layer* layer) {
    engine::Scene* scene = engine::Scene::create();
    if (scene && layer) scene->addChild(layer);
    return scene;
}

void replaceWith(engine::Scene* scene) {
    if (scene) engine::Director::getInstance()->replaceScene(scene);
}

engine::Scene* registeredScene(const char* className) {
    const engine::SceneClass* cls = engine::SceneRegistry::find(className);
    if (cls && cls->built()) {
        if (engine::Scene* scene = cls->factory({})) return scene;
    }
    engine::log("not built yet: %s", className);
    engine::Scene* scene = engine::Scene::create();
    if (scene) scene->setName(className);
    return scene;
}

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

std::string askInstalledVersion(const char* classPath) {
    engine::log("get version Code ");
    const auto version = engine::HostActivity::current().callString(
        {classPath ? classPath : "", "getVersion", engine::HostActivity::kStringResultSignature, std::nullopt});
    const std::string text = version.value_or("");
    if (version) engine::log("show getVersion %s", text.c_str());
    return text;
}

} // namespace accounts
