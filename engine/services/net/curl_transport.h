#pragma once
// The real transport: libcurl on one background thread, jobs in order.

#include "engine/services/net/transfer.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

namespace engine {

struct CurlLibs;

class CurlTransport : public Transport {
public:
    CurlTransport();
    // Stops the worker: the running transfer is aborted, queued jobs are dropped.
    ~CurlTransport() override;

    void start(TransferJob job, Progress progress, Done done) override;
    void waitIdle() override;

private:
    struct Item {
        TransferJob job;
        Progress progress;
        Done done;
    };
    void run();
    TransferResult perform(const CurlLibs& lib, const Item& item);

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<Item> m_queue;
    size_t m_busy = 0;  // queued + running
    std::atomic<bool> m_stop{false};
    // Set by the first start(), before its job is queued (the worker reads them after).
    const CurlLibs* m_curl = nullptr;
    std::string m_loadError;
    std::thread m_worker;
};

} // namespace engine
