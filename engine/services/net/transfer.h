#pragma once
// What a transport moves and what it reports back: plain values that can cross
// threads (no engine objects, no reference counts).

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

// Settings of the HTTP client; time-outs are always finite.
struct HttpSettings {
    long connectTimeoutMs = 15000;
    long totalTimeoutMs = 60000;
    // A transfer slower than this many bytes a second for the whole window fails as
    // timed out: a server that trickles would otherwise hold it for the full time-out.
    long lowSpeedBytesPerSecond = 10;
    long lowSpeedWindowSeconds = 20;
    // Request data goes out as the body of GET requests too (the account server's token).
    bool sendBodyOnGet = true;
    // Refuse plain-http addresses for requests (downloads follow their own address).
    bool httpsOnly = false;
    // Replies larger than this fail instead of filling memory.
    size_t maxReplyBytes = 64u << 20;
    // Downloads larger than this fail (as any failed download) instead of filling the disk.
    size_t maxDownloadBytes = 32u << 20;
};

struct TransferJob {
    enum class Kind { Request, Download };
    Kind kind = Kind::Request;
    bool post = false;
    std::string url;
    std::vector<std::string> headers;  // "Name: value" lines
    std::string body;                  // bytes, may hold zeros
    std::string tag;                   // the request's tag, for scripted transports
    std::string filePath;              // downloads: the temporary file to fill
    HttpSettings settings;
};

// Why a transfer failed, as fixed texts that hold no address or data.
enum class TransferFailure { None, NoConnection, TimedOut, Refused, TooLarge, Aborted, Transfer, File };
[[nodiscard]] const char* failureCategory(TransferFailure f);

// True when `s` begins with the lower-case ASCII `lowerPrefix`, ignoring case ("HTTPS://").
[[nodiscard]] bool startsWithNoCase(const std::string& s, const char* lowerPrefix);

struct TransferResult {
    long status = -1;  // HTTP status; -1 when no complete reply came back
    std::string body;  // requests only
    TransferFailure failure = TransferFailure::None;
    int internalCode = 0;   // the transport's own error number
    std::string errorText;  // fixed description of the failure
    // Downloads: the absolute address a redirect status points to ("" when none).
    // Transports never follow it themselves; the downloader judges each hop.
    std::string redirectUrl;
};

// Moves jobs in the background. Callbacks may run on any thread.
class Transport {
public:
    using Progress = std::function<void(int64_t received, int64_t expected)>;
    using Done = std::function<void(TransferResult)>;
    virtual ~Transport() = default;
    // Queues the job; `done` is called exactly once unless the transport is destroyed first.
    virtual void start(TransferJob job, Progress progress, Done done) = 0;
    // Blocks until every started job has called `done` (scripted transports return at once).
    virtual void waitIdle() = 0;
};

} // namespace engine
