// Benchmarks of the promotion icon cache: finding 200 cached icons at launch (reading the index,
// checking each icon file and decoding it into a sprite), in total and per icon, and one rewrite
// of an index of 200 entries (records written, then the atomic write with its sync and rename).
// The icons are 180 x 180 pictures, about the size the promotion pages show.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Png.h"
#include "engine/services/DataPaths.h"
#include "engine/services/Files.h"
#include "engine/services/Sha1.h"
#include "game/promo/crosspromo/LocalFileManager.h"

namespace {

constexpr int kIcons = 200;

// A data folder with 200 icons and their index, removed at the end.
class SeededCache {
public:
    SeededCache() {
        dir_ =
            std::filesystem::temp_directory_path() / ("toytower-bench-icons-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
        std::string index;
        for (int i = 0; i < kIcons; ++i) {
            const std::string url = "https://cdn.example.com/promo/icons/app-" + std::to_string(i) + ".png";
            const std::string local = eng::Sha1::hex(url);
            const std::string bytes = eng::Png::encode(picture(i));
            iconBytes_ += bytes.size();
            eng::Files::writeAtomic(dir_ / "promos" / "icons" / local, bytes);
            index += static_cast<char>(local.size()) + local + static_cast<char>(url.size()) + url;
        }
        eng::Files::writeAtomic(dir_ / "promos" / "data.dat", index);
        eng::DataPaths::setDataDir(dir_);
        eng::Log::setEnabled(false);
    }
    ~SeededCache() {
        eng::DataPaths::setDataDir({});
        std::filesystem::remove_all(dir_);
    }

    std::size_t iconBytes() const { return iconBytes_; }

private:
    // A soft gradient with a ring, so the PNG is not a trivially compressed block.
    static eng::Image picture(int seed) {
        eng::Image image = eng::Image::filled(180, 180);
        for (int y = 0; y < 180; ++y)
            for (int x = 0; x < 180; ++x) {
                const int d = (x - 90) * (x - 90) + (y - 90) * (y - 90);
                image.set(
                    x, y,
                    {static_cast<std::uint8_t>(x + seed), static_cast<std::uint8_t>(y * 2),
                     static_cast<std::uint8_t>(d % 251), static_cast<std::uint8_t>(d < 6400 ? 255 : 0)});
            }
        return image;
    }

    std::filesystem::path dir_;
    std::size_t iconBytes_ = 0;
};

void IconCacheFind200AtLaunch(benchmark::State& state) {
    SeededCache seeded;
    std::size_t found = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = std::make_unique<eng::Engine>();
        state.ResumeTiming();
        tt::LocalFileManager& cache = tt::LocalFileManager::Instance();
        cache.DoInit();
        found = cache.cachedFiles().size();
        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
    }
    if (found != kIcons) state.SkipWithError("not every icon was found");
    state.counters["icon_bytes"] = static_cast<double>(seeded.iconBytes() / kIcons);
    state.counters["per_icon"] = benchmark::Counter(
        kIcons, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(IconCacheFind200AtLaunch)->Unit(benchmark::kMillisecond)->UseRealTime();

void IconIndexRewrite200(benchmark::State& state) {
    SeededCache seeded;
    eng::Engine engine;
    tt::LocalFileManager& cache = tt::LocalFileManager::Instance();
    cache.DoInit();
    if (cache.cachedFiles().size() != kIcons) state.SkipWithError("not every icon was found");
    for (auto _ : state) cache.Add(cache.cachedFiles().front());
}
BENCHMARK(IconIndexRewrite200)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
