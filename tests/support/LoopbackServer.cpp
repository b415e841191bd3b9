/*
 * Runs a small HTTP/1.0 server inside the test process. One thread polls the listening socket and
 * starts a thread for each accepted connection, which reads one request, records its target, waits
 * while that target is held, sends one answer and closes. Counters, holds and set answers are
 * shared with the test's threads under mutex_. The condition changed_ wakes held requests and
 * sleeping answers when something is released or the server stops. Destruction sets the stop flag
 * first, then joins the acceptor, then the connections, and closes the listener last.
 */
#include "support/LoopbackServer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <optional>

namespace testsupport {
namespace {

int bindLoopback(int& port) {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel pick a free port, which getsockname then reads back, so test programs
    // running side by side don't collide.
    address.sin_port = 0;
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    return fd;
}

// False once the peer has gone.
bool sendAll(int fd, const std::string& bytes) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        // send may take only part of the bytes, so the loop goes on from what was accepted.
        // MSG_NOSIGNAL turns a write to a closed peer into an error return; without it SIGPIPE
        // could end the whole test program.
        ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return false;
        sent += static_cast<std::size_t>(n);
    }
    return true;
}

// `extra` must hold complete header lines, each ending in \r\n, because the blank line that ends
// the head is added right after it. Without a length, the client learns the end of the body only
// from the connection closing.
std::string head(int status, const char* reason, std::size_t length, bool withLength = true,
                 const std::string& extra = "") {
    std::string out = "HTTP/1.0 " + std::to_string(status) + " " + reason + "\r\nConnection: close\r\n";
    if (withLength) out += "Content-Length: " + std::to_string(length) + "\r\n";
    return out + extra + "\r\n";
}

std::string redirect(const std::string& location) {
    return head(302, "Found", 0, true, "Location: " + location + "\r\n");
}

}  // namespace

LoopbackServer::LoopbackServer() {
    listener_ = bindLoopback(port_);
    ::listen(listener_, 64);
    // Started last, because serve() uses the listener at once.
    acceptor_ = std::thread([this] { serve(); });
}

LoopbackServer::~LoopbackServer() {
    {
        std::lock_guard lock(mutex_);
        // Set under the mutex so that a thread between testing stopping_ and going to sleep can't
        // miss the wake-up.
        stopping_ = true;
    }
    changed_.notify_all();
    // The acceptor is the one thread that appends to connections_, so once it has ended the vector
    // can be walked without a lock.
    acceptor_.join();
    for (std::thread& connection : connections_) connection.join();
    ::close(listener_);
}

std::string LoopbackServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

int LoopbackServer::closedPort() {
    int port = 0;
    ::close(bindLoopback(port));  // bound but never listening, then closed
    return port;
}

void LoopbackServer::setAnswer(const std::string& path, Answer answer) {
    std::lock_guard lock(mutex_);
    // Replaces any earlier answer for the path. A held request looks its answer up after the wait,
    // so it gets the one set last.
    answers_[path] = std::move(answer);
}

// A path already released stays exempt from new holds until releaseAll() clears the released set.
// An empty prefix holds every path.
void LoopbackServer::hold(const std::string& prefix) {
    std::lock_guard lock(mutex_);
    holds_.push_back(prefix);
}

void LoopbackServer::release(const std::string& path) {
    {
        std::lock_guard lock(mutex_);
        released_.insert(path);
    }
    // Waiters for different paths share one condition, so all are woken and each tests its own
    // path again.
    changed_.notify_all();
}

void LoopbackServer::releaseAll() {
    {
        std::lock_guard lock(mutex_);
        holds_.clear();
        // Forgetting the releases too makes a later hold() apply to those paths again.
        released_.clear();
    }
    changed_.notify_all();
}

int LoopbackServer::held() const {
    std::lock_guard lock(mutex_);
    return held_;
}

int LoopbackServer::requests(const std::string& path) const {
    std::lock_guard lock(mutex_);
    auto it = requests_.find(path);
    return it == requests_.end() ? 0 : it->second;
}

int LoopbackServer::requestsStartingWith(const std::string& prefix) const {
    std::lock_guard lock(mutex_);
    int n = 0;
    // A target shorter than the prefix never matches. With "/icon/a" asked twice and "/icon/b?x"
    // once, "/icon/" gives 3.
    for (const auto& [path, count] : requests_)
        if (path.compare(0, prefix.size(), prefix) == 0) n += count;
    return n;
}

