#pragma once
// Test helper: an SQLite file layer over the default one whose writes fail on demand with a chosen
// error (a full disk, a failing disk), for stores opened with its name. Every other call goes to
// the default layer unchanged.
namespace eng::test {

class FailingVfs {
public:
    static constexpr const char* kName = "toytower-failing";

    // Registers the layer (once per process).
    static void install();
    // From now on every write fails with `code`; 0 lets writes through again.
    static void failWritesWith(int code);
    static int writesRefused();
};

}  // namespace eng::test
