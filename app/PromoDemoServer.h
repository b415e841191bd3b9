#pragma once
// The promotion demo server: a small read-only HTTP server on 127.0.0.1 that stands in for the
// maker's promotion servers, so the promotion pages can be seen and toured without the internet.
// It answers GET requests from one content folder (content/Promo/): a path without extension
// (a trailing slash stripped) from its ".json" file, with "{server}" replaced by the server's own
// base URL, and a ".png" path by drawing the sprite descriptor of that name (drawn once, when the
// server starts). Nothing outside the folder is served: "..", escaped or absolute paths, and files
// that lead out of it answer 404; other methods answer 405.
//
// Requests are answered one at a time on the server's own thread (each answer is in memory or a
// small file). Each answer is logged; the lines are kept until the main thread writes them
// (flushLog), so the log reads in frame order.
#include <atomic>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace app {

class PromoDemoServer {
public:
    // Fixed, because icon URLs key the icon cache across launches.
    static constexpr int kDefaultPort = 47831;

    struct Answer {
        int status = 404;
        std::string contentType = "text/plain";
        std::string body;
    };

    explicit PromoDemoServer(std::filesystem::path root);
    ~PromoDemoServer();
    PromoDemoServer(const PromoDemoServer&) = delete;
    PromoDemoServer& operator=(const PromoDemoServer&) = delete;

    // Draws the folder's pictures and listens on `port`; when it is taken, on any free port (with a
    // log line). False with the reason when nothing could be bound.
    bool start(int port, std::string& error);
    int port() const { return port_; }
    std::string baseUrl() const;

    // The answer to a request line's method and target ("/cpv2/config?id=..."), as sent.
    Answer answer(const std::string& method, const std::string& target) const;
    // Main thread: writes the queued request lines to the log.
    void flushLog();

private:
    void drawPictures();
    void serve();
    void handle(int client);
    // The file under the root that a path names, or empty when it leads nowhere or outside.
    std::filesystem::path resolve(const std::string& relative) const;
    void queueLine(std::string line);

    std::filesystem::path root_;
    std::filesystem::path canonicalRoot_;
    std::map<std::string, std::string> pictures_;  // "cp/icons/a.png" -> PNG bytes
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::thread acceptor_;
    std::mutex mutex_;
    std::vector<std::string> pendingLines_;
};

}  // namespace app
