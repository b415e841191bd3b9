// Benchmark of the recommendation pop-up while its list waits for icons: the shipped pop-up over
// a list of 200 apps whose icon server takes the connections and never answers, so three
// downloads hang, the near items' icons wait in the queue and the far items check each frame
// whether they have come near. One iteration is one whole frame: the frame's stages and the
// drawing of the screen picture.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/services/DataPaths.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/promo/crosspromo/CPDetail.h"
#include "game/promo/crosspromo/CPManager.h"
#include "game/promo/crosspromo/CPNSData.h"
#include "game/promo/crosspromo/PromoLimits.h"

namespace {

constexpr int kItems = 200;

// A loopback port whose connections are taken by the kernel and never answered.
class SilentServer {
public:
    SilentServer() {
        fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(fd_, 256);
        socklen_t length = sizeof address;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
    }
    ~SilentServer() { ::close(fd_); }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

private:
    int fd_ = -1;
    int port_ = 0;
};

void CrossPromoPopupFrame200Waiting(benchmark::State& state) {
    eng::Log::setEnabled(false);
    const auto dir =
        std::filesystem::temp_directory_path() / ("toytower-bench-cp-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    eng::DataPaths::setDataDir(dir);
    eng::Screen::setSize(1280, 720);
    SilentServer silent;
    {
        eng::TestWorld world;
        world.engine().service<eng::EventSystem>();
        tt::PromoLimits::Current().timeout = std::chrono::hours(1);
        tt::PromoLimits::Current().connectTimeout = std::chrono::hours(1);
        eng::GameObject* root = world.create("CPManager");
        root->addComponent<eng::RectTransform>();
        root->addComponent<eng::Canvas>();
        auto* scaler = root->addComponent<eng::CanvasScaler>();
        scaler->uiScaleMode = eng::CanvasScaler::ScaleMode::ScaleWithScreenSize;
        scaler->referenceResolution = {1920, 1080};
        auto* manager = root->addComponent<tt::CPManager>();
        nlohmann::json games = nlohmann::json::array();
        nlohmann::json list = nlohmann::json::array();
        for (int i = 0; i < kItems; ++i) {
            games.push_back({{"icon", "app" + std::to_string(i) + ".png"},
                             {"link", "market://details?id=com.example.app" + std::to_string(i)}});
            list.push_back(i);
        }
        tt::CPNSData::config().Parse(
            nlohmann::json{{"baseUrl", silent.url()}, {"games", games}, {"list", list}}.dump());
        manager->ShowRecDetail();
        world.stepSeconds(1.0);  // slid in; the near items have asked for their icons
        const tt::CPDetail* popup = manager->cPDetail.get();
        if (!popup || popup->listContainer->childCount() != kItems)
            state.SkipWithError("the pop-up has no list");
        auto& render = world.engine().service<eng::RenderSystem>();
        for (auto _ : state) {
            world.step();
            benchmark::DoNotOptimize(render.captureScreen());
        }
        state.counters["waiting_icons"] =
            static_cast<double>(manager->iconQueue.size() + manager->workingPool.size());
    }
    eng::DataPaths::setDataDir({});
    std::filesystem::remove_all(dir);
}
BENCHMARK(CrossPromoPopupFrame200Waiting)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
