/*
 * Assembles server addresses by plain joining. Only path segments are encoded; base, endpoint and
 * fixed path go in unchanged, so they must already be valid address text.
 */
#include "core/protocol/request_path.h"

namespace accounts {

namespace {

bool isUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

void appendEscaped(std::string& out, unsigned char c) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    out += '%';
    out += kHex[c >> 4];
    out += kHex[c & 0x0F];
}

} // namespace

std::string percentEncodeSegment(std::string_view segment) {
    // Dots are normally left as they are, but a segment of "." or ".." would be resolved as a step
    // in the path.
    const bool onlyDots = !segment.empty() && segment.find_first_not_of('.') == std::string_view::npos;
    std::string out;
    out.reserve(segment.size() * 3);
    for (char ch : segment) {
        // A plain char may be negative, which would make the hex table index wrong.
        const auto c = static_cast<unsigned char>(ch);
        if (isUnreserved(c) && !onlyDots) out += ch;
        else appendEscaped(out, c);
    }
    return out;
}

std::string endpointAddress(std::string_view base, std::string_view endpoint,
                            const std::vector<std::string>& segments) {
    std::string url(base);
    url += "tobbleApp/";
    url += endpoint;
    url += '/';
    for (size_t i = 0; i < segments.size(); ++i) {
        // Empty segments still get their separator, so "a" and "" give "a/".
        if (i > 0) url += '/';
        url += percentEncodeSegment(segments[i]);
    }
    return url;
}

std::string serverPath(std::string_view base, std::string_view path) {
    std::string url(base);
    url += "tobbleApp/";
    url += path;
    return url;
}

} // namespace accounts
