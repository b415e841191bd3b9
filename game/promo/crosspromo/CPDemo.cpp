/*
 * Offers three on-screen buttons each frame and maps them to the cross-promotion managers and
 * pages. update asks for the buttons and runs the handler of a pressed one; the page handlers work
 * on the two reflected handles. A missing manager or page is logged at the press.
 */
#include "game/promo/crosspromo/CPDemo.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/ui/GuiButtons.h"
#include "game/promo/crosspromo/CPManager.h"
#include "game/promo/crosspromo/CPStartPage.h"
#include "game/promo/crosspromo/LoadingCpManager.h"

namespace tt {

namespace {
eng::ComponentRegistration<CPDemo> registration("CPDemo");
constexpr float kButtonTops[] = {50, 200, 300};
}  // namespace

void CPDemo::reflect(eng::FieldTable<CPDemo>& t) {
    t.field("cPStartPage", &CPDemo::cPStartPage).field("loadingPage", &CPDemo::loadingPage);
}

// Flips a top-left offset to a bottom-left origin: on a screen 1080 pixels high, button 0 gets y
// 1080 - 50 - 60 = 970. The index goes straight into kButtonTops, so it must be 0 to 2.
eng::Rect CPDemo::ButtonRect(int index) {
    const float top = kButtonTops[index];
    return eng::Rect(kButtonX, static_cast<float>(eng::Screen::height()) - top - kButtonHeight, kButtonWidth,
                     kButtonHeight);
}

void CPDemo::update() {
    eng::GuiButtons& gui = eng::GuiButtons::current();
    if (gui.button(ButtonRect(0), "开始测试")) StartTest();
    if (gui.button(ButtonRect(1), "开场")) ShowStartPage();
    if (gui.button(ButtonRect(2), "转场")) ToggleLoadingPage();
}

// The two managers start independently: without a CPManager the loading one is still started.
void CPDemo::StartTest() {
    if (CPManager* manager = CPManager::instance())
        manager->DoInit();
    else
        eng::Log::error("CPDemo: there is no CPManager; its configuration is not asked for");
    LoadingCpManager::Instance()->DoInit();
}

void CPDemo::ShowStartPage() {
    if (CPStartPage* page = cPStartPage.get())
        page->gameObject()->setActive(true);
    else
        eng::Log::error("CPDemo: no cPStartPage is set");
}

// Reads the object's own flag rather than its state in the hierarchy, so each press flips what
// setActive last set.
void CPDemo::ToggleLoadingPage() {
    if (eng::GameObject* page = loadingPage.get())
        page->setActive(!page->activeSelf());
    else
        eng::Log::error("CPDemo: no loadingPage is set");
}

void CPDemo::OnPrivacyComplete() {
    eng::Log::info("进入游戏吧");
    ShowStartPage();
}

}  // namespace tt
