/*
 * Builds the account server's requests as plain values and sends nothing itself. The JSON builders
 * hand an endpoint name and raw path segments to jsonRequest, which makes the address and adds the
 * configuration's request data. The progress upload frames its own multipart body instead, and the
 * download builder returns a bare address. Each builder gives nothing unless the configuration is
 * usable.
 */
#include "core/protocol/account_request.h"

#include "core/protocol/request_path.h"

namespace accounts {

namespace {

// Segments must arrive unencoded, because endpointAddress encodes each one; a "%" encoded
// beforehand would become "%25". Method, tag and headers keep their defaults, so the result is a
// GET with an empty tag.
std::optional<AccountRequest> jsonRequest(const ServerConfig& config, std::string_view endpoint,
                                          std::vector<std::string> segments) {
    if (!config.usable()) return std::nullopt;
    AccountRequest request;
    request.url = endpointAddress(config.serverUrl, endpoint, segments);
    request.requestData = config.requestData();
    return request;
}

} // namespace

std::optional<AccountRequest> AccountServer::login(const ServerConfig& config, std::string_view userName,
                                                   std::string_view password) {
    return jsonRequest(config, "login", {std::string(userName), std::string(password)});
}

std::optional<AccountRequest> AccountServer::studentLogin(const ServerConfig& config,
                                                          std::string_view pupilUserName) {
    return jsonRequest(config, "studentlogin", {std::string(pupilUserName)});
}

std::optional<AccountRequest> AccountServer::sendOtp(const ServerConfig& config, std::string_view userName,
                                                     std::string_view mobile, std::string_view email) {
    // An empty value keeps its place in the path: user "a", no mobile and e-mail "b@c" end in
    // "sendotp/a//b%40c".
    return jsonRequest(config, "sendotp", {std::string(userName), std::string(mobile), std::string(email)});
}

std::optional<AccountRequest> AccountServer::checkOtp(const ServerConfig& config, std::string_view mobile,
                                                      std::string_view code) {
    return jsonRequest(config, "checkotp", {std::string(mobile), std::string(code)});
}

std::optional<AccountRequest> AccountServer::checkParentPassword(const ServerConfig& config,
                                                                 std::string_view userId,
                                                                 std::string_view password) {
    return jsonRequest(config, "chkParentPassword", {std::string(userId), std::string(password)});
}

std::optional<AccountRequest> AccountServer::progressUpload(const ServerConfig& config, std::string_view fileName,
                                                            std::string_view content) {
    if (!config.usable()) return std::nullopt;
    AccountRequest request;
    request.method = AccountRequest::Method::POST;
    request.url = serverPath(config.serverUrl, "uploads/movefile.php");
    request.requestData = progressUploadBody(fileName, content);
    request.tag = kUploadTag;
    // The header must name the same boundary that progressUploadBody writes, or the server cannot
    // find the file part.
    request.headers = {std::string("Content-Type: multipart/form-data; boundary=") + kUploadBoundary};
    return request;
}

std::optional<std::string> AccountServer::progressDownloadUrl(const ServerConfig& config,
                                                              std::string_view fileName) {
    if (!config.usable()) return std::nullopt;
    // Only the name is encoded, so the slash of "uploads/" survives while one inside the name
    // would become "%2F".
    return serverPath(config.serverUrl, "uploads/") + percentEncodeSegment(fileName);
}

std::string progressUploadBody(std::string_view fileName, std::string_view content) {
    std::string body;
    // The fixed framing text stays under 256 bytes, so the appends fit in this one allocation.
    body.reserve(content.size() + fileName.size() + 256);
    body += "\r\n--";
    body += kUploadBoundary;
    body += "\r\n";
    body += "Content-Disposition: form-data; name=\"";
    body += kUploadField;
    body += "\"; filename=\"";
    // The name goes between the quotes as it stands, so it must hold no quote or line break.
    body += fileName;
    body += "\"\r\n";
    body += "Content-Type: application/octet-stream\r\n\r\n";
    body += content;
    body += "\r\n--";
    body += kUploadBoundary;
    // The two hyphens after the boundary mark the end of the whole body, not the start of another
    // part.
    body += "--\r\n";
    return body;
}

} // namespace accounts
