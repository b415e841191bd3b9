/*
 * Builds one shell command from the program, its arguments, the environment entries and the work
 * folder, then runs it and waits for its end. Output goes to two temporary files that are read
 * back and deleted. Each piece a caller supplies is quoted first, so the shell takes it literally.
 */
#include "ProgramRun.h"

#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace apptest {

namespace {

std::string readAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

// Nothing can be escaped inside single quotes, so a quote closes the string, adds an escaped one
// and reopens it: it's becomes 'it'\''s'.
std::string ProgramRun::quote(const std::string& text) {
    std::string out = "'";
    for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

ProgramRun ProgramRun::run(const std::string& program, const std::vector<std::string>& args,
                           const std::vector<std::string>& env, const std::filesystem::path& workDir) {
    // With the process id, keeps the file names of simultaneous runs apart, across threads and
    // processes.
    static std::atomic<int> counter{0};
    std::string name = "tt-app-run-";
    name.append(std::to_string(::getpid())).append("-").append(std::to_string(++counter));
    const std::string base = (std::filesystem::temp_directory_path() / name).string();
    const std::string outFile = base + ".out", errFile = base + ".err";
    std::string cmd;
    // If cd fails, the command and its redirections are skipped, and both outputs read back empty.
    if (!workDir.empty()) cmd.append("cd ").append(quote(workDir.string())).append(" && ");
    // env takes its -u options before any NAME=value.
    std::string unset, set;
    for (const std::string& e : env) {
        // NAME= has its equals sign last and becomes -u NAME; NAME=1 is passed on whole.
        const auto eq = e.find('=');
        if (eq != std::string::npos && eq + 1 == e.size())
            unset.append(" -u ").append(quote(e.substr(0, eq)));
        else
            set.append(" ").append(quote(e));
    }
    cmd.append("env").append(unset).append(set);
    cmd.append(" ").append(quote(program));
    for (const std::string& a : args) cmd.append(" ").append(quote(a));
    cmd.append(" >").append(quote(outFile)).append(" 2>").append(quote(errFile)).append(" </dev/null");
    ProgramRun r;
    const int raw = std::system(cmd.c_str());
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.out = readAll(outFile);
    r.err = readAll(errFile);
    std::filesystem::remove(outFile);
    std::filesystem::remove(errFile);
    return r;
}

}  // namespace apptest
