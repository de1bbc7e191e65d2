/*
 * Splits an absolute address into scheme, host, port and path, and tells from the text alone, with
 * no name lookup, whether a host is this machine. parseUrl cuts off the scheme, then the path, the
 * user part and the port, and returns nullopt at the first piece that doesn't fit. isLoopbackHost
 * expects the host as parseUrl stores it, IPv6 brackets included.
 */
#include "core/protocol/url_parts.h"

#include <cctype>

namespace accounts {

namespace {

std::string lower(std::string_view s) {
    std::string out(s);
    // std::tolower is undefined for a negative char, hence the unsigned cast.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool isSchemeChar(char c, bool first) {
    const auto u = static_cast<unsigned char>(c);
    if (std::isalpha(u)) return true;
    return !first && (std::isdigit(u) || c == '+' || c == '-' || c == '.');
}

// One dotted-quad number 0-255 without sign or blanks.
bool readOctet(std::string_view part, int& value) {
    if (part.empty() || part.size() > 3) return false;
    value = 0;
    for (char c : part) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
        value = value * 10 + (c - '0');
    }
    return value <= 255;
}

} // namespace

std::optional<UrlParts> parseUrl(std::string_view url) {
    for (char c : url) {
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7f) return std::nullopt;
    }
    const size_t colon = url.find("://");
    if (colon == std::string_view::npos || colon == 0) return std::nullopt;
    for (size_t i = 0; i < colon; ++i)
        if (!isSchemeChar(url[i], i == 0)) return std::nullopt;

    UrlParts parts;
    parts.scheme = lower(url.substr(0, colon));
    std::string_view rest = url.substr(colon + 3);
    // '?' and '#' end the host too, so "host?x" gives the path "?x", which checkBaseAddress looks
    // for.
    const size_t pathStart = rest.find_first_of("/?#");
    std::string_view authority = rest.substr(0, pathStart);
    if (pathStart != std::string_view::npos) parts.path = std::string(rest.substr(pathStart));

    // The host is what follows the last '@': "http://127.0.0.1@example.com/" is example.com.
    if (const size_t at = authority.rfind('@'); at != std::string_view::npos) authority = authority.substr(at + 1);

    std::string_view hostPart = authority;
    std::string_view portPart;
    bool hasPort = false;
    // An IPv6 host has colons of its own, so its port is looked for only after the ']': "[::1]:80"
    // gives host "[::1]" and port 80.
    if (!authority.empty() && authority.front() == '[') {
        const size_t close = authority.find(']');
        if (close == std::string_view::npos) return std::nullopt;
        hostPart = authority.substr(0, close + 1);
        std::string_view after = authority.substr(close + 1);
        if (!after.empty()) {
            if (after.front() != ':') return std::nullopt;
            portPart = after.substr(1);
            hasPort = true;
        }
    } else if (const size_t c = authority.rfind(':'); c != std::string_view::npos) {
        hostPart = authority.substr(0, c);
        portPart = authority.substr(c + 1);
        hasPort = true;
    }
    if (hostPart.empty()) return std::nullopt;
    parts.host = lower(hostPart);
    if (hasPort) {
        // Five digits cap the value at 99999, so the int can't overflow; a colon with no digits
        // after it is refused.
        if (portPart.empty() || portPart.size() > 5) return std::nullopt;
        int port = 0;
        for (char c : portPart) {
            if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
            port = port * 10 + (c - '0');
        }
        if (port > 65535) return std::nullopt;
        parts.port = port;
    }
    return parts;
}

bool isLoopbackHost(std::string_view host) {
    const std::string h = lower(host);
    if (h == "localhost" || h == "[::1]") return true;
    int octets[4] = {};
    size_t start = 0;
    for (int i = 0; i < 4; ++i) {
        // The fourth part runs to the end of the text, so "127.0.0.1.5" hands "1.5" to readOctet,
        // which refuses the dot; "127.1" fails earlier for want of a dot.
        const size_t dot = i < 3 ? h.find('.', start) : h.size();
        if (dot == std::string::npos) return false;
        if (!readOctet(std::string_view(h).substr(start, dot - start), octets[i])) return false;
        start = dot + 1;
    }
    return octets[0] == 127;
}

} // namespace accounts
