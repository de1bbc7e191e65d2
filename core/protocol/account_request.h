#pragma once
// The requests of the account server protocol, built as plain values that a screen
// hands to the engine's HTTP client. The address and the request data of a JSON
// request hold the token and often a password or one-time code: they are never
// logged, printed or shown.

#include "core/protocol/server_config.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace accounts {

struct AccountRequest {
    enum class Method { GET, POST };
    Method method = Method::GET;
    std::string url;
    std::string requestData;           // sent as the body, also on GET
    std::string tag;                   // "" for the JSON endpoints
    std::vector<std::string> headers;  // "Name: value" lines
};

// Multipart boundary of the progress upload: 27 hyphens and 29 digits.
inline constexpr char kUploadBoundary[] = "---------------------------14737809831466499882746641449";
inline constexpr char kUploadField[] = "mobileFile";
inline constexpr char kUploadTag[] = "UPLOAD FILE";

// Each builder gives nothing when the configured base address was refused; the
// screen then acts as on a request that never reached the server (status -1).
struct AccountServer {
    // "login/" user name "/" password: the login form and the silent re-login.
    [[nodiscard]] static std::optional<AccountRequest> login(const ServerConfig& config, std::string_view userName,
                                                             std::string_view password);
    // "studentlogin/" pupil: a pupil chosen from the teacher's list.
    [[nodiscard]] static std::optional<AccountRequest> studentLogin(const ServerConfig& config,
                                                                    std::string_view pupilUserName);
    // "sendotp/" user name "/" mobile "/" e-mail.
    [[nodiscard]] static std::optional<AccountRequest> sendOtp(const ServerConfig& config, std::string_view userName,
                                                               std::string_view mobile, std::string_view email);
    // "checkotp/" mobile "/" code.
    [[nodiscard]] static std::optional<AccountRequest> checkOtp(const ServerConfig& config, std::string_view mobile,
                                                                std::string_view code);
    // "chkParentPassword/" user id "/" password.
    [[nodiscard]] static std::optional<AccountRequest> checkParentPassword(const ServerConfig& config,
                                                                           std::string_view userId,
                                                                           std::string_view password);

    // The progress upload: a multipart POST to "uploads/movefile.php" with one file
    // part named "mobileFile"; no token. `fileName` is the bare progress file name,
    // `content` the whole local file (empty when it is missing).
    [[nodiscard]] static std::optional<AccountRequest> progressUpload(const ServerConfig& config,
                                                                      std::string_view fileName,
                                                                      std::string_view content);
    // Where the server keeps its copy: "uploads/" + the file name.
    [[nodiscard]] static std::optional<std::string> progressDownloadUrl(const ServerConfig& config,
                                                                        std::string_view fileName);
};

// The body of the progress upload, byte for byte.
[[nodiscard]] std::string progressUploadBody(std::string_view fileName, std::string_view content);

} // namespace accounts
