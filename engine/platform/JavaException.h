#pragma once
// How a failing native bridge call fails: an unknown class or method, a wrong argument, or an
// error inside the stand-in. Callers that can live without the call catch it; a failure inside a
// client's construction is left to reach whoever triggered it, as on the phone.
#include <stdexcept>
#include <string>

namespace eng {

class JavaException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    // Logs the failure as an error line, then throws.
    [[noreturn]] static void raise(const std::string& message);
};

}  // namespace eng