std::vector<std::string> LoopbackServer::targets() const {
    std::lock_guard lock(mutex_);
    return targets_;
}

int LoopbackServer::totalRequests() const {
    std::lock_guard lock(mutex_);
    return total_;
}

int LoopbackServer::maxOpen() const {
    std::lock_guard lock(mutex_);
    return maxOpen_;
}

// A release beats any prefix: after hold("/icon/") and release("/icon/a"), "/icon/a" passes and
// "/icon/b" still waits. The caller must hold mutex_, as this takes no lock.
bool LoopbackServer::isHeld(const std::string& path) const {
    if (released_.count(path)) return false;
    for (const std::string& prefix : holds_)
        if (path.compare(0, prefix.size(), prefix) == 0) return true;
    return false;
}

bool LoopbackServer::pause(int ms) const {
    std::unique_lock lock(mutex_);
    // wait_for returns the predicate's value, so true means stopping and is negated. A
    // notification from release() only tests the flag again and the sleep continues. The mutex is
    // free during the wait.
    return !changed_.wait_for(lock, std::chrono::milliseconds(ms), [this] { return stopping_; });
}

void LoopbackServer::serve() {
    while (true) {
        {
            std::lock_guard lock(mutex_);
            if (stopping_) return;
        }
        pollfd p{listener_, POLLIN, 0};
        // changed_ can't interrupt poll, so the 20 ms time-out bounds how long the loop takes to
        // see stopping_.
        if (::poll(&p, 1, 20) <= 0) continue;
        int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) continue;
        {
            std::lock_guard lock(mutex_);
            // Counted before the thread starts, so a connection is open from its acceptance until
            // after its socket is closed.
            maxOpen_ = std::max(maxOpen_, ++open_);
        }
        // answer() may return early at many points; closing the socket here covers them all.
        // Finished threads stay in the vector until the destructor joins them.
        connections_.emplace_back([this, client] {
            answer(client);
            ::close(client);
            std::lock_guard lock(mutex_);
            --open_;
        });
    }
}

