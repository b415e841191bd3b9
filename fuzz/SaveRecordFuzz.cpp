// Fuzz target: the save record reader must never crash, hang or hit undefined behaviour, whatever
// the stored text (deep nesting, huge numbers, broken furniture entries). A record it reads must
// write out and read back whole and equal.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/framework/save/MyDataInfo.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static bool quiet = (eng::Log::setEnabled(false), true);
    (void)quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    tt::MyDataInfo record;
    std::vector<std::string> problems;
    if (tt::MyDataInfo::FromJson(text, record, problems) == tt::MyDataInfo::ReadResult::Unreadable) return 0;
    tt::MyDataInfo again;
    problems.clear();
    if (tt::MyDataInfo::FromJson(record.ToJson(), again, problems) != tt::MyDataInfo::ReadResult::Read)
        __builtin_trap();
    if (!(again == record)) __builtin_trap();
    return 0;
}
