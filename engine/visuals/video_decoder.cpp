/*
 * Decodes a video's pictures ahead of time on one worker thread and hands them out by time. open
 * reads the headers, fills in the fixed properties and starts the worker in run, which converts
 * each picture into a cairo surface and queues it, waiting while the queue is full. frameAt takes
 * frames off the queue and puts the surface it replaces aside for takeSurface. One mutex and one
 * condition variable serve both directions of waiting. decodeSound works apart from this, on its
 * own demuxer.
 */
#include "engine/visuals/video_decoder.h"

#include "engine/visuals/video_libs.h"

#include <cairo.h>

#include <bit>
#include <cstring>

namespace engine {

namespace {

constexpr size_t kQueued = 3;  // frames decoded ahead

// Only called once open() has found the libraries.
const VideoLibs& av() { return *videoLibs(); }

std::string avError(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av().av_strerror(code, text, sizeof text);
    return text;
}

// cairo's ARGB32 is a native-endian 32-bit word.
constexpr AVPixelFormat kCairoFormat = std::endian::native == std::endian::little ? AV_PIX_FMT_BGRA : AV_PIX_FMT_ARGB;

struct FormatCloser {
    void operator()(AVFormatContext* f) const { av().avformat_close_input(&f); }
};
struct CodecCloser {
    void operator()(AVCodecContext* c) const { av().avcodec_free_context(&c); }
};
struct PacketFree {
    void operator()(AVPacket* p) const { av().av_packet_free(&p); }
};
struct FrameFree {
    void operator()(AVFrame* f) const { av().av_frame_free(&f); }
};
using FormatPtr = std::unique_ptr<AVFormatContext, FormatCloser>;
using CodecPtr = std::unique_ptr<AVCodecContext, CodecCloser>;

// Opens the file and the decoder of its best stream of `type`; "" on success.
std::string openStream(const std::string& path, AVMediaType type, FormatPtr& format, CodecPtr& codec, int& index) {
    AVFormatContext* raw = nullptr;
    int rc = av().avformat_open_input(&raw, path.c_str(), nullptr, nullptr);
    if (rc < 0) return "not a video (" + avError(rc) + ")";
    format.reset(raw);
    rc = av().avformat_find_stream_info(raw, nullptr);
    if (rc < 0) return "its streams cannot be read (" + avError(rc) + ")";
    const AVCodec* decoder = nullptr;
    index = av().av_find_best_stream(raw, type, -1, -1, &decoder, 0);
    if (index == AVERROR_DECODER_NOT_FOUND) {
        const int any = av().av_find_best_stream(raw, type, -1, -1, nullptr, 0);
        const char* name = any >= 0 ? av().avcodec_get_name(raw->streams[any]->codecpar->codec_id) : "unknown";
        return std::string("unsupported codec ") + name;
    }
    if (index < 0) return type == AVMEDIA_TYPE_VIDEO ? "no picture stream" : "no sound stream";
    codec.reset(av().avcodec_alloc_context3(decoder));
    if (!codec) return "out of memory";
    av().avcodec_parameters_to_context(codec.get(), raw->streams[index]->codecpar);
    codec->thread_count = 1;  // one worker is enough and keeps the output order plain
    rc = av().avcodec_open2(codec.get(), decoder, nullptr);
    if (rc < 0) return std::string("cannot open the ") + decoder->name + " decoder (" + avError(rc) + ")";
    return {};
}

} // namespace

// The destructor body frees the scaler first; then the members go in reverse order, so the codec
// closes before the format.
struct VideoDecoder::Stream {
    FormatPtr format;
    CodecPtr codec;
    int index = -1;
    double timeBase = 0;
    int64_t start = 0;
    SwsContext* scale = nullptr;
    ~Stream() { av().sws_freeContext(scale); }
};

std::unique_ptr<VideoDecoder> VideoDecoder::open(const std::string& path, std::string& error) {
    if (!videoLibs(&error)) return nullptr;
    av().av_log_set_level(AV_LOG_QUIET);  // the player logs one line of its own
    auto stream = std::make_unique<Stream>();
    error = openStream(path, AVMEDIA_TYPE_VIDEO, stream->format, stream->codec, stream->index);
    if (!error.empty()) return nullptr;
    AVCodecContext* cc = stream->codec.get();
    if (cc->width <= 0 || cc->height <= 0 || cc->width > 8192 || cc->height > 8192 || cc->pix_fmt == AV_PIX_FMT_NONE) {
        error = "not a video (no usable picture size)";
        return nullptr;
    }
    const AVStream* st = stream->format->streams[stream->index];
    stream->timeBase = av_q2d(st->time_base);
    stream->start = st->start_time == AV_NOPTS_VALUE ? 0 : st->start_time;
    std::unique_ptr<VideoDecoder> d(new VideoDecoder());
    d->m_path = path;
    d->m_width = cc->width;
    d->m_height = cc->height;
    // The container counts in AV_TIME_BASE units, a million to the second: 12500000 gives 12.5. An
    // unknown duration is negative and leaves 0.
    if (stream->format->duration > 0) d->m_duration = static_cast<double>(stream->format->duration) / AV_TIME_BASE;
    d->m_hasSound = av().av_find_best_stream(stream->format.get(), AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0) >= 0;
    d->m_stream = std::move(stream);
    // Started last, because run reads m_stream, m_width and m_height without the lock; they must
    // not change from here on.
    d->m_worker = std::thread([raw = d.get()] { raw->run(); });
    return d;
}

// The flag is set under the mutex, so a worker between testing it and going to sleep cannot miss
// the wake-up. The surfaces may be destroyed only after the join, since until then the worker can
// still queue one or take a spare.
VideoDecoder::~VideoDecoder() {
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    if (m_worker.joinable()) m_worker.join();
    for (Frame& f : m_queue) cairo_surface_destroy(f.image);
    for (cairo_surface_t* s : m_spare) cairo_surface_destroy(s);
    if (m_shown.image) cairo_surface_destroy(m_shown.image);
}

// Prefers a surface that frameAt has put aside. A new one is made only when there is no spare, so
// at most five exist: three queued, one shown and one being filled.
cairo_surface_t* VideoDecoder::takeSurface() {
    {
        std::lock_guard lock(m_mutex);
        if (!m_spare.empty()) {
            cairo_surface_t* s = m_spare.back();
            m_spare.pop_back();
            return s;
        }
    }
    return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, m_width, m_height);
}

