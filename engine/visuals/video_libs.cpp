#include "engine/visuals/video_libs.h"

#include "engine/base/lazy_library.h"

#include <mutex>

namespace engine {

namespace {

// The sonames these headers were built against: another major version is another ABI.
#define ENGINE_STR2(x) #x
#define ENGINE_STR(x) ENGINE_STR2(x)
constexpr const char* avutilName = "libavutil.so." ENGINE_STR(LIBAVUTIL_VERSION_MAJOR);
constexpr const char* swresampleName = "libswresample.so." ENGINE_STR(LIBSWRESAMPLE_VERSION_MAJOR);
constexpr const char* swscaleName = "libswscale.so." ENGINE_STR(LIBSWSCALE_VERSION_MAJOR);
constexpr const char* avcodecName = "libavcodec.so." ENGINE_STR(LIBAVCODEC_VERSION_MAJOR);
constexpr const char* avformatName = "libavformat.so." ENGINE_STR(LIBAVFORMAT_VERSION_MAJOR);

struct Loaded {
    VideoLibs libs;
    std::string error;  // "" when every function was found
};

bool load(Loaded& out) {
    // Each depends only on those before it.
    void* avutil = openLibrary(avutilName, out.error);
    void* swresample = avutil ? openLibrary(swresampleName, out.error) : nullptr;
    void* swscale = swresample ? openLibrary(swscaleName, out.error) : nullptr;
    void* avcodec = swscale ? openLibrary(avcodecName, out.error) : nullptr;
    void* avformat = avcodec ? openLibrary(avformatName, out.error) : nullptr;
    if (!avformat) return false;
#define ENGINE_VIDEO_RESOLVE(lib, name) \
    if (!resolveSymbol(lib, lib##Name, #name, out.libs.name, out.error)) return false;
    ENGINE_VIDEO_FUNCTIONS(ENGINE_VIDEO_RESOLVE)
#undef ENGINE_VIDEO_RESOLVE
    return true;
}

} // namespace

const VideoLibs* videoLibs(std::string* error) {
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
