/*
 * Runs web requests as Transfer objects that start() queues and poll() completes. A network
 * transfer goes through curl and then finish(), which maps curl's code and the HTTP status to an
 * error; a file URL goes through readLocal(). Both paths end in deliver(), which fills the shared
 * result, marks it done and runs the callback. The queue has no lock, so starting and polling
 * belong on the same thread.
 */
#include "engine/services/WebRequestManager.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>
#include <optional>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/services/DataPaths.h"
#include "engine/services/FileUrl.h"
#include "engine/services/Files.h"
#include "engine/services/ImageDecoder.h"

namespace eng {

const char* webErrorName(WebError error) {
    switch (error) {
        case WebError::None:
            return "none";
        case WebError::Connection:
            return "connection";
        case WebError::Timeout:
            return "timeout";
        case WebError::Status:
            return "status";
        case WebError::TooLarge:
            return "too large";
        case WebError::Cancelled:
            return "cancelled";
        case WebError::Decode:
            return "decode";
        case WebError::File:
            return "file";
    }
    // Reached only by a value outside the enumeration; the switch has no default, so compilers can
    // warn about a missing case.
    return "?";
}

// One queued request. curl keeps raw pointers to this object and its error buffer, so it is held
// by unique_ptr: its address stays the same when the vector grows or the owner moves.
struct WebRequestManager::Transfer {
    Kind kind = Kind::Text;
    std::string url;
    std::filesystem::path file;
    Callback done;
    WebOptions options;
    std::shared_ptr<WebRequestState> state;
    CURL* easy = nullptr;
    std::string body;
    bool tooLarge = false;
    // Set when curl did not accept the handle; poll() then reports the failure without removing
    // the handle from the multi.
    bool addFailed = false;
    bool local = false;  // a file URL, read in readLocal() and never handed to curl
    char errorBuffer[CURL_ERROR_SIZE] = {};

    // The handle must have left the multi before this runs; poll() and the manager's destructor
    // remove it first.
    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
    }

    // curl calls this for each piece of the answer, inside curl_multi_perform(). Returning fewer
    // bytes than were offered makes curl abort the transfer.
    static std::size_t write(char* data, std::size_t size, std::size_t count, void* user) {
        auto* self = static_cast<Transfer*>(user);
        const std::size_t n = size * count;
        // Tested before appending, so the body stays within the cap. With a cap of 100 and 90
        // bytes held, a piece of 10 is taken and a piece of 11 ends the transfer.
        if (self->body.size() + n > self->options.maxBytes) {
            self->tooLarge = true;
            return 0;  // stops the transfer with a write error
        }
        self->body.append(data, n);
        return n;
    }
};

namespace {

CURLM* asMulti(void* multi) {
    return static_cast<CURLM*>(multi);
}

// curl's global setup serves the whole process, so several managers share one call.
void globalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

WebRequestManager::WebRequestManager() {
    globalInit();
    multi_ = curl_multi_init();
}

// Order matters: handles leave the multi, then the transfers clean up their easy handles, and the
// multi itself goes last.
WebRequestManager::~WebRequestManager() {
    for (auto& transfer : transfers_)
        if (transfer->easy) curl_multi_remove_handle(asMulti(multi_), transfer->easy);
    transfers_.clear();
    curl_multi_cleanup(asMulti(multi_));
}

WebRequest WebRequestManager::getText(const std::string& url, Callback done, WebOptions options) {
    return start(Kind::Text, url, {}, std::move(done), options);
}

WebRequest WebRequestManager::getTexture(const std::string& url, Callback done, WebOptions options) {
    return start(Kind::Texture, url, {}, std::move(done), options);
}

WebRequest WebRequestManager::getFile(const std::string& url, std::filesystem::path file, Callback done,
                                      WebOptions options) {
    return start(Kind::File, url, std::move(file), std::move(done), options);
}

// Counts a cancelled request too, until the next poll() removes it.
std::size_t WebRequestManager::activeCount() const {
    return transfers_.size();
}

WebRequest WebRequestManager::start(Kind kind, const std::string& url, std::filesystem::path file,
                                    Callback done, WebOptions options) {
    auto transfer = std::make_unique<Transfer>();
    transfer->kind = kind;
    transfer->url = url;
    transfer->file = std::move(file);
    transfer->done = std::move(done);
    transfer->options = options;
    transfer->state = std::make_shared<WebRequestState>();
    // Only queued here: `easy` stays null, and the file is read in poll(), so the callback does
    // not run before the caller has its handle.
    if (FileUrl::is(url)) {
        transfer->local = true;
        WebRequest handle(transfer->state);
        transfers_.push_back(std::move(transfer));
        return handle;
    }
    transfer->easy = curl_easy_init();
    CURL* easy = transfer->easy;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects get the same limit, so an answer cannot lead the transfer on to another protocol.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!caBundle_.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, caBundle_.c_str());
    // Keeps curl from using signals for time-outs, which would be a problem in a program with
    // several threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Covers the whole request, connecting included; the connect limit below is a shorter one
    // within it by default.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(options.timeout.count()));
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options.connectTimeout.count()));
    // Lets curl refuse an answer whose announced size is over the cap before the body arrives;
    // write() catches those that announce none.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxBytes));
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::write);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
    // Made before the transfer is moved into the queue, as the pointer is null afterwards.
    WebRequest handle(transfer->state);
    CURLMcode rc = curl_multi_add_handle(asMulti(multi_), easy);
    transfers_.push_back(std::move(transfer));
    // Reported like any other failure: at the next poll, on the main thread.
    if (rc != CURLM_OK) transfers_.back()->addFailed = true;
    return handle;
}

