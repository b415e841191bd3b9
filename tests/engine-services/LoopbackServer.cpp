/*
 * Answers a web client under test with canned HTTP/1.0 replies from one background thread. The
 * constructor binds and listens before it starts the thread, so a client can connect as soon as
 * the object exists. The thread waits on the listener in short polls, takes one connection, picks
 * the reply by the request's path and closes the connection again. The destructor raises a flag
 * that the accept loop and the long replies check, then joins the thread.
 */
#include "LoopbackServer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

namespace eng::test {
namespace {

// Port 0 lets the kernel pick a free port, and getsockname reads back which one it was. The caller
// owns the returned descriptor.
int bindLoopback(int& port) {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    return fd;
}

void sendAll(int fd, const std::string& bytes) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        // One send may take only part of the bytes, so the loop goes on from where it stopped.
        // MSG_NOSIGNAL turns a client that has hung up into an error return; otherwise SIGPIPE
        // could end the whole test process.
        ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;
        sent += static_cast<std::size_t>(n);
    }
}

std::string head(int status, const char* reason, std::size_t length, bool withLength = true) {
    std::string out = "HTTP/1.0 " + std::to_string(status) + " " + reason + "\r\nConnection: close\r\n";
    if (withLength) out += "Content-Length: " + std::to_string(length) + "\r\n";
    return out + "\r\n";
}

}  // namespace

LoopbackServer::LoopbackServer() {
    listener_ = bindLoopback(port_);
    ::listen(listener_, 16);
    thread_ = std::thread([this] { serve(); });
}

LoopbackServer::~LoopbackServer() {
    // The flag has to be set before the join, or the join would never return. The listener is
    // closed only after the thread has ended, so the thread never polls a closed descriptor.
    stopping_ = true;
    thread_.join();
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

void LoopbackServer::serve() {
    while (!stopping_) {
        pollfd p{listener_, POLLIN, 0};
        // The 20 ms limit is how often an idle thread looks at the flag again. A timeout and a
        // failed poll are handled alike.
        if (::poll(&p, 1, 20) <= 0) continue;
        int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) continue;
        answer(client);
        ::close(client);
    }
}

void LoopbackServer::answer(int client) {
    std::string request;
    char buffer[2048];
    // Reads up to the blank line that ends the headers, or until 65536 bytes have come. A client
    // that closes early or stays silent for two seconds gets no reply.
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
        pollfd p{client, POLLIN, 0};
        if (::poll(&p, 1, 2000) <= 0) return;
        ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
        if (n <= 0) return;
        request.append(buffer, static_cast<std::size_t>(n));
    }
    auto start = request.find(' ');
    auto end = request.find(' ', start + 1);
    // For "GET /text HTTP/1.0" the spaces are at 3 and 9, so five characters from 4 on give
    // "/text". A request without a space gives an empty path and so the last 404.
    std::string path = start == std::string::npos ? "" : request.substr(start + 1, end - start - 1);
    auto reply = [&](int status, const char* reason, const std::string& body) {
        sendAll(client, head(status, reason, body.size()) + body);
    };
    if (path == "/text") {
        reply(200, "OK", "hello, tower");
    } else if (path == "/slow") {
        // 150 steps of 10 ms make 1.5 seconds; the small steps let the destructor cut the wait
        // short.
        for (int i = 0; i < 150 && !stopping_; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        reply(200, "OK", "late");
    } else if (path == "/missing") {
        reply(404, "Not Found", "{\"error\":\"no such thing\"}");
    } else if (path == "/png") {
        reply(200, "OK", pngBytes());
    } else if (path == "/garbage") {
        static constexpr char kGarbage[] = "\x89PNG\r\n\x1a\n garbage follows \x01\x02\x03";
        // The length is passed explicitly, less the literal's closing zero byte.
        reply(200, "OK", std::string(kGarbage, sizeof kGarbage - 1));
    } else if (path == "/big") {
        reply(200, "OK", std::string(1 << 20, 'b'));
    } else if (path == "/big-chunked") {
        // No length announced: only the running byte count can catch the size.
        sendAll(client, head(200, "OK", 0, false));
        // 256 blocks of 16 KiB come to 4 MiB.
        std::string block(16 * 1024, 'c');
        for (int i = 0; i < 256 && !stopping_; ++i) sendAll(client, block);
    } else if (path == "/truncated") {
        // Announces 1000 bytes but sends 10, after which serve() closes the connection.
        sendAll(client, head(200, "OK", 1000) + "0123456789");
    } else {
        reply(404, "Not Found", "");
    }
}

std::string LoopbackServer::pngBytes() {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 0, 0, 255, 255));
    SDL_Rect first{0, 0, 1, 1};
    SDL_FillRect(surface, &first, SDL_MapRGBA(surface->format, 255, 0, 0, 255));
    std::string bytes(4096, '\0');
    SDL_RWops* rw = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    IMG_SavePNG_RW(surface, rw, 0);
    // The write position is the size of the PNG, so this cuts the unused rest of the buffer. The 0
    // passed to IMG_SavePNG_RW kept the stream open, so that it can still be asked here.
    bytes.resize(static_cast<std::size_t>(SDL_RWtell(rw)));
    SDL_RWclose(rw);
    SDL_FreeSurface(surface);
    return bytes;
}

}  // namespace eng::test
