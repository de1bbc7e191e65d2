/*
 * Fills the table of FFmpeg function pointers: load opens the five libraries in order of
 * dependence, then looks up each listed function, and videoLibs hands out the result.
 */
#include "engine/visuals/video_libs.h"

#include "engine/base/lazy_library.h"

namespace engine {

namespace {

// The sonames these headers were built against: another major version is another ABI.
#define ENGINE_STR2(x) #x
// The extra step lets the version macro expand before # turns it into text; ENGINE_STR2 alone
// would yield the macro's name.
#define ENGINE_STR(x) ENGINE_STR2(x)
constexpr const char* avutilName = "libavutil.so." ENGINE_STR(LIBAVUTIL_VERSION_MAJOR);
constexpr const char* swresampleName = "libswresample.so." ENGINE_STR(LIBSWRESAMPLE_VERSION_MAJOR);
constexpr const char* swscaleName = "libswscale.so." ENGINE_STR(LIBSWSCALE_VERSION_MAJOR);
constexpr const char* avcodecName = "libavcodec.so." ENGINE_STR(LIBAVCODEC_VERSION_MAJOR);
constexpr const char* avformatName = "libavformat.so." ENGINE_STR(LIBAVFORMAT_VERSION_MAJOR);

bool load(VideoLibs& libs, std::string& error) {
    // Each depends only on those before it.
    void* avutil = openLibrary(avutilName, error);
    // Once one library fails to open, the rest are skipped, so error keeps the first cause and
    // avformat ends up null.
    void* swresample = avutil ? openLibrary(swresampleName, error) : nullptr;
    void* swscale = swresample ? openLibrary(swscaleName, error) : nullptr;
    void* avcodec = swscale ? openLibrary(avcodecName, error) : nullptr;
    void* avformat = avcodec ? openLibrary(avformatName, error) : nullptr;
    if (!avformat) return false;
#define ENGINE_VIDEO_RESOLVE(lib, name) \
    if (!resolveSymbol(lib, lib##Name, #name, libs.name, error)) return false;
    ENGINE_VIDEO_FUNCTIONS(ENGINE_VIDEO_RESOLVE)
#undef ENGINE_VIDEO_RESOLVE
    return true;
}

} // namespace

const VideoLibs* videoLibs(std::string* error) { return librariesOnce<VideoLibs, load>(error); }

} // namespace engine
