#pragma once
// Small pieces every account screen shares: the input switch, message boxes,
// sounds, opening screens by class name, sending an account request bound to
// its screen, and the installed version from the host.

#include "accounts/protocol/account_request.h"
#include "accounts/protocol/failure_texts.h"

#include <functional>
#include <optional>
#include <string>

namespace engine {
class Layer;
class Node;
class Scene;
} // namespace engine

namespace accounts {

// The engine's whole event dispatch (touches and keys alike).
void touchOn();
void touchOff();

void showBox(const BoxText& text);
void playEffect(const char* file);

// A new unnamed scene holding `layer` (none when the layer could not be built).
[[nodiscard]] engine::Scene* sceneWith(engine::Layer* layer);
// Replaces the running scene with `scene` (nothing for null).
void replaceWith(engine::Scene* scene);
// The scene of a class registered by name; a not-built one is an empty scene of
// that name (logged), so the account screens work before the menus are there.
[[nodiscard]] engine::Scene* registeredScene(const char* className);

using ReplyHandler = std::function<void(long status, const std::string& body)>;
// Sends `request` with `screen` as the callback's target, so a reply for a
// released screen is dropped. When there is no request (the base address was
// refused) the handler runs at once with status -1. The request's address and
// data are never logged.
void sendAccountRequest(engine::Node* screen, const std::optional<AccountRequest>& request, ReplyHandler onReply);

// The fixed failure text printed for a status code (never the client's own text).
[[nodiscard]] const char* errorCategoryOf(long status);

// Asks the host's "getVersion" on `classPath`, logging the lines the account
// screens log; the text ("" when the host has none).
[[nodiscard]] std::string askInstalledVersion(const char* classPath);

} // namespace accounts
