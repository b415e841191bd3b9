/*
 * Builds scene fragments as JSON trees, each a named object with its components and children, for
 * a test world to place in its own scene. The functions keep no state, so each call gives a fresh
 * tree.
 */
#include "support/SmallMainParts.h"

namespace testsupport {

using nlohmann::json;

// `ui` becomes the last child, after the three masks, and is moved in to avoid copying a whole
// tree.
json mainCamera(json ui) {
    return {{"name", "Main Camera"},
            {"tag", "MainCamera"},
            {"position", {0, 0, -10}},
            {"components", {{{"type", "Camera"}, {"orthographicSize", 5}}, {{"type", "MoveCam"}}}},
            {"children",
             {{{"name", "LoadingMask"},
               {"active", false},
               {"position", {0, 0, 1}},
               {"components", {{{"type", "BoxCollider"}, {"size", {40, 20, 1}}}}}},
              {{"name", "ColliderMask"},
               {"active", false},
               {"position", {0, 0, 1}},
               {"components", {{{"type", "BoxCollider"}, {"size", {40, 20, 1}}}}}},
              {{"name", "DarkMask"},
               {"components",
                {{{"type", "Image"}, {"color", {0, 0, 0, 0}}, {"raycastTarget", false}},
                 {{"type", "MyGlobalLight"}}}}},
              std::move(ui)}}};
}

json sceneGlobals(const std::vector<std::string>& sceneObjects) {
    return {{"name", "Global"},
            {"components",
             {{{"type", "MyGlobal"},
               {"sceneObj", sceneObjects},
               {"hideBackBtnScenes", {"SelectRoom"}},
               {"unUseDayLightScenes", {"SelectRoom"}}},
              {{"type", "TouchFrame"}}}}};
}

json loadingOverlay() {
    // The component finds its two faces by path, so "Loading/Cp" and "Loading/Normal" must keep
    // matching the names of this object and its children.
    return {
        {"name", "Loading"},
        {"active", false},
        {"components", {{{"type", "Loading"}, {"cpObj", "Loading/Cp"}, {"normalLoadObj", "Loading/Normal"}}}},
        {"children", {{{"name", "Cp"}}, {{"name", "Normal"}}}}};
}

}  // namespace testsupport
