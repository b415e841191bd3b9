/*
 * Owns the list of pieces on one floor, from rebuilding them out of the save data to writing them
 * back. On start it learns which floor it is, then passes each stored record through RecordProblem
 * and, if nothing is wrong, RebuildOne. Pieces sit in lists by site kind, with held ones also
 * tracked in dragedFurnitures. CountIn and CountOff keep the number of pieces, and each change
 * tells the panel whether the floor is full. The floor is saved on the close click, on a system
 * key away from the desktop, and on quitting in the middle of editing.
 */
#include "game/furniture/placement/FurnitureSceneGlobal.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "game/framework/core/Binding.h"
#include "game/framework/core/FindHelper.h"
#include "game/framework/core/GameObjectPool.h"
#include "game/framework/core/MyEvent.h"
#include "game/framework/save/SaveReadInfo.h"
#include "game/framework/shell/DontDestory.h"
#include "game/framework/shell/MyGlobal.h"
#include "game/furniture/persistence/FurnitureCatalogue.h"
#include "game/furniture/placement/Furniture.h"
#include "game/furniture/placement/FurnitureGlobal.h"
#include "game/furniture/placement/IFurniturePanel.h"

namespace tt {
namespace {

eng::ComponentRegistration<FurnitureSceneGlobal> registration("FurnitureSceneGlobal");

// Where a rebuilt piece is made before its record places it.
const eng::Vector3 kSpawnPoint{-500, 0, 0};

// How far beyond the floor's side markers, and above and below the middle of the view, a stored
// piece may lie: the widest view the cameras fit (21:9) from either marker, and one view height
// above and below the ceiling and floor of a view 10.8 high.
constexpr float kSideReach = 12.6f;
constexpr float kVerticalReach = 10.8f;

// The order in which pieces are written to the save, and so the order they are rebuilt in next
// time: rugs come before standing pieces, and those before wall pieces.
constexpr FurnitureSiteType kSiteOrder[] = {FurnitureSiteType::none,     FurnitureSiteType::InGround,
                                            FurnitureSiteType::OnGround, FurnitureSiteType::FrontWall,
                                            FurnitureSiteType::Ceiling,  FurnitureSiteType::toy};

bool finite(const eng::Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

FurnitureSceneGlobal::SiteLists& FurnitureSceneGlobal::Furnitures_InScene() {
    // Filled on first use rather than in awake, so whoever asks first finds a list for each site
    // kind, even if it is empty.
    if (_furnitures_InScene.empty())
        for (FurnitureSiteType site : kSiteOrder) _furnitures_InScene[site];
    return _furnitures_InScene;
}

void FurnitureSceneGlobal::awake() {
    canOnGround_Tf = FindHelper::FindChild(transform(), kDropPointName);
    ceiling_Par = FindHelper::FindChild(transform(), kCeilingName);
}

void FurnitureSceneGlobal::start() {
    // Must come first: the rebuild and the saves below use this value as the key of the floor's
    // stored records.
    nowSceneType = MyGlobal::Instance()->ActiveScene_Enum;
    if (!canOnGround_Tf)
        eng::Log::error("FurnitureSceneGlobal '" + gameObject()->name() + "': no \"" + kDropPointName + "\"");
    if (!ceiling_Par)
        eng::Log::error("FurnitureSceneGlobal '" + gameObject()->name() + "': no \"" + kCeilingName + "\"");
    FurnitureGlobal* global = FurnitureGlobal::Instance();
    subscriptions_ +=
        global->onCloseFurnitureBanshiClick.subscribe([this] { SaveAllFurnitureData(nowSceneType); });
    // Runs before the LoadSceneDone listener is added, so the count already includes the rebuilt
    // pieces when that listener compares it with the limit.
    InitFurniture(nowSceneType);
    MyEvent* events = MyEvent::Instance();
    subscriptions_ += events->LoadSceneDone.subscribe(this, [this](SceneNameType scene) {
        if (scene == nowSceneType)
            SetFurnitureBanCanUse(createdFurnitureCount < FurnitureGlobal::maxFurnitureCountEachScene);
    });
    subscriptions_ += events->GetMyData.subscribe(this, [this] {
        // Here the full mark is lifted whatever the count is.
        if (DontDestory::Instance()->lastSceneName == nowSceneType) SetFurnitureBanCanUse(true);
    });
}

void FurnitureSceneGlobal::update() {
    // On a handheld device these keys can take the player out of the app without a normal quit, so
    // the arrangement is written as soon as one is down.
    if (FurnitureGlobal::ispc()) return;
    const eng::Input& input = eng::Input::current();
    if (input.getKey(eng::BackKey) || input.getKey(eng::HomeKey) || input.getKey(eng::MenuKey))
        SaveAllFurnitureData(nowSceneType);
}

void FurnitureSceneGlobal::onApplicationQuit() {
    // Quitting while the panel is open would lose what was arranged since it opened.
    const FurnitureGlobal* global = FurnitureGlobal::Existing();
    // Only the registry of the floor being edited saves here.
    if (global && global->isEditingFurniture && global->furnitureSceneGlobal.get() == this)
        SaveAllFurnitureData(nowSceneType);
}

void FurnitureSceneGlobal::LogRecord(std::size_t index, const std::string& what) const {
    eng::Log::error("FurnitureSceneGlobal: " + sceneName(nowSceneType) + " record " + std::to_string(index) +
                    " " + what);
}

std::string FurnitureSceneGlobal::RecordProblem(const furnitureData& record) const {
    // An empty result means the record is usable. Type and site kind are checked first, and
    // RebuildOne depends on it: it dereferences both lookups without testing them.
    if (!FurnitureCatalogue::FromValue(record.furnitureType))
        return "names no piece (" + std::to_string(record.furnitureType) + ")";
    const auto site = FurnitureCatalogue::SiteFromValue(record.siteType);
    if (!site) return "names no site kind (" + std::to_string(record.siteType) + ")";
    if (*site == FurnitureSiteType::none || *site == FurnitureSiteType::toy)
        return "has the site kind " + std::string(eng::enumName(*site).value_or("?")) +
               ", which places no piece";

    const MyGlobal* global = MyGlobal::Instance();
    const eng::Transform* left = global->leftRange.get();
    const eng::Transform* right = global->rightDownRange.get();
    // A missing marker counts as x 0. With markers at -9 and 9 the allowed range is -21.6 to 21.6.
    const float minX = (left ? left->position().x : 0.0f) - kSideReach;
    const float maxX = (right ? right->position().x : 0.0f) + kSideReach;
    auto inside = [&](const eng::Vector3& p) {
        return p.x >= minX && p.x <= maxX && p.y >= -kVerticalReach && p.y <= kVerticalReach;
    };
    if (!finite(record.pos_W) || !inside(record.pos_W)) return "lies outside the floor";
    // A ceiling piece's footprint box is never used (nor set when it is hung), so it is not read.
    if (*site == FurnitureSiteType::Ceiling) return {};
    const eng::Vector3 size = record.endBounds.size;
    if (!finite(size) || !(size.x > 0) || !(size.y > 0)) return "has a footprint of no size";
    const eng::Vector3 half = size * 0.5f;
    const eng::Vector3 centre = record.endBounds.center;
    // Testing two opposite corners covers the whole box in x and y. In a range ending at 21.6, a
    // box centred on 21 with a width of 2 reaches 22 and is refused, although its centre is
    // inside.
    if (!finite(centre) || !inside(centre - half) || !inside(centre + half))
        return "has its footprint outside the floor";
    return {};
}

void FurnitureSceneGlobal::InitFurniture(SceneNameType sceneType) {
    eng::Log::info("InitData-------------");
    MyDataInfo& data = SaveReadInfo::Instance()->DataInfo();
    // A copy: rebuilding must not depend on the stored list staying as it is meanwhile.
    const std::vector<furnitureData> records = data.furnitureDatas[sceneType];
    for (std::size_t i = 0; i < records.size(); ++i) {
        const std::string problem = RecordProblem(records[i]);
        if (!problem.empty()) {
            // A record left out here gets no piece, so the next save of this floor no longer
            // contains it.
            LogRecord(i, problem + "; it is left out");
            continue;
        }
        RebuildOne(records[i], i);
    }
}

void FurnitureSceneGlobal::RebuildOne(const furnitureData& stored, std::size_t index) {
    const tt::furnitureType type = *FurnitureCatalogue::FromValue(stored.furnitureType);
    const std::string path = FurnitureCatalogue::TemplatePath(type);
    auto asset = eng::Resources::load<eng::Template>(path);
    if (!asset) {
        LogRecord(index, "has no template \"" + path + "\"; it is left out");
        return;
    }
    eng::GameObject* object =
        GameObjectPool::Instance()->CreateObject(path, PoolTemplate(asset), kSpawnPoint);
    Furniture* piece = object ? object->getComponent<Furniture>() : nullptr;
    if (!piece) {
        LogRecord(index, "has a template \"" + path + "\" without a furniture piece; it is left out");
        // Destroyed at once, since nothing lists the object and it would stay at the spawn point.
        if (object) eng::destroy(object);
        return;
    }
    // A working copy, because the site kind and the parent may be corrected before the piece reads
    // them.
    furnitureData record = stored;
    const FurnitureSiteType site = *FurnitureCatalogue::SiteFromValue(record.siteType);
    if (site != piece->siteType) {
        LogRecord(index, "has the site kind " + std::string(eng::enumName(site).value_or("?")) +
                             " where its template has " +
                             std::string(eng::enumName(piece->siteType).value_or("?")) +
                             "; the template's is kept");
        record.siteType = static_cast<int>(piece->siteType);
    }
    // An empty path is valid and means directly under the floor. A path that leads nowhere is
    // turned into that case, so the piece is kept.
    if (!record.parentPath.empty() && !FindHelper::FindChild(transform(), record.parentPath)) {
        LogRecord(index, "names the parent \"" + record.parentPath + "\", which " + gameObject()->name() +
                             " does not have; it goes under the floor itself");
        record.parentPath.clear();
    }
    piece->SetFurnitureData(record, transform());
    // A piece taken again from the pool keeps its first start's floor otherwise.
    piece->nowSceneType = nowSceneType;
    // Listed by the piece's own site kind, which the record was made to match above.
    Furnitures_InScene()[piece->siteType].emplace_back(piece);
    CountIn(*piece);
}

void FurnitureSceneGlobal::SaveAllFurnitureData(SceneNameType sceneType) {
    eng::Log::info("SaveData-------------");
    std::vector<furnitureData> list;
    SiteLists& lists = Furnitures_InScene();
    // Gathers the live pieces of the site lists only: a piece found in none of them, or one being
    // deleted, is not saved.
    for (FurnitureSiteType site : kSiteOrder)
        for (const auto& handle : lists[site])
            if (Furniture* piece = handle.get(); piece && !piece->IsDeleting())
                list.push_back(piece->GetFurnitureData());
    SaveReadInfo* save = SaveReadInfo::Instance();
    // The floor's stored list is replaced as a whole, so removed pieces disappear from the save
    // without being tracked.
    save->DataInfo().furnitureDatas[sceneType] = std::move(list);
    save->CreateJson();
}

void FurnitureSceneGlobal::AddStuffCount(int addedCount) {
    createdFurnitureCount += addedCount;
    // The limit itself counts as full: going from 49 to 50 makes 50 < 50 false and blocks the
    // panel, and removing one opens it again.
    SetFurnitureBanCanUse(createdFurnitureCount < FurnitureGlobal::maxFurnitureCountEachScene);
}

void FurnitureSceneGlobal::CountIn(Furniture& piece) {
    // The flag on the piece makes counting repeatable: a second CountIn, or a CountOff of a piece
    // never counted, changes nothing.
    if (piece.isCounted) return;
    piece.isCounted = true;
    AddStuffCount(1);
}

void FurnitureSceneGlobal::CountOff(Furniture& piece) {
    if (!piece.isCounted) return;
    piece.isCounted = false;
    AddStuffCount(-1);
}

void FurnitureSceneGlobal::Forget(const Furniture* piece) {
    auto drop = [piece](std::vector<eng::Handle<Furniture>>& list) {
        // Empty handles are swept out along with the piece. Since this shortens the lists, code
        // that calls Forget in a loop must walk a copy.
        std::erase_if(list, [piece](const eng::Handle<Furniture>& h) { return !h || h.get() == piece; });
    };
    drop(dragedFurnitures);
    for (auto& [site, list] : Furnitures_InScene()) drop(list);
}

void FurnitureSceneGlobal::SetFurnitureBanCanUse(bool canUse) {
    // With no panel bound the state is not stored anywhere; it is worked out again from the count
    // at the next change or scene load.
    if (IFurniturePanel* panel = Binding<IFurniturePanel>::Get()) panel->SetRoomFull(!canUse);
}

}  // namespace tt
