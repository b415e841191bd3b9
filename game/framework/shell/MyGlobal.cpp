/*
 * Holds what the floors share: scene objects, clothes, food and effect templates, camera masks and
 * the range markers of the current scene. awake fills the tables and subscribes to LoadSceneDone;
 * startMain later raises that event for the first scene, so the first scene is set up by the same
 * onSceneLoaded as every scene reported after it. That handler changes the music, finds the
 * markers, places the camera, and updates the save counter and analytics.
 */
#include "game/framework/shell/MyGlobal.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/tween/Tweens.h"
#include "game/framework/analytics/MyFlurry.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/core/Binding.h"
#include "game/framework/core/CoroutineUtils.h"
#include "game/framework/core/DelayToInvoke.h"
#include "game/framework/core/FindHelper.h"
#include "game/framework/core/MyEvent.h"
#include "game/framework/core/SoundType.h"
#include "game/framework/save/SaveReadInfo.h"
#include "game/framework/shell/DontDestory.h"
#include "game/framework/shell/ICameraPath.h"
#include "game/framework/shell/IRatingPrompt.h"
#include "game/framework/shell/SceneProperty.h"

namespace tt {

namespace {
eng::ComponentRegistration<MyGlobal> registration("MyGlobal");

// The member a template's "FoodTitle" component files it under, read from the template data so
// the food table does not depend on the food code being linked.
std::optional<FoodEnum> foodTypeOf(const eng::Template& food) {
    const auto& components = food.root().value("components", nlohmann::json::array());
    for (const auto& c : components) {
        if (c.value("type", std::string()) != "FoodTitle") continue;
        auto it = c.find("foodType");
        // A FoodTitle without the field counts as `other`, while a field of an unusable type gives
        // no kind and makes loadFood skip the template.
        if (it == c.end()) return FoodEnum::other;
        if (it->is_number_integer()) return static_cast<FoodEnum>(it->get<int>());
        if (it->is_string()) return eng::enumFromName<FoodEnum>(it->get<std::string>());
        return std::nullopt;
    }
    return std::nullopt;
}
}  // namespace

void MyGlobal::reflect(eng::FieldTable<MyGlobal>& t) {
    t.field("referenceCamera", &MyGlobal::referenceCamera)
        .field("sceneObj", &MyGlobal::sceneObj)
        .field("hideBanshiScenes", &MyGlobal::hideBanshiScenes)
        .field("hideBackBtnScenes", &MyGlobal::hideBackBtnScenes)
        .field("unUseDayLightScenes", &MyGlobal::unUseDayLightScenes)
        .field("ondragZPos", &MyGlobal::ondragZPos);
}

// Matches by object name against ActiveScene_Enum. The first match wins, and the result is null
// when no entry fits, so callers must check it.
eng::Transform* MyGlobal::ActiveScene_Tf() const {
    const std::string name = sceneName(ActiveScene_Enum);
    for (const auto& object : sceneObj)
        if (object && object->name() == name) return object->transform();
    return nullptr;
}

void MyGlobal::awake() {
    // A function is handed over rather than a camera, so the main camera is looked up when it is
    // asked for.
    SceneProperty::Instance()->SetMainCam_Func = [] { return eng::Camera::main(); };

    ActiveScene_Enum = SceneNameType::Nothing;
    for (const auto& object : sceneObj) {
        // The scene switched on in the data decides the starting scene: the first active object
        // named after a scene wins, and with none it stays Nothing.
        if (!object || !object->activeSelf()) continue;
        if (auto scene = sceneFromName(object->name())) {
            ActiveScene_Enum = *scene;
            break;
        }
    }
    if (eng::Camera* cam = eng::Camera::main()) ondragParent = cam->transform();

    floorClothes = eng::Resources::load<eng::Template>("FloorClothes");
    for (const auto& object : sceneObj) {
        if (!object) {
            eng::Log::error("MyGlobal: an entry of sceneObj names no object; skipped");
            continue;
        }
        auto scene = sceneFromName(object->name());
        if (!scene || *scene == SceneNameType::Nothing) {
            eng::Log::error("MyGlobal: scene object '" + object->name() +
                            "' is not named after a scene; skipped");
            continue;
        }
        allSceneObj[*scene] = object;
    }
    loadClothes();
    dragedClothes_Obj = eng::Resources::load<eng::Template>("DragedClothes");
    loadFood();
    // Indexing alone creates an empty entry for each named scene.
    for (const auto& [scene, name] : eng::EnumNames<SceneNameType>::table) characterPoints[scene];

    // Subscribed in awake so that the handler is in place before startMain raises the first event.
    subscriptions_ +=
        MyEvent::Instance()->LoadSceneDone.subscribe(this, [this](SceneNameType s) { onSceneLoaded(s); });
}

void MyGlobal::loadClothes() {
    for (const auto& sprite : eng::Resources::loadAll<eng::Sprite>("yifu")) {
        const std::string name = sprite->name();
        // The part before the first underscore is the group: "a_1" is filed under "a". A name
        // without an underscore forms a group of its own, because substr then takes the whole
        // name.
        const std::string prefix = name.substr(0, name.find('_'));
        allClothes_Spr[prefix][name] = sprite;
    }
}

void MyGlobal::loadFood() {
    for (const auto& food : eng::Resources::loadAll<eng::Template>("Food")) {
        auto kind = foodTypeOf(*food);
        if (!kind) {
            eng::Log::error("MyGlobal: food template '" + food->name() +
                            "' has no readable FoodTitle; skipped");
            continue;
        }
        // The first template of a kind is kept; later ones are logged and dropped.
        if (myFood.count(*kind)) {
            eng::Log::error("MyGlobal: food template '" + food->name() + "' is a second template of kind '" +
                            std::string(eng::enumName(*kind).value_or("?")) + "'; skipped");
            continue;
        }
        myFood[*kind] = food;
    }
}

std::shared_ptr<eng::Template> MyGlobal::effect(const std::string& name) {
    auto it = effects_.find(name);
    if (it != effects_.end()) return it->second;
    auto loaded = eng::Resources::load<eng::Template>("Effect/" + name);
    if (!loaded) eng::Log::error("MyGlobal: effect template 'Effect/" + name + "' is missing");
    // A failed load is stored too, so a missing effect is looked up and logged once and later
    // calls return null at once.
    effects_[name] = loaded;
    return loaded;
}

// Keeps a drop between the markers in x and no lower than the right marker in y; there is no upper
// limit. With Left at x -5 and Right at (5, -3), a drop at (7, -4) becomes (5, -3). Without both
// markers the position comes back unchanged.
eng::Vector2 MyGlobal::Fit_InScene(eng::Vector2 dropPos) const {
    if (!leftRange || !rightDownRange) return dropPos;
    const float left = leftRange->position().x;
    const eng::Vector3 right = rightDownRange->position();
    dropPos.x = std::max(left, std::min(dropPos.x, right.x));
    dropPos.y = std::max(dropPos.y, right.y);
    return dropPos;
}

void MyGlobal::MoveY(bool positive, float duration) {
    // The running tween is stopped first, or two tweens would set the same height in turn.
    camMoveYTween.kill();
    const float target = positive ? -1.3f : 0.0f;
    const eng::Ease ease = positive ? eng::Ease::InQuad : eng::Ease::OutQuart;
    eng::Camera* cam = SceneProperty::Instance()->MainCam();
    ICameraPath* pan = Binding<ICameraPath>::Get();
    eng::Transform* path = pan ? pan->PathTransform() : nullptr;
    // With a camera path the tween moves the path and the camera copies its height on each update;
    // otherwise the camera itself is tweened.
    if (path) {
        eng::Handle<eng::Camera> camHandle(cam);
        camMoveYTween = eng::Tweens::moveY(path, target, duration).setEase(ease).onUpdate([camHandle] {
            // The camera can go away while the tween runs, so it is held by a handle, and the path
            // binding is fetched again each time.
            if (!camHandle) return;
            eng::Transform* t = camHandle->transform();
            eng::Vector3 p = t->position();
            if (ICameraPath* pan = Binding<ICameraPath>::Get()) p.y = pan->PathHeightAtCamera();
            t->setPosition(p);
        });
    } else if (cam) {
        camMoveYTween = eng::Tweens::moveY(cam->transform(), target, duration).setEase(ease);
    }
}

void MyGlobal::start() {
    startTask(startMain());
}

eng::Task MyGlobal::startMain() {
    if (eng::Camera* cam = eng::Camera::main()) {
        eng::Transform* camTf = cam->transform();
        if (eng::Transform* t = FindHelper::FindChild(camTf, "ColliderMask"))
            colliderMask = t->gameObject()->getComponent<eng::Collider>();
        if (eng::Transform* t = FindHelper::FindChild(camTf, "LoadingMask"))
            LoadingMask = t->gameObject()->getComponent<eng::Collider>();
        if (eng::Transform* t = FindHelper::FindChild(camTf, "DarkMask"))
            darkMask_Img = t->gameObject()->getComponent<eng::Graphic>();
    } else {
        eng::Log::error("MyGlobal: no main camera; the masks are not found");
    }
    // Missing masks are logged but do not stop the start sequence.
    if (!LoadingMask) eng::Log::error("MyGlobal: the main camera has no 'LoadingMask' collider");
    if (!colliderMask) eng::Log::error("MyGlobal: the main camera has no 'ColliderMask' collider");
    if (!darkMask_Img) eng::Log::error("MyGlobal: the main camera has no 'DarkMask' image");

    // The wait lets other components run their start, where doors subscribe to LoadSceneDone,
    // before the first event is raised.
    co_await eng::nextFrame();
    MyEvent::Instance()->_LoadSceneDone(ActiveScene_Enum);
    co_await eng::waitForSeconds(0.5);
    MyEvent::Instance()->_CloseLoading(ActiveScene_Enum);
    eng::Engine& engine = eng::Engine::current();
    // The separate "Loading" scene is unloaded only if it is present, so starting straight in this
    // scene works too.
    if (engine.scenes().find("Loading")) engine.scenes().unloadSceneAsync("Loading");
}

void MyGlobal::onSceneLoaded(SceneNameType scene) {
    // Music: only a different clip restarts it.
    const std::string clipName = sceneName(scene) + "_Bg";
    // A scene without a matching "_Bg" sound falls back to `none`, which is then compared and
    // played like any other value.
    const SoundType music = eng::enumFromName<SoundType>(clipName).value_or(SoundType::none);
    AudioManager* audio = AudioManager::Instance();
    const std::string musicName(eng::enumName(music).value_or("none"));
    if (audio->GetNowMusicClipName() != musicName) audio->PlayMusic(music, true);

    // The root comes from ActiveScene_Enum, not from `scene`, so the enum must already name the
    // new scene when the event is raised.
    eng::Transform* root = ActiveScene_Tf();
    leftRange = root ? root->find("Left") : nullptr;
    rightDownRange = root ? root->find("Right") : nullptr;
    if (root && !leftRange)
        eng::Log::error("MyGlobal: scene '" + sceneName(scene) + "' has no 'Left' marker");
    if (root && !rightDownRange)
        eng::Log::error("MyGlobal: scene '" + sceneName(scene) + "' has no 'Right' marker");

    // Camera placement waits for the end of the frame, so it runs after this handler has set
    // leftRange.
    CoroutineUtils::StartCoroutine_z(
        DelayToInvoke::DelayToInvokeDoEndFrame(this, [this, scene] { placeCamera(scene); }));

    DontDestory* manager = DontDestory::Instance();
    SaveReadInfo* save = SaveReadInfo::Instance();
    if (scene == SceneNameType::SelectRoom) {
        MyDataInfo::CountUp(save->DataInfo().GetInRoom);
        save->CreateJson();
    }
    const SceneNameType left = manager->lastSceneName;
    // The prompt belongs to leaving SelectRoom with the counter at 2. Counting up once more moves
    // it past 2, so the next departure does not ask again; this happens even when no prompt is
    // bound.
    if (left == SceneNameType::SelectRoom && save->DataInfo().GetInRoom == 2) {
        if (IRatingPrompt* prompt = Binding<IRatingPrompt>::Get())
            prompt->HighPraise();
        else
            eng::Log::error("MyGlobal: no rating prompt is bound; none shown");
        MyDataInfo::CountUp(save->DataInfo().GetInRoom);
        save->CreateJson();
    }
    // Going from one floor to another runs both blocks: the old floor's timer ends before the new
    // one starts. StartTime and EndTime must build the same string for a floor, as the name is
    // what pairs them.
    if (isFloor(left)) {
        MyFlurry::LogEvent(sceneName(left) + "楼场景退出");
        MyFlurry::EndTime(sceneName(left) + "楼场景时长");
    }
    if (isFloor(scene)) {
        MyFlurry::LogEvent(sceneName(scene) + "楼场景进入");
        MyFlurry::StartTime(sceneName(scene) + "楼场景时长");
    }
}

// Chooses the camera's x in order of preference: the position remembered for the scene, then the
// view's left edge on the Left marker, then 0.
void MyGlobal::placeCamera(SceneNameType scene) {
    eng::Camera* cam = SceneProperty::Instance()->MainCam();
    if (!cam) return;
    eng::Transform* t = cam->transform();
    eng::Vector3 p = t->position();
    const auto& remembered = DontDestory::Instance()->sceneCamPos;
    if (auto it = remembered.find(scene); it != remembered.end()) {
        p.x = it->second;
    } else if (leftRange) {
        const float middle = cam->screenToWorldPoint({static_cast<float>(eng::Screen::width() / 2), 0, 0}).x;
        const float leftEdge = cam->screenToWorldPoint({0, 0, 0}).x;
        // The difference is half the view's width in world units, wherever the camera is now. With
        // Left at -12 and a half width of 5, the camera goes to -7 and its left edge lies on the
        // marker.
        p.x = leftRange->position().x + (middle - leftEdge);
    } else {
        p.x = 0;
    }
    // PathHeightAtCamera takes no position, so the camera must stand at its new x before the
    // height is asked for; the second call then applies that height.
    t->setPosition(p);
    if (ICameraPath* pan = Binding<ICameraPath>::Get()) p.y = pan->PathHeightAtCamera();
    t->setPosition(p);
}

}  // namespace tt
