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

std::string ProgramRun::quote(const std::string& text) {
    std::string out = "'";
    for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

ProgramRun ProgramRun::run(const std::string& program, const std::vector<std::string>& args,
                           const std::vector<std::string>& env, const std::filesystem::path& workDir) {
    static std::atomic<int> counter{0};
    const auto base = std::filesystem::temp_directory_path() /
                      ("tt-app-run-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    std::string cmd;
    if (!workDir.empty()) cmd += "cd " + quote(workDir.string()) + " && ";
    // env takes its -u options before any NAME=value.
    std::string unset, set;
    for (const std::string& e : env) {
        const auto eq = e.find('=');
        if (eq != std::string::npos && eq + 1 == e.size())
            unset += " -u " + quote(e.substr(0, eq));
        else
            set += " " + quote(e);
    }
    cmd += "env" + unset + set;
    cmd += " " + quote(program);
    for (const std::string& a : args) cmd += " " + quote(a);
    cmd += " >" + quote(base.string() + ".out") + " 2>" + quote(base.string() + ".err") + " </dev/null";
    ProgramRun r;
    const int raw = std::system(cmd.c_str());
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.out = readAll(base.string() + ".out");
    r.err = readAll(base.string() + ".err");
    std::filesystem::remove(base.string() + ".out");
    std::filesystem::remove(base.string() + ".err");
    return r;
}

}  // namespace apptest
