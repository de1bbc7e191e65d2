#include "engine/services/net/curl_libs.h"

#include "engine/base/lazy_library.h"

#include <mutex>

namespace engine {

namespace {
constexpr const char* kSoname = "libcurl.so.4";  // the one ABI libcurl has kept

struct Loaded {
    CurlLibs libs;
    std::string error;
};

bool load(Loaded& out) {
    void* curl = openLibrary(kSoname, out.error);
    if (!curl) return false;
#define ENGINE_CURL_RESOLVE(name) \
    if (!resolveSymbol(curl, kSoname, #name, out.libs.name, out.error)) return false;
    ENGINE_CURL_FUNCTIONS(ENGINE_CURL_RESOLVE)
#undef ENGINE_CURL_RESOLVE
    return true;
}
} // namespace

const CurlLibs* curlLibs(std::string* error) {
    static std::once_flag once;
    static Loaded loaded;
    std::call_once(once, [] { load(loaded); });
    if (!loaded.error.empty()) {
        if (error) *error = loaded.error;
        return nullptr;
    }
    return &loaded.libs;
}

} // namespace engine
