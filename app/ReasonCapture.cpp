/*
 * A log sink registered in the constructor copies each line whose level is not Info; the
 * destructor removes it, because it holds a pointer to this object.
 */
#include "app/ReasonCapture.h"

#include "engine/core/Log.h"

namespace app {

ReasonCapture::ReasonCapture() {
    sink_ = eng::Log::addSink([this](eng::LogLevel level, std::string_view line) {
        if (level != eng::LogLevel::Info) lines_.emplace_back(line);
    });
}

ReasonCapture::~ReasonCapture() {
    eng::Log::removeSink(sink_);
}

std::string ReasonCapture::text() const {
    std::string out;
    for (const std::string& line : lines_) out += (out.empty() ? "" : "; ") + line;
    return out.empty() ? std::string("no reason was given") : out;
}

}  // namespace app
