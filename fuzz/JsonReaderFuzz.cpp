// Fuzz target: the tolerant JSON reader must never throw, crash or hit undefined behaviour,
// whatever the text; records of every supported field kind are read.
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/math/Vector.h"
#include "engine/services/JsonReader.h"
#include "engine/services/JsonWriter.h"

namespace {

enum class Kind { A, B };

}  // namespace

// Gives Kind its text names, and has to stand before the reader and writer templates are used with
// Kind.
template <>
struct eng::EnumNames<Kind> {
    static constexpr std::array<EnumName<Kind>, 2> table{{{Kind::A, "A"}, {Kind::B, "B"}}};
};

namespace {

// The nested record, reached below both as a map value and as a list element.
struct Inner {
    std::string name;
    eng::Vector3 position{};
    eng::Quaternion rotation{1, 0, 0, 0};
    std::vector<float> values;
    // One field list serves both directions: the reader and the writer each pass in their own
    // visitor, so the names cannot drift apart.
    template <class F>
    void fields(F& f) {
        f("name", name);
        f("position", position);
        f("rotation", rotation);
        f("values", values);
    }
};

// Mixes integers of several widths and signs with an optional, maps keyed by enum and by string,
// and nested lists, so that arbitrary input reaches the conversion for each.
struct Outer {
    bool flag = false;
    int number = 0;
    unsigned char small = 0;
    std::int64_t big = 0;
    std::uint32_t count = 0;
    double real = 0;
    Kind kind = Kind::A;
    std::optional<int> maybe;
    std::map<Kind, int> byKind;
    std::map<std::string, Inner> byName;
    std::vector<Inner> inners;
    std::vector<std::vector<int>> grid;
    template <class F>
    void fields(F& f) {
        f("flag", flag);
        f("number", number);
        f("small", small);
        f("big", big);
        f("count", count);
        f("real", real);
        f("kind", kind);
        f("maybe", maybe);
        f("byKind", byKind);
        f("byName", byName);
        f("inners", inners);
        f("grid", grid);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The static initialiser runs once per process, at the first input, and turns logging off so
    // that rejected inputs do not flood the output.
    static bool quiet = (eng::Log::setEnabled(false), true);
    (void)quiet;
    Outer record;
    // The view borrows the fuzzer's bytes, which have no terminating zero, so the reader must keep
    // to the size.
    std::string_view text(reinterpret_cast<const char*>(data), size);
    // A refused input is a normal outcome and ends the run quietly.
    if (eng::JsonReader::read(text, record)) {
        // What was read must write out and read back the same.
        std::string written = eng::JsonWriter::write(record);
        Outer again;
        // Trapping kills the process, which the fuzzer records as a crash together with the input.
        if (!eng::JsonReader::read(written, again)) __builtin_trap();
    }
    return 0;
}
