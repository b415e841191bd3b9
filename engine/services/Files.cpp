/*
 * Wraps POSIX file calls so that reads and writes report failure through a log line and a plain
 * return value. The writer and the sweep are tied by the temporary file's name: writeAtomic puts
 * its process id and a counter there, and removeStaleTemporaries parses them back to learn whether
 * the writer is gone, so the name's form must change in both together. The sweep counts this
 * process's own id as stale, so it belongs before the first write into that folder.
 */
#include "engine/services/Files.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <system_error>

#include "engine/core/Log.h"

namespace eng {
namespace {

// Gives each write in this process its own temporary name, even when two threads write the same
// target.
std::atomic<unsigned> tempCounter{0};

// One call may take only part of the bytes: if 6 of 10 go out, the view shrinks to the last 4 and
// the loop goes on. On failure errno is left for the caller to report.
bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

constexpr const char* kTempMarker = ".tmp-";
constexpr int kSweepDepth = 4;

// The writing process of a temporary file, from its name, or 0 when the name is not one of ours.
long writerOf(const std::string& name) {
    // Searching from the right copes with a target that contains the marker itself:
    // "a.tmp-b.tmp-12-3" gives the tail "12-3" and so process 12.
    const auto at = name.rfind(kTempMarker);
    if (at == std::string::npos || at == 0) return 0;
    const std::string tail = name.substr(at + std::strlen(kTempMarker));
    const auto dash = tail.find('-');
    if (dash == std::string::npos || dash == 0 || dash + 1 == tail.size()) return 0;
    auto digits = [](const std::string& s) {
        // The length limit keeps the number within a 64-bit long, so stol does not throw.
        return !s.empty() && s.size() < 12 && s.find_first_not_of("0123456789") == std::string::npos;
    };
    const std::string pid = tail.substr(0, dash);
    if (!digits(pid) || !digits(tail.substr(dash + 1))) return 0;
    return std::stol(pid);
}

bool stillRunning(long pid) {
    if (pid == static_cast<long>(::getpid())) return false;  // an earlier process that had our number
    // Signal 0 only tests for existence; EPERM means the process exists but belongs to another
    // user.
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

}  // namespace

int Files::removeStaleTemporaries(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    int removed = 0;
    fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec);
    for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        // Entries directly in the folder have depth 0, so those at depth 4 are examined but not
        // entered.
        if (it.depth() >= kSweepDepth) it.disable_recursion_pending();
        std::error_code typeEc;
        // is_regular_file follows links, hence the separate symlink test.
        if (!it->is_regular_file(typeEc) || it->is_symlink(typeEc)) continue;
        const long pid = writerOf(it->path().filename().string());
        if (pid <= 0 || stillRunning(pid)) continue;
        std::error_code removeEc;
        if (fs::remove(it->path(), removeEc)) {
            ++removed;
        } else if (removeEc) {
            Log::warning("cannot remove the unfinished write " + it->path().string() + ": " +
                         removeEc.message());
        }
    }
    if (removed > 0)
        Log::info("removed " + std::to_string(removed) + " unfinished write(s) left in " + folder.string());
    return removed;
}

bool Files::writeAtomic(const std::filesystem::path& file, std::string_view bytes) {
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    std::filesystem::path temp = file;
    // Appending to the full path keeps both names in one folder, as the rename needs: "a.json"
    // becomes "a.json.tmp-4321-0".
    temp += kTempMarker + std::to_string(::getpid()) + "-" + std::to_string(tempCounter.fetch_add(1));
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::error("cannot write " + file.string() + ": " + std::strerror(errno));
        return false;
    }
    // The data must reach the disk before the rename makes it visible under the real name.
    bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
    int savedErrno = errno;
    ok = (::close(fd) == 0) && ok;
    if (!ok) {
        Log::error("cannot write " + file.string() + ": " + std::strerror(savedErrno));
        std::filesystem::remove(temp, ec);
        return false;
    }
    std::filesystem::rename(temp, file, ec);
    if (ec) {
        Log::error("cannot replace " + file.string() + ": " + ec.message());
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

std::optional<std::string> Files::read(const std::filesystem::path& file, bool quietMissing,
                                       std::size_t maxBytes) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (!(quietMissing && errno == ENOENT))
            Log::error("cannot read " + file.string() + ": " + std::strerror(errno));
        return std::nullopt;
    }
    std::string out;
    char buffer[64 * 1024];
    bool failed = false;
    while (true) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            failed = true;
            break;
        }
        if (n == 0) break;
        // Tested before appending, so `out` never outgrows the cap; a file of exactly maxBytes is
        // accepted.
        if (out.size() + static_cast<std::size_t>(n) > maxBytes) {
            ::close(fd);
            Log::error("cannot read " + file.string() + ": it is larger than " + std::to_string(maxBytes) +
                       " bytes");
            return std::nullopt;
        }
        out.append(buffer, static_cast<std::size_t>(n));
    }
    // close may overwrite errno, so it is kept for the message below.
    const int savedErrno = errno;
    ::close(fd);
    if (failed) {
        Log::error("error while reading " + file.string() + ": " + std::strerror(savedErrno));
        return std::nullopt;
    }
    return out;
}

}  // namespace eng
