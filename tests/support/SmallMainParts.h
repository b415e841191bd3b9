#pragma once
// Pieces that the tests' small "Main" scenes share, as scene data: the main camera with its masks,
// the scene globals with the touch router, and the overlay. Each world adds its own UI, rooms and
// floors round them.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace testsupport {

// "Main Camera" (tagged MainCamera, orthographic size 5 at z -10, with MoveCam): the loading and
// collider masks (40 x 20 boxes, hidden), the clear "DarkMask" of the day light, then `ui`.
nlohmann::json mainCamera(nlohmann::json ui);
// "Global": MyGlobal over `sceneObjects`, with the lobby ("SelectRoom") hiding the back button and
// left out of the day light, and the touch router.
nlohmann::json sceneGlobals(const std::vector<std::string>& sceneObjects);
// "Loading", hidden, with its two faces "Cp" and "Normal".
nlohmann::json loadingOverlay();

}  // namespace testsupport