void WebRequestManager::poll() {
    // Cancelled (and never started) requests end first so they do not spend this frame's transfer time;
    // file URLs are answered here too, as they need no transfer.
    for (std::size_t i = 0; i < transfers_.size();) {
        // Walks by index because callbacks run inside this loop and may start requests, which can
        // reallocate the vector and would leave iterators dangling.
        Transfer& t = *transfers_[i];
        if (t.state->cancelRequested || t.addFailed || t.local) {
            // Taken out of the queue before its callback runs, so the callback may change the
            // queue while this object stays alive. Erasing moves the next entry to index i, which
            // is why i does not advance here.
            std::unique_ptr<Transfer> transfer = std::move(transfers_[i]);
            transfers_.erase(transfers_.begin() + static_cast<std::ptrdiff_t>(i));
            if (transfer->local && !transfer->state->cancelRequested) {
                readLocal(*transfer);
                continue;
            }
            if (!transfer->addFailed && !transfer->local)
                curl_multi_remove_handle(asMulti(multi_), transfer->easy);
            // -1 lies outside curl's codes and tells finish() that the request was cancelled.
            finish(*transfer, transfer->addFailed ? static_cast<int>(CURLE_FAILED_INIT) : -1);
        } else {
            ++i;
        }
    }
    if (transfers_.empty()) return;
    int running = 0;
    curl_multi_perform(asMulti(multi_), &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(asMulti(multi_), &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        CURL* easy = msg->easy_handle;
        // Copied out now, because the message is no longer valid once its handle is removed from
        // the multi.
        int code = static_cast<int>(msg->data.result);
        // File URLs queued by a callback have a null `easy` and so match no message.
        auto it =
            std::find_if(transfers_.begin(), transfers_.end(), [easy](auto& t) { return t->easy == easy; });
        if (it == transfers_.end()) continue;
        std::unique_ptr<Transfer> transfer = std::move(*it);
        transfers_.erase(it);
        curl_multi_remove_handle(asMulti(multi_), easy);
        finish(*transfer, code);
    }
}

// Answers a file URL in one go. Each exit calls deliver() exactly once, so the callback runs once,
// and the status stays 0 as there is no HTTP answer.
void WebRequestManager::readLocal(Transfer& transfer) {
    WebResult& result = transfer.state->result;
    auto fail = [&](WebError error, std::string message) {
        result.error = error;
        result.message = std::move(message);
        deliver(transfer, {});
    };
    std::string error;
    std::optional<std::filesystem::path> path = FileUrl::toPath(transfer.url, error);
    // The path is confined before the disk is asked about the file, so a refused URL does not
    // reveal whether its target exists.
    if (path) path = FileUrl::confine(*path, DataPaths::dataDir(), error);
    if (!path) return fail(WebError::Connection, "file URL refused: " + error);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(*path, ec)) return fail(WebError::Connection, "no such file");
    const std::uintmax_t size = std::filesystem::file_size(*path, ec);
    if (ec) return fail(WebError::Connection, "cannot read the file: " + ec.message());
    // Checked before reading, so an oversized file is not loaded into memory.
    if (size > transfer.options.maxBytes)
        return fail(WebError::TooLarge,
                    "file larger than " + std::to_string(transfer.options.maxBytes) + " bytes");
    std::optional<std::string> bytes = Files::read(*path);
    if (!bytes) return fail(WebError::Connection, "cannot read the file");
    // Checked again on the bytes actually read, since the file may have grown after its size was
    // taken.
    if (bytes->size() > transfer.options.maxBytes)
        return fail(WebError::TooLarge,
                    "file larger than " + std::to_string(transfer.options.maxBytes) + " bytes");
    deliver(transfer, std::move(*bytes));
}

