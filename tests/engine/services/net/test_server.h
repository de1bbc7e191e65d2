/*
 * Runs an httplib server on a background thread and gives each path a fixed behaviour: plain
 * replies, error statuses, slow or cut bodies, oversized bodies and redirects. The constructor
 * registers the routes, binds a port and returns once the server is running, so a test can send
 * requests to url() at once. Handlers run on the server's threads and share the atomic stop flag
 * with stop(), which ends the sleeping handlers early and joins the listening thread.
 */
#pragma once
// A local HTTP server on 127.0.0.1 (a free port) for client and downloader tests.

#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <string>
#include <thread>

namespace testing_support {

inline std::string fileBody() {
    std::string s;
    for (int i = 0; i < 2000; ++i) s += "line " + std::to_string(i) + "\n";
    return s;
}

class TestServer {
public:
    // The announced length of /trickle. The provider sends one byte a call, so httplib calls it
    // eight times and the whole body takes about 4 seconds.
    static constexpr size_t kTrickleBytes = 8;

    TestServer() {
        auto echo = [](const httplib::Request& req, httplib::Response& res) {
            // The server reads no body on GET; its announced length shows it was sent.
            res.set_content(req.method + "|" + req.body + "|" + req.get_header_value("Content-Type") + "|" +
                                req.get_header_value("X-Extra") + "|" + req.get_header_value("Content-Length"),
                            "text/plain");
        };
        m_server.Get("/echo", echo);
        m_server.Post("/echo", echo);
        m_server.Get("/ok", [](const httplib::Request&, httplib::Response& res) {
            // The explicit length 11 keeps the zero byte in the middle; built from the literal
            // alone, the string would end after "hello".
            res.set_content(std::string("hello\0world", 11), "application/octet-stream");
        });
        m_server.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("nope", "text/plain");
        });
        m_server.Get("/fail", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content("broken", "text/plain");
        });
        m_server.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            // Waits up to 3 seconds (300 sleeps of 10 ms), in short steps so that stop() does not
            // have to sit out the full delay before it can join.
            for (int i = 0; i < 300 && !m_stopping; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
            res.set_content("late", "text/plain");
        });
        m_server.Get("/file", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(fileBody(), "application/octet-stream");
        });
        m_server.Get("/cut", [](const httplib::Request&, httplib::Response& res) {
            // Promises 100000 bytes, sends 1000, then drops the connection.
            res.set_content_provider(100000, "application/octet-stream",
                                     [](size_t offset, size_t, httplib::DataSink& sink) {
                                         // httplib calls the provider again with the offset
                                         // reached so far. The first call, at 0, writes 1000
                                         // bytes; the next, at 1000, returns false, which aborts
                                         // the response short of its announced length.
                                         if (offset > 0) return false;
                                         std::string part(1000, 'p');
                                         sink.write(part.data(), part.size());
                                         return true;
                                     });
        });
        // Eight bytes, one each 0.5 s (2 bytes a second), then done.
        m_server.Get("/trickle", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content_provider(kTrickleBytes, "application/octet-stream",
                                     [this](size_t, size_t, httplib::DataSink& sink) {
                                         for (int i = 0; i < 50 && !m_stopping; ++i)
                                             std::this_thread::sleep_for(std::chrono::milliseconds(10));
                                         return !m_stopping && sink.write("t", 1);
                                     });
        });
        // Past any download cap: 1 GiB announced, or a stream with no length (bounded at 64 MiB).
        m_server.Get("/huge", [](const httplib::Request&, httplib::Response& res) {
            res.set_content_provider(size_t{1} << 30, "application/octet-stream",
                                     [](size_t offset, size_t length, httplib::DataSink& sink) {
                                         // length is what is still to be sent, so the chunk is
                                         // capped at 64 KiB; without the cap the first call would
                                         // allocate the whole gibibyte.
                                         const std::string chunk(std::min<size_t>(length, 65536), 'h');
                                         return offset < (size_t{64} << 20) && sink.write(chunk.data(), chunk.size());
                                     });
        });
        m_server.Get("/endless", [](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("application/octet-stream", [](size_t offset, httplib::DataSink& sink) {
                const std::string chunk(65536, 'e');
                if (offset >= (size_t{64} << 20)) {
                    // A chunked body has no length to reach, so done() marks its end. After 1024
                    // chunks of 65536 bytes the offset is 64 MiB and the response finishes
                    // normally.
                    sink.done();
                    return true;
                }
                return sink.write(chunk.data(), chunk.size());
            });
        });
        // Redirects: two relative hops to "/file", one to another machine, one loop.
        m_server.Get("/hop2", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("hop1", 302); });
        m_server.Get("/hop1", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/file", 301); });
        m_server.Get("/away", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("http://files.example.invalid/file", 302);
        });
        // Points back to itself, so only the client's own redirect limit ends the chain.
        m_server.Get("/loop", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/loop", 307); });
        // Bound before the thread starts, so the port is known here and m_port is not written
        // again while the server runs.
        m_port = m_server.bind_to_any_port("127.0.0.1");
        // The loop below holds the constructor until the listener is running, so neither a request
        // nor stop() can come ahead of it.
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        while (!m_server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~TestServer() { stop(); }
    // The listening thread and some handlers keep a pointer to this object, so it has to stay
    // where it was built.
    TestServer(const TestServer&) = delete;
    TestServer& operator=(const TestServer&) = delete;

    // The flag is set first, so handlers asleep in their loops return and do not hold up the join.
    // A joined thread is no longer joinable, so a second call, such as the destructor's after a
    // test's own, skips the rest.
    void stop() {
        m_stopping = true;
        if (m_thread.joinable()) {
            m_server.stop();
            m_thread.join();
        }
    }
    [[nodiscard]] int port() const { return m_port; }
    // path must begin with a slash, as nothing is put between it and the port.
    [[nodiscard]] std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(m_port) + path;
    }

private:
    httplib::Server m_server;
    std::thread m_thread;
    std::atomic<bool> m_stopping{false};
    int m_port = 0;
};

} // namespace testing_support
