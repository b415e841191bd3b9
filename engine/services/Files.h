#pragma once
// Whole-file reads and writes. A write goes to a temporary file in the same folder that is synced
// and then renamed over the target, so a crash leaves either the old file or the new one (and at
// worst the temporary file, which removeStaleTemporaries clears at the next launch).
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

class Files {
public:
    // Creates missing parent folders. Returns false (and logs) on any failure; the old file stays.
    static bool writeAtomic(const std::filesystem::path& file, std::string_view bytes);
    // Removes the temporary files of writes that never finished ("<name>.tmp-<pid>-<n>") in
    // `folder` and the folders below it, except those of a process that is still running.
    // Symbolic links are not followed. Returns how many were removed.
    static int removeStaleTemporaries(const std::filesystem::path& folder);

    // What any whole-file read takes at most unless its caller says otherwise.
    static constexpr std::size_t kMaxReadBytes = std::size_t{64} << 20;

    // The whole file, or nothing (logged unless the file is simply missing and quietMissing is set).
    // A file longer than maxBytes is refused without reading past the cap, so a device or a
    // growing file cannot fill the memory.
    static std::optional<std::string> read(const std::filesystem::path& file, bool quietMissing = false,
                                           std::size_t maxBytes = kMaxReadBytes);
};

}  // namespace eng
