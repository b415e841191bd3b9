#include "engine/services/FileUrl.h"

#include <cctype>
#include <system_error>

namespace eng {
namespace {

constexpr std::string_view kScheme = "file://";

bool unreserved(unsigned char c) {
    return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~' || c == '/';
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool equalsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

bool FileUrl::is(std::string_view url) {
    return url.size() >= kScheme.size() && equalsNoCase(url.substr(0, kScheme.size()), kScheme);
}

std::string FileUrl::make(const std::filesystem::path& file) {
    std::error_code ec;
    std::filesystem::path absolute = file.is_absolute() ? file : std::filesystem::absolute(file, ec);
    if (ec) absolute = file;
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string url(kScheme);
    // The bytes must be unsigned: 0xC3 from a UTF-8 name has to shift to index 12, not a negative
    // one, and becomes %C3.
    for (unsigned char c : absolute.generic_string()) {
        if (unreserved(c)) {
            url += static_cast<char>(c);
        } else {
            url += '%';
            url += kHex[c >> 4];
            url += kHex[c & 0xF];
        }
    }
    return url;
}

std::optional<std::filesystem::path> FileUrl::toPath(std::string_view url, std::string& error) {
    if (!is(url)) {
        error = "not a file URL";
        return std::nullopt;
    }
    std::string_view rest = url.substr(kScheme.size());
    const std::size_t slash = rest.find('/');
    const std::string_view host = rest.substr(0, slash);
    if (!host.empty() && !equalsNoCase(host, "localhost")) {
        error = "file URL names another host";
        return std::nullopt;
    }
    if (slash == std::string_view::npos) {
        error = "file URL has no path";
        return std::nullopt;
    }
    rest = rest.substr(slash);
    // Query and fragment are cut before decoding, so an escaped %3F or %23 stays part of the file
    // name.
    rest = rest.substr(0, rest.find_first_of("?#"));
    std::string decoded;
    decoded.reserve(rest.size());
    for (std::size_t i = 0; i < rest.size(); ++i) {
        if (rest[i] != '%') {
            decoded += rest[i];
            continue;
        }
        // Both digits must lie within the text: %41 gives 4 * 16 + 1 = 65, an A, while a trailing
        // %4 is refused.
        const int high = i + 2 < rest.size() ? hexValue(rest[i + 1]) : -1;
        const int low = i + 2 < rest.size() ? hexValue(rest[i + 2]) : -1;
        if (high < 0 || low < 0) {
            error = "file URL has a broken percent escape";
            return std::nullopt;
        }
        const char byte = static_cast<char>(high * 16 + low);
        // A NUL would end the name early in system calls that take C strings.
        if (byte == '\0') {
            error = "file URL holds a NUL byte";
            return std::nullopt;
        }
        decoded += byte;
        i += 2;
    }
    // "file:///" followed by an absolute path gives several leading slashes; one is meant.
    const std::size_t first = decoded.find_first_not_of('/');
    decoded = first == std::string::npos ? "/" : "/" + decoded.substr(first);
    return std::filesystem::path(decoded).lexically_normal();
}

std::optional<std::filesystem::path> FileUrl::confine(const std::filesystem::path& file,
                                                      const std::filesystem::path& folder,
                                                      std::string& error) {
    std::error_code ec;
    const std::filesystem::path root = std::filesystem::weakly_canonical(folder, ec);
    if (ec || root.empty()) {
        error = "the allowed folder cannot be resolved";
        return std::nullopt;
    }
    // weakly_canonical follows symlinks in the part that exists and keeps the rest as text, so a
    // file not made yet can be checked too.
    const std::filesystem::path target = std::filesystem::weakly_canonical(file, ec);
    if (ec) {
        error = "the path cannot be resolved";
        return std::nullopt;
    }
    const std::filesystem::path relative = target.lexically_relative(root);
    // The comparison goes by path component: with root /data, the path /data2/x gives ../data2/x
    // and is refused, while a file named ..x inside passes. The folder itself gives a single dot
    // and is refused too.
    if (relative.empty() || relative == "." || *relative.begin() == "..") {
        error = "the path lies outside " + root.string();
        return std::nullopt;
    }
    return target;
}

}  // namespace eng
