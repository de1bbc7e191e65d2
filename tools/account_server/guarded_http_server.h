#pragma once
// cpp-httplib's server with bounds a slow or idle client cannot stretch: each
// request (header and body) must arrive whole within a deadline (the library's
// read time-out restarts with every byte, so a client sending a header line now
// and then held a worker for ever), an idle keep-alive connection is closed soon,
// and the workers are a fixed pool, the same on every machine.

#include <httplib.h>

#include <chrono>

namespace account_server {

class GuardedHttpServer : public httplib::Server {
public:
    static constexpr std::chrono::milliseconds kRequestDeadline{3000};
    static constexpr std::chrono::milliseconds kKeepAliveIdle{2000};
    static constexpr std::chrono::milliseconds kWriteTimeout{10000};
    static constexpr size_t kRequestsPerConnection = 16;
    static constexpr size_t kWorkers = 16;

    GuardedHttpServer();

private:
    bool process_and_close_socket(socket_t sock) override;
};

} // namespace account_server
