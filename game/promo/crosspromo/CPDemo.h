#pragma once
// A test harness of the cross-promotion module, for a scene that places it (none does): while it
// is enabled, three on-screen buttons start both promotion managers' downloads, show the start
// page and toggle the loading page.
#include <string>

#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Rect.h"

namespace tt {

class CPStartPage;

class CPDemo final : public eng::Behaviour {
public:
    static constexpr float kButtonWidth = 120;
    static constexpr float kButtonHeight = 60;
    static constexpr float kButtonX = 50;

    eng::Handle<CPStartPage> cPStartPage;
    eng::Handle<eng::GameObject> loadingPage;

    static void reflect(eng::FieldTable<CPDemo>& t);
    // The button `index` (0, 1, 2) in screen pixels from the bottom left: placed at y 50, 200 and
    // 300 from the top left.
    static eng::Rect ButtonRect(int index);

    void update() override;
    void OnPrivacyComplete();

private:
    void StartTest();
    void ShowStartPage();
    void ToggleLoadingPage();
};

}  // namespace tt
