/*
 * Runs the frame: step() takes a delta from the clock, then goes through queued work, starts,
 * updates, tasks, late updates, rendering, destroys and pending scene work in a fixed order, with
 * hooks after each stage. Behaviours sit in a list of slots that each of them remembers by index.
 * New ones wait in a start queue, and deferred destroys wait for the end of the frame. Both queues
 * hold handles, so something that dies while waiting is skipped. The free functions at the end act
 * on the current engine.
 */
#include "engine/core/Engine.h"

#include <algorithm>

#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"

namespace eng {
namespace {

Engine* g_current = nullptr;

// A function-local static, so hooks registered during static initialisation in other source files
// find the list already built.
std::vector<std::function<void()>>& globalStartupHooks() {
    static std::vector<std::function<void()>> hooks;
    return hooks;
}

constexpr std::size_t kNoSlot = static_cast<std::size_t>(-1);

}  // namespace

Engine::Engine(std::unique_ptr<Clock> clock, EngineOptions options)
    : clock_(std::move(clock)),
      tasks_(time_),
      hooks_(static_cast<std::size_t>(FrameStage::Destroy) + 1),
      previous_(g_current) {
    // Engines nest: the newest is current, and its destructor hands the place back to previous_,
    // so they must be destroyed in reverse order of creation.
    g_current = this;
    if (options.globalStartupHooks) startupHooks_ = globalStartupHooks();
}

Engine::~Engine() {
    // Quit callbacks come first, while tasks, scenes and services still exist. g_current is
    // restored last, because a dying behaviour looks up the current engine to unregister.
    quit();
    tasks_.killAll();
    scenes_.unloadAll();
    behaviours_.clear();
    while (!serviceOrder_.empty()) {
        auto& last = serviceOrder_.back();
        for (auto it = services_.begin(); it != services_.end(); ++it)
            if (it->second == last.get()) {
                // The lookup entry goes before the service is freed, so findService() called from
                // a service's destructor cannot return the one being destroyed.
                services_.erase(it);
                break;
            }
        serviceOrder_.pop_back();
    }
    g_current = previous_;
}

Engine& Engine::current() {
    if (!g_current) {
        Log::error("no engine is running");
        std::abort();
    }
    return *g_current;
}

bool Engine::exists() {
    return g_current != nullptr;
}

void Engine::addStageHook(FrameStage stage, std::function<void()> hook) {
    // The constructor sizes hooks_ to Destroy + 1, so Destroy must stay the highest stage value.
    hooks_[static_cast<std::size_t>(stage)].push_back(
        std::make_unique<std::function<void()>>(std::move(hook)));
}

void Engine::runHooks(FrameStage stage) {
    auto& list = hooks_[static_cast<std::size_t>(stage)];
    // The size is read again on each turn, so a hook added to this stage while it runs is also
    // called in this pass.
    for (std::size_t i = 0; i < list.size(); ++i) (*list[i])();
}

void Engine::step() {
    if (quit_) return;
    inFrame_ = true;
    // The delta must be taken before now() is read: a FixedClock advances its time only inside
    // nextDelta().
    const double delta = clock_->nextDelta();
    time_.beginFrame(delta, clock_->now());

    mainThread_.drain();
    runHooks(FrameStage::MainThreadQueue);
    startPass();
    runHooks(FrameStage::Start);
    runHooks(FrameStage::Input);
    runHooks(FrameStage::Web);
    updatePass(false);
    runHooks(FrameStage::Update);
    tasks_.runFrameStep();
    runHooks(FrameStage::Tasks);
    runHooks(FrameStage::Tweens);
    updatePass(true);
    runHooks(FrameStage::LateUpdate);
    runHooks(FrameStage::Render);
    tasks_.runEndOfFrameStep();
    runHooks(FrameStage::EndOfFrame);
    // Destroys come after rendering and end-of-frame tasks, so an object destroyed during an
    // update lasts out its frame.
    destroyPass();
    scenes_.processPending();
    runHooks(FrameStage::Destroy);
    inFrame_ = false;
}

void Engine::stepSeconds(double seconds) {
    const double end = time_.time() + seconds;
    do {
        // The small tolerance absorbs rounding: sixty steps of 1/60 may add up to just under 1,
        // which would otherwise cost a 61st frame.
        step();
    } while (time_.time() + 1e-9 < end && !quit_);
}

void Engine::startPass() {
    if (!startupHooksRun_) {
        startupHooksRun_ = true;
        for (auto& hook : startupHooks_) hook();
    }
    // Behaviours queued during this pass (made by a start) wait for the next frame's pass.
    std::vector<Handle<Behaviour>> queue;
    queue.swap(startQueue_);
    for (auto& h : queue) {
        Behaviour* b = h.get();
        if (!b || b->started_) continue;
        if (!b->isActiveAndEnabled()) {
            // Without clearing the flag, queueStart() would turn the behaviour away later and it
            // would never start.
            b->startQueued_ = false;  // queued again at its next enable
            continue;
        }
        // Set before the call, so that a disable and enable inside start() cannot queue it a
        // second time.
        b->started_ = true;
        b->startQueued_ = false;
        b->start();
    }
}

void Engine::updatePass(bool late) {
    // Index loop: behaviours made during the pass are appended and are not started yet anyway.
    const std::size_t count = behaviours_.size();
    // Destroyed behaviours leave a null slot instead of being erased, so indexes stay valid while
    // callbacks destroy others.
    for (std::size_t i = 0; i < count && i < behaviours_.size(); ++i) {
        Behaviour* b = behaviours_[i];
        if (!b || !b->started_ || !b->isActiveAndEnabled()) continue;
        if (late)
            b->lateUpdate();
        else
            b->update();
    }
}

void Engine::registerBehaviour(Behaviour& b) {
    if (b.updateSlot_ != kNoSlot) return;
    b.updateSlot_ = behaviours_.size();
    behaviours_.push_back(&b);
}

void Engine::unregisterBehaviour(Behaviour& b) {
    // kNoSlot is the largest size_t, so an unregistered behaviour fails the range test. Comparing
    // the pointer as well keeps a stale index from clearing another behaviour's slot.
    if (b.updateSlot_ < behaviours_.size() && behaviours_[b.updateSlot_] == &b)
        behaviours_[b.updateSlot_] = nullptr;
    b.updateSlot_ = kNoSlot;
}

void Engine::queueStart(Behaviour& b) {
    if (b.started_ || b.startQueued_) return;
    b.startQueued_ = true;
    startQueue_.emplace_back(&b);
}

void Engine::destroy(GameObject* object) {
    if (object) pendingDestroy_.emplace_back(object);
}
void Engine::destroy(Component* component) {
    if (component) pendingDestroy_.emplace_back(component);
}

void Engine::destroyImmediate(GameObject* object) {
    if (object) Lifecycle::destroyObjectNow(*object);
}

void Engine::destroyImmediate(Component* component) {
    if (!component) return;
    if (dynamic_cast<Transform*>(component)) {
        Log::error("a transform cannot be destroyed; destroy its object instead");
        return;
    }
    Lifecycle::destroyComponentNow(*component);
}

void Engine::destroyPass() {
    // Destroys can cause more destroys; keep going until the list settles.
    while (!pendingDestroy_.empty()) {
        std::vector<Handle<Object>> batch;
        // Swapping the list out lets callbacks queue more destroys without disturbing this loop;
        // the outer loop picks them up in the same frame.
        batch.swap(pendingDestroy_);
        for (auto& h : batch) {
            Object* o = h.get();
            if (!o) continue;
            if (auto* go = dynamic_cast<GameObject*>(o))
                destroyImmediate(go);
            else if (auto* c = dynamic_cast<Component*>(o))
                destroyImmediate(c);
        }
    }
    // Drop the holes left by destroyed behaviours so the update list stays dense.
    if (std::count(behaviours_.begin(), behaviours_.end(), nullptr) >
        static_cast<long>(behaviours_.size() / 4)) {
        // Runs only when holes exceed a quarter of the list, 26 in 100 slots for example. Each
        // survivor's slot must then be renumbered, or unregisterBehaviour() would miss it.
        std::erase(behaviours_, nullptr);
        for (std::size_t i = 0; i < behaviours_.size(); ++i) behaviours_[i]->updateSlot_ = i;
    }
}

void Engine::addDestroyListener(std::function<void(GameObject&)> listener) {
    destroyListeners_.push_back(std::move(listener));
}

void Engine::notifyDestroyed(GameObject& object) {
    for (auto& l : destroyListeners_) l(object);
}

void Engine::addGlobalStartupHook(std::function<void()> hook) {
    globalStartupHooks().push_back(std::move(hook));
}
void Engine::addStartupHook(std::function<void()> hook) {
    startupHooks_.push_back(std::move(hook));
}
void Engine::addQuitHook(std::function<void()> hook) {
    quitHooks_.push_back(std::move(hook));
}

void Engine::quit() {
    if (quit_) return;
    // Set before any callback, so a quit() called from one of them returns at once and step() does
    // nothing from here on.
    quit_ = true;
    // Inactive behaviours are included, but the awoken() test below leaves out those that were
    // never awoken.
    const auto all = findObjectsOfType<Behaviour>(true);
    std::vector<Handle<Behaviour>> handles(all.begin(), all.end());
    for (auto& h : handles)
        if (Behaviour* b = h.get(); b && b->awoken()) b->onApplicationQuit();
    for (Scene* scene : scenes_.loadedScenes())
        for (GameObject* root : scene->roots()) Lifecycle::quitSubtree(*root);
    for (auto& hook : quitHooks_) hook();
}

// A name with a slash is looked up as a path in each scene; a plain name is compared with the
// objects under each root, skipping hidden ones. The first scene with an acceptable match wins.
GameObject* Engine::find(std::string_view path, bool includeInactive) {
    const bool isPath = path.find('/') != std::string_view::npos;
    for (Scene* scene : scenes_.loadedScenes()) {
        if (isPath) {
            GameObject* o = scene->find(path);
            // An inactive match is passed over and the search goes on in the next scene.
            if (o && (includeInactive || o->activeInHierarchy())) return o;
            continue;
        }
        for (GameObject* root : scene->roots()) {
            GameObject* found = nullptr;
            root->visit(includeInactive, [&](const GameObject& o) {
                if (o.name() == path && !o.hidden()) found = const_cast<GameObject*>(&o);
                return found == nullptr;
            });
            if (found) return found;
        }
    }
    return nullptr;
}

// Without a parent the object goes to the scene chosen for new objects; with one it joins the
// parent's scene and is owned by the parent's child list, so the returned pointer does not own it.
GameObject* createObject(std::string name, Transform* parent) {
    Engine& engine = Engine::current();
    if (!parent) return engine.scenes().sceneForNewObjects().createObject(std::move(name));
    auto object = std::make_unique<GameObject>(std::move(name));
    GameObject* raw = object.get();
    GameObject* p = parent->gameObject();
    raw->setSceneRecursive(p->scene());
    raw->parent_ = p;
    p->children_.push_back(std::move(object));
    // Comes last because being active in hierarchy depends on the parent link set above.
    Lifecycle::refreshActivity(*raw);
    return raw;
}

void destroy(GameObject* object) {
    Engine::current().destroy(object);
}
void destroy(Component* component) {
    Engine::current().destroy(component);
}
void destroyImmediate(GameObject* object) {
    Engine::current().destroyImmediate(object);
}
void dontDestroyOnLoad(GameObject* object) {
    if (object) Engine::current().scenes().dontDestroyOnLoad(*object);
}

}  // namespace eng
