#pragma once
// "file:" URLs for the web loader: made from a local path (percent-encoded, so any file name
// survives the trip), and read back into a path. Reading accepts an empty host or "localhost",
// any number of slashes before the path, and percent escapes; it refuses other hosts, broken
// escapes and escaped NUL bytes. `confine` resolves the path (symbolic links and "..") and keeps it
// only when it lies inside a given folder, which is how the web loader stops a file URL from
// reading anything outside the app's data folder.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

class FileUrl {
public:
    // True when the URL's scheme is "file" (in any letter case).
    static bool is(std::string_view url);
    // "file:///..." for an absolute path (a relative one is made absolute first).
    static std::string make(const std::filesystem::path& file);
    // The absolute local path the URL names, or nothing with the reason in `error`.
    static std::optional<std::filesystem::path> toPath(std::string_view url, std::string& error);
    // `file` resolved, when it lies strictly inside `folder` (also resolved); else nothing with the
    // reason in `error`.
    static std::optional<std::filesystem::path> confine(const std::filesystem::path& file,
                                                        const std::filesystem::path& folder,
                                                        std::string& error);
};

}  // namespace eng
