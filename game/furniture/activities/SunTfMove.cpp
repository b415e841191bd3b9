/*
 * Moves the sun in proportion to how far the camera has panned. When loading closes for the
 * component's own room, Measure records where the sun and camera stand and derives moveSpeed;
 * until then lateUpdate does nothing. After that, each lateUpdate works x out from the recorded
 * starts instead of adding small steps, so rounding errors do not pile up, and takes y from the
 * path points.
 */
#include "game/furniture/activities/SunTfMove.h"

#include <cmath>
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "game/framework/core/MyEvent.h"
#include "game/framework/shell/DontDestory.h"
#include "game/framework/shell/MyGlobal.h"
#include "game/framework/shell/SceneProperty.h"

namespace tt {

namespace {
eng::ComponentRegistration<SunTfMove> registration("SunTfMove");

constexpr float kMinTravel = 1e-4f;  // world units of camera travel that still give a speed
}  // namespace

void SunTfMove::reflect(eng::FieldTable<SunTfMove>& t) {
    t.field("sunEndPosX", &SunTfMove::sunEndPosX).field("sunPathPoints", &SunTfMove::sunPathPoints);
}

void SunTfMove::start() {
    // The scene active at start counts as this sun's own room; CloseLoading events for other
    // scenes are ignored.
    nameType = MyGlobal::Instance()->ActiveScene_Enum;
    subscriptions_ += MyEvent::Instance()->CloseLoading.subscribe(this, [this](SceneNameType scene) {
        if (!isInit && scene == nameType) Measure();
    });
}

void SunTfMove::Measure() {
    eng::Camera* cam = SceneProperty::Instance()->MainCam();
    if (!cam) {
        eng::Log::warning("SunTfMove: no main camera; the sun stays where it is");
        // isInit is still false here, so the next CloseLoading for this room measures again.
        return;
    }
    const eng::Vector3 sun = transform()->position();
    const eng::Vector3 camera = cam->transform()->position();
    sunStartPos_World = eng::Vector2(sun.x, sun.y);
    camStartPos_World = eng::Vector2(camera.x, camera.y);
    moveSpeed = 0;
    MyGlobal* global = MyGlobal::Instance();
    if (!global->rightDownRange) {
        eng::Log::warning("SunTfMove: the room has no right bound; the sun stays where it is");
    } else {
        // The camera's centre can go no further right than the bound less half a screen. With the
        // bound at 20, half a screen of 8 and the camera starting at 2, rightLimit is 12 and
        // travel 10; a sun going from 1 to 6 then gets a speed of 0.5.
        const float rightLimit = global->rightDownRange->position().x - DontDestory::HalfScreenWidth_World();
        const float travel = rightLimit - camStartPos_World.x;
        if (travel > kMinTravel && std::isfinite(travel))
            moveSpeed = (sunEndPosX - sunStartPos_World.x) / travel;
        else
            eng::Log::info("SunTfMove: the camera cannot move right of its start; the sun stays where it is");
        if (!std::isfinite(moveSpeed)) moveSpeed = 0;
    }
    isInit = true;
}

void SunTfMove::lateUpdate() {
    if (!isInit) return;
    eng::Camera* cam = SceneProperty::Instance()->MainCam();
    if (!cam) return;
    const float y = GetYPosInLine();
    const float x = sunStartPos_World.x + (cam->transform()->position().x - camStartPos_World.x) * moveSpeed;
    const eng::Vector3 now = transform()->position();
    // A non-finite coordinate skips the frame and leaves the sun at its last position.
    if (!std::isfinite(x) || !std::isfinite(y)) return;
    transform()->setPosition(eng::Vector3(x, y, now.z));
}

float SunTfMove::GetYPosInLine() const {
    const eng::Vector3 here = transform()->position();
    std::vector<eng::Vector3> points;
    for (const auto& p : sunPathPoints)
        if (p) points.push_back(p->position());
    if (points.empty()) return here.y;
    const float x = here.x;
    bool found = false;
    float y = here.y;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const eng::Vector3& p = points[i];
        const eng::Vector3& q = points[i + 1];
        // The strict p.x < x makes q.x - p.x positive, so the division below cannot be by zero.
        // Between (0, 2) and (4, 6), x = 1 gives 2 + 4 * 1 / 4 = 3.
        if (p.x < x && x <= q.x) {
            y = p.y + (q.y - p.y) * (x - p.x) / (q.x - p.x);
            found = true;
        }
    }
    if (found) return y;
    // Outside the track (or on its first point): the nearer end's height.
    return x <= points.front().x ? points.front().y : points.back().y;
}

}  // namespace tt
