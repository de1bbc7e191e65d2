#pragma once
// cpp-httplib's server with bounds a slow or idle client cannot stretch. One
// thread waits on every open connection at once and gathers each request whole:
// its header within a deadline, then its body at a least rate (a slow honest
// upload goes on as long as it keeps that pace); only a whole request goes to one
// of a fixed pool of workers, so idle or trickling connections hold no worker and
// a normal request is answered at once beside them. An idle keep-alive connection
// is closed soon; past kMaxConnections open ones a new connection takes the place
// of the one that has waited longest without sending anything (that one is
// answered 503 and closed), so trickling sockets cannot lock the others out.

#include <httplib.h>

#include <chrono>
#include <memory>
#include <string_view>

namespace account_server {

// Where the request at the start of the bytes ends, as the library will read it:
// the request line, header lines up to an empty one, then the body by
// Content-Length or in chunks.
struct RequestFrame {
    enum class Kind {
        Partial,     // more bytes are needed
        Whole,       // `length` bytes hold the request
        Unreadable,  // no request ends here (malformed, or larger than allowed): answered as it is, then closed
    };
    Kind kind = Kind::Partial;
    size_t length = 0;
    // The header's length once it is whole (its body may still be coming); else 0.
    size_t header = 0;
    // The header is whole, the body is not, and the client waits for "100 Continue":
    // the line [expectAt, expectAt + expectLength) asks for it.
    bool awaitsContinue = false;
    size_t expectAt = 0, expectLength = 0;
};
[[nodiscard]] RequestFrame frameRequest(std::string_view bytes, size_t maxBody);

class GuardedHttpServer : public httplib::Server {
public:
    // From the accept (or a kept-alive connection's next first byte) to the header's end.
    static constexpr std::chrono::milliseconds kHeaderDeadline{3000};
    // The body must keep coming at kMinBodyBytesPerSecond; it may fall behind that pace
    // by kBodySlack at most (a pause, a slow start) before it is cut.
    static constexpr size_t kMinBodyBytesPerSecond = 4096;
    static constexpr std::chrono::milliseconds kBodySlack{3000};
    static constexpr std::chrono::milliseconds kKeepAliveIdle{2000};
    static constexpr std::chrono::milliseconds kWriteTimeout{10000};
    static constexpr size_t kRequestsPerConnection = 16;
    static constexpr size_t kWorkers = 16;
    // Open connections at once, idle and slow ones included; the next takes the place of
    // the one that has waited longest without progress (refused only when every one is
    // being answered).
    static constexpr size_t kMaxConnections = 256;
    // A header larger than this is no request of the app's.
    static constexpr size_t kMaxHeaderBytes = 64 * 1024;

    GuardedHttpServer();
    ~GuardedHttpServer() override;

private:
    class Hub;
    // Called on the accepting thread: hands the connection to the hub, or refuses it.
    bool process_and_close_socket(socket_t sock) override;

    std::unique_ptr<Hub> m_hub;
};

} // namespace account_server
