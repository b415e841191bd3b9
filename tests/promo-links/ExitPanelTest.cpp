// The exit panel: the back key opens one panel at a time, each showing the next promoted app; it
// pops up, downloads the shown app, closes for good on cancel and quits the app; broken templates
// and tables are refused or logged; the key works on the start screen and in "Main" and belongs to
// a dialog on screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "LinksWorld.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Ease.h"
#include "engine/services/SettingsStore.h"
#include "engine/ui/UIImage.h"
#include "game/promo/links/AppDetailsCtrl.h"
#include "game/promo/links/GetHighPraise.h"
#include "game/promo/links/QuitPanel.h"
#include "game/promo/links/QuitTime.h"

using linkstest::LinksWorld;
using linkstest::WorldOptions;
using nlohmann::json;
using tt::QuitPanel;
using tt::QuitTime;

namespace {

// The panel is a copy of its template, placed below the watcher's object.
const char* kPanel = "QuitTime/QuitPanel(Clone)";

json quitTime() {
    return {{"name", "QuitTime"}, {"template", "Prefabs/Links/QuitTime"}};
}

QuitTime* watcher(LinksWorld& w) {
    eng::GameObject* o = w.find("QuitTime");
    return o ? o->getComponent<QuitTime>() : nullptr;
}

// Counts the watcher's children by component. A lookup by path returns one object, so a second
// panel of the same name would go unnoticed.
int panelsOpen(LinksWorld& w) {
    int n = 0;
    eng::Transform* t = w.find("QuitTime")->transform();
    for (int i = 0; i < t->childCount(); ++i)
        if (t->child(i)->gameObject()->getComponent<QuitPanel>()) ++n;
    return n;
}

QuitPanel* panel(LinksWorld& w) {
    eng::GameObject* o = w.find(kPanel);
    return o ? o->getComponent<QuitPanel>() : nullptr;
}

// A disabled image and an image without a sprite both read as "(none)", since the child sees no
// picture in either case.
std::string shownPicture(LinksWorld& w) {
    auto* image = w.find(std::string(kPanel) + "/panel/infoImg")->getComponent<eng::UIImage>();
    return image->enabled() && image->sprite() ? image->sprite()->resourcePath() : "(none)";
}

// The back key, then the panel's pop-up, as a child waits for it before tapping.
void open(LinksWorld& w) {
    w.press(eng::Key::Escape);
    w.stepSeconds(QuitPanel::kPopSeconds);
}

void cancel(LinksWorld& w) {
    ASSERT_TRUE(w.tap(std::string(kPanel) + "/panel/cancelBtn"));
}

// A panel template of the shipped one's parts, with these apps and without the parts named.
void panelTemplate(json apps, const std::vector<std::string>& without = {}) {
    // Drops each named part at any depth, together with everything below it, and goes on into the
    // parts that stay.
    std::function<void(json&)> prune = [&](json& o) {
        if (!o.contains("children")) return;
        json kept = json::array();
        for (json& c : o["children"]) {
            if (std::find(without.begin(), without.end(), c.value("name", "")) != without.end()) continue;
            prune(c);
            kept.push_back(c);
        }
        o["children"] = kept;
    };
    std::ifstream in(std::string(TOYTOWER_CONTENT_DIR) + "/Resources/QuitPanel.prefab.json");
    json root = json::parse(in, nullptr, false);
    prune(root);
    // The apps are moved into the QuitPanel component. SetHintLanguage is cut down to its bare
    // type, so none of its fields can refer to a part pruned above.
    for (json& c : root["components"])
        if (c["type"] == "QuitPanel")
            c["appInfos"] = std::move(apps);
        else if (c["type"] == "SetHintLanguage")
            c = {{"type", "SetHintLanguage"}};
    // Registered under the shipped panel's name. The tests call this before loading the watcher,
    // so the panel it opens is built from this template.
    eng::Resources::add<eng::Template>("QuitPanel", std::make_shared<eng::Template>(root, "test QuitPanel"));
}

TEST(ExitPanel, ThreePressesOpenOnePanelAndEachLaterPanelShowsTheNextApp) {
    LinksWorld w;
    w.load({quitTime()});
    // The second and third press find a panel already open and must neither add one nor move on to
    // the next app.
    open(w);
    open(w);
    open(w);
    EXPECT_EQ(panelsOpen(w), 1);
    EXPECT_TRUE(watcher(w)->isShowPanel);
    // There are three apps, so the fourth panel shows the first one again.
    const char* pictures[] = {"Sprites/Links/App_BugBand", "Sprites/Links/App_SeaPost",
                              "Sprites/Links/App_StarBakery", "Sprites/Links/App_BugBand"};
    // Round 0 checks the panel opened above; the later rounds close it and open the next.
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        if (i > 0) {
            cancel(w);
            EXPECT_EQ(panelsOpen(w), 0) << "cancel destroys the panel";
            EXPECT_FALSE(watcher(w)->isShowPanel);
            open(w);
        }
        ASSERT_EQ(panelsOpen(w), 1);
        EXPECT_EQ(panel(w)->nowAppIndex, i % 3);
        EXPECT_EQ(shownPicture(w), pictures[i]);
        // The watcher's index is moved on as the panel opens, so it names the app of the next
        // panel: with app 2 on screen it is already back at 0.
        EXPECT_EQ(watcher(w)->appIndex, (i + 1) % 3);
    }
}

