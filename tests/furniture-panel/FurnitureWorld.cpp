/*
 * Builds the scene for the panel tests as a JSON tree and hands it to the shared base class. Small
 * helpers make the items, the blocks and the pages; smallMain nests two pages in a masked scroll
 * view, adds the tabs, the arrow and the help panel, and passes them to mainScene with the panel's
 * field values. Objects refer to each other by path strings, so a path has to match the chain of
 * names in the tree. The constructor builds a fresh tree for each world, so one test's changes to
 * it cannot reach the next.
 */
#include "FurnitureWorld.h"

#include <string>
#include <utility>

namespace furnituretest {
namespace {

using nlohmann::json;

// The member name becomes both the object's name and its furnitureType, so it must be spelled as
// the type is. The anchor {0.5, 1} is the middle of the parent's top edge, which is why items
// inside a block have negative y. The toy flag changes nothing but the component type.
json item(const std::string& member, const std::string& site, json position, bool toy = false) {
    json e =
        FurnitureWorldBase::uiElement(member, {0.5, 1}, position, {120, 120},
                                      json::array({{{"type", toy ? "BanshiItem_Toy" : "BanshiItem_Furniture"},
                                                    {"furnitureType", member},
                                                    {"siteType", site}}}));
    return e;
}

// With the pivot on the top centre, the position places the block's top edge and the height of 300
// extends downwards from it.
json block(const std::string& name, json position, json items, bool active = true) {
    json b = {{"name", name},
              {"components",
               {{{"type", "RectTransform"},
                 {"anchorMin", {0.5, 1}},
                 {"anchorMax", {0.5, 1}},
                 {"pivot", {0.5, 1}},
                 {"anchoredPosition", position},
                 {"sizeDelta", {400, 300}}}}},
              {"children", items}};
    // The key is written for hidden blocks only; an active block has no "active" entry.
    if (!active) b["active"] = false;
    return b;
}

// A page: "tong" at the top (moved under the theme block) and the theme blocks, hidden.
json page(const std::string& name, json tongItems, json insItems, json royalItems, json magicItems) {
    // The x anchors 0 and 1 with a width of 0 in sizeDelta make the page as wide as its parent, at
    // a fixed height of 600. The six theme blocks share one position 20 below the page's top and
    // all start hidden; sea, cute and tech get no items on either page.
    return {{"name", name},
            {"components",
             {{{"type", "RectTransform"},
               {"anchorMin", {0, 1}},
               {"anchorMax", {1, 1}},
               {"pivot", {0.5, 1}},
               {"sizeDelta", {0, 600}}},
              {{"type", "Banshi_Furniture_Content"}}}},
            {"children",
             {block("tong", {0, 0}, tongItems), block("ins", {0, -20}, insItems, false),
              block("royal", {0, -20}, royalItems, false), block("sea", {0, -20}, json::array(), false),
              block("magic", {0, -20}, magicItems, false), block("cute", {0, -20}, json::array(), false),
              block("tech", {0, -20}, json::array(), false)}}};
}

}  // namespace

json FurnitureWorld::smallMain() {
    // Prefix of the object paths below. Renaming or moving a node means changing the paths that
    // run through it as well, for example "/BanshiPanel/Scroll/Viewport/Page0".
    const std::string panel = "Main Camera/MyUI/Banshi_Furniture";
    // Tab 0: the bed and a locked chair in "tong"; the rug, the picture and the lamp in "ins", with
    // the pack item and a "foodf" item; tab 1: a second bed and a toy. Items sit 150 apart down the
    // block, the lowest at y -260 (so a block is 320 high).
    json page0 = page(
        "Page0",
        json::array({item("bedroom_ins_01", "OnGround", {-70, -60}),
                     item("furniture_tong_09", "OnGround", {70, -60}),
                     item("bedroom_tong_06", "OnGround", {-70, -260})}),
        json::array(
            {item("decorate_ins_01", "InGround", {-70, -60}), item("decorate_ins_02", "FrontWall", {70, -60}),
             item("electrical_ins_01", "Ceiling", {-70, -210}),
             item("furniture_ins_10", "OnGround", {70, -210}), item("foodf_ins_10", "toy", {-70, -360})}),
        json::array({item("bedroom_royal_07", "OnGround", {-70, -60})}),
        json::array({item("bedroom_magic_07", "OnGround", {-70, -60})}));
    json page1 = page("Page1",
                      json::array({item("bedroom_ins_02", "OnGround", {-70, -60}),
                                   item("decorate_tong_01", "toy", {70, -60}, true)}),
                      json::array(), json::array(), json::array());
    // Page 0 is the one open at the start, in step with the scroll view's content below. A test
    // that needs the toy has to change to tab 1 first.
    page1["active"] = false;
    // Anchors from 0 to 1 with a zero sizeDelta give the viewport exactly its parent's rect, so
    // the mask cuts at the edge of the list.
    json viewport = {
        {"name", "Viewport"},
        {"components",
         {{{"type", "RectTransform"}, {"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}},
          {{"type", "RectMask2D"}}}},
        {"children", {page0, page1}}};
    json scroll = {
        {"name", "Scroll"},
        {"components",
         {{{"type", "RectTransform"}, {"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}},
          {{"type", "ScrollRect"},
           {"horizontal", false},
           {"content", panel + "/BanshiPanel/Scroll/Viewport/Page0"}}}},
        {"children", {viewport}}};
    // Anchored to the right edge over the full height. With a centred pivot the left edge lies at
    // 250 - 446 / 2 = 27 beyond the parent's right edge, so the list starts outside it.
    json banshiPanel = {{"name", "BanshiPanel"},
                        {"components",
                         {{{"type", "RectTransform"},
                           {"anchorMin", {1, 0}},
                           {"anchorMax", {1, 1}},
                           {"anchoredPosition", {250, 0}},
                           {"sizeDelta", {446, 0}}}}},
                        {"children", {scroll}}};
    // The order of titleButtons is the tab index and has to agree with the order of the pages in
    // furnitureContent.
    json tabs = {{"name", "TitlePanel"},
                 {"components",
                  {{{"type", "RectTransform"},
                    {"anchorMin", {1, 1}},
                    {"anchorMax", {1, 1}},
                    {"anchoredPosition", {640, -60}},
                    {"sizeDelta", {600, 100}}},
                   {{"type", "BanshiTitle_Furniture"},
                    {"titleButtons", {panel + "/TitlePanel/Tab0", panel + "/TitlePanel/Tab1"}}}}},
                 {"children",
                  {uiElement("Tab0", {0, 0.5}, {60, 0}, {100, 80}, json::array({{{"type", "Button"}}})),
                   uiElement("Tab1", {0, 0.5}, {180, 0}, {100, 80}, json::array({{{"type", "Button"}}}))}}};
    // At 3000 x 3000 the button reaches far past the 800 x 600 help panel, which follows it in the
    // list of Hint's children.
    json mask =
        uiElement("MaskButton", {0.5, 0.5}, {0, 0}, {3000, 3000}, json::array({{{"type", "Button"}}}));
    json hintImage = uiElement("HintImage", {0.5, 0.5}, {0, 0}, {600, 400});
    json hintPanel = {
        {"name", "Panel"},
        {"components", {{{"type", "RectTransform"}, {"sizeDelta", {800, 600}}}}},
        {"children",
         {hintImage, uiElement("lBtn", {0, 0.5}, {40, 0}, {80, 80}, json::array({{{"type", "Button"}}})),
          uiElement("rBtn", {1, 0.5}, {-40, 0}, {80, 80}, json::array({{{"type", "Button"}}})),
          uiElement("Close", {1, 1}, {-40, -40}, {80, 80}, json::array({{{"type", "Button"}}}))}}};
    json hint = {
        {"name", "Hint"},
        {"components",
         {{{"type", "RectTransform"}, {"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}},
          {{"type", "FurnitureHintPanel"},
           {"hintSprs", {"FurnitureTest/Box1x1", "FurnitureTest/Box2x1", "FurnitureTest/Box2x06"}},
           {"furnitureHintBtn", panel + "/Hint/HintBtn"},
           {"closeBtn", panel + "/Hint/Panel/Close"}}}},
        {"children",
         {uiElement("HintBtn", {0, 1}, {330, 78}, {120, 120}, json::array({{{"type", "Button"}}})), mask,
          hintPanel}}};
    json arrow = uiElement("Arrow_Btn", {1, 0.5}, {-470, 0}, {60, 120}, json::array({{{"type", "Button"}}}));
    arrow["children"] = json::array({uiElement("Arrow", {0.5, 0.5}, {0, 0}, {40, 40})});
    // Both scroll fields name the same object, so a change made through one is visible through the
    // other. The entries of furnitureContent are in tab order.
    const json panelFields = {
        {"banOpenClose_Btn", panel + "/Arrow_Btn"},
        {"arrowTf", panel + "/Arrow_Btn/Arrow"},
        {"furnitureTitlePanel_RectTf", panel + "/TitlePanel"},
        {"furnitureBanshiPanel_RectTf", panel + "/BanshiPanel"},
        {"banScrollRect", panel + "/BanshiPanel/Scroll"},
        {"banshiScrollRect", panel + "/BanshiPanel/Scroll"},
        {"furnitureContent",
         {panel + "/BanshiPanel/Scroll/Viewport/Page0", panel + "/BanshiPanel/Scroll/Viewport/Page1"}},
        {"lock_ByAds_Spr", "FurnitureTest/Box1x1"}};
    return mainScene(panelFields, json::array({tabs, banshiPanel, arrow, hint}),
                     {"Floor1", "Floor2", "Floor3", "Floor4"});
}

// The list at the end names the piece type that joins the base's fixture pieces: the locked chair
// that also has an item on page 0.
FurnitureWorld::FurnitureWorld(std::filesystem::path dataDir, const std::function<void(json&)>& edit,
                               bool fixtureTemplates)
    : FurnitureWorldBase(smallMain(), std::move(dataDir), edit, fixtureTemplates,
                         {tt::furnitureType::furniture_tong_09}) {}

}  // namespace furnituretest
