/*
 * Prints log lines led by frame number and game time, through a sink held from construction to
 * destruction. A hook on the first frame stage copies both values into atomics, which print reads
 * when called off the constructing thread.
 */
#include "engine/core/FrameLogPrinter.h"

#include <cstdio>

namespace eng {

FrameLogPrinter::FrameLogPrinter(Engine& engine) : engine_(engine), mainThread_(std::this_thread::get_id()) {
    // The hook lives as long as the engine, and so does this service.
    engine.addStageHook(FrameStage::MainThreadQueue, [this] {
        frame_.store(engine_.time().frameCount(), std::memory_order_relaxed);
        time_.store(engine_.time().time(), std::memory_order_relaxed);
    });
    sink_ = Log::addSink([this](LogLevel level, std::string_view message) { print(level, message); });
}

FrameLogPrinter::~FrameLogPrinter() {
    Log::removeSink(sink_);
}

std::string FrameLogPrinter::stamp(std::uint64_t frame, double time) {
    char lead[64];
    std::snprintf(lead, sizeof lead, "[frame %llu t=%.3f] ", static_cast<unsigned long long>(frame), time);
    return lead;
}

void FrameLogPrinter::print(LogLevel level, std::string_view message) const {
    const bool onMain = std::this_thread::get_id() == mainThread_;
    // The atomics hold what the last MainThreadQueue stage stored, or 0 and 0.0 before the first
    // one, so another thread's line carries that frame.
    const std::uint64_t frame = onMain ? engine_.time().frameCount() : frame_.load(std::memory_order_relaxed);
    const double time = onMain ? engine_.time().time() : time_.load(std::memory_order_relaxed);
    Log::print(level, message, stamp(frame, time));
}

}  // namespace eng
