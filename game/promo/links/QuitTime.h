#pragma once
// The back key's watcher, kept across engine scene loads: each press opens an exit panel (the
// template "QuitPanel") as its child, showing the next promoted app in turn, unless a panel is
// already open. The back key never leaves the app or goes back a scene. While a native dialog or
// a full-screen advert covers the screen, the key is theirs, as on the phone.
#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"

namespace tt {

class QuitTime final : public eng::Behaviour {
public:
    static constexpr const char* kPanelTemplate = "QuitPanel";

    int appIndex = 0;
    bool isShowPanel = false;

    void ShowQuitPanel();

    void start() override;
    void update() override;

    static void reflect(eng::FieldTable<QuitTime>& t) { t.field("appIndex", &QuitTime::appIndex); }

private:
    static bool screenTaken();
};

}  // namespace tt
