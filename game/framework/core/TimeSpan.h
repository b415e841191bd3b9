#pragma once
// A length of time as scene data and events carry it: seconds, read and written as a number.
#include <chrono>

#include "engine/assets/FieldIO.h"

namespace tt {

using TimeSpan = std::chrono::duration<double>;

}  // namespace tt

template <>
struct eng::FieldIO<tt::TimeSpan> {
    static bool read(const Json& j, tt::TimeSpan& out, BuildContext& ctx) {
        double seconds = 0;
        if (!FieldIO<double>::read(j, seconds, ctx)) return false;
        out = tt::TimeSpan(seconds);
        return true;
    }
    static Json write(const tt::TimeSpan& value, WriteContext&) { return Json(value.count()); }
};