void VideoDecoder::run() {
    Stream& s = *m_stream;
    std::unique_ptr<AVPacket, PacketFree> packet(av().av_packet_alloc());
    std::unique_ptr<AVFrame, FrameFree> frame(av().av_frame_alloc());
    std::string failure;
    auto stopping = [this] {
        std::lock_guard lock(m_mutex);
        return m_stopping;
    };
    // Converts and queues every frame the decoder has ready; false when told to stop.
    auto drain = [&]() -> bool {
        while (av().avcodec_receive_frame(s.codec.get(), frame.get()) == 0) {
            cairo_surface_t* image = takeSurface();
            // Reuses the scaler while the source size and format stay the same and replaces it
            // when they change mid-stream, so the output keeps the size of the surfaces.
            s.scale = av().sws_getCachedContext(s.scale, frame->width, frame->height, static_cast<AVPixelFormat>(frame->format),
                                           m_width, m_height, kCairoFormat, SWS_BILINEAR, nullptr, nullptr, nullptr);
            if (!s.scale || cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
                cairo_surface_destroy(image);
                failure = "cannot convert its pictures";
                return false;
            }
            cairo_surface_flush(image);
            uint8_t* dst[4] = {cairo_image_surface_get_data(image), nullptr, nullptr, nullptr};
            int dstStride[4] = {cairo_image_surface_get_stride(image), 0, 0, 0};
            av().sws_scale(s.scale, frame->data, frame->linesize, 0, frame->height, dst, dstStride);
            cairo_surface_mark_dirty(image);
            const int64_t pts = frame->best_effort_timestamp == AV_NOPTS_VALUE ? s.start : frame->best_effort_timestamp;
            // With a start of 900 and a time base of 1/90000, a stamp of 3900 gives 3000/90000,
            // about 0.033 seconds.
            const double time = static_cast<double>(pts - s.start) * s.timeBase;
            av().av_frame_unref(frame.get());
            std::unique_lock lock(m_mutex);
            // Conversion ran without the lock; only the handover takes it. A full queue stops the
            // worker here until frameAt removes a frame or the destructor sets the flag.
            m_changed.wait(lock, [this] { return m_stopping || m_queue.size() < kQueued; });
            if (m_stopping) {
                cairo_surface_destroy(image);
                return false;
            }
            m_queue.push_back({time, image});
            m_changed.notify_all();
        }
        return true;
    };
    bool go = true;
    while (go && !stopping()) {
        const int rc = av().av_read_frame(s.format.get(), packet.get());
        if (rc < 0) {
            if (rc != AVERROR_EOF) failure = "damaged (" + avError(rc) + ")";
            // A null packet makes the decoder release the frames it still holds back, which would
            // otherwise be missing at the end. This also happens after a read error, so what was
            // sent before it is still queued.
            av().avcodec_send_packet(s.codec.get(), nullptr);
            drain();
            break;
        }
        if (packet->stream_index == s.index) {
            const int sent = av().avcodec_send_packet(s.codec.get(), packet.get());
            if (sent < 0 && sent != AVERROR(EAGAIN)) failure = "damaged (" + avError(sent) + ")";
            go = drain() && failure.empty();
        }
        av().av_packet_unref(packet.get());
    }
    // Without m_ended, frameAt would wait forever on an empty queue.
    std::lock_guard lock(m_mutex);
    m_ended = true;
    if (m_failure.empty()) m_failure = failure;
    m_changed.notify_all();
}