void LoopbackServer::answer(int client) {
    std::string request;
    char buffer[2048];
    // Reads up to the blank line that ends the headers, or until 64 KiB have come. Two seconds of
    // silence or a closed peer drops the connection uncounted.
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
        pollfd p{client, POLLIN, 0};
        if (::poll(&p, 1, 2000) <= 0) return;
        ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
        if (n <= 0) return;
        request.append(buffer, static_cast<std::size_t>(n));
    }
    auto start = request.find(' ');
    auto end = request.find(' ', start + 1);
    // The target lies between the first two spaces: in "GET /icon/a HTTP/1.0" they are at 3 and
    // 11, so 7 characters are taken from 4. A request without a space gives an empty path.
    std::string path = start == std::string::npos ? "" : request.substr(start + 1, end - start - 1);
    // A copy, so that the slow sending below runs without the mutex and setAnswer() may change the
    // map meanwhile.
    std::optional<Answer> set;
    {
        std::unique_lock lock(mutex_);
        // Counted before the hold, so a test can see that a request has arrived while its answer
        // is still waiting.
        ++requests_[path];
        targets_.push_back(path);
        ++total_;
        if (isHeld(path)) {
            ++held_;
            changed_.wait(lock, [&] { return stopping_ || !isHeld(path); });
            --held_;
        }
        if (stopping_) return;
        // The exact target first, then the path without its query.
        if (auto it = answers_.find(path); it != answers_.end())
            set = it->second;
        else if (auto bare = answers_.find(path.substr(0, path.find('?'))); bare != answers_.end())
            set = bare->second;
    }
    if (set) {
        if (set->delayMs > 0 && !pause(set->delayMs)) return;
        std::string extra = "Content-Type: " + set->contentType + "\r\n";
        if (!set->location.empty()) extra += "Location: " + set->location + "\r\n";
        const std::string status =
            head(set->status, set->status < 400 ? "OK" : "Error", set->body.size(), true, extra);
        // The head announces the full body length before the drip starts. Each byte is preceded by
        // a pause, so 10 bytes at 50 ms take at least half a second.
        if (set->dripMs <= 0) {
            sendAll(client, status + set->body);
            return;
        }
        if (!sendAll(client, status)) return;
        for (char byte : set->body)
            if (!pause(set->dripMs) || !sendAll(client, std::string(1, byte))) return;
        return;
    }
    auto reply = [&](int status, const char* reason, const std::string& body) {
        sendAll(client, head(status, reason, body.size()) + body);
    };
    // These routes compare the whole target, query included, so "/text?x=1" ends in the 404 at the
    // bottom. Under "/icon/" a query becomes part of the name.
    if (path == "/text") {
        reply(200, "OK", "hello, tower");
    } else if (path == "/slow") {
        if (pause(1500)) reply(200, "OK", "late");
    } else if (path == "/missing") {
        reply(404, "Not Found", "{\"error\":\"no such thing\"}");
    } else if (path == "/png") {
        reply(200, "OK", pngBytes());
    } else if (path.rfind("/icon/", 0) == 0) {
        reply(200, "OK", iconBytes(path.substr(6)));
    } else if (path == "/drip") {
        const std::string body = iconBytes("drip");
        if (!sendAll(client, head(200, "OK", body.size()))) return;
        for (char byte : body)
            if (!pause(50) || !sendAll(client, std::string(1, byte))) return;
    } else if (path == "/garbage") {
        static constexpr char kGarbage[] = "\x89PNG\r\n\x1a\n garbage follows \x01\x02\x03";
        reply(200, "OK", std::string(kGarbage, sizeof kGarbage - 1));
    } else if (path == "/pixels") {
        // Made on first use: encoding it takes a while in debug builds.
        std::call_once(bigPictureOnce_, [this] { bigPicture_ = pngBytes(1600, 1200, 40, 160, 40); });
        // Written once inside call_once and only read afterwards, so connection threads can share
        // it without mutex_.
        reply(200, "OK", bigPicture_);
    } else if (path == "/big") {
        reply(200, "OK", std::string(1 << 20, 'b'));
    } else if (path == "/oversized") {
        reply(200, "OK", std::string(3 << 20, 'o'));
    } else if (path == "/big-chunked") {
        // No length announced: only the running byte count can catch the size.
        if (!sendAll(client, head(200, "OK", 0, false))) return;
        // 256 blocks of 16 KiB make 4 MiB; sending stops at the first failure, as when the client
        // hangs up early.
        std::string block(16 * 1024, 'c');
        for (int i = 0; i < 256; ++i)
            if (!sendAll(client, block)) return;
    } else if (path == "/truncated") {
        sendAll(client, head(200, "OK", 1000) + "0123456789");
    } else if (path == "/redirect/good") {
        sendAll(client, redirect("/icon/redirected"));
    } else if (path == "/redirect/file") {
        sendAll(client, redirect("file:///etc/hostname"));
    } else if (path == "/redirect/loop") {
        sendAll(client, redirect("/redirect/loop"));
    } else {
        reply(404, "Not Found", "");
    }
}

std::string LoopbackServer::pngBytes(int width, int height, unsigned char red, unsigned char green,
                                     unsigned char blue) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, red, green, blue, 255));
    // Room for the encoded file, not the raw pixels: 1600 x 1200 gives 65,536 + 240,000 = 305,536
    // bytes, enough because one flat colour compresses well.
    std::string bytes(64 * 1024 + static_cast<std::size_t>(width) * height / 8, '\0');
    SDL_RWops* rw = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 0 keeps the stream open, so its position can then tell how many bytes were written.
    IMG_SavePNG_RW(surface, rw, 0);
    bytes.resize(static_cast<std::size_t>(SDL_RWtell(rw)));
    SDL_RWclose(rw);
    SDL_FreeSurface(surface);
    return bytes;
}

std::string LoopbackServer::pngBytes() {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 0, 0, 255, 255));
    // One corner pixel differs, so a mirrored or upside-down picture can be told from a correct
    // one.
    SDL_Rect first{0, 0, 1, 1};
    SDL_FillRect(surface, &first, SDL_MapRGBA(surface->format, 255, 0, 0, 255));
    std::string bytes(4096, '\0');
    SDL_RWops* rw = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    IMG_SavePNG_RW(surface, rw, 0);
    bytes.resize(static_cast<std::size_t>(SDL_RWtell(rw)));
    SDL_RWclose(rw);
    SDL_FreeSurface(surface);
    return bytes;
}

std::string LoopbackServer::iconBytes(const std::string& name) {
    // The hash's low three bytes become red, green and blue: 0x123456 gives 0x56, 0x34, 0x12.
    // std::hash promises equal results only within one run, so don't store these colours as
    // expected values.
    const std::size_t h = std::hash<std::string>{}(name);
    return pngBytes(4, 4, static_cast<unsigned char>(h), static_cast<unsigned char>(h >> 8),
                    static_cast<unsigned char>(h >> 16));
}

}  // namespace testsupport
