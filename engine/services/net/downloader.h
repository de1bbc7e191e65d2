#pragma once
// Downloads one file to a destination path. Bytes go to a temporary file in the
// destination folder; only a complete answer with a success status (that the
// optional validator accepts) is renamed over the destination, so on any failure
// the old file stays exactly as it was. Callbacks run on the main thread. The
// downloader keeps itself alive until its task has reported; with an owner set,
// reports arriving after the owner was destroyed are dropped.
//
// Redirects are followed here, hop by hop (at most kMaxRedirects): each address,
// the first and every one a redirect points to, must pass the address check, and
// an https address only ever leads to another https address.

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
        kErrorRefused = 5,    // not an http(s) source, an address or redirect the check refuses, a
                              // destination outside the writable folder, or busy
    };
    static constexpr int kMaxRedirects = 5;

    using ProgressCallback = std::function<void(const DownloadTask& task, int64_t bytesReceived,
                                                int64_t totalBytesReceived, int64_t totalBytesExpected)>;
    using SuccessCallback = std::function<void(const DownloadTask& task)>;
    using ErrorCallback = std::function<void(const DownloadTask& task, int errorCode, int errorCodeInternal,
                                             const std::string& errorText)>;
    // Looks at the complete temporary file; false refuses it.
    using Validator = std::function<bool(const std::string& tempPath, const DownloadTask& task)>;
    // Judges an address before anything is sent to it; false refuses it. Without
    // one every http(s) address passes.
    using AddressCheck = std::function<bool(const std::string& url)>;

    ENGINE_CREATE_FUNC(Downloader)
    bool init() { return true; }

    void setProgressCallback(ProgressCallback cb) { m_onProgress = std::move(cb); }
    void setSuccessCallback(SuccessCallback cb) { m_onSuccess = std::move(cb); }
    void setErrorCallback(ErrorCallback cb) { m_onError = std::move(cb); }
    void setValidator(Validator v) { m_validator = std::move(v); }
    void setAddressCheck(AddressCheck c) { m_addressCheck = std::move(c); }
    // Reports are dropped once `owner` is destroyed (the file is then left untouched).
    void setOwner(Ref* owner);

    // Starts the one task of this downloader. A refused task reports its error on
    // the main thread like any other.
    void createDownloadFileTask(const std::string& url, const std::string& storagePath,
                                const std::string& identifier = "");

    [[nodiscard]] bool isBusy() const { return m_busy; }

private:
    void fail(int code, int internal, const std::string& text);
    // Sends the job for one address; the reply comes back through finish().
    void startHop(const std::string& url);
    // Whether the download may go on from `from` to `to`.
    [[nodiscard]] bool hopAllowed(const std::string& from, const std::string& to) const;
    void finish(long status, int failureInternal, const std::string& errorText, const char* category, bool transferred,
                const std::string& redirectUrl);
    [[nodiscard]] bool ownerAlive() const { return !m_hasOwner || !m_owner.expired(); }

    DownloadTask m_task;
    std::string m_tempPath;
    std::string m_hopUrl;  // the address of the hop under way
    int m_redirects = 0;
    int64_t m_received = 0;
    bool m_busy = false;
    ProgressCallback m_onProgress;
    SuccessCallback m_onSuccess;
    ErrorCallback m_onError;
    Validator m_validator;
    AddressCheck m_addressCheck;
    WeakPtr<Ref> m_owner;
    bool m_hasOwner = false;
};

} // namespace engine
