#pragma once
// The engine's log and standard output. Formats are printf-style; content strings
// go in as arguments, never as the format. Every line is also kept in a bounded
// in-memory record so tests and scripted sessions can read the text and order.

#include <cstdarg>
#include <string>
#include <vector>

namespace engine {

enum class LogStream { Log, Debug, Out };

struct LogLine {
    LogStream stream;
    std::string text;
};

void log(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
// Debug lines: recorded, printed only when the app's "DEBUG" variable is set.
void logDebug(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
// A line on standard output (server replies).
void printOut(const std::string& text);

std::string format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
std::string vformat(const char* fmt, va_list args);

// The record of lines (log, debug and output) in order, oldest first.
const std::vector<LogLine>& loggedLines();
void clearLoggedLines();
// True when any recorded line contains `needle` (tests check that no secret leaks).
bool logContains(const std::string& needle);
// Silences printing to the terminal (lines are still recorded).
void setLogEcho(bool on);

} // namespace engine
