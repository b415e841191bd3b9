/*
 * Opens the file with libavformat, takes the container's stated length or else that of the first
 * stream that has one, and returns it in seconds.
 */
#include "engine/audio/MediaProbe.h"

extern "C" {
#include <libavformat/avformat.h>
}

namespace eng {

std::optional<double> MediaProbe::duration(const std::filesystem::path& file) {
    AVFormatContext* ctx = nullptr;
    // A failed open leaves no context to free, so this early return leaks nothing; once it
    // succeeds, control must reach the close below.
    if (avformat_open_input(&ctx, file.string().c_str(), nullptr, nullptr) < 0) return std::nullopt;
    std::optional<double> result;
    if (avformat_find_stream_info(ctx, nullptr) >= 0) {
        if (ctx->duration != AV_NOPTS_VALUE && ctx->duration > 0) {
            result = static_cast<double>(ctx->duration) / AV_TIME_BASE;
        } else {
            for (unsigned i = 0; i < ctx->nb_streams; ++i) {
                const AVStream* s = ctx->streams[i];
                if (s->duration != AV_NOPTS_VALUE && s->duration > 0) {
                    // Stream lengths count ticks of the stream's own time base: 441000 ticks of
                    // 1/44100 make 10 seconds.
                    result = static_cast<double>(s->duration) * av_q2d(s->time_base);
                    break;
                }
            }
        }
    }
    avformat_close_input(&ctx);
    return result;
}

}  // namespace eng
