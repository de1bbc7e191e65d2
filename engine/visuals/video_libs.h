/*
 * Declares a table of FFmpeg function pointers built from one list, so that the program needs no
 * link to these libraries. ENGINE_VIDEO_FUNCTIONS names each function with its library; VideoLibs
 * expands it into one pointer member per entry, and the loader expands the same list to look the
 * symbols up. Callers ask videoLibs for the table, check for null and then call through its
 * members. A function called by its plain name instead would bring back the link dependency,
 * unless it is inline in the headers, as av_q2d is.
 */
#pragma once
// The FFmpeg functions the video decoder calls, loaded when a video first opens
// instead of with the program: these libraries and what they pull in are most of
// the shared libraries the program would otherwise bind before its first frame.

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <string>

// X(library, function) for every function the decoder calls.
#define ENGINE_VIDEO_FUNCTIONS(X)                                                                                   \
    X(avutil, av_strerror)                                                                                         \
    X(avutil, av_log_set_level)                                                                                    \
    X(avutil, av_frame_alloc)                                                                                      \
    X(avutil, av_frame_free)                                                                                       \
    X(avutil, av_frame_unref)                                                                                      \
    X(avcodec, av_packet_alloc)                                                                                    \
    X(avcodec, av_packet_free)                                                                                     \
    X(avcodec, av_packet_unref)                                                                                    \
    X(avcodec, avcodec_alloc_context3)                                                                             \
    X(avcodec, avcodec_free_context)                                                                               \
    X(avcodec, avcodec_get_name)                                                                                   \
    X(avcodec, avcodec_open2)                                                                                      \
    X(avcodec, avcodec_parameters_to_context)                                                                      \
    X(avcodec, avcodec_send_packet)                                                                                \
    X(avcodec, avcodec_receive_frame)                                                                              \
    X(avformat, avformat_open_input)                                                                               \
    X(avformat, avformat_close_input)                                                                              \
    X(avformat, avformat_find_stream_info)                                                                         \
    X(avformat, av_find_best_stream)                                                                               \
    X(avformat, av_read_frame)                                                                                     \
    X(swscale, sws_getCachedContext)                                                                               \
    X(swscale, sws_freeContext)                                                                                    \
    X(swscale, sws_scale)                                                                                          \
    X(swresample, swr_alloc_set_opts2)                                                                             \
    X(swresample, swr_init)                                                                                        \
    X(swresample, swr_free)                                                                                        \
    X(swresample, swr_get_out_samples)                                                                             \
    X(swresample, swr_convert)

namespace engine {

// One pointer per listed function, under the function's own name, so a call through the table
// reads like a direct one. To use another FFmpeg function, add it to the list with the library
// that holds it; the member and its lookup follow from that entry. The library word must be one of
// avutil, swresample, swscale, avcodec and avformat, since the loader uses it as a variable name.
struct VideoLibs {
// The type comes from the header's declaration, so the two signatures cannot drift apart. The
// leading :: is needed because the member has the same name as the function, and decltype does not
// evaluate its operand, so no reference to the symbol reaches the linker.
#define ENGINE_VIDEO_POINTER(lib, name) decltype(&::name) name = nullptr;
    ENGINE_VIDEO_FUNCTIONS(ENGINE_VIDEO_POINTER)
#undef ENGINE_VIDEO_POINTER
};

// The functions, loaded on the first call (any thread); null, with `error` naming
// the library or function that is missing, when they cannot be.
const VideoLibs* videoLibs(std::string* error = nullptr);

} // namespace engine
