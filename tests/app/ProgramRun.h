#pragma once
// Runs the built program (or any command) through the shell with extra environment variables and
// arguments, and keeps its exit status, standard output and standard error for the test to read.
#include <filesystem>
#include <string>
#include <vector>

namespace apptest {

struct ProgramRun {
    int status = -1;
    std::string out;
    std::string err;

    // Each argument is quoted for the shell; env entries are "NAME=value" (an empty value unsets).
    static ProgramRun run(const std::string& program, const std::vector<std::string>& args,
                          const std::vector<std::string>& env = {},
                          const std::filesystem::path& workDir = {});
    static std::string quote(const std::string& text);
};

}  // namespace apptest
