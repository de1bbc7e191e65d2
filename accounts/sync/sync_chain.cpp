#include "accounts/sync/sync_chain.h"

#include "core/protocol/account_request.h"
#include "core/protocol/http_request_of.h"
#include "core/protocol/safe_names.h"
#include "accounts/sync/download_step.h"
#include "accounts/sync/sync_flags.h"
#include "core/state/globals.h"
#include "engine/base/log.h"
#include "engine/input/message_box.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/node.h"
#include "engine/services/files/file_utils.h"
#include "engine/services/net/http_client.h"
#include "engine/services/plist/plist_file.h"
#include "engine/services/store/user_default.h"

namespace accounts {

namespace {

constexpr float kAfterUpload = 2.0f;
constexpr char kDownloadTimer[] = "downloadStudentData";

std::string stored(const char* key) { return engine::UserDefault::getInstance().getString(key); }

std::string writable() { return engine::FileUtils::getInstance().getWritablePath(); }

bool exists(const std::string& path) { return engine::FileUtils::getInstance().isFileExist(path); }

} // namespace

SyncChain::SyncChain(engine::Node* screen, const SyncVariant& variant, Hooks hooks)
    : m_screen(screen), m_variant(variant), m_hooks(std::move(hooks)) {
    registerSyncFlagsReset();
}

std::optional<std::string> SyncChain::progressFileName() const {
    const std::string userId = stored("UserId");
    return m_variant.alwaysSchoolProgressFile ? schoolProgressFileName(userId)
                                              : accounts::progressFileName(stored("userType"), userId);
}

void SyncChain::startAccountFile(AccountFileKind kind) {
    m_downloadPath = writable() + stored("FileName");
    engine::log("File Path :: %s", m_downloadPath.c_str());
    if (m_variant.loginForm) engine::log("File Name :: %s", stored("FileName").c_str());
    // The reply handler checked "FileName"; a store changed since then must not name another place.
    if (!isAccountFileName(stored("FileName"))) {
        engine::log("account file refused: the stored file name is no bare file name or names one of the app's own files or assets");
        onTaskError();
        return;
    }
    runDownloadStep(m_screen, {stored("FileUrl"), m_downloadPath, kind, [this] { onFileTaskSuccess(); },
                               [this] { onTaskError(); }});
    engine::log("Zip Total Size :: %s", m_downloadPath.c_str());
}

void SyncChain::onFileTaskSuccess() {
    engine::log("%s", m_variant.accountFileDone);
    const auto name = progressFileName();
    if (!name) {
        // Checked at sign-in; without a usable name there is nothing to move.
        engine::log("progress file: the stored user id is not plain; no upload or download");
        goToPictures();
        return;
    }
    m_progressName = *name;
    m_downloadPath = writable() + m_progressName;
    if (exists(m_downloadPath)) {
        sendData();
    } else {
        m_screen->scheduleOnce([this](float) { downloadStudentData(); }, kDownloadTimer,
                               m_variant.waitWithoutProgressFile);
    }
}

void SyncChain::onTaskError() {
    engine::log("%s", m_variant.accountFileFailed);
    if (m_variant.loginForm) iserror = true;
    else isloginerror = true;
    engine::showMessageBox(m_variant.accountFileMessage, "Error");
    if (m_hooks.freshScreen) m_hooks.freshScreen();
}

void SyncChain::sendData() {
    const std::string path = writable() + m_progressName;
    engine::log("upload File path : %s", path.c_str());
    std::string content;
    if (exists(path)) engine::FileUtils::getInstance().readFile(path, content);

    const ServerConfig config = loadServerConfig();
    const auto request = reportServerConfig(config)
                             ? AccountServer::progressUpload(config, m_progressName, content)
                             : std::nullopt;
    engine::HttpRequest* http = request ? newHttpRequest(*request) : nullptr;
    if (!http) {
        setResponseCallback(-1, "");
        return;
    }
    http->setResponseCallback(m_screen, [this](engine::HttpClient*, engine::HttpResponse* response) {
        setResponseCallback(response->getResponseCode(), response->getResponseData());
    });
    engine::HttpClient::getInstance()->send(http);
}

void SyncChain::ensureProgressFile() {
    const std::string path = writable() + m_progressName;
    if (exists(path)) return;
    if (engine::writePlist(engine::Value(engine::ValueMap{}), path)) engine::log("file path : %s", path.c_str());
}

void SyncChain::setResponseCallback(long status, const std::string& body) {
    engine::printOut("Get data from server:");
    engine::printOut(body.substr(0, body.find('\0')) + engine::format(" Response Code %li   ", status));
    m_uploadFailed = status != 200;
    if (status == 200) {
        engine::printOut("OK ");
    } else {
        ensureProgressFile();
        engine::printOut("failed ");
    }
    m_screen->scheduleOnce([this](float) { downloadStudentData(); }, kDownloadTimer, kAfterUpload);
}

void SyncChain::downloadStudentData() {
    const auto name = progressFileName();
    if (!name) {
        onTaskError2();
        return;
    }
    m_progressName = *name;
    engine::log("url1 Path :: %s", m_downloadPath.c_str());
    m_downloadPath = writable() + m_progressName;
    engine::log("File Path :: %s", m_downloadPath.c_str());
    if (m_hooks.refillUserName) m_hooks.refillUserName();

    // The server did not take the device's plays: its older copy must not replace them.
    if (m_uploadFailed && exists(m_downloadPath)) {
        engine::log("progress download skipped: the upload failed, the local progress file stays");
        onTaskError2();
        return;
    }
    const ServerConfig config = loadServerConfig();
    const auto source = reportServerConfig(config) ? AccountServer::progressDownloadUrl(config, m_progressName)
                                                   : std::nullopt;
    if (!source) {
        onTaskError2();
        return;
    }
    runDownloadStep(m_screen, {*source, m_downloadPath, AccountFileKind::Progress, [this] { onFileTaskSuccess2(); },
                               [this] { onTaskError2(); }});
    engine::log("Zip Total Size :: %s", m_downloadPath.c_str());
}

void SyncChain::onFileTaskSuccess2() {
    engine::log("%s", m_variant.progressDone);
    if (!m_variant.loginForm) islogincomplete = true;
    goToPictures();
}

void SyncChain::onTaskError2() {
    engine::log("Ohh Error.............");
    if (m_variant.loginForm) iserror = true;
    else isloginerror = true;
    if (!m_progressName.empty()) ensureProgressFile();
    goToPictures();
}

void SyncChain::goToPictures() {
    if (m_variant.loginForm) downloadStudentPic();
    else downloadSchoolLogo();
}

void SyncChain::downloadStudentPic() {
    const std::string source = stored("profilePic");
    engine::log("profile pic url Path :: %s", addressForLog(source).c_str());
    const auto name = profilePicFileName(stored("UserId"));
    if (!name) {
        engine::log("Ohh Error (Profile Pic).............");
        iserror = true;
        if (m_hooks.openLevel) m_hooks.openLevel();
        return;
    }
    m_downloadPath = writable() + *name;
    engine::log("profile pic File Path :: %s", m_downloadPath.c_str());
    engine::log("profile pic available :: %d", exists(m_downloadPath) ? 1 : 0);
    runDownloadStep(m_screen, {source, m_downloadPath, std::nullopt,
                               [this] {
                                   engine::log("Profile Pic  Downloading Completed...........");
                                   iscomplete = true;
                                   if (m_hooks.openLevel) m_hooks.openLevel();
                               },
                               [this] {
                                   engine::log("Ohh Error (Profile Pic).............");
                                   iserror = true;
                                   if (m_hooks.openLevel) m_hooks.openLevel();
                               }});
    engine::log("profile Pic  Total Size :: %s", m_downloadPath.c_str());
}

void SyncChain::downloadSchoolLogo() { downloadPicture(true); }

void SyncChain::downloadStudentLogo() { downloadPicture(false); }

void SyncChain::downloadPicture(bool logo) {
    const std::string source = stored(logo ? "SchoolLogo" : "profilePic");
    engine::log(logo ? "school pic url Path :: %s" : "profile pic url Path :: %s", addressForLog(source).c_str());
    m_downloadPath = writable() + logoFileName(logo ? stored("SchoolName") : studentName);
    engine::KeyValueStore& store = engine::UserDefault::getInstance();
    store.setString(logo ? "schoolLogoPicFile" : "profilePicFile", m_downloadPath);
    store.flush();
    engine::FileUtils::getInstance().removeFile(m_downloadPath);
    engine::TextureCache::getInstance().removeUnusedTextures();
    // The pupil's picture is named after the pupil: its path stays out of the log.
    const std::string shown = logo ? m_downloadPath : writable() + "*_logo.jpg";
    engine::log(logo ? "school pic File Path :: %s" : "profile pic File Path :: %s", shown.c_str());
    engine::log(logo ? "school pic available :: %d" : "profile pic available :: %d", exists(m_downloadPath) ? 1 : 0);
    auto next = [this, logo](bool ok) {
        if (logo) {
            engine::log(ok ? "School Pic  Downloading Completed..........." : "Ohh Error (School Pic).............");
            downloadStudentLogo();
        } else {
            engine::log(ok ? "Student Pic  Downloading Completed..........." : "Ohh Error (Student Pic).............");
            if (m_hooks.openLevel) m_hooks.openLevel();
        }
    };
    runDownloadStep(m_screen, {source, m_downloadPath, std::nullopt, [next] { next(true); }, [next] { next(false); }});
    engine::log("School Pic  Total Size :: %s", shown.c_str());
}

} // namespace accounts
