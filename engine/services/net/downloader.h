#pragma once
// Downloads one file to a destination path. Bytes go to a temporary file in the
// destination folder; only a complete answer with a success status (that the
// optional validator accepts) is renamed over the destination, so on any failure
// the old file stays exactly as it was. Callbacks run on the main thread. The
// downloader keeps itself alive until its task has reported; with an owner set,
// reports arriving after the owner was destroyed are dropped.

#include "engine/base/ref.h"

#include <cstdint>
#include <functional>
#include <string>

namespace engine {

struct DownloadTask {
    std::string requestURL;
    std::string storagePath;
    std::string identifier;
};

class Downloader : public Ref {
public:
    // Error kinds passed as the first code of the error callback.
    enum ErrorCode : int {
        kErrorNetwork = 1,    // no reply (internal code: the transport's error number)
        kErrorHttpStatus = 2, // the server answered with a failure status (internal code: the status)
        kErrorInvalid = 3,    // the validator refused the file
        kErrorFile = 4,       // the temporary file could not be made, written or renamed
        kErrorRefused = 5,    // not an http(s) source, a destination outside the writable folder, or busy
    };

    using ProgressCallback = std::function<void(const DownloadTask& task, int64_t bytesReceived,
                                                int64_t totalBytesReceived, int64_t totalBytesExpected)>;
    using SuccessCallback = std::function<void(const DownloadTask& task)>;
    using ErrorCallback = std::function<void(const DownloadTask& task, int errorCode, int errorCodeInternal,
                                             const std::string& errorText)>;
    // Looks at the complete temporary file; false refuses it.
    using Validator = std::function<bool(const std::string& tempPath, const DownloadTask& task)>;

    ENGINE_CREATE_FUNC(Downloader)
    bool init() { return true; }

    void setProgressCallback(ProgressCallback cb) { m_onProgress = std::move(cb); }
    void setSuccessCallback(SuccessCallback cb) { m_onSuccess = std::move(cb); }
    void setErrorCallback(ErrorCallback cb) { m_onError = std::move(cb); }
    void setValidator(Validator v) { m_validator = std::move(v); }
    // Reports are dropped once `owner` is destroyed (the file is then left untouched).
    void setOwner(Ref* owner);

    // Starts the one task of this downloader. A refused task reports its error on
    // the main thread like any other.
    void createDownloadFileTask(const std::string& url, const std::string& storagePath,
                                const std::string& identifier = "");

    [[nodiscard]] bool isBusy() const { return m_busy; }

private:
    void fail(int code, int internal, const std::string& text);
    void finish(long status, int failureInternal, const std::string& errorText, const char* category, bool transferred);
    [[nodiscard]] bool ownerAlive() const { return !m_hasOwner || !m_owner.expired(); }

    DownloadTask m_task;
    std::string m_tempPath;
    int64_t m_received = 0;
    bool m_busy = false;
    ProgressCallback m_onProgress;
    SuccessCallback m_onSuccess;
    ErrorCallback m_onError;
    Validator m_validator;
    WeakPtr<Ref> m_owner;
    bool m_hasOwner = false;
};

} // namespace engine
