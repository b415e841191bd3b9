/*
 * Gives each test a folder of its own, named from the process id and a counter.
 */
#include "Pump.h"

#include <unistd.h>

#include <atomic>
#include <system_error>

namespace eng::test {

TempDir::TempDir() {
    static std::atomic<int> counter{0};
    path_ = std::filesystem::temp_directory_path() /
            ("toytower-services-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    std::error_code ec;
    // With an error code passed in, a failed removal is not thrown from the destructor.
    std::filesystem::remove_all(path_, ec);
}

}  // namespace eng::test
