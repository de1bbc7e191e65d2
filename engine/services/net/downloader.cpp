/*
 * Downloads a file to a temporary name and moves it into place once it has passed the checks.
 * createDownloadFileTask() checks the source and destination, then startHop() gives the transport
 * one request; its callbacks are posted to the main queue, where finish() either starts the next
 * redirect hop or ends the task. The downloader retains itself from the first hop to the final
 * report, across all redirects. Errors found before the first hop go through fail() instead.
 */
#include "engine/services/net/downloader.h"

#include "engine/base/log.h"
#include "engine/base/main_queue.h"
#include "engine/services/files/file_utils.h"
#include "engine/services/net/http_client.h"

#include <memory>

namespace engine {

namespace {
// Shared between the transport's callbacks and the main thread; the downloader itself
// is only touched on the main thread.
struct Link {
    Downloader* downloader = nullptr;
};
} // namespace

void Downloader::setOwner(Ref* owner) {
    m_owner = WeakPtr<Ref>(owner);
    // Kept beside the weak pointer so that having no owner can be told from an owner that has
    // gone.
    m_hasOwner = owner != nullptr;
}

void Downloader::fail(int code, int internal, const std::string& text) {
    // Reports always arrive later on the main thread, never inside the starting call.
    retain();
    // Copied, because m_task may already describe another download when the posted report runs.
    DownloadTask task = m_task;
    MainQueue::post([this, task, code, internal, text] {
        if (ownerAlive() && m_onError) m_onError(task, code, internal, text);
        release();
    });
}

void Downloader::createDownloadFileTask(const std::string& url, const std::string& storagePath,
                                        const std::string& identifier) {
    FileUtils& fu = FileUtils::getInstance();
    if (m_busy) {
        DownloadTask keep = m_task;
        // fail() copies m_task, so the refused task is put there for the call and the running one
        // is restored at once.
        m_task = {url, storagePath, identifier};
        fail(kErrorRefused, 0, "downloader busy");
        m_task = keep;
        return;
    }
    m_task = {url, storagePath, identifier};
    m_received = 0;
    m_redirects = 0;
    if (!startsWithNoCase(url, "http://") && !startsWithNoCase(url, "https://")) {
        log("download: refused a source that is not http(s)");
        fail(kErrorRefused, 0, "source refused");
        return;
    }
    if (m_addressCheck && !m_addressCheck(url)) {
        log("download: refused the source address by the address rule");
        fail(kErrorRefused, 0, "source refused");
        return;
    }
    // The destination is built from server data: keep it inside the writable folder.
    if (!fu.isInsideWritablePath(storagePath)) {
        log("download: refused destination %s", storagePath.c_str());
        fail(kErrorRefused, 0, "destination refused");
        return;
    }
    m_tempPath = fu.makeTempFileNextTo(storagePath);
    if (m_tempPath.empty()) {
        log("download: cannot make a temporary file for %s", storagePath.c_str());
        fail(kErrorFile, 0, "cannot create file");
        return;
    }

    // Set only after the checks above, so a refused task leaves the downloader free for the next
    // one.
    m_busy = true;
    retain();  // released after the final report
    startHop(url);
}

// From an https address only https is accepted; from http both http and https are. The address
// check given by the app, if there is one, must accept each new hop as well.
bool Downloader::hopAllowed(const std::string& from, const std::string& to) const {
    const bool secure = startsWithNoCase(to, "https://");
    if (!secure && !startsWithNoCase(to, "http://")) return false;
    if (startsWithNoCase(from, "https://") && !secure) return false;  // never a downgrade
    return !m_addressCheck || m_addressCheck(to);
}

void Downloader::startHop(const std::string& url) {
    m_hopUrl = url;
    // Each hop counts its bytes from zero, so the deltas must start again too.
    m_received = 0;
    HttpClient* client = HttpClient::getInstance();
    TransferJob job;
    job.kind = TransferJob::Kind::Download;
    job.url = url;
    job.filePath = m_tempPath;
    job.settings = client->getSettings();

    // Each hop has its own link. Clearing it when the hop is done makes progress still queued for
    // that hop do nothing.
    auto link = std::make_shared<Link>(Link{this});
    auto progress = [link](int64_t received, int64_t expected) {
        MainQueue::post([link, received, expected] {
            Downloader* d = link->downloader;
            if (!d || !d->m_busy) return;
            // The transport reports totals: after 300, a report of 800 gives a delta of 500.
            int64_t delta = received - d->m_received;
            d->m_received = received;
            if (d->ownerAlive() && d->m_onProgress) d->m_onProgress(d->m_task, delta, received, expected);
        });
    };
    auto done = [link](TransferResult result) {
        MainQueue::post([link, result = std::move(result)] {
            Downloader* d = link->downloader;
            if (!d) return;
            // Cleared before finish(), which may start another hop or drop the last reference to
            // the downloader.
            link->downloader = nullptr;
            d->finish(result.status, result.internalCode, result.errorText, failureCategory(result.failure),
                      result.failure == TransferFailure::None, result.redirectUrl);
        });
    };
    client->getTransport().start(std::move(job), progress, done);
}

void Downloader::finish(long status, int failureInternal, const std::string& errorText, const char* category,
                        bool transferred, const std::string& redirectUrl) {
    FileUtils& fu = FileUtils::getInstance();
    const bool redirected = transferred && status >= 300 && status < 400 && !redirectUrl.empty();
    // When the owner has gone no further hop is made; the 3xx status then falls through to the
    // HTTP status branch, which removes the temporary file and reports nothing.
    if (redirected && ownerAlive() && m_redirects < kMaxRedirects && hopAllowed(m_hopUrl, redirectUrl)) {
        ++m_redirects;
        startHop(redirectUrl);  // the same temporary file is filled anew
        return;
    }
    m_busy = false;
    DownloadTask task = m_task;
    bool report = ownerAlive();
    auto error = [&](int code, int internal, const std::string& text) {
        // The partial file goes before the error callback runs, and also when nobody is left to
        // tell.
        fu.removeFile(m_tempPath);
        if (report && m_onError) m_onError(task, code, internal, text);
    };
    if (!transferred || status == -1) {
        log("download: failed (%s)", category);
        error(kErrorNetwork, failureInternal, errorText);
    } else if (redirected && report && m_redirects >= kMaxRedirects) {
        log("download: failed (too many redirects)");
        error(kErrorNetwork, 0, "too many redirects");
    } else if (redirected && report) {
        // The address is the server's choice: the log names only the rule.
        log("download: refused a redirect by the address rule");
        error(kErrorRefused, static_cast<int>(status), "redirect refused");
    } else if (status < 200 || status >= 300) {
        log("download: server answered %ld", status);
        error(kErrorHttpStatus, static_cast<int>(status), "HTTP status " + std::to_string(status));
    } else if (!report) {
        // Nobody wants the file any more; leave the destination as it was.
        fu.removeFile(m_tempPath);
    } else if (m_validator && !m_validator(m_tempPath, task)) {
        log("download: file refused by its check");
        error(kErrorInvalid, 0, "invalid file");
    } else if (!fu.renameFile(m_tempPath, task.storagePath)) {
        log("download: cannot move the file to %s", task.storagePath.c_str());
        error(kErrorFile, 0, "cannot move file");
    } else if (m_onSuccess) {
        m_onSuccess(task);
    }
    m_tempPath.clear();
    // Pairs with the retain() made before the first hop. It may destroy this object, so no member
    // may be touched after it.
    release();
}

} // namespace engine
