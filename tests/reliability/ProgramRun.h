#pragma once
// Runs the built program (TOYTOWER_BINARY) as a child process for the end-to-end tests: with its
// output (standard output and error together) in a file, optionally with a cap on the size of the
// files it may write (a full disk for the program alone), and either to its end or killed after a
// delay. A run that would outlive its time bound is killed and reported as such.
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace reltest {

struct RunResult {
    bool exited = false;    // ended by itself
    int exitCode = -1;      // when it exited
    int signal = 0;         // the signal that ended it, when it did not exit
    bool timedOut = false;  // killed because it outlived its bound
    long maxRssKb = 0;      // its peak memory
    std::string output;     // what it printed
};

struct RunOptions {
    std::vector<std::string> args;
    std::optional<long> fileSizeLimitBytes;
    // Killed (SIGKILL) after this long, when given; the result then says signal 9.
    std::optional<std::chrono::microseconds> killAfter;
    // A run still going after this long is killed and counts as timed out.
    std::chrono::seconds bound{300};
};

RunResult runProgram(const RunOptions& options);

// The program's own data folder arguments for a run: headless, logging, that folder.
std::vector<std::string> headlessArgs(const std::filesystem::path& dataDir);

// Whether the program's --help lists an option (options other branches add may not be there yet).
bool programTakes(const std::string& option);

// The folder of this label's test files (scripts, fixtures).
std::filesystem::path testData();

}  // namespace reltest