TEST(ExitPanel, PopsUpFromNothingInAThirdOfASecond) {
    LinksWorld w;
    w.load({quitTime()});
    w.press(eng::Key::Escape);  // shown in the first of its two frames, whose time counts
    eng::Transform* pop = w.find(std::string(kPanel) + "/panel")->transform();
    // The press has run two frames and the panel's time starts with the first, so its start lies
    // two steps back.
    const double shownAt = w.world().time().time() - 2 * LinksWorld::kStep;
    // Steps until the given time since the start has been reached. The small allowance keeps
    // rounding in the summed time from adding a frame.
    auto scaleAt = [&](double seconds) {
        while (w.world().time().time() - shownAt < seconds - 1e-9) w.step();
        return pop->localScale().x;
    };
    // 0.15 s is half of the 0.3 s pop-up, hence the curve at 0.5.
    EXPECT_NEAR(scaleAt(0.15), eng::evaluateEase(eng::Ease::OutBack, 0.5f), 1e-3);
    // That moment has already been reached, so this call takes no step and reads the same scale
    // again.
    EXPECT_GT(scaleAt(0.15), 1.0f) << "out-back overshoots on the way";
    EXPECT_FLOAT_EQ(scaleAt(0.3), 1.0f);
}

TEST(ExitPanel, DownloadOpensTheShownAppsStorePageAndQuitEndsTheRunWithTheRecordWritten) {
    LinksWorld w({.appStartup = true});
    w.load({quitTime()});
    open(w);
    ASSERT_TRUE(w.tap(std::string(kPanel) + "/panel/downloadBtn"));
    // Each opening moves on by one app, so the second download must lead to the second app's page.
    cancel(w);
    open(w);
    ASSERT_TRUE(w.tap(std::string(kPanel) + "/panel/downloadBtn"));
    EXPECT_EQ(w.links, (std::vector<std::string>{"market://details?id=com.example.toytower.bugband",
                                                 "market://details?id=com.example.toytower.seapost"}));
    // Checked before the quit button is tapped, so that the request seen afterwards can come from
    // that button alone.
    EXPECT_FALSE(w.engine().exitRequested()) << "neither the back key nor cancel leaves the app";
    ASSERT_TRUE(w.tap(std::string(kPanel) + "/panel/quitBtn"));
    EXPECT_TRUE(w.engine().exitRequested());
    // The button just asks for the exit; ending the engine is left to whoever runs it, which is
    // the test here.
    w.engine().quit();  // as the player and the headless runner end
    // A new store is opened on the same file, so this sees what reached the disk and not what the
    // engine held in memory.
    EXPECT_TRUE(eng::SettingsStore(w.dataDir() / eng::SettingsStore::kFileName).get("data"));
}

TEST(ExitPanel, WithoutAppsThePanelShowsNoPictureAndDownloadsNothing) {
    LinksWorld w;
    panelTemplate(json::array());
    w.load({quitTime()});
    eng::LogCapture log;
    // Two rounds, because the index must stay at 0 each time instead of climbing with no app to
    // point at.
    for (int i = 0; i < 2; ++i) {
        open(w);
        ASSERT_EQ(panelsOpen(w), 1);
        EXPECT_EQ(shownPicture(w), "(none)");
        ASSERT_TRUE(w.tap(std::string(kPanel) + "/panel/downloadBtn"));
        EXPECT_EQ(watcher(w)->appIndex, 0);
        cancel(w);
    }
    EXPECT_TRUE(w.links.empty());
    EXPECT_TRUE(log.contains("no app is shown"));
}

