#include "core/progress/ProgressUpload.h"

#include "core/protocol/http_request_of.h"
#include "core/protocol/server_config.h"
#include "core/progress/PlayedWorksheetData.h"
#include "engine/base/log.h"
#include "engine/services/files/file_utils.h"
#include "engine/services/net/http_client.h"

using namespace engine;

std::optional<accounts::AccountRequest> progressUploadOfStoredUser() {
    const auto name = PlayedWorksheetData::fileNameOfStoredUser();
    if (!name) {
        log("progress upload: no usable progress file name; nothing sent");
        return std::nullopt;
    }
    FileUtils& files = FileUtils::getInstance();
    const std::string path = files.getWritablePath() + *name;
    log("upload File path : %s", path.c_str());
    // Read as text: the upload carries the file up to its first zero byte.
    const std::string content = files.isFileExist(path) ? files.getStringFromFile(path) : std::string();

    const accounts::ServerConfig config = accounts::loadServerConfig();
    if (!accounts::reportServerConfig(config)) return std::nullopt;
    return accounts::AccountServer::progressUpload(config, *name, content);
}

bool sendProgressUpload(HttpRequest::Callback onReply) {
    const auto request = progressUploadOfStoredUser();
    if (!request) return false;
    HttpRequest* http = accounts::newHttpRequest(*request);
    if (!http) return false;
    http->setResponseCallback(std::move(onReply));
    HttpClient::getInstance()->send(http);  // the client keeps it until the reply
    return true;
}

std::vector<std::string> uploadReplyLines(long status, const std::string& body) {
    return {"Get data from server:", body + format(" Response Code %li   ", status), status == 200 ? "OK " : "failed "};
}
