#include "core/protocol/safe_names.h"

#include "core/protocol/url_parts.h"
#include "engine/services/files/file_utils.h"
#include "engine/services/store/credential_store.h"
#include "engine/services/store/user_default.h"

namespace accounts {

namespace {

// ASCII only: the locale must not widen what a file name may hold.
bool isAsciiAlnum(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

bool isPortableNameChar(unsigned char c) {
    return isAsciiAlnum(c) || c == '.' || c == '_' || c == '-';
}

// Length of the UTF-8 sequence that starts with `lead`, 1 for a stray byte.
size_t sequenceLength(std::string_view s, size_t i) {
    const auto lead = static_cast<unsigned char>(s[i]);
    size_t n = 1;
    if ((lead & 0xE0) == 0xC0) n = 2;
    else if ((lead & 0xF0) == 0xE0) n = 3;
    else if ((lead & 0xF8) == 0xF0) n = 4;
    if (n == 1 || i + n > s.size()) return 1;
    for (size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 1;
    return n;
}

bool startsWithIgnoringCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        const auto a = static_cast<unsigned char>(s[i]), b = static_cast<unsigned char>(prefix[i]);
        if ((a >= 'A' && a <= 'Z' ? a + 32 : a) != (b >= 'A' && b <= 'Z' ? b + 32 : b)) return false;
    }
    return true;
}

// Files of the app's own in the writable folder, by the start of their names:
// the key-value store's side files ("-journal", "-wal", "-shm", ".bad") and the
// progress files of every user, with their ".bad" copies, start like their file.
constexpr std::string_view kOwnNames[] = {
    "settings.ini", engine::UserDefault::kFileName, engine::CredentialStore::kFileName, "PlayedWorksheetData",
    "ScreenShot.png", ".",
};

} // namespace

bool isAccountFileName(std::string_view name) {
    if (!isBareFileName(name)) return false;
    for (std::string_view own : kOwnNames)
        if (startsWithIgnoringCase(name, own)) return false;
    // The writable folder is searched before the assets: a download of an asset's
    // name would stand in for it.
    return !engine::FileUtils::getInstance().isAssetName(std::string(name));
}

bool isBareFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

std::string fileNameTextOf(std::string_view displayText) {
    std::string out;
    out.reserve(displayText.size());
    for (size_t i = 0; i < displayText.size();) {
        const auto c = static_cast<unsigned char>(displayText[i]);
        if (c < 0x80) {
            out += isPortableNameChar(c) ? static_cast<char>(c) : '_';
            ++i;
        } else {
            out += '_';
            i += sequenceLength(displayText, i);
        }
    }
    return out;
}

bool isPlainUserId(std::string_view userId) {
    if (userId.empty() || userId.size() > 64) return false;
    for (char ch : userId) {
        const auto c = static_cast<unsigned char>(ch);
        if (!(isAsciiAlnum(c) || c == '_' || c == '-')) return false;
    }
    return true;
}

bool isDownloadSource(std::string_view url) {
    const auto parts = parseUrl(url);
    return parts && (parts->scheme == "http" || parts->scheme == "https");
}

std::string addressForLog(std::string_view url) {
    const auto parts = parseUrl(url);
    if (!parts) return "(unusable address)";
    std::string path = parts->path.substr(0, parts->path.find_first_of("?#"));
    const size_t slash = path.rfind('/');
    const std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
    return parts->host + "/" + file;
}

} // namespace accounts
