/*
 * Runs HTTP transfers one at a time on a worker thread. start() queues a job and wakes run(),
 * which takes the oldest one, lets perform() carry it out with a fresh curl handle and hands the
 * result to the job's done callback. Progress and done callbacks therefore run on the worker, not
 * on the caller's thread. The mutex guards the queue and the busy count; the stop flag is atomic
 * because a running transfer polls it without the lock.
 */
#include "engine/services/net/curl_transport.h"

#include "engine/services/net/curl_libs.h"

#include <cstdio>

namespace engine {

const char* failureCategory(TransferFailure f) {
    switch (f) {
    case TransferFailure::None: return "ok";
    case TransferFailure::NoConnection: return "no connection";
    case TransferFailure::TimedOut: return "timed out";
    case TransferFailure::Refused: return "address refused";
    case TransferFailure::TooLarge: return "reply too large";
    case TransferFailure::Aborted: return "aborted";
    case TransferFailure::Transfer: return "transfer failed";
    case TransferFailure::File: return "file error";
    }
    // Reached only for a value outside the enum; the switch has no default, so compilers can warn
    // about a new enumerator left out.
    return "transfer failed";
}

namespace {

struct Sink {
    std::string* body = nullptr;
    std::FILE* file = nullptr;
    size_t limit = 0;
    size_t written = 0;  // to the file
    bool tooLarge = false;
    bool fileError = false;
};

// Curl takes a return value other than the chunk size as a write error and ends the transfer. The
// flags in the sink keep the real reason for perform().
size_t onData(char* p, size_t size, size_t n, void* user) {
    auto* sink = static_cast<Sink*>(user);
    size_t bytes = size * n;
    if (sink->file) {
        // The library's own limit trusts the announced length; a stream without one is counted here.
        if (sink->written + bytes > sink->limit) {
            sink->tooLarge = true;
            return 0;
        }
        sink->written += bytes;
        if (std::fwrite(p, 1, bytes, sink->file) != bytes) {
            sink->fileError = true;
            return 0;
        }
        return bytes;
    }
    // A chunk that would pass the limit is refused whole: with limit 100 and 90 bytes held, 20
    // more make 110, so the body stays at 90.
    if (sink->body->size() + bytes > sink->limit) {
        sink->tooLarge = true;
        return 0;
    }
    sink->body->append(p, bytes);
    return bytes;
}

struct ProgressState {
    const Transport::Progress* progress = nullptr;
    const std::atomic<bool>* stop = nullptr;
    curl_off_t last = -1;
};

int onProgress(void* user, curl_off_t dltotal, curl_off_t dlnow, curl_off_t, curl_off_t) {
    auto* st = static_cast<ProgressState*>(user);
    // A non-zero return makes curl end with CURLE_ABORTED_BY_CALLBACK; this is how the destructor
    // cuts a running transfer short.
    if (st->stop->load()) return 1;
    // Curl calls this repeatedly even when nothing new has come, so unchanged counts are skipped.
    if (*st->progress && dlnow != st->last && dlnow > 0) {
        st->last = dlnow;
        (*st->progress)(dlnow, dltotal);
    }
    return 0;
}

TransferFailure classify(CURLcode code) {
    switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_CONNECT:
    case CURLE_SSL_CONNECT_ERROR: return TransferFailure::NoConnection;
    case CURLE_OPERATION_TIMEDOUT: return TransferFailure::TimedOut;
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT: return TransferFailure::Refused;
    case CURLE_ABORTED_BY_CALLBACK: return TransferFailure::Aborted;
    case CURLE_FILESIZE_EXCEEDED: return TransferFailure::TooLarge;
    default: return TransferFailure::Transfer;
    }
}

} // namespace

CurlTransport::CurlTransport() {
    m_worker = std::thread([this] { run(); });
}

CurlTransport::~CurlTransport() {
    {
        std::lock_guard lock(m_mutex);
        // Set under the lock so that the worker cannot check its wait condition, miss the change
        // and then sleep through the notification.
        m_stop = true;
        m_queue.clear();
    }
    m_wake.notify_all();
    if (m_worker.joinable()) m_worker.join();
    // Only after the join, when no transfer can still be using the library.
    if (m_curl) m_curl->curl_global_cleanup();
}

void CurlTransport::start(TransferJob job, Progress progress, Done done) {
    // libcurl counts its global set-up: a transport holds one from its first job
    // (when the library is loaded) until it ends.
    if (!m_curl && m_loadError.empty() && (m_curl = curlLibs(&m_loadError)))
        m_curl->curl_global_init(CURL_GLOBAL_DEFAULT);
    {
        std::lock_guard lock(m_mutex);
        // Taking the lock here also publishes m_curl and m_loadError to the worker, which locks
        // the same mutex before it reads them. A failed load leaves its error text, so later jobs
        // do not try again.
        m_queue.push_back({std::move(job), std::move(progress), std::move(done)});
        ++m_busy;
    }
    m_wake.notify_one();
}

void CurlTransport::waitIdle() {
    std::unique_lock lock(m_mutex);
    // The count drops after a job's done callback has returned, so that callback has finished too.
    // Calling this from inside a done callback would wait for its own job.
    m_idle.wait(lock, [this] { return m_busy == 0 || m_stop; });
}

