// Writes the built-in advert's trailer: 12.2 s of a silent 320 x 180 title card (the promoted
// app's colours, a band sweeping across and the running second in large digits), mpeg4 video in
// an .mp4 file. Every setting that could vary between runs is fixed (one thread, bit-exact flags,
// no timestamps from the clock), so the same program writes the same bytes each time.
//
//   toytower_trailer OUT.mp4
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
}

namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 180;
constexpr int kFps = 10;
constexpr int kFrames = 122;  // 12.2 s

struct Rgb {
    int r, g, b;
};

// A picture in RGB, drawn with rectangles only.
struct Canvas {
    std::vector<Rgb> px = std::vector<Rgb>(kWidth * kHeight, Rgb{0, 0, 0});
    void rect(int x, int y, int w, int h, Rgb c) {
        for (int j = std::max(y, 0); j < std::min(y + h, kHeight); ++j)
            for (int i = std::max(x, 0); i < std::min(x + w, kWidth); ++i) px[j * kWidth + i] = c;
    }
};

// Seven-segment digits: segments a..g as bits.
constexpr int kSegments[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};

void digit(Canvas& c, int d, int x, int y, int s, Rgb colour) {
    const int w = 4 * s, t = s, h = 7 * s;
    const int bits = kSegments[d];
    if (bits & 0x01) c.rect(x, y, w, t, colour);                          // a (top)
    if (bits & 0x02) c.rect(x + w - t, y, t, h / 2 + 1, colour);          // b
    if (bits & 0x04) c.rect(x + w - t, y + h / 2, t, h / 2 + 1, colour);  // c
    if (bits & 0x08) c.rect(x, y + h - t, w, t, colour);                  // d (bottom)
    if (bits & 0x10) c.rect(x, y + h / 2, t, h / 2 + 1, colour);          // e
    if (bits & 0x20) c.rect(x, y, t, h / 2 + 1, colour);                  // f
    if (bits & 0x40) c.rect(x, y + h / 2 - t / 2, w, t, colour);          // g (middle)
}

void drawFrame(Canvas& c, int frame) {
    // Sky to lilac, the band sweeping left to right once every 3 s.
    for (int y = 0; y < kHeight; ++y) c.rect(0, y, kWidth, 1, Rgb{120 + y / 3, 170 - y / 4, 230});
    const int bandX = (frame * kWidth / (3 * kFps)) % (kWidth + 60) - 60;
    c.rect(bandX, 0, 40, kHeight, Rgb{255, 214, 90});
    // The title card: a rounded-looking panel with a quill-like stripe.
    c.rect(40, 30, 240, 80, Rgb{255, 246, 250});
    c.rect(44, 34, 232, 72, Rgb{255, 128, 171});
    c.rect(60, 50, 200, 8, Rgb{255, 246, 250});
    c.rect(60, 66, 140, 8, Rgb{255, 246, 250});
    c.rect(60, 82, 170, 8, Rgb{255, 246, 250});
    // The second now playing, in digits.
    const int second = frame / kFps;
    const Rgb ink{60, 40, 110};
    if (second >= 10) digit(c, second / 10, 130, 122, 4, ink);
    digit(c, second % 10, 156, 122, 4, ink);
}

void toYuv(const Canvas& c, AVFrame* f) {
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const Rgb p = c.px[y * kWidth + x];
            f->data[0][y * f->linesize[0] + x] =
                static_cast<std::uint8_t>(((66 * p.r + 129 * p.g + 25 * p.b + 128) >> 8) + 16);
        }
    for (int y = 0; y < kHeight / 2; ++y)
        for (int x = 0; x < kWidth / 2; ++x) {
            const Rgb p = c.px[(2 * y) * kWidth + 2 * x];
            f->data[1][y * f->linesize[1] + x] =
                static_cast<std::uint8_t>(((-38 * p.r - 74 * p.g + 112 * p.b + 128) >> 8) + 128);
            f->data[2][y * f->linesize[2] + x] =
                static_cast<std::uint8_t>(((112 * p.r - 94 * p.g - 18 * p.b + 128) >> 8) + 128);
        }
}

int fail(const char* what) {
    std::fprintf(stderr, "toytower_trailer: %s\n", what);
    return 1;
}

bool drain(AVCodecContext* enc, AVFormatContext* out, AVStream* stream, AVPacket* pkt) {
    while (avcodec_receive_packet(enc, pkt) == 0) {
        pkt->duration = 1;  // one frame: the container's length then counts the last frame too
        av_packet_rescale_ts(pkt, enc->time_base, stream->time_base);
        pkt->stream_index = stream->index;
        if (av_interleaved_write_frame(out, pkt) < 0) return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return fail("usage: toytower_trailer OUT.mp4");
    const std::string path = argv[1];
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
    if (!codec) return fail("no mpeg4 encoder in the linked libavcodec");
    AVFormatContext* out = nullptr;
    if (avformat_alloc_output_context2(&out, nullptr, "mp4", path.c_str()) < 0 || !out)
        return fail("cannot make an mp4 container");
    out->flags |= AVFMT_FLAG_BITEXACT;
    AVStream* stream = avformat_new_stream(out, nullptr);
    AVCodecContext* enc = avcodec_alloc_context3(codec);
    enc->width = kWidth;
    enc->height = kHeight;
    enc->pix_fmt = AV_PIX_FMT_YUV420P;
    enc->time_base = AVRational{1, kFps};
    enc->framerate = AVRational{kFps, 1};
    enc->gop_size = kFps;
    enc->max_b_frames = 0;
    enc->bit_rate = 400000;
    enc->thread_count = 1;
    enc->flags |= AV_CODEC_FLAG_BITEXACT;
    if (out->oformat->flags & AVFMT_GLOBALHEADER) enc->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (avcodec_open2(enc, codec, nullptr) < 0) return fail("cannot open the mpeg4 encoder");
    avcodec_parameters_from_context(stream->codecpar, enc);
    stream->time_base = enc->time_base;
    if (avio_open(&out->pb, path.c_str(), AVIO_FLAG_WRITE) < 0) return fail("cannot write the file");
    AVDictionary* options = nullptr;
    av_dict_set(&options, "fflags", "bitexact", 0);
    if (avformat_write_header(out, &options) < 0) return fail("cannot write the header");
    av_dict_free(&options);

    AVFrame* frame = av_frame_alloc();
    frame->format = enc->pix_fmt;
    frame->width = kWidth;
    frame->height = kHeight;
    av_frame_get_buffer(frame, 0);
    AVPacket* pkt = av_packet_alloc();
    Canvas canvas;
    for (int i = 0; i < kFrames; ++i) {
        av_frame_make_writable(frame);
        drawFrame(canvas, i);
        toYuv(canvas, frame);
        frame->pts = i;
        if (avcodec_send_frame(enc, frame) < 0 || !drain(enc, out, stream, pkt))
            return fail("encoding failed");
    }
    avcodec_send_frame(enc, nullptr);
    if (!drain(enc, out, stream, pkt)) return fail("encoding failed");
    av_write_trailer(out);
    avio_closep(&out->pb);
    av_packet_free(&pkt);
    av_frame_free(&frame);
    avcodec_free_context(&enc);
    avformat_free_context(out);
    return 0;
}
