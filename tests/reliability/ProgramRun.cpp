/*
 * Starts the built program as a child process, polls it against a deadline, and returns how it
 * ended, its peak memory and what it printed. Each run prints into its own temporary file, read
 * only after the child has been reaped and then deleted, so no pipe can fill up and stall the
 * child.
 */
#include "ProgramRun.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <iterator>
#include <thread>

namespace reltest {
namespace {

std::filesystem::path outputFile() {
    static std::atomic<int> counter{0};
    // The process id keeps test processes running side by side apart, and the counter separates
    // the runs within one process.
    return std::filesystem::temp_directory_path() /
           ("tt-reliability-out-" + std::to_string(::getpid()) + "-" + std::to_string(++counter) + ".txt");
}

std::string readAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

RunResult runProgram(const RunOptions& options) {
    const std::string binary = TOYTOWER_BINARY;
    std::vector<std::string> argv{binary};
    argv.insert(argv.end(), options.args.begin(), options.args.end());
    std::vector<char*> raw;
    // The pointers lead into the strings of `argv`, so that vector must not change until execv has
    // used them.
    for (auto& a : argv) raw.push_back(a.data());
    raw.push_back(nullptr);
    const std::filesystem::path out = outputFile();

    RunResult result;
    const pid_t child = ::fork();
    // A failed fork returns the defaults: not exited, code -1, no signal and no output.
    if (child < 0) return result;
    if (child == 0) {
        const int fd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0) {
            ::dup2(fd, 1);
            ::dup2(fd, 2);
            ::close(fd);
        }
        if (options.fileSizeLimitBytes) {
            // Writes past the cap fail with an error instead of ending the program with a signal.
            ::signal(SIGXFSZ, SIG_IGN);
            // The limit and the ignored signal both survive execv. The limit also counts for the
            // redirected output file.
            const rlimit limit{static_cast<rlim_t>(*options.fileSizeLimitBytes),
                               static_cast<rlim_t>(*options.fileSizeLimitBytes)};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        }
        ::execv(binary.c_str(), raw.data());
        ::_exit(127);
    }

    const auto started = std::chrono::steady_clock::now();
    int status = 0;
    rusage usage{};
    bool killed = false;
    while (true) {
        // WNOHANG returns 0 while the child still runs, which lets the loop check the clock
        // between polls.
        const pid_t done = ::wait4(child, &status, WNOHANG, &usage);
        if (done == child) break;
        const auto elapsed = std::chrono::steady_clock::now() - started;
        // Tested before the bound, so a requested kill is not reported as a timeout. After either
        // kill the loop goes on until wait4 has reaped the child.
        if (!killed && options.killAfter && elapsed >= *options.killAfter) {
            ::kill(child, SIGKILL);
            killed = true;
        } else if (!killed && elapsed >= options.bound) {
            ::kill(child, SIGKILL);
            killed = true;
            result.timedOut = true;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    result.exited = WIFEXITED(status);
    result.exitCode = result.exited ? WEXITSTATUS(status) : -1;
    result.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    result.maxRssKb = usage.ru_maxrss;
    result.output = readAll(out);
    std::error_code ec;
    std::filesystem::remove(out, ec);
    return result;
}

std::vector<std::string> headlessArgs(const std::filesystem::path& dataDir) {
    return {"--headless", "--log", "--data-dir", dataDir.string()};
}

bool programTakes(const std::string& option) {
    RunOptions help;
    help.args = {"--help"};
    help.bound = std::chrono::seconds(60);
    return runProgram(help).output.find(option) != std::string::npos;
}

std::filesystem::path testData() {
    return std::filesystem::path(TOYTOWER_TEST_DATA) / "reliability";
}

}  // namespace reltest
