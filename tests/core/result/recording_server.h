#pragma once
// A local HTTP server on 127.0.0.1 that answers every progress upload with
// "stored" and records what it received.

#include <httplib.h>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct Received {
    std::string path;
    std::string contentType;
    std::string body;
};

// Answers every upload with "stored" and keeps the raw request body. The body is
// taken before the server's own form parsing: the content type is set aside first
// (the request is the server's own, non-const object) so the bytes arrive as sent.
class RecordingServer {
public:
    RecordingServer() {
        m_server.set_pre_routing_handler([](const httplib::Request& req, httplib::Response&) {
            auto& headers = const_cast<httplib::Request&>(req).headers;
            if (auto it = headers.find("Content-Type"); it != headers.end()) {
                headers.emplace("X-Sent-Content-Type", it->second);
                headers.erase(it);
            }
            return httplib::Server::HandlerResponse::Unhandled;
        });
        m_server.Post("/tobbleApp/uploads/movefile.php", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(m_mutex);
            m_received.push_back({req.path, req.get_header_value("X-Sent-Content-Type"), req.body});
            res.set_content("stored", "text/plain");
        });
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        while (!m_server.is_running()) std::this_thread::yield();
    }
    ~RecordingServer() {
        m_server.stop();
        m_thread.join();
    }
    [[nodiscard]] std::string origin() const { return "http://127.0.0.1:" + std::to_string(m_port) + "/"; }
    [[nodiscard]] std::vector<Received> received() {
        std::lock_guard lock(m_mutex);
        return m_received;
    }

private:
    httplib::Server m_server;
    int m_port = 0;
    std::thread m_thread;
    std::mutex m_mutex;
    std::vector<Received> m_received;
};

// The upload of `fileName` holding `text`, byte for byte as the server expects it.
inline std::string expectedUploadBody(const std::string& fileName, const std::string& text) {
    return "\r\n-----------------------------14737809831466499882746641449\r\n"
           "Content-Disposition: form-data; name=\"mobileFile\"; filename=\"" +
           fileName +
           "\"\r\n"
           "Content-Type: application/octet-stream\r\n\r\n" +
           text + "\r\n-----------------------------14737809831466499882746641449--\r\n";
}
