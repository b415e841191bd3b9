#pragma once
// Test world for the more-apps lists: a fixed-step engine with the event system, the more-apps
// host pointed at the shared loopback server, short promotion time-outs, every opened link and
// log line recorded, and lists built in code the way the lobby's pages hold them. Network waits
// step frames until something holds, bounded by a wall-clock limit well above the time-outs.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/Template.h"
#include "engine/testing/TestWorld.h"
#include "game/promo/moreapps/MoreApp.h"
#include "game/promo/moreapps/MoreAppCount.h"
#include "support/LoopbackServer.h"

namespace moreappstest {

using namespace std::chrono_literals;

class MoreAppWorld : public ::testing::Test {
protected:
    static constexpr const char* kListPath = "/appinfo/getKelvoInfo/";

    MoreAppWorld();
    ~MoreAppWorld() override;

    eng::TestWorld& world() { return *world_; }
    bool stepUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit = 10s);
    void settle(std::chrono::milliseconds wall = 150ms);

    // An answer of `apps` apps whose icons are the loopback server's /icon/a<i>.png pictures and
    // whose badge is /icon/badge.png.
    nlohmann::json answer(int apps) const;
    void serve(const nlohmann::json& body, int status = 200);
    static std::string linkOf(int i) {
        return std::string("market://details?id=com.example.more").append(std::to_string(i));
    }
    static std::shared_ptr<eng::Template> cellTemplate();

    // Two columns ("l", "r") under a MoreApp on a canvas of its own; `configure` sets the
    // component's fields before it wakes.
    tt::MoreApp* makeColumns(const std::function<void(tt::MoreApp&)>& configure = {});
    // A seasonal list ("ChristmasSV" with "Viewport/Content" and "ad") under a MoreApp.
    tt::MoreApp* makeSeasonal(const std::function<void(tt::MoreApp&)>& configure = {});
    // A row ("Row" with "Content") holding `existing` inactive views, and an inactive template.
    tt::MoreAppCount* makeRow(int existing);

    // The links of a list's items, in order.
    static std::vector<std::string> links(const std::vector<tt::AdapterItemPtr>& list);
    static std::vector<std::string> linksOf(int from, int to);
    static std::shared_ptr<tt::AppItem> cell(const std::vector<tt::AdapterItemPtr>& list, std::size_t i);
    bool loaded(const std::vector<tt::AdapterItemPtr>& list) const;
    // A tap on a UI element (its rect's centre), down in one frame and up in the next.
    void tap(eng::GameObject* object);
    int warningsWith(const std::string& part) const;
    bool loggedWith(const std::string& part) const;

    std::filesystem::path dataDir;
    testsupport::LoopbackServer server;
    std::vector<std::string> opened;
    std::vector<std::string> warnings;
    std::vector<std::string> logged;

private:
    eng::GameObject* canvas(const std::string& name);
    std::unique_ptr<eng::TestWorld> world_;
    int sink_ = 0;
};

}  // namespace moreappstest