cairo_surface_t* VideoDecoder::frameAt(double seconds) {
    std::unique_lock lock(m_mutex);
    for (;;) {
        // With frames at 0, 0.04 and 0.08, a request for 0.05 steps through the first two and
        // leaves the third queued. The very first frame is taken even if it starts later, so there
        // is something to show. Frames only move forward: asking for an earlier time returns the
        // one already shown.
        if (!m_queue.empty() && (m_queue.front().time <= seconds || !m_shown.image)) {
            if (m_shown.image) m_spare.push_back(m_shown.image);
            m_shown = m_queue.front();
            m_queue.pop_front();
            ++m_shownCount;
            m_changed.notify_all();
            continue;
        }
        if (!m_queue.empty() || m_ended) break;
        m_changed.wait(lock);  // the next frame decides whether the shown one is still current
    }
    return m_shown.image;
}

std::string VideoDecoder::takeFailure() {
    std::lock_guard lock(m_mutex);
    std::string f;
    f.swap(m_failure);
    return f;
}

// Opens the file a second time, because the worker is reading through the first context. A failure
// before decoding returns an empty vector. The whole track is held in memory: ten seconds at 48000
// are 960000 values.
std::vector<int16_t> VideoDecoder::decodeSound(int rate) const {
    std::vector<int16_t> out;
    FormatPtr format;
    CodecPtr codec;
    int index = -1;
    if (!openStream(m_path, AVMEDIA_TYPE_AUDIO, format, codec, index).empty()) return out;
    AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
    SwrContext* swr = nullptr;
    if (av().swr_alloc_set_opts2(&swr, &stereo, AV_SAMPLE_FMT_S16, rate, &codec->ch_layout, codec->sample_fmt,
                            codec->sample_rate, 0, nullptr) < 0 ||
        av().swr_init(swr) < 0) {
        av().swr_free(&swr);
        return out;
    }
    std::unique_ptr<AVPacket, PacketFree> packet(av().av_packet_alloc());
    std::unique_ptr<AVFrame, FrameFree> frame(av().av_frame_alloc());
    auto convert = [&](const AVFrame* f) {
        // An upper bound for what this call can yield, counting samples held in the resampler. The
        // vector grows to it, two values per sample for stereo, and is then cut to what was made:
        // room 1200 and made 1024 leave 2048 new values.
        const int room = av().swr_get_out_samples(swr, f ? f->nb_samples : 0);
        if (room <= 0) return;
        const size_t at = out.size();
        out.resize(at + static_cast<size_t>(room) * 2);
        auto* dst = reinterpret_cast<uint8_t*>(out.data() + at);
        const int made = av().swr_convert(swr, &dst, room, f ? const_cast<const uint8_t**>(f->extended_data) : nullptr,
                                     f ? f->nb_samples : 0);
        out.resize(at + static_cast<size_t>(std::max(made, 0)) * 2);
    };
    auto drain = [&] {
        while (av().avcodec_receive_frame(codec.get(), frame.get()) == 0) {
            convert(frame.get());
            av().av_frame_unref(frame.get());
        }
    };
    while (av().av_read_frame(format.get(), packet.get()) >= 0) {
        if (packet->stream_index == index && av().avcodec_send_packet(codec.get(), packet.get()) >= 0) drain();
        av().av_packet_unref(packet.get());
    }
    // First the decoder's held-back frames, then, with null, the samples left in the resampler;
    // that comes last because those frames still pass through it.
    av().avcodec_send_packet(codec.get(), nullptr);
    drain();
    convert(nullptr);
    av().swr_free(&swr);
    return out;
}

} // namespace engine
