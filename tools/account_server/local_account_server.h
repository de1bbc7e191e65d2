#pragma once
// The local account server: the account service on cpp-httplib, bound to
// 127.0.0.1 only, answering in a background thread. Tests start it in-process on
// a free port; the account_server program wraps it.

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace account_server {

class AccountService;

struct ServerOptions {
    std::string dataDir;   // holds accounts.json and the syllabus files
    std::string storeDir;  // uploads; "" makes a fresh temporary folder
    int port = 8765;       // 0 picks a free port
    // One line per request ("GET login -> 200"): never a path segment, body or header.
    std::function<void(const std::string&)> requestLog;
};

// Splits a request target ("/tobbleApp/login/a%2Fb/c") into decoded segments after
// "tobbleApp"; nothing when it is not below "/tobbleApp/" or holds a bad escape.
[[nodiscard]] bool decodeTarget(const std::string& target, std::vector<std::string>& segments);

class LocalAccountServer {
public:
    explicit LocalAccountServer(ServerOptions options);
    ~LocalAccountServer();
    LocalAccountServer(const LocalAccountServer&) = delete;
    LocalAccountServer& operator=(const LocalAccountServer&) = delete;

    // Loads the data, binds 127.0.0.1 and starts answering; false with error() set on failure.
    bool start();
    // Stops answering and joins the thread (also done by the destructor).
    void stop();

    [[nodiscard]] int port() const { return m_port; }
    // "http://127.0.0.1:PORT/": the base address the app is given.
    [[nodiscard]] std::string origin() const;
    [[nodiscard]] const std::string& storeDir() const { return m_options.storeDir; }
    [[nodiscard]] const std::string& error() const { return m_error; }

private:
    struct Http;
    ServerOptions m_options;
    std::unique_ptr<Http> m_http;
    std::unique_ptr<AccountService> m_service;
    std::thread m_thread;
    int m_port = -1;
    std::string m_error;
};

} // namespace account_server
