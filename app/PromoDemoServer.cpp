/*
 * Draws sprite descriptors into PNG bytes, then lets one thread accept local clients, read each
 * request up to its blank line and answer it from those bytes or from a JSON file. The pictures,
 * the port and the root are set before the thread starts and stay unchanged while it runs, so it
 * reads them without a lock; the queued log lines are shared and guarded by the mutex. Call start
 * once, then flushLog regularly to get the lines out; the destructor stops and joins the thread.
 */
#include "app/PromoDemoServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/render/Png.h"
#include "engine/render/SpriteDescriptor.h"

namespace app {
namespace {

constexpr const char* kDescriptorSuffix = ".sprite.json";
// Checked before each read of up to 2048 bytes, so a request held in memory can reach 8192 + 2048
// = 10240 bytes.
constexpr std::size_t kMaxRequestBytes = 8192;
// Applies to each wait for more bytes, not to the request as a whole.
constexpr int kReadWaitMs = 2000;
// 1048576 bytes; a file of exactly this size is still served.
constexpr std::uintmax_t kMaxFileBytes = 1u << 20;

const char* reasonOf(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 400:
            return "Bad Request";
        case 405:
            return "Method Not Allowed";
        default:
            return "Not Found";
    }
}

bool endsWith(const std::string& text, const std::string& suffix) {
    // The size test comes first, because the unsigned subtraction would wrap for a text shorter
    // than the suffix.
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

bool sendAll(int fd, const std::string& bytes) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        // One send may take just part of the bytes, hence the loop. MSG_NOSIGNAL turns a client
        // that has hung up into an error return; without it SIGPIPE could end the whole program.
        const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return false;
        sent += static_cast<std::size_t>(n);
    }
    return true;
}

// Listens on 127.0.0.1:port (0: any free port); -1 when it cannot.
int listenOn(int port, int& bound) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    // Address reuse lets a restarted program bind the same port while old connections are still in
    // their closing wait.
    int yes = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, 16) != 0) {
        ::close(fd);
        return -1;
    }
    // Asks the system for the port really bound, which is the one way to learn it when port 0 was
    // requested.
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    bound = ntohs(address.sin_port);
    return fd;
}

// The path's segments, or false when it is not a plain path inside the folder: it must start with
// one "/", and hold no escapes, back-slashes, control bytes, empty, "." or ".." segments.
bool plainSegments(const std::string& path, std::vector<std::string>& segments) {
    if (path.size() < 2 || path[0] != '/' || path[1] == '/') return false;
    std::string current;
    for (std::size_t i = 1; i <= path.size(); ++i) {
        // A slash is imagined past the end so that the last segment is closed by the same branch:
        // "/cp/a" yields "cp" at index 3 and "a" at index 5. A path that really ends in a slash
        // therefore gives an empty segment and is refused.
        const char c = i < path.size() ? path[i] : '/';
        if (c == '/') {
            if (current.empty() || current == "." || current == "..") return false;
            segments.push_back(current);
            current.clear();
            continue;
        }
        // Where char is signed, bytes from 0x80 up would be negative and fail the control byte
        // test; as unsigned values they pass, so UTF-8 names work.
        const auto u = static_cast<unsigned char>(c);
        if (c == '%' || c == '\\' || u < 0x20 || u == 0x7f) return false;
        current += c;
    }
    return !segments.empty();
}

}  // namespace

PromoDemoServer::PromoDemoServer(std::filesystem::path root) : root_(std::move(root)) {
    std::error_code ec;
    // On failure this path stays empty, and resolve then finds no file at all.
    canonicalRoot_ = std::filesystem::weakly_canonical(root_, ec);
}

PromoDemoServer::~PromoDemoServer() {
    // The order matters: the flag ends the thread's loop, the join waits until it has stopped
    // using the listener, and then the descriptor is closed. If a client is being read, the join
    // can take as long as kReadWaitMs.
    stopping_ = true;
    if (acceptor_.joinable()) acceptor_.join();
    if (listener_ >= 0) ::close(listener_);
}

std::string PromoDemoServer::baseUrl() const {
    return "http://127.0.0.1:" + std::to_string(port_);
}

bool PromoDemoServer::start(int port, std::string& error) {
    // Must come before the thread starts, since the picture map is read there without a lock.
    drawPictures();
    int bound = 0;
    listener_ = listenOn(port, bound);
    // A second try makes sense just for a fixed port; port 0 has already asked for any free one.
    if (listener_ < 0 && port != 0) {
        const int wanted = port;
        listener_ = listenOn(0, bound);
        if (listener_ >= 0)
            eng::Log::warning("promo demo server: port " + std::to_string(wanted) + " is taken; using " +
                              std::to_string(bound) + " (cached icons of the other port are fetched again)");
    }
    if (listener_ < 0) {
        error = std::string("the promotion demo server cannot listen on 127.0.0.1: ") + std::strerror(errno);
        return false;
    }
    port_ = bound;
    eng::Log::info("promo demo server: 127.0.0.1:" + std::to_string(port_) + " serving " + root_.string());
    acceptor_ = std::thread([this] { serve(); });
    return true;
}

