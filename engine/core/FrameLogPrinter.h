#pragma once
// Prints every log line to standard error led by the number and game time of the frame it was
// written in, so that a run's log reads as a timeline:
//   [frame 152 t=2.533] warning: ...
// Lines from other threads carry the frame that was running when they were written. It is a
// service of one engine and prints, whatever the log's switch says, until that engine goes.
#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace eng {

class FrameLogPrinter final : public EngineService {
public:
    explicit FrameLogPrinter(Engine& engine);
    ~FrameLogPrinter() override;
    FrameLogPrinter(const FrameLogPrinter&) = delete;
    FrameLogPrinter& operator=(const FrameLogPrinter&) = delete;

    // The lead of a line: "[frame 152 t=2.533] ".
    static std::string stamp(std::uint64_t frame, double time);

private:
    void print(LogLevel level, std::string_view message) const;

    Engine& engine_;
    const std::thread::id mainThread_;
    // The frame now running, for lines from other threads (which must not read the engine's time).
    std::atomic<std::uint64_t> frame_{0};
    std::atomic<double> time_{0.0};
    int sink_ = 0;
};

}  // namespace eng
