#pragma once
// A loopback HTTP/1.0 server for the tests that fetch over the network, bound to 127.0.0.1 on a
// free port. Every connection is answered on a thread of its own, so several requests can be in
// flight at once. Each path answers one way, good or faulty:
//   /text            200 "hello, tower"
//   /png             200, a 3 x 2 PNG (the first pixel red, the rest blue)
//   /icon/<name>     200, a 4 x 4 PNG whose colour depends on the name
//   /missing         404 with a JSON body
//   /slow            200 after 1.5 s (a client with a shorter time-out gives up first)
//   /drip            200 with a PNG sent one byte every 50 ms
//   /garbage         200, bytes that start like a PNG and are not one
//   /pixels          200, a real PNG of 1600 x 1200 pixels (too large for an icon)
//   /big             200, 1 MiB with its length announced
//   /big-chunked     200, 4 MiB with no length announced
//   /oversized       200, 3 MiB with its length announced
//   /truncated       200 announcing 1000 bytes and sending 10
//   /redirect/good   302 to /icon/redirected
//   /redirect/file   302 to a file: URL
//   /redirect/loop   302 to itself
//   anything else    404 with an empty body
// A test may also set the answer of any exact path (a status, a body and its type, a delay, a drip
// of one byte per interval, or a redirect), which then wins over the routes above.
// A refused connection is a request to closedPort(). A test can hold the answers to some paths
// until it releases them, and reads how many requests each path got and how many connections
// were open at once.
#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

class LoopbackServer {
public:
    struct Answer {
        int status = 200;
        std::string body;
        std::string contentType = "application/json";
        int delayMs = 0;       // before anything is sent
        int dripMs = 0;        // the body one byte per interval (after the head)
        std::string location;  // a redirect: the status should be 3xx
    };

    LoopbackServer();
    // Lets every held answer go, stops accepting and waits for the open connections to end.
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int port() const { return port_; }
    std::string url(const std::string& path) const;
    // A port on 127.0.0.1 that nothing listens on.
    static int closedPort();
    // A small valid PNG (3 x 2 pixels, the first pixel red).
    static std::string pngBytes();
    // A valid PNG of one colour.
    static std::string pngBytes(int width, int height, unsigned char red, unsigned char green,
                                unsigned char blue);
    // What /icon/<name> answers.
    static std::string iconBytes(const std::string& name);

    // The answer to requests for `path`: the request target as sent, or its path alone (then
    // whatever the query).
    void setAnswer(const std::string& path, Answer answer);
    // Answers to paths starting with `prefix` wait until the path is released.
    void hold(const std::string& prefix);
    // Lets the waiting and the later requests for exactly `path` be answered.
    void release(const std::string& path);
    // Drops every hold.
    void releaseAll();
    // Requests waiting on a hold now.
    int held() const;
    // Requests received for `path` (the request target as sent), and for every path.
    int requests(const std::string& path) const;
    int totalRequests() const;
    // Requests whose target starts with `prefix` (any query).
    int requestsStartingWith(const std::string& prefix) const;
    // Every request target received, in order.
    std::vector<std::string> targets() const;
    // The most connections that were open at the same time.
    int maxOpen() const;

private:
    void serve();
    void answer(int client);
    bool isHeld(const std::string& path) const;  // with mutex_ held
    // Sleeps up to `ms`, in short steps; false when the server is stopping.
    bool pause(int ms) const;

    int listener_ = -1;
    int port_ = 0;
    std::once_flag bigPictureOnce_;
    std::string bigPicture_;

    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    bool stopping_ = false;
    std::vector<std::string> holds_;
    std::map<std::string, Answer> answers_;
    std::set<std::string> released_;
    std::map<std::string, int> requests_;
    std::vector<std::string> targets_;
    int total_ = 0;
    int held_ = 0;
    int open_ = 0;
    int maxOpen_ = 0;

    std::thread acceptor_;
    std::vector<std::thread> connections_;  // touched by the acceptor thread and the destructor
};

}  // namespace testsupport
