#pragma once
// The pieces of an absolute address that the account code checks: scheme, host,
// port and path. No decoding, no normalising: what was given is what is judged.

#include <optional>
#include <string>
#include <string_view>

namespace accounts {

struct UrlParts {
    std::string scheme;  // lower case
    std::string host;    // lower case; IPv6 keeps its brackets ("[::1]")
    int port = -1;       // -1 when the address names none
    std::string path;    // from the first '/' after the host, query included; may be empty
};

// Splits "scheme://[user@]host[:port][/path]". Nothing when there is no scheme,
// no host, a bad port, or a blank or control character anywhere.
[[nodiscard]] std::optional<UrlParts> parseUrl(std::string_view url);

// localhost, 127.0.0.0/8 written as four numbers, or [::1].
[[nodiscard]] bool isLoopbackHost(std::string_view host);

} // namespace accounts
