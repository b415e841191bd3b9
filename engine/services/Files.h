#pragma once
// Whole-file reads and writes. A write goes to a temporary file in the same folder that is synced
// and then renamed over the target, so a crash leaves either the old file or the new one.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

class Files {
public:
    // Creates missing parent folders. Returns false (and logs) on any failure; the old file stays.
    static bool writeAtomic(const std::filesystem::path& file, std::string_view bytes);
    // The whole file, or nothing (logged unless the file is simply missing and quietMissing is set).
    static std::optional<std::string> read(const std::filesystem::path& file, bool quietMissing = false);
};

}  // namespace eng
