#pragma once
// Collects the warnings and errors logged while it lives, whatever the log switch says: the
// reason a scene or a script failed to load, for the one-line message the program prints
// without --log.
#include <string>
#include <vector>

namespace app {

class ReasonCapture {
public:
    ReasonCapture();
    ~ReasonCapture();
    ReasonCapture(const ReasonCapture&) = delete;
    ReasonCapture& operator=(const ReasonCapture&) = delete;

    // The lines joined by "; ", or "no reason was given".
    std::string text() const;

private:
    int sink_ = 0;
    std::vector<std::string> lines_;
};

}  // namespace app
