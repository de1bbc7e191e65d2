#pragma once
// The sync chain after an accepted sign-in, run by the login form and the pupil
// list: the account file, the progress upload (when the device has a progress
// file), the server's copy of it, the pictures, then the screen's routing. Steps
// run one after the other on the screen's timers; every report is dropped once
// the screen has been released. Only a failed account file stops the chain.

#include "core/protocol/account_files.h"
#include "accounts/sync/sync_variant.h"

#include <functional>
#include <optional>
#include <string>

namespace engine {
class Node;
}

namespace accounts {

class SyncChain {
public:
    struct Hooks {
        std::function<void()> refillUserName;  // login form: the user-name field again
        std::function<void()> openLevel;       // `Open_Level`: route on
        std::function<void()> freshScreen;     // a new screen of the same class after a failed account file
    };

    SyncChain(engine::Node* screen, const SyncVariant& variant, Hooks hooks);

    // Starts the account file download from the stored "FileUrl" to the writable
    // folder followed by the stored "FileName" (the reply handler's last step).
    void startAccountFile(AccountFileKind kind);

    // ---- the chain's steps, in order
    void onFileTaskSuccess();
    void onTaskError();
    void sendData();
    void setResponseCallback(long status, const std::string& body);
    void downloadStudentData();
    void onFileTaskSuccess2();
    void onTaskError2();
    void downloadStudentPic();   // login form
    void downloadSchoolLogo();   // pupil list
    void downloadStudentLogo();  // pupil list

    // The destination of the download that runs now.
    [[nodiscard]] const std::string& downloadPath() const { return m_downloadPath; }
    // The progress file name F of this variant; none when the stored id is not plain.
    [[nodiscard]] std::optional<std::string> progressFileName() const;

private:
    void goToPictures();
    void ensureProgressFile();
    void downloadPicture(bool logo);

    engine::Node* m_screen;  // owns this chain
    SyncVariant m_variant;
    Hooks m_hooks;
    std::string m_downloadPath;
    std::string m_progressName;
    bool m_uploadFailed = false;
};

} // namespace accounts
