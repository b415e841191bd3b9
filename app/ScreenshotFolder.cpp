/*
 * Makes sure a folder can take files by making it when absent, then writing and deleting a small
 * probe file. A failure comes back as false with a full sentence in error for the caller to print.
 */
#include "app/ScreenshotFolder.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

namespace app {

namespace fs = std::filesystem;

bool ScreenshotFolder::prepare(const fs::path& dir, std::string& error) {
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        if (fs::exists(dir, ec)) {
            error = "the screenshot folder '" + dir.string() + "' is not a folder";
            return false;
        }
        fs::create_directories(dir, ec);
        if (ec) {
            error = "the screenshot folder '" + dir.string() + "' cannot be made: " + ec.message();
            return false;
        }
    }
    // Permission bits alone do not tell (root, read-only mounts, full disks): write a probe.
    const fs::path probe = dir / (".toytower-probe-" + std::to_string(::getpid()));
    // Keeps an older error from being named as the cause.
    errno = 0;
    bool written = false;
    {
        std::ofstream out(probe, std::ios::binary | std::ios::trunc);
        // The flush pushes the five buffered bytes out now, so a full disk fails here and not
        // unseen in the destructor.
        written = out && (out << "probe") && out.flush();
    }
    // Saved first, since removing the probe may change errno.
    const int cause = errno;
    fs::remove(probe, ec);
    if (!written) {
        error = "the screenshot folder '" + dir.string() +
                "' cannot be written: " + (cause ? std::strerror(cause) : "the file could not be made");
        return false;
    }
    return true;
}

}  // namespace app
