#pragma once
// The --stats figures: per frame, the update time (the engine's frame without its drawing), the
// draw time, the present time and the draw calls; at exit, the mean, 99th percentile and maximum
// of each, as text.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace eng {
class RenderSystem;
}

namespace app {

class FrameStats {
public:
    // Runs one frame (`step`, which draws through `render`) and its presentation, and notes them.
    void frame(const eng::RenderSystem& render, const std::function<void()>& step,
               const std::function<void()>& present);
    // Seconds for the three times.
    void add(double update, double draw, double present, std::uint64_t drawCalls);
    std::size_t frames() const { return update_.size(); }
    // The summary, several lines; `renderer` names what drew the frames.
    std::string report(const std::string& renderer) const;

    struct Summary {
        double mean = 0;
        double p99 = 0;
        double max = 0;
    };
    static Summary summarise(std::vector<double> values);

private:
    std::vector<double> update_, draw_, present_, calls_;
};

}  // namespace app
