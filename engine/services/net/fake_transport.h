#pragma once
// A scripted transport for tests and headless runs: it records every job and
// answers only when the test says so (a reply, no connection, download progress).

#include "engine/services/net/transfer.h"

#include <string>
#include <vector>

namespace engine {

class FakeTransport : public Transport {
public:
    struct Record {
        TransferJob job;
        Progress progress;
        Done done;
        bool answered = false;
    };

    void start(TransferJob job, Progress progress, Done done) override;
    void waitIdle() override {}

    [[nodiscard]] size_t count() const { return m_records.size(); }
    [[nodiscard]] const TransferJob& job(size_t i) const { return m_records.at(i).job; }
    [[nodiscard]] size_t unanswered() const;

    // Answers job `i` with a status and body (downloads: the body becomes the file).
    void reply(size_t i, long status, const std::string& body = "");
    // Answers download `i` with a redirect status pointing to `location`.
    void redirect(size_t i, long status, const std::string& location);
    // Answers job `i` as a request that never reached the server (status -1).
    void noConnection(size_t i);
    // Reports download progress of job `i`.
    void progress(size_t i, int64_t received, int64_t expected);
    // Writes only `partial` into the download file, then fails as a cut connection.
    void cutShort(size_t i, const std::string& partial);

private:
    void finish(size_t i, TransferResult result);
    std::vector<Record> m_records;
};

} // namespace engine
