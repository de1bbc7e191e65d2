#pragma once
// Small pieces every account screen shares: the input switch, message boxes,
// sounds, sending an account request bound to
// its screen and logging its reply, the touch listener, the form base with its
// fields, and the installed version from the host.

#include "core/protocol/account_request.h"
#include "core/protocol/failure_texts.h"
#include "core/protocol/login_reply.h"
#include "core/state/layout_scale.h"
#include "engine/input/edit_box.h"
#include "engine/input/event_dispatcher.h"
#include "engine/input/event_listener_touch.h"
#include "engine/scene/scene.h"

#include <functional>
#include <optional>
#include <string>

namespace engine {
class KeyValueStore;
} // namespace engine

namespace accounts {

// The engine's whole event dispatch (touches and keys alike).
void touchOn();
void touchOff();

void showBox(const BoxText& text);

using ReplyHandler = std::function<void(long status, const std::string& body)>;
// Sends `request` with `screen` as the callback's target, so a reply for a
// released screen is dropped. When there is no request (the base address was
// refused) the handler runs at once with status -1. The request's address and
// data are never logged.
void sendAccountRequest(engine::Node* screen, const std::optional<AccountRequest>& request, ReplyHandler onReply);

// The fixed failure text printed for a status code (never the client's own text).
[[nodiscard]] const char* errorCategoryOf(long status);

// The two lines each reply handler prints first: the status code and its failure text.
void logReplyStatus(long status);

// What both sign-in forms do alike with a reply past the offline case: the log
// lines, input back on and the reason shown for one that signs no one in (`what`
// names the form in the log). True when it signs the pupil in; input is then off.
[[nodiscard]] bool signInAccepted(const LoginJudgement& j, long status, const char* what);

// Keeps what an accepted sign-in reply from `endpoint` says: its values in `kv`
// (flushed), the pupil's name, parent timer and class in the globals.
void keepSignIn(engine::KeyValueStore& kv, LoginEndpoint endpoint, const LoginReply& reply);

// Adds `node` to `parent` at `at`, scaled to the screen; the node.
template <class N>
N* addScaled(engine::Node* parent, N* node, engine::Vec2 at, const LayoutScale& scale) {
    node->setPosition(at);
    node->setScaleX(scale.sx);
    node->setScaleY(scale.sy);
    parent->addChild(node, 0);
    return node;
}

// A form with edit boxes: it keeps the last touch point and logs the boxes'
// events without their text.
class FormScreen : public engine::Layer, public engine::EditBoxDelegate {
public:
    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void editBoxEditingDidBegin(engine::EditBox* box) override;
    void editBoxEditingDidEnd(engine::EditBox* box) override;
    void editBoxReturn(engine::EditBox* box) override;

protected:
    // A field of `size` on `background` at `at`: white 25-point text and
    // placeholder, words capitalised, a done key, this screen as its delegate.
    engine::EditBox* addField(engine::Size size, const char* background, const char* placeholder, engine::Vec2 at,
                              int tag);

    engine::Vec2 m_touchPoint;
};

// Asks the host's "getVersion" on `classPath`, logging the lines the account
// screens log; the text ("" when the host has none).
[[nodiscard]] std::string askInstalledVersion(const char* classPath);

} // namespace accounts
