#pragma once
// What a finished web request gives its caller. Failure kinds are kept apart so callers can tell a
// missing network from a server's error answer, an oversized answer or their own cancel.
#include <filesystem>
#include <string>

#include "engine/render/Image.h"

namespace eng {

enum class WebError {
    None,
    Connection,  // no connection, name not resolved, TLS or certificate failure, broken transfer
    Timeout,     // the request's time-out ran out
    Status,      // the server answered with an HTTP error status; the body is kept
    TooLarge,    // the answer passed the request's size cap; the transfer was cut off
    Cancelled,   // cancelled by the caller (or the manager shut down)
    Decode,      // GET texture: the bytes are not an image the decoder reads
    File,        // GET to file: the file could not be written
};

const char* webErrorName(WebError error);

struct WebResult {
    WebError error = WebError::None;
    long status = 0;             // HTTP status, 0 when no answer came
    std::string body;            // text, or the raw bytes of an image; kept on a Status or File error
    Image image;                 // GET texture
    std::filesystem::path file;  // GET to file
    std::string message;         // human-readable cause for logs

    bool ok() const { return error == WebError::None; }
};

}  // namespace eng
