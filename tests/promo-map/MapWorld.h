#pragma once
// Test world for the map of the maker's apps: a small "Main" with a room camera, the reference
// camera, the scene globals and the map, inactive, far above: its camera (depth 5), its back and
// rate boards, a ring of landscape tiles 28 units wide ("Tiles/A", "B", ...) with three icons on
// the first ("Bee" and "Dolphin" available, "Soon" still to come) and its UI back button. Links
// are recorded instead of opened; frames are drawn, so tiles see whether a camera shows them.
// The pointer is the first finger, placed in the reference camera's world units.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/math/Vector.h"
#include "engine/services/PlatformInfo.h"
#include "engine/testing/TestWorld.h"
#include "game/promo/bigmap/BigMap.h"

namespace maptest {

struct MapOptions {
    int tiles = 4;
    bool phone = false;
    std::string packageId = "com.toytower.app";
    // Changes to the scene data before it loads.
    std::function<void(nlohmann::json&)> edit = {};
};

class MapWorld {
public:
    static constexpr double kStep = 1.0 / 50.0;
    static constexpr float kTile = 28.0f;
    // World units per screen pixel of the reference camera (10.8 units over 720 pixels).
    static constexpr float kUnitsPerPixel = 10.8f / 720.0f;
    // Where the room's camera stands before the map opens.
    static inline const eng::Vector3 kRoomView{3.25f, -1.5f, -20.0f};

    explicit MapWorld(MapOptions options = {});
    ~MapWorld();
    MapWorld(const MapWorld&) = delete;
    MapWorld& operator=(const MapWorld&) = delete;

    eng::TestWorld& world() { return world_; }
    eng::GameObject* find(const std::string& path) const { return world_.find(path); }
    void step(int frames = 1) { world_.step(frames); }
    void stepSeconds(double seconds) { world_.stepSeconds(seconds); }
    // Steps frames, letting the advert stand-in's thread run between them, until `condition`
    // holds; false when it still does not after a generous bound.
    bool stepUntil(const std::function<bool()>& condition);

    tt::BigMap* map();
    eng::Vector3 mainCamera() const;
    float mapCameraX();
    // Opens the map at once (no advert is loaded) and draws a frame.
    void open();

    // The first finger at a reference-world x (y 0), or at a screen point.
    void press(float refX);
    void moveTo(float refX);
    void release();
    void pressAt(eng::Vector2 screen);
    void releaseAt(eng::Vector2 screen);
    // A still tap on an object of the map, aimed through the map's camera.
    void tap(const std::string& path);
    eng::Vector2 onScreen(const std::string& path);

    std::vector<std::string> links;
    // Intents the activity was asked to start (the Huawei store), as "package data".
    std::vector<std::string> intents() const;

    static nlohmann::json scene(int tiles);

private:
    static eng::Vector2 screenOfRef(float refX);

    std::filesystem::path dir_;
    eng::TestWorld world_;
    eng::Vector2 finger_{0.0f};
};

}  // namespace maptest
