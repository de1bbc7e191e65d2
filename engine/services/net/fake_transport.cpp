/*
 * Plays the network from a script: start() only stores the job with its callbacks, and nothing
 * happens until a test answers it by index, in the order the jobs were started. The answering
 * methods build a TransferResult and hand it to finish(), which runs the stored callback at once
 * on the calling thread. Records stay after their answer, so an index keeps its meaning.
 */
#include "engine/services/net/fake_transport.h"

#include <cstdio>

namespace engine {

namespace {
// The file is closed even after a short write, and a failed close counts as failure because
// buffered bytes may be lost there.
bool writeFile(const std::string& path, const std::string& bytes) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && ok;
}
} // namespace

void FakeTransport::start(TransferJob job, Progress progress, Done done) {
    m_records.push_back({std::move(job), std::move(progress), std::move(done), false});
}

size_t FakeTransport::unanswered() const {
    size_t n = 0;
    for (const Record& r : m_records) n += r.answered ? 0 : 1;
    return n;
}

void FakeTransport::finish(size_t i, TransferResult result) {
    Record& r = m_records.at(i);
    if (r.answered) return;
    // Marked before the callback runs, so a second answer to the same job is ignored.
    r.answered = true;
    if (r.done) r.done(std::move(result));
}

void FakeTransport::reply(size_t i, long status, const std::string& body) {
    TransferResult res;
    res.status = status;
    const TransferJob& job = m_records.at(i).job;
    if (job.kind == TransferJob::Kind::Download) {
        if (!writeFile(job.filePath, body)) {
            // Overrides the scripted status: a 200 whose file could not be written is reported as
            // a failed transfer.
            res.status = -1;
            res.failure = TransferFailure::File;
            res.errorText = failureCategory(res.failure);
        }
    } else {
        res.body = body;
    }
    finish(i, std::move(res));
}

void FakeTransport::redirect(size_t i, long status, const std::string& location) {
    TransferResult res;
    res.status = status;
    res.redirectUrl = location;
    finish(i, std::move(res));
}

void FakeTransport::noConnection(size_t i) {
    TransferResult res;
    res.failure = TransferFailure::NoConnection;
    res.errorText = failureCategory(res.failure);
    finish(i, std::move(res));
}

void FakeTransport::progress(size_t i, int64_t received, int64_t expected) {
    Record& r = m_records.at(i);
    if (!r.answered && r.progress) r.progress(received, expected);
}

void FakeTransport::cutShort(size_t i, const std::string& partial) {
    const TransferJob& job = m_records.at(i).job;
    if (job.kind == TransferJob::Kind::Download) writeFile(job.filePath, partial);
    TransferResult res;
    res.failure = TransferFailure::Transfer;
    res.errorText = failureCategory(res.failure);
    finish(i, std::move(res));
}

} // namespace engine
