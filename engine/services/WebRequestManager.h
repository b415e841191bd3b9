#pragma once
// Web requests on libcurl's multi interface, driven by poll() once a frame on the main thread: no
// worker threads, and every completion callback runs inside poll(). HTTP and HTTPS, with
// certificate checks on, a time-out and a size cap on every request; and "file:" URLs of files
// inside the data folder (DataPaths::dataDir()), read without the network and answered at the next
// poll like any other request. A file URL that leads anywhere else fails as a connection error.
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/services/WebRequest.h"

namespace eng {

struct WebOptions {
    std::chrono::milliseconds timeout{20000};
    std::chrono::milliseconds connectTimeout{10000};
    std::size_t maxBytes = 16u << 20;
};

class WebRequestManager {
public:
    using Callback = std::function<void(const WebResult&)>;

    WebRequestManager();
    ~WebRequestManager();  // cancels what is still running, without callbacks
    WebRequestManager(const WebRequestManager&) = delete;
    WebRequestManager& operator=(const WebRequestManager&) = delete;

    WebRequest getText(const std::string& url, Callback done = {}, WebOptions options = {});
    // Decodes the answer into result.image (RGBA8).
    WebRequest getTexture(const std::string& url, Callback done = {}, WebOptions options = {});
    // Writes the answer to `file` (whole-file atomic write) only when it arrived complete and OK.
    // When the file cannot be written the error is File and result.body keeps the bytes.
    WebRequest getFile(const std::string& url, std::filesystem::path file, Callback done = {},
                       WebOptions options = {});

    // Main thread, once a frame: moves transfers on and runs the callbacks of finished ones.
    void poll();
    std::size_t activeCount() const;

    // Certificate authority bundle used for HTTPS; the system's by default (tests point it elsewhere).
    void setCaBundle(std::filesystem::path file) { caBundle_ = std::move(file); }

private:
    struct Transfer;
    enum class Kind { Text, Texture, File };
    WebRequest start(Kind kind, const std::string& url, std::filesystem::path file, Callback done,
                     WebOptions options);
    void finish(Transfer& transfer, int curlCode);
    void readLocal(Transfer& transfer);
    void deliver(Transfer& transfer, std::string body);

    void* multi_ = nullptr;
    std::filesystem::path caBundle_;
    std::vector<std::unique_ptr<Transfer>> transfers_;
};

}  // namespace eng
