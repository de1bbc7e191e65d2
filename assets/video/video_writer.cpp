/*
 * Encodes a recipe in one pass: set up container and encoders, write the header, encode the
 * pictures, then the sound, then write the trailer. Writer holds the FFmpeg objects for the length
 * of writeVideo, so each early return frees what exists so far. Its encode method is the one way
 * from a frame to the file, for both tracks. rc carries the first failure through both loops to a
 * shared error exit.
 */
#include "assets/video/video_writer.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <cairo.h>

#include <algorithm>
#include <bit>
#include <memory>

namespace video {

namespace {

std::string avError(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

// Cairo stores a pixel as one native 32-bit word with alpha on top, so in memory a little-endian
// machine has the bytes B, G, R, A and a big-endian one A, R, G, B.
constexpr AVPixelFormat kCairoFormat = std::endian::native == std::endian::little ? AV_PIX_FMT_BGRA : AV_PIX_FMT_ARGB;

// Members start as null because the destructor may run after any step of the setup; FFmpeg's free
// functions accept null.
struct Writer {
    AVFormatContext* out = nullptr;
    AVCodecContext* picture = nullptr;
    AVCodecContext* sound = nullptr;
    // Both streams belong to `out` and go with it, so the destructor does not free them.
    AVStream* pictureStream = nullptr;
    AVStream* soundStream = nullptr;
    // Frame and packet are reused for both tracks.
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;
    SwsContext* scale = nullptr;
    // Set only after avio_open succeeds, so the destructor closes just what was opened here.
    bool opened = false;

    ~Writer() {
        sws_freeContext(scale);
        av_packet_free(&packet);
        av_frame_free(&frame);
        avcodec_free_context(&picture);
        avcodec_free_context(&sound);
        // Must come before the context is freed, since pb is reached through it.
        if (out && opened) avio_closep(&out->pb);
        avformat_free_context(out);
    }

    // Sends one frame (null: flush) and writes every packet it yields.
    int encode(AVCodecContext* codec, AVStream* stream, AVFrame* in) {
        // The loop below empties the encoder after each frame, so it has room for the next one.
        int rc = avcodec_send_frame(codec, in);
        if (rc < 0) return rc;
        for (;;) {
            rc = avcodec_receive_packet(codec, packet);
            // EAGAIN means the encoder wants more input, EOF that a flush is complete; both are a
            // normal end.
            if (rc == AVERROR(EAGAIN) || rc == AVERROR_EOF) return 0;
            if (rc < 0) return rc;
            // Without a length the container's edit list would leave the last picture out.
            if (codec->codec_type == AVMEDIA_TYPE_VIDEO && packet->duration <= 0) packet->duration = 1;
            // Encoder ticks become stream ticks: if the muxer counts in 1/15360 s, picture 30 at
            // 30 fps goes from 30 to 15360. The length set above is in encoder ticks, so it has to
            // be set before this.
            av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
            packet->stream_index = stream->index;
            // Takes over the packet's data and leaves the packet blank for the next round. The
            // interleaving call is needed because the pictures are all encoded before the first
            // sound.
            rc = av_interleaved_write_frame(out, packet);
            if (rc < 0) return rc;
        }
    }
};

} // namespace

bool writeVideo(const std::string& path, const VideoRecipe& recipe, std::string& error) {
    av_log_set_level(AV_LOG_ERROR);
    // YUV420P halves the colour planes in both directions, so odd sizes are refused.
    if (recipe.width <= 0 || recipe.height <= 0 || recipe.width % 2 || recipe.height % 2 || recipe.frames <= 0 || recipe.fps <= 0) {
        error = "bad picture size or frame count";
        return false;
    }
    Writer w;
    int rc = avformat_alloc_output_context2(&w.out, nullptr, nullptr, path.c_str());
    // Falls back to MP4 when the name's ending tells FFmpeg nothing.
    if (rc < 0 || !w.out) rc = avformat_alloc_output_context2(&w.out, nullptr, "mp4", path.c_str());
    if (rc < 0 || !w.out) {
        error = "no container for " + path;
        return false;
    }
    // Containers such as MP4 keep the codec headers once, in the file header. The encoders must
    // know this before they are opened.
    const bool globalHeader = (w.out->oformat->flags & AVFMT_GLOBALHEADER) != 0;

    // libx264 comes first because the preset and crf set below are its private options.
    const AVCodec* h264 = avcodec_find_encoder_by_name("libx264");
    if (!h264) h264 = avcodec_find_encoder(AV_CODEC_ID_H264);
    if (!h264) {
        error = "no H.264 encoder";
        return false;
    }
    w.picture = avcodec_alloc_context3(h264);
    w.picture->width = recipe.width;
    w.picture->height = recipe.height;
    // One tick per picture, so a picture's index serves as its timestamp.
    w.picture->time_base = {1, recipe.fps};
    w.picture->framerate = {recipe.fps, 1};
    w.picture->pix_fmt = AV_PIX_FMT_YUV420P;
    // At most one second between key frames, which keeps seeking short.
    w.picture->gop_size = recipe.fps;
    w.picture->max_b_frames = 0;  // frames come out in the order they go in
    w.picture->thread_count = 1;  // the same bytes on every build
    if (globalHeader) w.picture->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    av_opt_set(w.picture->priv_data, "preset", "veryfast", 0);
    av_opt_set(w.picture->priv_data, "crf", "20", 0);
    if ((rc = avcodec_open2(w.picture, h264, nullptr)) < 0) {
        error = "cannot open the H.264 encoder (" + avError(rc) + ")";
        return false;
    }
    w.pictureStream = avformat_new_stream(w.out, nullptr);
    w.pictureStream->time_base = w.picture->time_base;
    // Copied after opening, because the encoder fills in its header data only then.
    avcodec_parameters_from_context(w.pictureStream->codecpar, w.picture);

    // Without samples w.sound stays null, and that skips the sound part further down.
    if (!recipe.sound.empty()) {
        const AVCodec* aac = avcodec_find_encoder(AV_CODEC_ID_AAC);
        if (!aac) {
            error = "no AAC encoder";
            return false;
        }
        w.sound = avcodec_alloc_context3(aac);
        // Planar floats: each channel has its own array, unlike the interleaved recipe.
        w.sound->sample_fmt = AV_SAMPLE_FMT_FLTP;
        w.sound->sample_rate = recipe.rate;
        w.sound->bit_rate = 128000;
        av_channel_layout_default(&w.sound->ch_layout, 2);
        // Here a tick is one sample pair.
        w.sound->time_base = {1, recipe.rate};
        if (globalHeader) w.sound->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        if ((rc = avcodec_open2(w.sound, aac, nullptr)) < 0) {
            error = "cannot open the AAC encoder (" + avError(rc) + ")";
            return false;
        }
        w.soundStream = avformat_new_stream(w.out, nullptr);
        w.soundStream->time_base = w.sound->time_base;
        avcodec_parameters_from_context(w.soundStream->codecpar, w.sound);
    }

    // Some formats do their own output and must not be given a file.
    if (!(w.out->oformat->flags & AVFMT_NOFILE)) {
        if ((rc = avio_open(&w.out->pb, path.c_str(), AVIO_FLAG_WRITE)) < 0) {
            error = "cannot write " + path + " (" + avError(rc) + ")";
            return false;
        }
        w.opened = true;
    }
    // Both streams have to exist by now. The muxer may change their time_base here, which is why
    // encode reads it for each packet.
    if ((rc = avformat_write_header(w.out, nullptr)) < 0) {
        error = "cannot start the file (" + avError(rc) + ")";
        return false;
    }
    w.frame = av_frame_alloc();
    w.packet = av_packet_alloc();

    // Pictures.
    cairo_surface_t* canvas = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, recipe.width, recipe.height);
    // Same size in and out: only the pixel format changes.
    w.scale = sws_getContext(recipe.width, recipe.height, kCairoFormat, recipe.width, recipe.height, AV_PIX_FMT_YUV420P,
                             SWS_BILINEAR, nullptr, nullptr, nullptr);
    auto finishCanvas = [&] { cairo_surface_destroy(canvas); };
    for (int i = 0; i < recipe.frames && rc >= 0; ++i) {
        cairo_t* cr = cairo_create(canvas);
        // The canvas still holds the previous picture; SOURCE replaces it with opaque black, and
        // OVER is restored for the painter.
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_set_source_rgba(cr, 0, 0, 0, 1);
        cairo_paint(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        if (recipe.paint) recipe.paint(cr, i);
        cairo_destroy(cr);
        // Cairo may still have drawing pending, so it is flushed before the pixels are read
        // directly.
        cairo_surface_flush(canvas);
        // The encoder may still hold the last picture, so each one gets a new buffer. Unref also
        // clears the fields, and av_frame_get_buffer needs them set again.
        av_frame_unref(w.frame);
        w.frame->format = AV_PIX_FMT_YUV420P;
        w.frame->width = recipe.width;
        w.frame->height = recipe.height;
        if ((rc = av_frame_get_buffer(w.frame, 0)) < 0) break;
        const uint8_t* src[4] = {cairo_image_surface_get_data(canvas), nullptr, nullptr, nullptr};
        const int srcStride[4] = {cairo_image_surface_get_stride(canvas), 0, 0, 0};
        sws_scale(w.scale, src, srcStride, 0, recipe.height, w.frame->data, w.frame->linesize);
        w.frame->pts = i;
        rc = w.encode(w.picture, w.pictureStream, w.frame);
    }
    // Reached after a break as well, so the canvas is freed on failure too.
    finishCanvas();
    // The encoder holds some pictures back; without the flush the end of the video would be
    // missing.
    if (rc >= 0) rc = w.encode(w.picture, w.pictureStream, nullptr);

    // Sound, in the encoder's frame size.
    if (rc >= 0 && w.sound) {
        // The encoder takes fixed blocks, and only the last may be shorter: 308700 pairs in steps
        // of 1024 make 301 full blocks and one of 476. A frame_size of 0 means any size will do.
        const int step = w.sound->frame_size > 0 ? w.sound->frame_size : 1024;
        const int total = static_cast<int>(recipe.sound.size() / 2);
        for (int at = 0; at < total && rc >= 0; at += step) {
            const int n = std::min(step, total - at);
            av_frame_unref(w.frame);
            w.frame->format = AV_SAMPLE_FMT_FLTP;
            w.frame->nb_samples = n;
            w.frame->sample_rate = recipe.rate;
            av_channel_layout_copy(&w.frame->ch_layout, &w.sound->ch_layout);
            if ((rc = av_frame_get_buffer(w.frame, 0)) < 0) break;
            auto* left = reinterpret_cast<float*>(w.frame->data[0]);
            auto* right = reinterpret_cast<float*>(w.frame->data[1]);
            for (int k = 0; k < n; ++k) {
                left[k] = recipe.sound[static_cast<size_t>(at + k) * 2];
                right[k] = recipe.sound[static_cast<size_t>(at + k) * 2 + 1];
            }
            // Counted in sample pairs, so the second block of 1024 starts at 1024.
            w.frame->pts = at;
            rc = w.encode(w.sound, w.soundStream, w.frame);
        }
        if (rc >= 0) rc = w.encode(w.sound, w.soundStream, nullptr);
    }
    if (rc < 0) {
        error = "cannot encode (" + avError(rc) + ")";
        return false;
    }
    // Writes out packets still queued for interleaving and completes the container, so it must
    // come before Writer closes the file.
    if ((rc = av_write_trailer(w.out)) < 0) {
        error = "cannot finish the file (" + avError(rc) + ")";
        return false;
    }
    return true;
}

} // namespace video
