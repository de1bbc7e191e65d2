/*
 * Opens libcurl at run time and fills the CurlLibs table of function pointers from the list in the
 * header.
 */
#include "engine/services/net/curl_libs.h"

#include "engine/base/lazy_library.h"

namespace engine {

namespace {
constexpr const char* kSoname = "libcurl.so.4";  // the one ABI libcurl has kept

bool load(CurlLibs& libs, std::string& error) {
    void* curl = openLibrary(kSoname, error);
    if (!curl) return false;
// One name serves as symbol text and as table field, so a function added to the list is loaded
// too. The first missing symbol ends the load.
#define ENGINE_CURL_RESOLVE(name) \
    if (!resolveSymbol(curl, kSoname, #name, libs.name, error)) return false;
    ENGINE_CURL_FUNCTIONS(ENGINE_CURL_RESOLVE)
#undef ENGINE_CURL_RESOLVE
    return true;
}
} // namespace

const CurlLibs* curlLibs(std::string* error) { return librariesOnce<CurlLibs, load>(error); }

} // namespace engine
