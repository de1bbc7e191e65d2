/*
 * Sends requests through a replaceable transport and brings each reply back to the main thread.
 * send() files the request under a number, copies its data into a plain job and starts it; the
 * transport's completion posts the result to the main queue, where the number finds the request
 * again and its callback runs. The pending table belongs to one State object, and replacing or
 * dropping that object cancels every outstanding delivery.
 */
#include "engine/services/net/http_client.h"

#include "engine/base/log.h"
#include "engine/base/main_queue.h"
#include "engine/services/net/curl_transport.h"

#include <cstdint>
#include <unordered_map>

namespace engine {

// Main-thread bookkeeping. Posted completions hold it weakly, so they are harmless
// after the client was destroyed.
struct HttpClient::State {
    // Numbers restart with a new State, but an old completion cannot hit a new request: it holds
    // the State it was sent under.
    uint64_t nextId = 1;
    std::unordered_map<uint64_t, RefPtr<HttpRequest>> pending;
};

namespace {
std::unique_ptr<HttpClient>& instance() {
    static std::unique_ptr<HttpClient> client;
    return client;
}

}  // namespace

bool startsWithNoCase(const std::string& s, const char* prefix) {
    size_t i = 0;
    for (; prefix[i]; ++i) {
        if (i >= s.size()) return false;
        char c = s[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

HttpClient* HttpClient::getInstance() {
    auto& c = instance();
    if (!c) c.reset(new HttpClient());
    return c.get();
}

void HttpClient::destroyInstance() { instance().reset(); }

HttpClient::HttpClient() : m_state(std::make_shared<State>()) {}

HttpClient::~HttpClient() {
    // The transport goes first so no worker touches the state while it is dropped.
    m_transport.reset();
    m_state.reset();
}

void HttpClient::setTimeouts(long connectMs, long totalMs) {
    // Zero and negative values become 1 ms, keeping the time-out finite.
    m_settings.connectTimeoutMs = connectMs > 0 ? connectMs : 1;
    m_settings.totalTimeoutMs = totalMs > 0 ? totalMs : 1;
}

void HttpClient::setMaxDownloadBytes(size_t bytes) { m_settings.maxDownloadBytes = bytes > 0 ? bytes : 1; }

void HttpClient::setTransport(std::shared_ptr<Transport> transport) {
    m_transport = std::move(transport);
    // A fresh State lets the old one expire, so replies already posted to the main queue are
    // dropped too.
    m_state = std::make_shared<State>();
}

Transport& HttpClient::getTransport() { return *sharedTransport(); }

std::shared_ptr<Transport> HttpClient::sharedTransport() {
    if (!m_transport) m_transport = std::make_shared<CurlTransport>();
    return m_transport;
}

size_t HttpClient::pendingCount() const { return m_state->pending.size(); }

void HttpClient::waitForCompletion() {
    // Callbacks may send follow-up requests: wait again until nothing more arrives.
    size_t ran;
    do {
        if (m_transport) m_transport->waitIdle();
        ran = MainQueue::drain();
    } while (ran > 0);
}

void HttpClient::send(HttpRequest* request) {
    if (!request) return;
    uint64_t id = m_state->nextId++;
    m_state->pending.emplace(id, RefPtr<HttpRequest>(request));

    std::weak_ptr<State> weak = m_state;
    auto deliver = [weak, id](TransferResult result) {
        auto state = weak.lock();
        if (!state) return;
        auto it = state->pending.find(id);
        if (it == state->pending.end()) return;
        // Taken out of the table before the callback, which may send again and so change the
        // table; a second delivery of this number finds nothing.
        RefPtr<HttpRequest> req = std::move(it->second);
        state->pending.erase(it);
        if (result.status == -1) log("http: request failed (%s)", failureCategory(result.failure));
        else logDebug("http: reply %ld", result.status);
        if (!req->targetAlive()) {
            logDebug("http: reply dropped, its receiver is gone");
            return;
        }
        if (!req->getCallback()) return;
        RefPtr<HttpResponse> response(new HttpResponse(req.get(), result.status, std::move(result.body),
                                                       std::move(result.errorText)));
        response->release();  // the RefPtr keeps the only reference
        req->getCallback()(HttpClient::getInstance(), response.get());
    };

    TransferJob job;
    job.kind = TransferJob::Kind::Request;
    job.post = request->getRequestType() == HttpRequest::Type::POST;
    job.url = request->getUrl();
    job.headers = request->getHeaders();
    job.body = request->getRequestData();
    job.tag = request->getTag();
    // Copied per job, so later changes of the settings affect only later requests.
    job.settings = m_settings;

    bool secure = startsWithNoCase(job.url, "https://");
    if ((!secure && !startsWithNoCase(job.url, "http://")) || (m_settings.httpsOnly && !secure)) {
        TransferResult refused;
        refused.failure = TransferFailure::Refused;
        refused.errorText = failureCategory(refused.failure);
        // Posted instead of called directly, so the callback never runs inside send() and a
        // refusal arrives like any other reply.
        MainQueue::post([deliver, refused]() mutable { deliver(std::move(refused)); });
        return;
    }
    getTransport().start(std::move(job), nullptr, [deliver](TransferResult result) {
        // This may run on a transport thread, so it only posts; the pending table and the request
        // are touched on the main thread.
        MainQueue::post([deliver, result = std::move(result)]() mutable { deliver(std::move(result)); });
    });
}

} // namespace engine
