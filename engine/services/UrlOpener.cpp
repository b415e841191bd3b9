/*
 * Checks a link's scheme and characters, then passes it to an injected backend, to SDL, or only to
 * the log. The backend and the on/off switch are process-wide state behind one mutex, so a change
 * affects later calls from any thread.
 */
#include "engine/services/UrlOpener.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <mutex>
#include <thread>

#include "engine/core/Log.h"

extern char** environ;

namespace eng {
namespace {

struct OpenerState {
    std::mutex mutex;
    UrlOpener::Backend backend;
    bool systemOpener = true;
};

// Built on first use, so it is ready even when called during static initialization elsewhere.
OpenerState& state() {
    static OpenerState s;
    return s;
}

}  // namespace

std::string UrlOpener::schemeOf(std::string_view url) {
    auto colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0) return {};
    std::string scheme(url.substr(0, colon));
    if (!std::isalpha(static_cast<unsigned char>(scheme[0]))) return {};
    for (char& c : scheme) {
        auto u = static_cast<unsigned char>(c);
        if (!(std::isalnum(u) || c == '+' || c == '-' || c == '.')) return {};
        c = static_cast<char>(std::tolower(u));
    }
    return scheme;
}

bool UrlOpener::open(std::string_view url, std::initializer_list<std::string_view> allowedSchemes) {
    std::string link(url);
    std::string scheme = schemeOf(url);
    // Only the caller's side is lowered, as schemeOf() already returned lower case. The
    // four-iterator std::equal also compares lengths, so "http" does not match "https".
    bool allowed = !scheme.empty() && std::any_of(allowedSchemes.begin(), allowedSchemes.end(), [&](auto s) {
        return std::equal(s.begin(), s.end(), scheme.begin(), scheme.end(),
                          [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
    });
    bool clean =
        std::none_of(link.begin(), link.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; });
    if (!allowed || !clean) {
        Log::warning("link refused (" + std::string(allowed ? "control characters" : "scheme not allowed") +
                     "): " + std::string(url.substr(0, 200)));
        return false;
    }
    Backend backend;
    bool system = true;
    {
        // Copied under the lock and called after it is released, so a backend may call
        // setBackend() itself without a deadlock.
        std::lock_guard lock(state().mutex);
        backend = state().backend;
        system = state().systemOpener;
    }
    // An injected backend is used even when the system's opener is off.
    if (!backend && !system) {
        Log::info("link: " + link);
        return true;
    }
    bool ok = backend ? backend(link) : sdlBackend(link);
    if (ok)
        Log::info("link opened: " + link);
    else
        Log::error("link could not be opened: " + link);
    return ok;
}

void UrlOpener::setBackend(Backend backend) {
    std::lock_guard lock(state().mutex);
    state().backend = std::move(backend);
}

void UrlOpener::setSystemOpener(bool on) {
    std::lock_guard lock(state().mutex);
    state().systemOpener = on;
}

bool UrlOpener::systemOpener() {
    std::lock_guard lock(state().mutex);
    return state().systemOpener;
}

bool UrlOpener::sdlBackend(const std::string& url) {
    return SDL_OpenURL(url.c_str()) == 0;
}

UrlOpener::Backend UrlOpener::programBackend(std::string program) {
    return [program = std::move(program)](const std::string& url) {
        std::string arg0 = program;
        // argv needs writable strings, hence the local copies. They only have to last until the
        // spawn call returns.
        std::string arg1 = url;
        char* argv[] = {arg0.data(), arg1.data(), nullptr};
        pid_t pid = 0;
        if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) return false;
        // Without the wait, the ended child would stay a zombie. The result therefore says that
        // the program started, not how it ended.
        std::thread([pid] {
            int status = 0;
            waitpid(pid, &status, 0);
        }).detach();
        return true;
    };
}

}  // namespace eng
