#include "tools/account_server/guarded_http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace account_server {

namespace {

using Clock = std::chrono::steady_clock;

// Waits until the socket can be read (or written) or the time is up.
bool waitFor(socket_t sock, short events, Clock::time_point until) {
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
        if (left <= 0) return false;
        pollfd p{sock, events, 0};
        const int n = ::poll(&p, 1, static_cast<int>(left));
        if (n > 0) return true;
        if (n == 0 || errno != EINTR) return false;
    }
}

void addressOf(socket_t sock, bool peer, std::string& ip, int& port) {
    sockaddr_storage addr{};
    socklen_t len = sizeof addr;
    const int rc = peer ? ::getpeername(sock, reinterpret_cast<sockaddr*>(&addr), &len)
                        : ::getsockname(sock, reinterpret_cast<sockaddr*>(&addr), &len);
    if (rc != 0 || addr.ss_family != AF_INET) return;
    const auto* in = reinterpret_cast<const sockaddr_in*>(&addr);
    char text[INET_ADDRSTRLEN] = {};
    if (::inet_ntop(AF_INET, &in->sin_addr, text, sizeof text)) ip = text;
    port = ntohs(in->sin_port);
}

// One connection's reads, which all fail once the current request's deadline has passed.
class DeadlineStream : public httplib::Stream {
public:
    explicit DeadlineStream(socket_t sock) : m_sock(sock) {}

    void startRequest(Clock::time_point deadline) { m_deadline = deadline; }
    [[nodiscard]] bool hasBuffered() const { return m_at < m_end; }
    // True once a read was cut by the deadline: the connection is not kept.
    [[nodiscard]] bool expired() const { return m_expired; }

    bool is_readable() const override { return hasBuffered() || waitFor(m_sock, POLLIN, m_deadline); }
    bool is_writable() const override {
        return waitFor(m_sock, POLLOUT, Clock::now() + GuardedHttpServer::kWriteTimeout);
    }
    ssize_t read(char* ptr, size_t size) override {
        if (!hasBuffered()) {
            if (!waitFor(m_sock, POLLIN, m_deadline)) {
                m_expired = Clock::now() >= m_deadline;
                return -1;
            }
            ssize_t n;
            do n = ::recv(m_sock, m_buffer, sizeof m_buffer, 0);
            while (n < 0 && errno == EINTR);
            if (n <= 0) return n;
            m_at = 0;
            m_end = static_cast<size_t>(n);
        }
        const size_t n = std::min(size, m_end - m_at);
        std::copy_n(m_buffer + m_at, n, ptr);
        m_at += n;
        return static_cast<ssize_t>(n);
    }
    ssize_t write(const char* ptr, size_t size) override {
        if (!is_writable()) return -1;
        ssize_t n;
        do n = ::send(m_sock, ptr, size, MSG_NOSIGNAL);
        while (n < 0 && errno == EINTR);
        return n;
    }
    void get_remote_ip_and_port(std::string& ip, int& port) const override { addressOf(m_sock, true, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { addressOf(m_sock, false, ip, port); }
    socket_t socket() const override { return m_sock; }

private:
    socket_t m_sock;
    Clock::time_point m_deadline = Clock::now();
    char m_buffer[4096];
    size_t m_at = 0, m_end = 0;
    bool m_expired = false;
};

} // namespace

GuardedHttpServer::GuardedHttpServer() {
    new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
}

bool GuardedHttpServer::process_and_close_socket(socket_t sock) {
    DeadlineStream stream(sock);
    bool ok = false;
    for (size_t served = 0; served < kRequestsPerConnection && svr_sock_ != INVALID_SOCKET; ++served) {
        // The first request has its whole deadline from the accept; a later one waits
        // only the idle time for its first byte, then has the deadline for the rest.
        const auto start = Clock::now();
        if (served > 0 && !stream.hasBuffered() && !waitFor(sock, POLLIN, start + kKeepAliveIdle)) break;
        stream.startRequest(Clock::now() + kRequestDeadline);
        bool closed = false;
        ok = process_request(stream, served + 1 == kRequestsPerConnection, closed, nullptr);
        // A request cut by its deadline was answered with an error at most; its sender waits no more.
        if (!ok || closed || stream.expired()) break;
    }
    ::shutdown(sock, SHUT_RDWR);
    ::close(sock);
    return ok;
}

} // namespace account_server
