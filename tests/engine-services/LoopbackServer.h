#pragma once
// A loopback HTTP/1.0 server for the web tests, bound to 127.0.0.1 on a free port. Its routes
// answer normally, slowly, with error statuses, with garbage, truncated or oversized bodies. One
// connection at a time, each answered on the server's own thread.
#include <atomic>
#include <string>
#include <thread>

namespace eng::test {

class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();

    int port() const { return port_; }
    std::string url(const std::string& path) const;
    // A port on 127.0.0.1 that nothing listens on.
    static int closedPort();
    // A small valid PNG (3 x 2 pixels, the first pixel red).
    static std::string pngBytes();

private:
    void serve();
    void answer(int client);

    int listener_ = -1;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
    int port_ = 0;
};

}  // namespace eng::test
