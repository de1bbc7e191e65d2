/*
 * Reads the server settings into a ServerConfig and judges the base address once, at load.
 * loadServerConfig keeps the verdict in config.check, and usable() and reportServerConfig read
 * that stored verdict, so changing serverUrl or allowInsecure afterwards needs a new
 * checkBaseAddress call. Both checks split the address with parseUrl and refuse what it can't
 * split.
 */
#include "core/protocol/server_config.h"

#include "core/protocol/url_parts.h"
#include "engine/base/log.h"
#include "engine/base/settings.h"

namespace accounts {

const char* BaseAddressCheck::reason() const {
    switch (verdict) {
    case BaseAddressVerdict::Secure: return "https";
    case BaseAddressVerdict::Loopback: return "plain http to this machine";
    case BaseAddressVerdict::InsecureAllowed: return "plain http allowed by allow_insecure";
    case BaseAddressVerdict::NotAnAddress: return "server_url is not an absolute http(s) address";
    case BaseAddressVerdict::NotHttp: return "server_url must use https (or http to this machine)";
    case BaseAddressVerdict::Insecure:
        return "server_url uses plain http to another machine; use https, or set allow_insecure = 1";
    }
    // Reached only for a value outside the enumerators; the empty text keeps the %s in
    // reportServerConfig valid.
    return "";
}

BaseAddressCheck checkBaseAddress(std::string_view base, bool allowInsecure) {
    const auto parts = parseUrl(base);
    // A '?' or '#' leaves the default verdict, NotAnAddress; checkAddress alone would let a query
    // through.
    if (!parts || parts->path.find_first_of("?#") != std::string::npos) return {};
    return checkAddress(base, allowInsecure);
}

BaseAddressCheck checkAddress(std::string_view url, bool allowInsecure) {
    BaseAddressCheck result;
    const auto parts = parseUrl(url);
    if (!parts) return result;
    if (parts->scheme == "https") {
        result.verdict = BaseAddressVerdict::Secure;
    } else if (parts->scheme != "http") {
        result.verdict = BaseAddressVerdict::NotHttp;
    } else if (isLoopbackHost(parts->host)) {
        result.verdict = BaseAddressVerdict::Loopback;
    } else {
        // allowInsecure counts only here: it can't admit a scheme such as ftp, and a loopback host
        // passes without it.
        result.verdict = allowInsecure ? BaseAddressVerdict::InsecureAllowed : BaseAddressVerdict::Insecure;
    }
    return result;
}

ServerConfig loadServerConfig() {
    ServerConfig config;
    config.serverUrl = engine::Settings::get("server_url");
    if (config.serverUrl.empty()) config.serverUrl = kDefaultServerUrl;
    // back() needs a non-empty string, which the default above guarantees.
    if (config.serverUrl.back() != '/') config.serverUrl += '/';
    config.clientToken = engine::Settings::get("client_token");
    config.storeUrl = engine::Settings::get("store_url");
    config.allowInsecure = engine::Settings::getBool("allow_insecure");
    config.check = checkBaseAddress(config.serverUrl, config.allowInsecure);
    return config;
}

bool reportServerConfig(const ServerConfig& config) {
    if (config.usable()) return true;
    engine::log("account server: base address refused: %s", config.check.reason());
    return false;
}

} // namespace accounts