// Sorts the outcome from most to least specific; the first match sets the error, and none leaves
// the result ok for deliver().
void WebRequestManager::finish(Transfer& transfer, int curlCode) {
    WebResult& result = transfer.state->result;
    long status = 0;
    // The handle has left the multi but still exists, so its status can be read. It stays 0 when
    // no answer came.
    if (transfer.easy) curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
    result.status = status;
    auto code = static_cast<CURLcode>(curlCode);
    auto fail = [&](WebError error, std::string message) {
        result.error = error;
        result.message = std::move(message);
    };
    // Must come before the size test: when write() stops a transfer, curl reports only a write
    // error, and `tooLarge` tells that apart from a broken connection.
    if (curlCode < 0) {
        fail(WebError::Cancelled, "cancelled");
    } else if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        fail(WebError::TooLarge,
             "answer larger than " + std::to_string(transfer.options.maxBytes) + " bytes");
    } else if (code == CURLE_OPERATION_TIMEDOUT) {
        fail(WebError::Timeout,
             "timed out after " + std::to_string(transfer.options.timeout.count()) + " ms");
    } else if (code != CURLE_OK) {
        // curl does not fill the buffer for every failure, so the general text for the code stands
        // in.
        std::string detail = transfer.errorBuffer[0] ? transfer.errorBuffer : curl_easy_strerror(code);
        fail(WebError::Connection, detail);
    } else if (status >= 400) {
        // curl counts a 404 as a completed transfer, so error statuses are told apart here. The
        // body is stored now because deliver() drops its bytes when an error is already set.
        fail(WebError::Status, "HTTP status " + std::to_string(status));
        result.body = std::move(transfer.body);
    }
    deliver(transfer, std::move(transfer.body));
}

// Turns the bytes of a request that arrived (or the failure already set) into the result, logs a
// failure and runs the callback.
void WebRequestManager::deliver(Transfer& transfer, std::string body) {
    WebResult& result = transfer.state->result;
    auto fail = [&](WebError error, std::string message) {
        result.error = error;
        result.message = std::move(message);
    };
    if (!result.ok()) {
        // the failure was set by the caller
    } else if (transfer.kind == Kind::Texture) {
        // The raw bytes are kept beside the decoded image on success, but not when decoding fails.
        if (auto image = ImageDecoder::decode(body)) {
            result.image = std::move(*image);
            result.body = std::move(body);
        } else {
            fail(WebError::Decode, "answer is not a readable image");
        }
    } else if (transfer.kind == Kind::File) {
        if (Files::writeAtomic(transfer.file, body)) {
            result.file = transfer.file;
        } else {
            // The answer itself was good: the caller may still use the bytes.
            fail(WebError::File, "cannot write " + transfer.file.string());
            result.body = std::move(body);
        }
    } else {
        result.body = std::move(body);
    }
    if (!result.ok())
        Log::warning("web request " + transfer.url + " failed (" + webErrorName(result.error) +
                     "): " + result.message);
    // Set after the result is complete and before the callback, so code that sees isDone() can
    // read the result, the callback included.
    transfer.state->done = true;
    if (transfer.done) transfer.done(result);
}

}  // namespace eng
