#pragma once
// Where the account server is and what every JSON request carries, from the run
// settings (engine::Settings: the settings file, LUMAKIN_<KEY> overrides):
//   server_url      base address: scheme, host, port, path prefix (default the local server)
//   client_token    the fixed client token sent as request data (default empty)
//   store_url       the app's store page, opened by the forced-update screen (default empty)
//   allow_insecure  lets plain http reach a host that is not loopback (default off)
// The token is a secret: nothing here logs it, nor any address built from the base.

#include <string>
#include <string_view>

namespace accounts {

inline constexpr char kDefaultServerUrl[] = "http://127.0.0.1:8765/";

enum class BaseAddressVerdict {
    Secure,           // https
    Loopback,         // plain http to this machine (the local server)
    InsecureAllowed,  // plain http elsewhere, allowed by "allow_insecure"
    NotAnAddress,     // no scheme or host, a query, blanks, ...
    NotHttp,          // a scheme other than http and https
    Insecure,         // plain http to another machine without "allow_insecure"
};

struct BaseAddressCheck {
    BaseAddressVerdict verdict = BaseAddressVerdict::NotAnAddress;
    [[nodiscard]] bool allowed() const {
        return verdict == BaseAddressVerdict::Secure || verdict == BaseAddressVerdict::Loopback ||
               verdict == BaseAddressVerdict::InsecureAllowed;
    }
    // A fixed text for the log (holds no part of the address).
    [[nodiscard]] const char* reason() const;
};

// Judges a base address: https, or plain http to a loopback host, or plain http
// anywhere when `allowInsecure` is set.
[[nodiscard]] BaseAddressCheck checkBaseAddress(std::string_view base, bool allowInsecure);
// The same rule for an address the server hands out (a file to download, or where
// a download is redirected); a query is no fault there.
[[nodiscard]] BaseAddressCheck checkAddress(std::string_view url, bool allowInsecure);

struct ServerConfig {
    std::string serverUrl;  // ends with "/"
    std::string clientToken;
    std::string storeUrl;
    bool allowInsecure = false;
    BaseAddressCheck check;

    // False when the base address was refused: every request then fails as if
    // there were no connection.
    [[nodiscard]] bool usable() const { return check.allowed(); }
    // The request data of every JSON request: "username=" and the token.
    [[nodiscard]] std::string requestData() const { return "username=" + clientToken; }
};

// Reads the four settings and judges the base address (a missing "/" at the end is added).
[[nodiscard]] ServerConfig loadServerConfig();

// Logs one line when the base address is refused ("account server: ..."); true when usable.
bool reportServerConfig(const ServerConfig& config);

} // namespace accounts