void CurlTransport::run() {
    for (;;) {
        Item item;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stop || !m_queue.empty(); });
            if (m_stop) {
                // Dropped jobs will not be counted down one by one, so the count is cleared to
                // free threads in waitIdle().
                m_busy = 0;
                m_idle.notify_all();
                return;
            }
            item = std::move(m_queue.front());
            m_queue.pop_front();
        }
        TransferResult result;
        if (m_curl) {
            result = perform(*m_curl, item);
        } else {
            result.status = -1;
            result.failure = TransferFailure::Transfer;
            result.errorText = m_loadError;
        }
        // Run without the lock, so a done callback may call start(). Once stopping has begun,
        // results are dropped unreported.
        if (!m_stop && item.done) item.done(std::move(result));
        {
            std::lock_guard lock(m_mutex);
            if (m_busy > 0) --m_busy;
        }
        m_idle.notify_all();
    }
}

TransferResult CurlTransport::perform(const CurlLibs& lib, const Item& item) {
    const TransferJob& job = item.job;
    TransferResult result;
    CURL* curl = lib.curl_easy_init();
    if (!curl) {
        result.failure = TransferFailure::Transfer;
        result.errorText = failureCategory(result.failure);
        return result;
    }
    Sink sink;
    sink.body = &result.body;
    bool download = job.kind == TransferJob::Kind::Download;
    sink.limit = download ? job.settings.maxDownloadBytes : job.settings.maxReplyBytes;
    if (download) {
        // Opening with "wb" empties the file, so a further redirect hop can reuse the same path.
        sink.file = std::fopen(job.filePath.c_str(), "wb");
        if (!sink.file) {
            lib.curl_easy_cleanup(curl);
            result.failure = TransferFailure::File;
            result.errorText = failureCategory(result.failure);
            return result;
        }
    }
    ProgressState progress{&item.progress, &m_stop};

    curl_slist* headers = nullptr;
    for (const std::string& h : job.headers) headers = lib.curl_slist_append(headers, h.c_str());
    // No "Expect: 100-continue" round trip before bodies.
    headers = lib.curl_slist_append(headers, "Expect:");

    lib.curl_easy_setopt(curl, CURLOPT_URL, job.url.c_str());
    // Curl may otherwise use signals for time limits, which does not suit a transfer outside the
    // main thread.
    lib.curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    lib.curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    lib.curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, job.settings.connectTimeoutMs);
    lib.curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, job.settings.totalTimeoutMs);
    lib.curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, job.settings.lowSpeedBytesPerSecond);
    lib.curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, job.settings.lowSpeedWindowSeconds);
    // Curl keeps the pointer and does not copy the list, so the list is freed only after the
    // transfer.
    lib.curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    lib.curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, onData);
    lib.curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    // Stops early when the server announces too large a size; onData() counts what really arrives.
    lib.curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(sink.limit));
    // Progress calls are off by default in curl; without this line the stop flag would not be
    // polled.
    lib.curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    lib.curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, onProgress);
    lib.curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &progress);
    if (download) {
        // One hop per job: the downloader judges where a redirect points before it goes there.
        lib.curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    } else if (job.post || (!job.body.empty() && job.settings.sendBodyOnGet)) {
        // The explicit size lets a body hold zero bytes. Curl does not copy the POSTFIELDS data,
        // so job.body must stay unchanged until the transfer ends.
        lib.curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(job.body.size()));
        lib.curl_easy_setopt(curl, CURLOPT_POSTFIELDS, job.body.data());
        // Setting POSTFIELDS turns the request into a POST; this changes the method name back and
        // keeps the body.
        if (!job.post) lib.curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, "GET");
    } else {
        lib.curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    }

    CURLcode code = lib.curl_easy_perform(curl);
    // Buffered data may reach the disk only at fclose(), so its failure counts as a file error.
    // The file is also closed before the caller moves it.
    if (sink.file && std::fclose(sink.file) != 0) sink.fileError = true;
    if (code == CURLE_OK && !sink.fileError) {
        // An answer such as 404 arrives here as well, since curl does not treat HTTP errors as
        // failures by default; the caller judges the status.
        long status = 0;
        lib.curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        result.status = status;
        const char* location = nullptr;
        // Curl gives the address it would have followed. The text belongs to the handle, so it is
        // copied before the clean-up.
        if (download && status >= 300 && status < 400 &&
            lib.curl_easy_getinfo(curl, CURLINFO_REDIRECT_URL, &location) == CURLE_OK && location)
            result.redirectUrl = location;
    } else {
        result.status = -1;
        result.body.clear();
        result.internalCode = static_cast<int>(code);
        // The sink's flags come first: a chunk refused by onData() looks like a plain write error
        // to curl, and classify() would call it Transfer.
        result.failure = sink.tooLarge ? TransferFailure::TooLarge
                         : sink.fileError ? TransferFailure::File
                                          : classify(code);
        // curl's static description of the code; the error buffer would name the host.
        result.errorText = lib.curl_easy_strerror(code);
    }
    lib.curl_slist_free_all(headers);
    lib.curl_easy_cleanup(curl);
    return result;
}

} // namespace engine
