#pragma once
// The app's HTTP client. Requests are sent in the background by a transport (libcurl
// by default, a scripted fake in tests); each completion is posted to the main
// queue and so runs on the main thread at a frame boundary. Addresses, request
// data, headers and the transport's error details are never logged.

#include "engine/services/net/http_request.h"
#include "engine/services/net/transfer.h"

#include <memory>

namespace engine {

class HttpClient {
public:
    static HttpClient* getInstance();
    // Drops pending requests and the transport (tests; at exit).
    static void destroyInstance();

    // Queues the request; the client keeps it alive until its callback has run.
    void send(HttpRequest* request);

    void setSettings(const HttpSettings& settings) { m_settings = settings; }
    [[nodiscard]] const HttpSettings& getSettings() const { return m_settings; }
    void setTimeouts(long connectMs, long totalMs);
    // The largest file a download may bring (at least one byte).
    void setMaxDownloadBytes(size_t bytes);

    // Replaces the transport (pending replies of the old one are dropped).
    void setTransport(std::shared_ptr<Transport> transport);
    [[nodiscard]] Transport& getTransport();
    [[nodiscard]] std::shared_ptr<Transport> sharedTransport();

    // Requests sent and not yet delivered.
    [[nodiscard]] size_t pendingCount() const;
    // Tests and headless runs: waits until the transport is idle and runs the main queue,
    // again and again while callbacks start more transfers.
    void waitForCompletion();

    ~HttpClient();

private:
    HttpClient();
    struct State;
    std::shared_ptr<State> m_state;
    std::shared_ptr<Transport> m_transport;
    HttpSettings m_settings;
};

} // namespace engine
