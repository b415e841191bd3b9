/*
 * Decodes a video file on demand and hands out RGBA pictures by time. open sets up the demuxer,
 * the decoder and two frames; frameAt then pulls frames through decodeNext until the next one lies
 * in the future, and converts the one on show. Asking for an earlier time goes through seek, which
 * resets the decoding state. All FFmpeg objects live in one Decoder, whose absence means the
 * source is not open.
 */
#include "engine/video/FfmpegVideoSource.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

namespace eng {

// Owns the FFmpeg objects and the decoding state. Times are in seconds, and shownTime and
// pendingTime count only while hasShown and hasPending are set.
struct FfmpegVideoSource::Decoder {
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    SwsContext* sws = nullptr;
    AVPacket* packet = nullptr;
    AVFrame* shown = nullptr;    // the frame on screen
    AVFrame* pending = nullptr;  // the next decoded frame, not yet due
    int stream = -1;
    double timeBase = 0;
    double shownTime = -1;
    double pendingTime = -1;
    bool hasShown = false;
    bool hasPending = false;
    bool ended = false;
    bool flushing = false;
    bool converted = false;

    // Also runs after an open that stopped half way, so members may still be null; the FFmpeg free
    // functions accept that.
    ~Decoder() {
        sws_freeContext(sws);
        av_frame_free(&shown);
        av_frame_free(&pending);
        av_packet_free(&packet);
        avcodec_free_context(&codec);
        if (format) avformat_close_input(&format);
    }
};

FfmpegVideoSource::FfmpegVideoSource(std::filesystem::path file) : file_(std::move(file)) {}
FfmpegVideoSource::~FfmpegVideoSource() = default;

// Returns false so that open can report and leave in one statement. Dropping the decoder makes
// width and height 0 and frameAt return false.
bool FfmpegVideoSource::fail(std::string message) {
    error_ = std::move(message);
    d_.reset();
    return false;
}

int FfmpegVideoSource::width() const {
    return d_ && d_->codec ? d_->codec->width : 0;
}
int FfmpegVideoSource::height() const {
    return d_ && d_->codec ? d_->codec->height : 0;
}

bool FfmpegVideoSource::open() {
    d_ = std::make_unique<Decoder>();
    if (avformat_open_input(&d_->format, file_.string().c_str(), nullptr, nullptr) < 0)
        return fail("cannot open '" + file_.string() + "'");
    if (avformat_find_stream_info(d_->format, nullptr) < 0)
        return fail("no stream information in '" + file_.string() + "'");
    const AVCodec* codec = nullptr;
    d_->stream = av_find_best_stream(d_->format, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    if (d_->stream < 0 || !codec) return fail("no playable video stream in '" + file_.string() + "'");
    AVStream* st = d_->format->streams[d_->stream];
    d_->codec = avcodec_alloc_context3(codec);
    if (!d_->codec || avcodec_parameters_to_context(d_->codec, st->codecpar) < 0 ||
        avcodec_open2(d_->codec, codec, nullptr) < 0)
        return fail("cannot start the decoder for '" + file_.string() + "'");
    if (d_->codec->width <= 0 || d_->codec->height <= 0 || d_->codec->width > 8192 ||
        d_->codec->height > 8192)
        return fail("unusable frame size in '" + file_.string() + "'");
    d_->timeBase = av_q2d(st->time_base);
    // The container's duration is in AV_TIME_BASE units, the stream's in its own time base: 90000
    // ticks of 1/30000 make 3 seconds. If neither is known, length_ is left as it was.
    if (d_->format->duration != AV_NOPTS_VALUE && d_->format->duration > 0)
        length_ = static_cast<double>(d_->format->duration) / AV_TIME_BASE;
    else if (st->duration != AV_NOPTS_VALUE && st->duration > 0)
        length_ = static_cast<double>(st->duration) * d_->timeBase;
    d_->packet = av_packet_alloc();
    d_->shown = av_frame_alloc();
    d_->pending = av_frame_alloc();
    if (!d_->packet || !d_->shown || !d_->pending) return fail("out of memory");
    return true;
}

// Asks the decoder for a frame before feeding it, since one packet may give several frames or
// none. Needs d_ to be set, and overwrites the pending frame.
bool FfmpegVideoSource::decodeNext() {
    Decoder& d = *d_;
    while (!d.ended) {
        const int got = avcodec_receive_frame(d.codec, d.pending);
        if (got == 0) {
            const int64_t pts = d.pending->best_effort_timestamp;
            // A frame without a timestamp takes the time of the frame on show, or 0 when there is
            // none, so frameAt does not hold it back as a future frame.
            d.pendingTime = pts == AV_NOPTS_VALUE ? (d.hasShown ? d.shownTime : 0.0)
                                                  : static_cast<double>(pts) * d.timeBase;
            d.hasPending = true;
            return true;
        }
        if (got == AVERROR_EOF) {
            d.ended = true;
            break;
        }
        if (got != AVERROR(EAGAIN)) {
            error_ = "decode error in '" + file_.string() + "'";
            d.ended = true;
            break;
        }
        // The decoder wants more input but the file has run out, so there is nothing left to wait
        // for.
        if (d.flushing) {
            d.ended = true;
            break;
        }
        const int read = av_read_frame(d.format, d.packet);
        if (read < 0) {
            d.flushing = true;
            // A null packet tells the decoder to drain, which brings out the frames it still holds
            // back for reordering.
            avcodec_send_packet(d.codec, nullptr);
            continue;
        }
        if (d.packet->stream_index == d.stream) avcodec_send_packet(d.codec, d.packet);
        // Packets of other streams, such as sound, are released here too; without this each read
        // would leak its data.
        av_packet_unref(d.packet);
    }
    return false;
}

void FfmpegVideoSource::seek(double seconds) {
    Decoder& d = *d_;
    const auto target = static_cast<int64_t>(seconds / d.timeBase);
    // The backward flag lands on a keyframe at or before the target, from which frameAt decodes
    // forwards to the wanted frame.
    av_seek_frame(d.format, d.stream, target, AVSEEK_FLAG_BACKWARD);
    avcodec_flush_buffers(d.codec);
    // Clearing ended and flushing lets decoding go on after the end was reached, as when a clip
    // loops.
    d.hasShown = d.hasPending = d.ended = d.flushing = false;
    d.shownTime = d.pendingTime = -1;
}

bool FfmpegVideoSource::frameAt(double seconds, Image& out) {
    if (!d_) return false;
    Decoder& d = *d_;
    if (d.hasShown && seconds + 1e-6 < d.shownTime) seek(seconds);
    for (;;) {
        if (!d.hasPending && !decodeNext()) break;
        // With frames at 0, 0.04 and 0.08, asking for 0.05 shows 0, then 0.04, and keeps 0.08
        // pending for a later call. The first frame after opening or seeking is taken even if it
        // lies ahead, so there is something to show. At the end of the file the last frame stays.
        if (d.pendingTime > seconds + 1e-6 && d.hasShown) break;
        // Swaps pointers, not pixels; the old shown frame becomes the buffer for the next decode.
        std::swap(d.shown, d.pending);
        d.shownTime = d.pendingTime;
        d.hasShown = true;
        d.hasPending = false;
        d.converted = false;
    }
    if (!d.hasShown) return false;
    // The same frame is still due, so the conversion is skipped. This counts on the caller passing
    // the same Image each time, as only its size is checked.
    if (d.converted && out.valid() && out.width == d.shown->width && out.height == d.shown->height)
        return true;
    const int w = d.shown->width, h = d.shown->height;
    // Reuses the scaler while size and format stay the same and replaces it when they change.
    d.sws = sws_getCachedContext(d.sws, w, h, static_cast<AVPixelFormat>(d.shown->format), w, h,
                                 AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!d.sws) return false;
    out.width = w;
    out.height = h;
    out.pixels.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    uint8_t* dst[1] = {out.pixels.data()};
    int stride[1] = {w * 4};
    sws_scale(d.sws, d.shown->data, d.shown->linesize, 0, h, dst, stride);
    d.converted = true;
    return true;
}

}  // namespace eng
