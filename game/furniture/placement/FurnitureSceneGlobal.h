#pragma once
// The furniture registry of one floor, on the floor's root: the placed pieces by site kind, the
// pieces held by a finger, the floor's markers that placement needs ("DropPoint", "Ceiling", the
// front-wall areas) and the floor's piece count with its limit. The first time the floor is entered
// it rebuilds the floor's pieces from the save record, checking each stored record first (a record
// that cannot be placed is logged and left out; the others are rebuilt); it writes them back when
// the decoration panel is closed, while the phone's back, home or menu key is held, and at quit
// while the panel is open.
#include <map>
#include <string>
#include <vector>

#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "game/framework/core/SceneNameType.h"
#include "game/framework/save/furnitureData.h"
#include "game/furniture/persistence/FurnitureSiteType.h"

namespace tt {

class Furniture;

class FurnitureSceneGlobal final : public eng::Behaviour {
public:
    using SiteLists = std::map<FurnitureSiteType, std::vector<eng::Handle<Furniture>>>;

    static constexpr const char* kDropPointName = "DropPoint";
    static constexpr const char* kCeilingName = "Ceiling";

    std::vector<eng::Handle<eng::Collider2D>> frontWall_Coll2Ds;
    eng::Handle<eng::Transform> canOnGround_Tf;
    eng::Handle<eng::Transform> ceiling_Par;
    std::vector<eng::Handle<Furniture>> dragedFurnitures;
    int createdFurnitureCount = 0;
    bool isCreateFurniture = false;
    SceneNameType nowSceneType = SceneNameType::Nothing;
    bool isFirstDragOutFurn = true;
    bool isSwitchFurnTitle = false;

    // Placed pieces by site kind: one list for every site kind, made at the first read.
    SiteLists& Furnitures_InScene();

    void InitFurniture(SceneNameType sceneType);
    void SaveAllFurnitureData(SceneNameType sceneType);
    void AddStuffCount(int addedCount);
    // The count with the piece in, or out, each only once per piece.
    void CountIn(Furniture& piece);
    void CountOff(Furniture& piece);
    // Takes the piece out of the held list and every site list.
    void Forget(const Furniture* piece);

    void awake() override;
    void start() override;
    void update() override;
    void onApplicationQuit() override;

    static void reflect(eng::FieldTable<FurnitureSceneGlobal>& t) {
        t.field("frontWall_Coll2Ds", &FurnitureSceneGlobal::frontWall_Coll2Ds);
    }

private:
    void SetFurnitureBanCanUse(bool canUse);
    // Why a stored record cannot be rebuilt on this floor, or empty.
    std::string RecordProblem(const furnitureData& record) const;
    void RebuildOne(const furnitureData& record, std::size_t index);
    void LogRecord(std::size_t index, const std::string& what) const;

    SiteLists _furnitures_InScene;
    eng::SubscriptionBag subscriptions_;
};

}  // namespace tt
