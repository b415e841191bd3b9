#include "engine/core/Handle.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace eng::detail {
namespace {

std::string readableName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

}  // namespace

void failNoneHandle(const std::type_info& type, ObjectId id) {
    // Straight to stderr: the log may be switched off, and this is the last line the program writes.
    const std::string name = readableName(type);
    if (id.isNone())
        std::fprintf(stderr, "dereferenced a Handle<%s> that was never set\n", name.c_str());
    else
        std::fprintf(stderr, "dereferenced a stale Handle<%s>: its target was destroyed\n", name.c_str());
    std::fflush(stderr);
    std::abort();
}

}  // namespace eng::detail
