/*
 * Serves the account service over HTTP on the loopback address from a background thread. start()
 * loads the data, binds the port, builds the service with the address it ended up on, registers
 * the two routes and only then starts the thread. A GET target is split into decoded segments that
 * the service turns into a Reply; a POST hands the service one uploaded file part. stop() ends the
 * listening, joins the thread and then frees the server, in that order, because the thread holds a
 * bare pointer to it.
 */
#include "tools/account_server/local_account_server.h"

#include "tools/account_server/account_service.h"
#include "tools/account_server/guarded_http_server.h"

#include <httplib.h>

#include <sys/socket.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>

namespace account_server {

namespace {

constexpr char kHost[] = "127.0.0.1";
// 8 << 20 is 8,388,608 bytes (8 MiB), given to the library as the limit on a request body.
constexpr size_t kMaxUploadBytes = 8u << 20;

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Turns each %XX into one byte and copies the rest, "+" included. An escape needs two hex digits
// after the "%", so "%4" and "%zz" fail, and out then holds only what came before them.
bool percentDecode(std::string_view in, std::string& out) {
    out.clear();
    for (size_t i = 0; i < in.size(); ++i) {
        if (in[i] != '%') {
            out += in[i];
            continue;
        }
        if (i + 2 >= in.size()) return false;
        const int hi = hexValue(in[i + 1]), lo = hexValue(in[i + 2]);
        if (hi < 0 || lo < 0) return false;
        out += static_cast<char>(hi * 16 + lo);
        i += 2;
    }
    return true;
}

void answer(httplib::Response& res, const Reply& reply) {
    res.status = reply.status;
    res.set_content(reply.body, reply.contentType.c_str());
}

} // namespace

// Empty segments are kept: "/tobbleApp/login/" gives "login" and "", and "/tobbleApp/" alone gives
// one empty segment. On a bad escape the segments decoded before it stay in the list.
bool decodeTarget(const std::string& target, std::vector<std::string>& segments) {
    segments.clear();
    std::string_view path(target);
    path = path.substr(0, path.find_first_of("?#"));
    constexpr std::string_view kRoot = "/tobbleApp/";
    if (path.substr(0, kRoot.size()) != kRoot) return false;
    path.remove_prefix(kRoot.size());
    // Split on the raw "/" first, so an encoded "%2F" stays inside its segment.
    while (true) {
        const size_t slash = path.find('/');
        std::string decoded;
        if (!percentDecode(path.substr(0, slash), decoded)) return false;
        segments.push_back(std::move(decoded));
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return true;
}

struct LocalAccountServer::Http {
    GuardedHttpServer server;
    // Set once listening has returned for whatever reason, so stop() does not wait for a server
    // that will never run.
    std::atomic<bool> ended{false};
};

LocalAccountServer::LocalAccountServer(ServerOptions options) : m_options(std::move(options)) {}

// Destroying a std::thread that is still joinable ends the program, so the join has to happen
// here.
LocalAccountServer::~LocalAccountServer() { stop(); }

std::string LocalAccountServer::origin() const { return "http://" + std::string(kHost) + ":" + std::to_string(m_port) + "/"; }

bool LocalAccountServer::start() {
    auto data = loadAccountData(m_options.dataDir, m_error);
    if (!data) return false;
    // The new folder is written back into the options, so storeDir() reports it.
    if (m_options.storeDir.empty()) m_options.storeDir = makeTempStoreDir();
    std::error_code ec;
    if (m_options.storeDir.empty() || !std::filesystem::is_directory(m_options.storeDir, ec)) {
        m_error = "no folder for uploads (--store must name an existing folder)";
        return false;
    }

    m_http = std::make_unique<Http>();
    httplib::Server& server = m_http->server;
    server.set_payload_max_length(kMaxUploadBytes);
    server.set_read_timeout(10, 0);
    server.set_write_timeout(10, 0);
    // The library's default also sets SO_REUSEPORT, which lets a second server listen on a taken
    // port and split the requests with the first. SO_REUSEADDR alone still refuses a port that
    // has a listener; it only lets a restart bind over the last run's closing connections.
    server.set_socket_options([](socket_t sock) {
        int yes = 1;
        setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
    });
    // Cleared so that a failure which sets no errno is not explained by a stale one.
    errno = 0;
    m_port = m_options.port == 0 ? server.bind_to_any_port(kHost) : (server.bind_to_port(kHost, m_options.port) ? m_options.port : -1);
    if (m_port <= 0) {
        // Copied at once, because building the message may change errno.
        const int reason = errno;
        m_error = "cannot listen on 127.0.0.1:" + std::to_string(m_options.port);
        if (reason == EADDRINUSE) m_error += ": the port is taken";
        else if (reason != 0) m_error += std::string(": ") + std::strerror(reason);
        m_http.reset();
        return false;
    }
    // Built after the bind: with port 0 the real port, which origin() contains, is known only now.
    m_service = std::make_unique<AccountService>(std::move(*data), origin(), UploadStore(m_options.storeDir));

    auto logLine = [this](const std::string& line) {
        if (m_options.requestLog) m_options.requestLog(line);
    };
    server.Get(R"(/tobbleApp/.*)", [this, logLine](const httplib::Request& req, httplib::Response& res) {
        // This version of cpp-httplib leaves a GET's request data unread; closing the
        // connection keeps those bytes from being taken for the next request.
        if (req.has_header("Content-Length")) res.set_header("Connection", "close");
        std::vector<std::string> segments;
        // Takes the raw target rather than req.path, which the library has already decoded; there
        // an encoded slash could not be told from a separator.
        Reply reply = decodeTarget(req.target, segments) ? m_service->get(segments) : Reply{400, "Bad path", "text/plain"};
        answer(res, reply);
        logLine("GET " + AccountService::endpointOf(segments) + " -> " + std::to_string(reply.status));
    });
    server.Post("/tobbleApp/uploads/movefile.php", [this, logLine](const httplib::Request& req, httplib::Response& res) {
        Reply reply{400, "No file part \"mobileFile\"", "text/plain"};
        if (req.has_file("mobileFile")) {
            const auto part = req.get_file_value("mobileFile");
            reply = m_service->upload(part.filename, part.content);
        }
        answer(res, reply);
        logLine("POST uploads/movefile.php -> " + std::to_string(reply.status));
    });

    m_thread = std::thread([http = m_http.get()] {
        http->server.listen_after_bind();
        http->ended = true;
    });
    return true;
}

void LocalAccountServer::stop() {
    if (m_http && m_thread.joinable()) {
        // A stop before the thread has begun listening would be lost; wait for it.
        while (!m_http->server.is_running() && !m_http->ended) std::this_thread::yield();
        m_http->server.stop();
    }
    if (m_thread.joinable()) m_thread.join();
    m_http.reset();
}

} // namespace account_server
