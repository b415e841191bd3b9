#pragma once
// How a character goes into the tray and out of it, and travels between rooms: dropped on the tray,
// taken out at a starting place, packed away with a placeholder when its room is left, brought
// back from that placeholder when the room is entered again, and placed at the arrival point after
// a door. Character's tray operations (PutInBanShi, PutBackBan, PutBackScene, PutInScene) and its
// scene-switch handlers run these.
#include "engine/math/Vector.h"
#include "game/framework/core/SceneNameType.h"

namespace tt {

class Character;
class CharacterPoint;
class FitScroll;
class Vessel;

class CharacterTrayMoves {
public:
    // Into the strip, between the characters left and right of it, the others making room.
    static void PutInBanShi(Character& c);
    // Its room is left: a placeholder keeps its place and pose, and it goes into the tray.
    static void PutBackBan(Character& c);
    // Back from its placeholder, as it was.
    static void PutBackScene(Character& c, CharacterPoint& point);
    // Out of the tray to a world point, into `parentVessel` or by its drop rule from there.
    static void PutInScene(Character& c, eng::Vector3 targetPosW, Vessel* parentVessel);

    // The scene-switch handlers.
    static void OnGetMyData(Character& c);
    static void OnLoadSceneDone(Character& c, SceneNameType scene);

    // The tray's strip, when there is a tray.
    static FitScroll* Strip();

private:
    // Out of the strip into a room: seat hidden, draggable, no longer in the strip's layout.
    static void LeaveTray(Character& c);
    static void ArriveThroughDoor(Character& c, SceneNameType scene);
    static void UseUpPlaceholders(const Character& c, SceneNameType scene);
};

}  // namespace tt
