#pragma once
// An account request as an engine HTTP request. The caller sets the completion
// callback (with the screen as its target, so a reply for a released screen is
// dropped) and hands it to the HTTP client.

#include "core/protocol/account_request.h"
#include "engine/services/net/http_request.h"

namespace accounts {

// A new autoreleased request with the method, address, header lines, request data
// and tag of `request`.
[[nodiscard]] engine::HttpRequest* newHttpRequest(const AccountRequest& request);

} // namespace accounts