void PromoDemoServer::drawPictures() {
    std::error_code ec;
    if (!std::filesystem::is_directory(root_, ec)) {
        eng::Log::warning("promo demo server: no folder " + root_.string() + "; every answer is 404");
        return;
    }
    for (auto it = std::filesystem::recursive_directory_iterator(root_, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!it->is_regular_file(ec) || !endsWith(name, kDescriptorSuffix)) continue;
        std::ifstream in(it->path(), std::ios::binary);
        // With exceptions turned off, malformed JSON comes back as a discarded value, so one bad
        // file costs its own picture and the walk goes on.
        const nlohmann::json description = nlohmann::json::parse(in, nullptr, false);
        std::string why;
        std::optional<eng::Image> picture;
        if (!description.is_discarded()) picture = eng::SpriteDescriptor::draw(description, why);
        std::string relative = std::filesystem::relative(it->path(), root_, ec).generic_string();
        // The key is the path a request will name: "cp/icons/a.sprite.json" becomes
        // "cp/icons/a.png".
        relative = relative.substr(0, relative.size() - std::strlen(kDescriptorSuffix)) + ".png";
        if (!picture) {
            eng::Log::warning("promo demo server: " + relative + " cannot be drawn" +
                              (why.empty() ? std::string() : ": " + why));
            continue;
        }
        pictures_[relative] = eng::Png::encode(*picture);
    }
}

std::filesystem::path PromoDemoServer::resolve(const std::string& relative) const {
    std::error_code ec;
    // Follows links but accepts a path that does not exist; the regular file test below turns that
    // case away.
    const std::filesystem::path file = std::filesystem::weakly_canonical(root_ / relative, ec);
    if (ec || canonicalRoot_.empty()) return {};
    // Inside the folder, after links are followed.
    auto [rootEnd, fileIt] =
        std::mismatch(canonicalRoot_.begin(), canonicalRoot_.end(), file.begin(), file.end());
    // The paths were compared component by component, so a sibling folder "Promo2" does not count
    // as inside "Promo", as it would with a plain text prefix.
    if (rootEnd != canonicalRoot_.end()) return {};
    if (!std::filesystem::is_regular_file(file, ec)) return {};
    return file;
}

PromoDemoServer::Answer PromoDemoServer::answer(const std::string& method, const std::string& target) const {
    // Starts out as 404, so each early return below that leaves the status alone means not found.
    Answer out;
    if (method != "GET") {
        out.status = 405;
        return out;
    }
    std::string path = target.substr(0, target.find('?'));
    if (path.size() > 1 && path.back() == '/') path.pop_back();
    std::vector<std::string> segments;
    if (!plainSegments(path, segments)) return out;
    std::string relative;
    for (const std::string& s : segments) relative += (relative.empty() ? "" : "/") + s;
    const std::string& last = segments.back();
    // A dot in the last segment decides the kind: with one, the name must end in ".png" and is
    // looked up in memory; without one, ".json" is added. Asking for "config.json" by its full
    // name thus gives 404.
    const auto dot = last.rfind('.');
    if (dot != std::string::npos) {
        if (last.substr(dot) != ".png") return out;
        auto it = pictures_.find(relative);
        if (it == pictures_.end()) return out;
        out.status = 200;
        out.contentType = "image/png";
        out.body = it->second;
        return out;
    }
    const std::filesystem::path file = resolve(relative + ".json");
    std::error_code ec;
    // When the size cannot be read, file_size returns the largest value of its type, so this test
    // refuses that file too.
    if (file.empty() || std::filesystem::file_size(file, ec) > kMaxFileBytes) return out;
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string body = text.str();
    const std::string server = baseUrl();
    for (std::size_t at = body.find("{server}"); at != std::string::npos; at = body.find("{server}", at)) {
        body.replace(at, 8, server);
        // Moves past the inserted text, so the search goes on in the rest of the body.
        at += server.size();
    }
    out.status = 200;
    out.contentType = "application/json";
    out.body = std::move(body);
    return out;
}

void PromoDemoServer::serve() {
    while (!stopping_) {
        pollfd p{listener_, POLLIN, 0};
        // The 50 ms limit lets the loop look at the stop flag even when no client comes.
        if (::poll(&p, 1, 50) <= 0) continue;
        const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) continue;
        handle(client);
        ::close(client);
    }
}

void PromoDemoServer::handle(int client) {
    std::string request;
    char buffer[2048];
    while (request.find("\r\n\r\n") == std::string::npos) {
        // Here and at the returns below the client gets no answer; serve closes the connection.
        if (request.size() > kMaxRequestBytes) return;
        pollfd p{client, POLLIN, 0};
        if (::poll(&p, 1, kReadWaitMs) <= 0 || stopping_) return;
        const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
        if (n <= 0) return;
        request.append(buffer, static_cast<std::size_t>(n));
    }
    const std::string line = request.substr(0, request.find("\r\n"));
    std::istringstream words(line);
    std::string method, target, version;
    words >> method >> target >> version;
    Answer a;
    // A line such as "GET /x" leaves version empty and so gets 400, without reaching answer.
    if (target.empty() || version.rfind("HTTP/", 0) != 0)
        a.status = 400;
    else
        a = answer(method, target);
    std::string head = "HTTP/1.0 " + std::to_string(a.status) + " " + reasonOf(a.status) + "\r\n";
    head += "Content-Type: " + a.contentType + "\r\nContent-Length: " + std::to_string(a.body.size()) +
            "\r\nConnection: close\r\n\r\n";
    sendAll(client, head + a.body);
    // Printable only: a request line is outside input.
    std::string shown;
    for (char c : line.substr(0, 300)) shown += (static_cast<unsigned char>(c) < 0x20 ? '?' : c);
    // Runs on the server thread, so the line is queued for flushLog.
    queueLine("promo demo server: " + shown + " -> " + std::to_string(a.status));
}

void PromoDemoServer::queueLine(std::string line) {
    std::lock_guard lock(mutex_);
    pendingLines_.push_back(std::move(line));
}

void PromoDemoServer::flushLog() {
    std::vector<std::string> lines;
    {
        std::lock_guard lock(mutex_);
        // Swapping keeps the lock short: the server thread can queue new lines while the old ones
        // are being written.
        lines.swap(pendingLines_);
    }
    for (const std::string& line : lines) eng::Log::info(line);
}

}  // namespace app
