#pragma once
// VideoDecoder: reads a video file on a worker thread into a small queue of
// frames already in the renderer's pixel format (cairo ARGB32), so drawing never
// converts. Which frame shows is the caller's clock: frameAt(t) waits until the
// decoder can tell, so runs on the virtual clock always show the same frames.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

typedef struct _cairo_surface cairo_surface_t;

namespace engine {

class VideoDecoder {
public:
    // Opens `path`; null, with `error` saying why, when it holds no playable video.
    static std::unique_ptr<VideoDecoder> open(const std::string& path, std::string& error);
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    [[nodiscard]] int width() const { return m_width; }
    [[nodiscard]] int height() const { return m_height; }
    // Length in seconds as the file states it (0 when it does not say).
    [[nodiscard]] double duration() const { return m_duration; }
    [[nodiscard]] bool hasSound() const { return m_hasSound; }

    // The frame to show `seconds` after the start: the last one that starts at or
    // before it (the last frame stays once the video ends); null before any frame
    // decodes. The image stays valid until the next call.
    cairo_surface_t* frameAt(double seconds);
    // Counts the frames frameAt has moved to, so a caller sees when the picture changed.
    [[nodiscard]] uint64_t frameNumber() const { return m_shownCount; }
    // What stopped decoding early (a damaged file), once; "" when nothing did.
    std::string takeFailure();

    // The whole sound track as interleaved 16-bit stereo at `rate`; empty when there
    // is none or it cannot be decoded.
    [[nodiscard]] std::vector<int16_t> decodeSound(int rate) const;

    struct Stream;  // the demuxer and decoder, kept out of this header

private:
    VideoDecoder() = default;
    void run();
    cairo_surface_t* takeSurface();

    struct Frame {
        double time;
        cairo_surface_t* image;
    };

    std::string m_path;
    int m_width = 0, m_height = 0;
    double m_duration = 0;
    bool m_hasSound = false;
    std::unique_ptr<Stream> m_stream;

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Frame> m_queue;
    std::vector<cairo_surface_t*> m_spare;  // shown frames handed back for reuse
    bool m_ended = false;   // the worker has decoded everything it will
    bool m_stopping = false;
    std::string m_failure;
    Frame m_shown{0, nullptr};
    uint64_t m_shownCount = 0;
    std::thread m_worker;
};

} // namespace engine
