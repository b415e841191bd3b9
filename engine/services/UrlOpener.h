#pragma once
// Opens links in the system's browser or store app. Never through a shell: SDL's opener by
// default, or a program started with an argument vector. The caller names the schemes it allows;
// every link opened or refused is logged. Runs that nobody watches (the headless runner, test
// worlds) switch the system's opener off: an allowed link is then only logged as "link: " + link.
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

namespace eng {

class UrlOpener {
public:
    // Hands the link to the system; true when it was handed over.
    using Backend = std::function<bool(const std::string& url)>;

    // Refuses (false) a link whose scheme is not in allowedSchemes (compared without case), or that
    // holds control characters.
    static bool open(std::string_view url, std::initializer_list<std::string_view> allowedSchemes);

    // The scheme in lower case, or empty when the link has none.
    static std::string schemeOf(std::string_view url);

    // Tests inject their own; an empty backend restores the default (SDL's opener, or the log
    // line when the system's opener is off).
    static void setBackend(Backend backend);
    // Off: no link reaches the system; each allowed link is logged as "link: " + link and counts
    // as handed over. On by default.
    static void setSystemOpener(bool on);
    static bool systemOpener();
    static bool sdlBackend(const std::string& url);
    // Starts `program url` (argument vector, no shell) and reaps it in the background.
    static Backend programBackend(std::string program);
};

}  // namespace eng
