/*
 * Formats printf-style text, echoes it to the terminal when allowed, and appends it to one
 * process-wide record. Log, debug and output lines all pass through add, which holds the record's
 * mutex across printing and storing, so lines from several threads are stored in the order they
 * were printed.
 */
#include "engine/base/log.h"

#include "engine/base/app_identity.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>

namespace engine {

namespace {
constexpr size_t kMaxLines = 20000;

struct Record {
    std::mutex mutex;
    std::vector<LogLine> lines;
    std::optional<bool> echo; // set by setLogEcho; else the app's "QUIET" variable decides
};

Record& record() {
    static Record r;
    return r;
}

void add(LogStream stream, std::string text) {
    Record& r = record();
    std::lock_guard lock(r.mutex);
    // Read each time: the app may name its variables after the first line is logged.
    const bool echo = r.echo ? *r.echo : !appEnvSet("QUIET");
    if (echo && (stream != LogStream::Debug || appEnvSet("DEBUG"))) {
        std::FILE* f = stream == LogStream::Out ? stdout : stderr;
        std::fwrite(text.data(), 1, text.size(), f);
        std::fputc('\n', f);
        // Stdout is fully buffered on a pipe, so without the flush a reader there would wait for
        // its line.
        if (stream == LogStream::Out) std::fflush(f);
    }
    // At 20000 lines the oldest 10000 go at once, so the costly shift of the vector comes once per
    // 10000 lines rather than with each new one.
    if (r.lines.size() >= kMaxLines) r.lines.erase(r.lines.begin(), r.lines.begin() + kMaxLines / 2);
    r.lines.push_back({stream, std::move(text)});
}
} // namespace

std::string vformat(const char* fmt, va_list args) {
    // The measuring pass uses up its va_list, so it runs on a copy and leaves args for the second
    // pass.
    va_list copy;
    va_copy(copy, args);
    int n = std::vsnprintf(nullptr, 0, fmt, copy);
    va_end(copy);
    // Negative means a formatting error and zero an empty result; both give an empty string.
    if (n <= 0) return {};
    std::string out(static_cast<size_t>(n), '\0');
    // The size counts the terminator, which lands on the string's own trailing null.
    std::vsnprintf(out.data(), out.size() + 1, fmt, args);
    return out;
}

std::string format(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    std::string s = vformat(fmt, args);
    va_end(args);
    return s;
}

void log(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    add(LogStream::Log, vformat(fmt, args));
    va_end(args);
}

void logDebug(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    add(LogStream::Debug, vformat(fmt, args));
    va_end(args);
}

void printOut(const std::string& text) { add(LogStream::Out, text); }

const std::vector<LogLine>& loggedLines() { return record().lines; }

void clearLoggedLines() {
    std::lock_guard lock(record().mutex);
    record().lines.clear();
}

bool logContains(const std::string& needle) {
    std::lock_guard lock(record().mutex);
    for (const LogLine& l : record().lines)
        if (l.text.find(needle) != std::string::npos) return true;
    return false;
}

void setLogEcho(bool on) {
    std::lock_guard lock(record().mutex);
    record().echo = on;
}

} // namespace engine
