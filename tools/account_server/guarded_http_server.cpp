#include "tools/account_server/guarded_http_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <climits>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace account_server {

namespace {

using Clock = std::chrono::steady_clock;

bool sameText(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n')) s.remove_suffix(1);
    return s;
}

// The line starting at `at`, with its "\n"; empty when it has not all arrived.
std::string_view lineAt(std::string_view s, size_t at) {
    const size_t nl = s.find('\n', at);
    return nl == std::string_view::npos ? std::string_view{} : s.substr(at, nl + 1 - at);
}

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

void closeSocket(socket_t sock) {
    ::shutdown(sock, SHUT_RDWR);
    ::close(sock);
}

// A short reply on a socket nobody waits on: what fits now is sent, the rest dropped.
void sendNow(socket_t sock, std::string_view bytes) {
    ssize_t n;
    do n = ::send(sock, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    while (n < 0 && errno == EINTR);
}

// One gathered request for the library to read, and the connection to answer on.
class RequestStream : public httplib::Stream {
public:
    // `cut`: the bytes end before the request does, so reading past them fails.
    RequestStream(socket_t sock, std::string bytes, bool cut) : m_sock(sock), m_bytes(std::move(bytes)), m_cut(cut) {}

    bool is_readable() const override { return m_at < m_bytes.size(); }
    bool is_writable() const override {
        return waitFor(m_sock, POLLOUT, Clock::now() + GuardedHttpServer::kWriteTimeout);
    }
    ssize_t read(char* ptr, size_t size) override {
        if (m_at == m_bytes.size()) return m_cut ? -1 : 0;
        const size_t n = std::min(size, m_bytes.size() - m_at);
        std::memcpy(ptr, m_bytes.data() + m_at, n);
        m_at += n;
        return static_cast<ssize_t>(n);
    }
    ssize_t write(const char* ptr, size_t size) override {
        const auto until = Clock::now() + GuardedHttpServer::kWriteTimeout;
        for (;;) {
            if (!waitFor(m_sock, POLLOUT, until)) return -1;
            const ssize_t n = ::send(m_sock, ptr, size, MSG_NOSIGNAL);
            if (n >= 0) return n;
            if (errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK) return -1;
        }
    }
    void get_remote_ip_and_port(std::string& ip, int& port) const override { addressOf(m_sock, true, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { addressOf(m_sock, false, ip, port); }
    socket_t socket() const override { return m_sock; }

private:
    socket_t m_sock;
    std::string m_bytes;
    size_t m_at = 0;
    bool m_cut;
};

} // namespace

RequestFrame frameRequest(std::string_view s, size_t maxBody) {
    using Kind = RequestFrame::Kind;
    RequestFrame f;
    // No line end yet: more may come, unless the header is already too large.
    auto unended = [&] {
        if (s.size() > GuardedHttpServer::kMaxHeaderBytes) f.kind = Kind::Unreadable;
        return f;
    };
    // The request line, then header lines up to an empty one; the library skips a
    // line that does not end in CRLF, and so does this.
    std::string_view line = lineAt(s, 0);
    if (line.empty()) return unended();
    size_t at = line.size();
    bool chunked = false, sawLength = false, sawEncoding = false;
    uint64_t length = 0;
    size_t expectAt = 0, expectLength = 0;
    for (;;) {
        line = lineAt(s, at);
        if (line.empty() || at + line.size() > GuardedHttpServer::kMaxHeaderBytes) return unended();
        const size_t lineStart = at;
        at += line.size();
        if (line == "\r\n") break;
        if (!line.ends_with("\r\n")) continue;
        const size_t colon = line.find(':');
        if (colon == std::string_view::npos) continue;
        const std::string_view name = line.substr(0, colon), value = trimmed(line.substr(colon + 1));
        // The library reads the first of repeated headers.
        if (sameText(name, "Content-Length") && !sawLength) {
            sawLength = true;
            length = std::strtoull(std::string(value).c_str(), nullptr, 10);
        } else if (sameText(name, "Transfer-Encoding") && !sawEncoding) {
            sawEncoding = true;
            chunked = sameText(value, "chunked");
        } else if (sameText(name, "Expect") && value == "100-continue" && expectLength == 0) {
            expectAt = lineStart;
            expectLength = line.size();
        }
    }
    const size_t head = at;
    f.header = head;
    // The header is whole and the body is not.
    auto awaiting = [&] {
        f.awaitsContinue = expectLength > 0;
        f.expectAt = expectAt;
        f.expectLength = expectLength;
        return f;
    };
    if (!chunked) {
        if (length > maxBody) {
            // Refused by its length alone: answered without waiting for the body.
            f.kind = Kind::Unreadable;
            f.length = head;
            return f;
        }
        if (s.size() - head < length) return awaiting();
        f.kind = Kind::Whole;
        f.length = head + static_cast<size_t>(length);
        return f;
    }
    // Chunks as the library reads them: a size line, the data and its CRLF, up to a
    // zero size and one empty line; a chunk not followed by CRLF ends the body there.
    uint64_t body = 0;
    for (;;) {
        line = lineAt(s, at);
        if (line.empty()) return awaiting();
        char* end = nullptr;
        const std::string sizeText(line);
        const unsigned long size = std::strtoul(sizeText.c_str(), &end, 16);
        if (end == sizeText.c_str() || size == ULONG_MAX || size > maxBody - std::min<uint64_t>(body, maxBody)) {
            f.kind = Kind::Unreadable;
            f.length = std::min(s.size(), at + line.size());
            return f;
        }
        at += line.size();
        if (size == 0) {
            line = lineAt(s, at);
            if (line.empty()) return awaiting();
            f.kind = Kind::Whole;
            f.length = at + line.size();
            return f;
        }
        body += size;
        if (s.size() - at < size) return awaiting();
        at += size;
        line = lineAt(s, at);
        if (line.empty()) return awaiting();
        at += line.size();
        if (line != "\r\n") {
            f.kind = Kind::Whole;
            f.length = at;
            return f;
        }
    }
}

// Every open connection: one thread gathers requests, the workers answer them.
class GuardedHttpServer::Hub {
public:
    explicit Hub(GuardedHttpServer& server) : m_server(server) {}
    ~Hub() { stop(); }

    void start() {
        stop();
        m_wake = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
        m_stopping = false;
        m_gatherer = std::thread([this] { gather(); });
        for (size_t i = 0; i < kWorkers; ++i) m_workers.emplace_back([this] { work(); });
    }

    void stop() {
        if (!m_gatherer.joinable()) return;
        {
            std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_jobsReady.notify_all();
        wake();
        m_gatherer.join();
        for (std::thread& t : m_workers) t.join();
        m_workers.clear();
        for (const auto& [sock, c] : m_connections) closeSocket(sock);
        m_connections.clear();
        for (socket_t sock : m_arrived) closeSocket(sock);
        m_arrived.clear();
        for (const Job& j : m_jobs) closeSocket(j.sock);
        m_jobs.clear();
        m_answered.clear();
        m_open = 0;
        ::close(m_wake);
        m_wake = -1;
    }

    // From the accepting thread; false when the connection was refused. Past the bound the
    // gatherer makes room (or refuses); this only keeps a flood it has not seen yet from
    // taking every descriptor.
    bool add(socket_t sock) {
        if (m_open >= 2 * kMaxConnections || !m_gatherer.joinable()) {
            refuse(sock);
            return false;
        }
        ::fcntl(sock, F_SETFL, ::fcntl(sock, F_GETFL) | O_NONBLOCK);
        ++m_open;
        {
            std::lock_guard lock(m_mutex);
            m_arrived.push_back(sock);
        }
        wake();
        return true;
    }

private:
    struct Connection {
        std::string in;
        Clock::time_point deadline;
        Clock::time_point lastProgress;  // the accept, the last bytes that came, the last answer
        size_t bodySeen = 0;             // of the current request's body, once its header is whole
        bool inBody = false;
        size_t served = 0;
        bool idle = false;       // kept alive, waiting for the first byte of its next request
        bool busy = false;       // a worker answers it; not read meanwhile
        bool ended = false;      // the client sent all it will
        bool continued = false;  // "100 Continue" sent for the current request
    };
    struct Job {
        socket_t sock;
        std::string request;
        bool cut;
        bool last;
    };
    struct Answered {
        socket_t sock;
        bool keep;
    };

    static void refuse(socket_t sock) {
        // What the client already sent is read first, so closing does not reset the reply away.
        char buf[4096];
        while (::recv(sock, buf, sizeof buf, MSG_DONTWAIT) > 0) {}
        sendNow(sock, "HTTP/1.1 503 Service Unavailable\r\nContent-Type: text/plain\r\nContent-Length: 21\r\n"
                      "Connection: close\r\n\r\nToo many connections\n");
        closeSocket(sock);
    }

    // Past the bound: the connection that has waited longest without progress gives its
    // place up (none that a worker answers). False when every one is being answered.
    bool makeRoom() {
        auto stalest = m_connections.end();
        for (auto it = m_connections.begin(); it != m_connections.end(); ++it)
            if (!it->second.busy && (stalest == m_connections.end() || it->second.lastProgress < stalest->second.lastProgress))
                stalest = it;
        if (stalest == m_connections.end()) return false;
        const socket_t sock = stalest->first;
        m_connections.erase(stalest);
        refuse(sock);
        --m_open;
        return true;
    }

    void wake() {
        if (m_wake < 0) return;
        const uint64_t one = 1;
        [[maybe_unused]] const ssize_t n = ::write(m_wake, &one, sizeof one);
    }

    void close(socket_t sock) {
        m_connections.erase(sock);
        closeSocket(sock);
        --m_open;
    }

    // Hands the connection's next request to a worker when it is whole (or can never be).
    void dispatch(socket_t sock, Connection& c, bool timedOut) {
        const size_t maxBody = m_server.payload_max_length_;
        RequestFrame f = frameRequest(c.in, maxBody);
        if (f.kind == RequestFrame::Kind::Partial && f.awaitsContinue && !c.continued) {
            // The client waits for this before sending the body; the library must not send it twice.
            sendNow(sock, "HTTP/1.1 100 Continue\r\n\r\n");
            c.continued = true;
            c.in.erase(f.expectAt, f.expectLength);
            f = frameRequest(c.in, maxBody);
        }
        if (f.kind == RequestFrame::Kind::Partial && f.header > 0 && !timedOut) {
            // The header is whole: from now on the body keeps its pace, each byte buying
            // 1/kMinBodyBytesPerSecond of time, never more than the slack ahead.
            const auto now = Clock::now();
            const size_t body = c.in.size() - f.header;
            if (!c.inBody) {
                c.inBody = true;
                c.bodySeen = 0;
                c.deadline = now + kBodySlack;
            }
            const auto bought = std::chrono::duration_cast<Clock::duration>(
                std::chrono::duration<double>(static_cast<double>(body - c.bodySeen) / kMinBodyBytesPerSecond));
            c.deadline = std::min(c.deadline + bought, now + kBodySlack);
            c.bodySeen = body;
        }
        Job job{sock, {}, false, c.served + 1 >= kRequestsPerConnection || c.ended};
        if (f.kind == RequestFrame::Kind::Whole) {
            job.request = c.in.substr(0, f.length);
            c.in.erase(0, f.length);
        } else if (f.kind == RequestFrame::Kind::Unreadable || (timedOut && !c.in.empty()) ||
                   (c.ended && !c.in.empty()) || c.in.size() > kMaxHeaderBytes + maxBody) {
            // Answered from what arrived (an error at most), then closed; so is a request
            // larger than any (chunks of a byte each, say).
            job.request = f.length > 0 ? c.in.substr(0, f.length) : std::move(c.in);
            job.cut = true;
            c.in.clear();
        } else {
            if (timedOut || c.ended) close(sock);
            return;
        }
        c.busy = true;
        c.continued = false;
        c.inBody = false;
        {
            std::lock_guard lock(m_mutex);
            m_jobs.push_back(std::move(job));
        }
        m_jobsReady.notify_one();
    }

    void read(socket_t sock, Connection& c) {
        char buf[16384];
        for (;;) {
            const ssize_t n = ::recv(sock, buf, sizeof buf, MSG_DONTWAIT);
            if (n > 0) {
                c.lastProgress = Clock::now();
                if (c.idle) {
                    c.idle = false;
                    c.deadline = c.lastProgress + kHeaderDeadline;
                }
                c.in.append(buf, static_cast<size_t>(n));
                if (c.in.size() > kMaxHeaderBytes + m_server.payload_max_length_) break;
                continue;
            }
            if (n < 0 && errno == EINTR) continue;
            if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) c.ended = true;
            break;
        }
        dispatch(sock, c, false);
    }

    void answered(const Answered& a) {
        const auto it = m_connections.find(a.sock);
        if (it == m_connections.end()) return;
        Connection& c = it->second;
        if (!a.keep || c.ended) {
            close(a.sock);
            return;
        }
        c.busy = false;
        ++c.served;
        // A later request waits only the idle time for its first byte, then has the header's deadline.
        c.idle = c.in.empty();
        c.lastProgress = Clock::now();
        c.deadline = c.lastProgress + (c.idle ? kKeepAliveIdle : kHeaderDeadline);
        if (!c.in.empty()) dispatch(a.sock, c, false);
    }

    void gather() {
        std::vector<pollfd> polled;
        for (;;) {
            std::vector<socket_t> arrived;
            std::vector<Answered> answers;
            {
                std::lock_guard lock(m_mutex);
                if (m_stopping) return;
                arrived.swap(m_arrived);
                answers.swap(m_answered);
            }
            const auto now = Clock::now();
            // The first request's header has its deadline from the accept.
            for (socket_t sock : arrived) {
                if (m_connections.size() >= kMaxConnections && !makeRoom()) {
                    refuse(sock);
                    --m_open;
                    continue;
                }
                Connection& c = m_connections[sock];
                c.deadline = now + kHeaderDeadline;
                c.lastProgress = now;
            }
            for (const Answered& a : answers) answered(a);

            polled.assign(1, pollfd{m_wake, POLLIN, 0});
            auto next = Clock::time_point::max();
            for (const auto& [sock, c] : m_connections) {
                if (c.busy) continue;
                polled.push_back(pollfd{sock, POLLIN, 0});
                next = std::min(next, c.deadline);
            }
            int wait = -1;
            if (next != Clock::time_point::max())
                wait = static_cast<int>(std::clamp<int64_t>(
                    std::chrono::ceil<std::chrono::milliseconds>(next - Clock::now()).count(), 0, 60000));
            if (::poll(polled.data(), polled.size(), wait) < 0 && errno != EINTR) return;
            if (polled[0].revents & POLLIN) {
                uint64_t count = 0;
                [[maybe_unused]] const ssize_t n = ::read(m_wake, &count, sizeof count);
            }
            for (size_t i = 1; i < polled.size(); ++i) {
                if (!polled[i].revents) continue;
                const auto it = m_connections.find(polled[i].fd);
                if (it != m_connections.end() && !it->second.busy) read(it->first, it->second);
            }
            const auto after = Clock::now();
            std::vector<socket_t> late;
            for (const auto& [sock, c] : m_connections)
                if (!c.busy && c.deadline <= after) late.push_back(sock);
            for (socket_t sock : late) {
                // A request cut by its deadline is answered with an error at most; its sender waits no more.
                Connection& c = m_connections[sock];
                if (c.idle || c.in.empty()) close(sock);
                else dispatch(sock, c, true);
            }
        }
    }

    void work() {
        for (;;) {
            Job job;
            {
                std::unique_lock lock(m_mutex);
                m_jobsReady.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
                if (m_stopping) return;
                job = std::move(m_jobs.front());
                m_jobs.pop_front();
            }
            RequestStream stream(job.sock, std::move(job.request), job.cut);
            bool closed = false;
            const bool ok = m_server.process_request(stream, job.last || job.cut, closed, nullptr);
            {
                std::lock_guard lock(m_mutex);
                m_answered.push_back({job.sock, ok && !closed && !job.cut && !job.last});
            }
            wake();
        }
    }

    GuardedHttpServer& m_server;
    int m_wake = -1;
    std::atomic<size_t> m_open{0};
    std::thread m_gatherer;
    std::vector<std::thread> m_workers;
    // The gatherer's own.
    std::map<socket_t, Connection> m_connections;
    // Shared, under m_mutex.
    std::mutex m_mutex;
    std::condition_variable m_jobsReady;
    bool m_stopping = false;
    std::vector<socket_t> m_arrived;
    std::deque<Job> m_jobs;
    std::vector<Answered> m_answered;
};

GuardedHttpServer::GuardedHttpServer() : m_hub(std::make_unique<Hub>(*this)) {
    // Each accepted connection goes straight to the hub, on the accepting thread.
    struct HandOver : httplib::TaskQueue {
        explicit HandOver(Hub& hub) : hub(hub) {}
        void enqueue(std::function<void()> fn) override { fn(); }
        void shutdown() override { hub.stop(); }
        Hub& hub;
    };
    new_task_queue = [this] {
        // The library listens with a backlog of 5: a burst of clients would wait a second for a retry.
        ::listen(svr_sock_, static_cast<int>(kMaxConnections));
        m_hub->start();
        return new HandOver(*m_hub);
    };
}

GuardedHttpServer::~GuardedHttpServer() = default;

bool GuardedHttpServer::process_and_close_socket(socket_t sock) { return m_hub->add(sock); }

} // namespace account_server
