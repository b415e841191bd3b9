/*
 * Times each frame in two parts, the step and the presentation, and splits the step into update
 * and draw with the renderer's own draw time. The four figures of a frame go into parallel
 * vectors, one entry each per add, and report reduces each vector through summarise.
 */
#include "app/FrameStats.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <numeric>

#include "engine/render/RenderSystem.h"

namespace app {

void FrameStats::frame(const eng::RenderSystem& render, const std::function<void()>& step,
                       const std::function<void()>& present) {
    using Clock = std::chrono::steady_clock;
    const auto t0 = Clock::now();
    step();
    const auto t1 = Clock::now();
    present();
    const auto t2 = Clock::now();
    const double stepped = std::chrono::duration<double>(t1 - t0).count();
    // The cap keeps the update time from going below zero: a step of 10 ms with a reported draw of
    // 12 ms counts as 10 ms of drawing and 0 of update.
    const double draw = std::min(stepped, render.lastDrawSeconds());
    add(stepped - draw, draw, std::chrono::duration<double>(t2 - t1).count(), render.lastDrawCalls());
}

void FrameStats::add(double update, double draw, double present, std::uint64_t drawCalls) {
    update_.push_back(update);
    draw_.push_back(draw);
    present_.push_back(present);
    calls_.push_back(static_cast<double>(drawCalls));
}

// Takes its own copy because it sorts, and the stored vectors must stay in frame order. No values
// give zeros.
FrameStats::Summary FrameStats::summarise(std::vector<double> values) {
    Summary s;
    if (values.empty()) return s;
    std::sort(values.begin(), values.end());
    s.mean = std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
    // Nearest rank: the smallest value that at least 99 % of the frames do not exceed.
    const auto rank = static_cast<std::size_t>(std::ceil(0.99 * static_cast<double>(values.size())));
    // Ranks count from 1, hence the minus one: 150 values give 148.5, rank 149 and index 148, the
    // second largest.
    s.p99 = values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
    s.max = values.back();
    return s;
}

std::string FrameStats::report(const std::string& renderer) const {
    std::string out =
        "stats: " + std::to_string(frames()) + " frames drawn with the " + renderer + " renderer\n";
    char line[160];
    auto times = [&](const char* name, const std::vector<double>& values) {
        const Summary s = summarise(values);
        std::snprintf(line, sizeof line, "stats: %-8s mean %8.3f ms   p99 %8.3f ms   max %8.3f ms\n", name,
                      s.mean * 1000.0, s.p99 * 1000.0, s.max * 1000.0);
        out += line;
    };
    times("update", update_);
    times("draw", draw_);
    times("present", present_);
    const Summary c = summarise(calls_);
    // Call counts are not times, so they skip the factor of 1000.
    std::snprintf(line, sizeof line, "stats: %-8s mean %8.1f      p99 %8.0f      max %8.0f\n", "calls",
                  c.mean, c.p99, c.max);
    out += line;
    return out;
}

}  // namespace app
