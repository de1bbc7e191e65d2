#pragma once
// The upload of the whole progress file to the account server after every
// finished worksheet: one multipart POST ("mobileFile") through the engine's HTTP
// client, to "tobbleApp/uploads/movefile.php" below the configured server address
// (setting "server_url"). The reply is only reported on standard output.

#include "core/protocol/account_request.h"
#include "engine/services/net/http_request.h"

#include <optional>
#include <string>
#include <vector>

// The request for the stored user's progress file as it is on disk now (a missing
// file gives an empty file part). Nothing, logged, for an unusable UserId or a
// refused server address.
[[nodiscard]] std::optional<accounts::AccountRequest> progressUploadOfStoredUser();

// Builds that request and queues it with the HTTP client, with `onReply` as its
// completion (on the main thread, whatever became of the screen). False when
// nothing was sent.
bool sendProgressUpload(engine::HttpRequest::Callback onReply);

// What the reply handler writes to standard output, one entry per line.
[[nodiscard]] std::vector<std::string> uploadReplyLines(long status, const std::string& body);
