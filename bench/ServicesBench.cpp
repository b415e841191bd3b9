// Benchmarks of the engine's services: stored-settings writes per second, what a write costs the
// frame while another program holds the store locked, the cost of writing and reading back a
// record of about 100 kB as JSON, and of refusing a document nested 100,000 deep.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/services/JsonReader.h"
#include "engine/services/JsonWriter.h"
#include "engine/services/SettingsStore.h"

namespace {

std::filesystem::path benchDir() {
    auto dir = std::filesystem::temp_directory_path() / ("toytower-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    return dir;
}

void SettingsWrites(benchmark::State& state) {
    auto dir = benchDir();
    {
        eng::SettingsStore store(dir / "settings.db");
        std::string value(static_cast<std::size_t>(state.range(0)), 'v');
        std::int64_t n = 0;
        for (auto _ : state) benchmark::DoNotOptimize(store.set("key" + std::to_string(n++ % 16), value));
        state.counters["writes/s"] = benchmark::Counter(static_cast<double>(n), benchmark::Counter::kIsRate);
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(SettingsWrites)->Arg(64)->Arg(100 * 1024)->UseRealTime();

// A save record written each frame while another connection holds the write lock: the write waits
// in memory, and is tried again (briefly) only now and then.
void SettingsWriteWhileLocked(benchmark::State& state) {
    auto dir = benchDir();
    const auto file = dir / "settings.db";
    { eng::SettingsStore(file).set("data", "old"); }
    sqlite3* holder = nullptr;
    sqlite3_open(file.c_str(), &holder);
    sqlite3_exec(holder, "BEGIN IMMEDIATE; INSERT OR REPLACE INTO settings VALUES ('holder', 'x')", nullptr,
                 nullptr, nullptr);
    {
        eng::Log::setEnabled(false);
        eng::SettingsStore store(file);
        const std::string value(static_cast<std::size_t>(state.range(0)), 'v');
        for (auto _ : state) benchmark::DoNotOptimize(store.set("data", value));
        state.counters["waiting"] = static_cast<double>(store.pendingWrites());
        sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(holder);
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(SettingsWriteWhileLocked)->Arg(100 * 1024)->UseRealTime();

struct Piece {
    std::string name;
    int floor = 0;
    float x = 0, y = 0;
    std::vector<int> tags;
    template <class F>
    void fields(F& f) {
        f("name", name);
        f("floor", floor);
        f("x", x);
        f("y", y);
        f("tags", tags);
    }
};

struct BigRecord {
    std::vector<Piece> pieces;
    template <class F>
    void fields(F& f) {
        f("pieces", pieces);
    }
};

BigRecord makeRecord() {
    BigRecord record;
    // About 100 kB once written with indentation.
    for (int i = 0; i < 700; ++i)
        record.pieces.push_back(Piece{"piece_" + std::to_string(i), i % 6, i * 0.5f, -i * 0.25f, {i, i + 1}});
    return record;
}

void JsonWrite100k(benchmark::State& state) {
    BigRecord record = makeRecord();
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string text = eng::JsonWriter::write(record);
        bytes = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(JsonWrite100k);

void JsonRead100k(benchmark::State& state) {
    std::string text = eng::JsonWriter::write(makeRecord());
    for (auto _ : state) {
        BigRecord back;
        benchmark::DoNotOptimize(eng::JsonReader::read(text, back));
    }
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(JsonRead100k);

// The whole parse of a hostile document: 200 kB of brackets, cut off at the nesting bound.
void JsonParseNestedTooDeep(benchmark::State& state) {
    eng::Log::setEnabled(false);
    const std::string text = std::string(100000, '[') + std::string(100000, ']');
    for (auto _ : state) {
        nlohmann::json out;
        benchmark::DoNotOptimize(eng::JsonReader::parse(text, out));
    }
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(JsonParseNestedTooDeep);

}  // namespace