// Only names the table holds lead anywhere; links that are no store links are refused.
TEST(ExitPanel, DownloadOpensOnlyStoreLinksOfNamesInTheTable) {
    struct Case {
        const char* name;
        const char* logged;
    };
    // The first name fails at the lookup. The others are in the table but their links are refused:
    // two for their scheme, the third for the space inside an otherwise proper store link.
    const Case cases[] = {{"Unknown", "'Unknown' is not in the app table"},
                          {"Script", "link refused"},
                          {"File", "link refused"},
                          {"Spaced", "link refused"}};
    LinksWorld w;
    eng::Resources::add<eng::TextAsset>(
        tt::AppDetailsCtrl::kTablePath,
        std::make_shared<eng::TextAsset>("name,ios,android\n"
                                         "Script,i,javascript:alert(1)\n"
                                         "File,i,file:///etc/passwd\n"
                                         "Spaced,i,market://details?id=a b\n"));
    // The apps follow the order of the cases. Each opening shows the next app, so round n of the
    // loop below meets case n.
    json apps = json::array();
    for (const Case& c : cases)
        apps.push_back({{"appName", c.name}, {"appSpr", "Sprites/Links/App_SeaPost"}});
    panelTemplate(apps);
    w.load({quitTime()});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A capture for each round, because three cases expect the same message and an earlier one
        // would satisfy them all.
        eng::LogCapture log;
        open(w);
        ASSERT_TRUE(w.tap(std::string(kPanel) + "/panel/downloadBtn"));
        EXPECT_TRUE(log.contains(c.logged));
        // Needed for the next round: while this panel is open, the key would not bring up the next
        // app.
        cancel(w);
    }
    EXPECT_TRUE(w.links.empty());
}

// Without its cancel button a panel could never close and would take the key for good.
TEST(ExitPanel, APanelWithoutItsCancelButtonIsRefusedAndOtherMissingPartsAreLogged) {
    {
        // Each block has its own world, so the template of the first is not in use when the second
        // panel is opened.
        LinksWorld w;
        panelTemplate(json::array({{{"appName", "BugBand"}}}), {"cancelBtn"});
        w.load({quitTime()});
        eng::LogCapture log;
        open(w);
        EXPECT_EQ(panelsOpen(w), 0);
        // The flag must stay false after the refusal, or the watcher would take a panel to be open
        // and ignore later presses.
        EXPECT_FALSE(watcher(w)->isShowPanel);
        EXPECT_TRUE(log.contains("has no cancel button; it is not shown"));
    }
    {
        LinksWorld w;
        // The cancel button stays, so the panel is still shown and can be closed; each part it
        // lacks is named in the log.
        panelTemplate(json::array({{{"appName", "BugBand"}}}), {"infoImg", "quitBtn", "downloadBtn"});
        w.load({quitTime()});
        eng::LogCapture log;
        open(w);
        EXPECT_EQ(panelsOpen(w), 1);
        for (const char* part : {"'infoImg'", "'quitBtn'", "'downloadBtn'"})
            EXPECT_TRUE(log.contains(part)) << part;
        cancel(w);
        EXPECT_EQ(panelsOpen(w), 0);
        EXPECT_FALSE(watcher(w)->isShowPanel);
    }
}

// The watcher comes with the start screen and stays when "Main" replaces it.
TEST(ExitPanel, TheKeyOpensThePanelOnTheStartScreenAndInMain) {
    LinksWorld w;
    // Loads the shipped start scene, which brings the watcher along; nothing is added by the test.
    ASSERT_TRUE(w.engine().scenes().loadSceneNow("Start"));
    w.step(2);
    open(w);
    EXPECT_EQ(panelsOpen(w), 1);
    // Closes the first panel before the scene changes, so the one counted in "Main" is new.
    cancel(w);
    // This scene holds just a camera and no watcher, so a panel opening here shows that the
    // earlier watcher is still alive.
    w.world().loadScene(
        "Main",
        {{"objects",
          {{{"name", "Main Camera"}, {"tag", "MainCamera"}, {"components", {{{"type", "Camera"}}}}}}}});
    w.step(2);
    EXPECT_EQ(w.engine().scenes().find("Start"), nullptr);
    open(w);
    EXPECT_EQ(panelsOpen(w), 1);
    // The start screen showed app 0. Index 1 means that the same watcher carried its place over; a
    // fresh one would begin at 0 again.
    EXPECT_EQ(panel(w)->nowAppIndex, 1);
}

// While the native dialog is on screen the key is the dialog's, as on the phone.
TEST(ExitPanel, TheKeyBelongsToADialogOnScreen) {
    LinksWorld w({.phone = true});
    w.load({quitTime()});
    tt::GetHighPraise::HighPraise();
    // The dialog does not have to be there at once, so the key is pressed only after its button
    // can be found.
    ASSERT_TRUE(w.stepUntil([&] { return w.find("Alert/Button0") != nullptr; }));
    eng::LogCapture log;
    // Also waits out the pop-up time, so a panel that came late would be counted too.
    open(w);
    EXPECT_EQ(panelsOpen(w), 0);
    EXPECT_TRUE(log.contains("belongs to the dialog"));
    // Answering the dialog gives the key back, and the next press opens the panel as usual.
    ASSERT_TRUE(w.tap("Alert/Button0"));
    open(w);
    EXPECT_EQ(panelsOpen(w), 1);
}

}  // namespace
