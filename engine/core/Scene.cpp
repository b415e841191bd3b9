/*
 * Keeps a scene's root objects in an ordered list that owns them. Creating a root and going live
 * hand roots to Lifecycle, while addRoot(), takeRoot() and setRootIndex() only move ownership and
 * tell the engine that the hierarchy changed. Hidden roots stay in the list but are left out of
 * roots() and find().
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"

namespace eng {
namespace {

void noteMove() {
    if (Engine::exists()) Engine::current().hierarchyChanged();
}

// Hosts tasks that belong to the scene rather than to one component.
class SharedTaskHost final : public Behaviour {};

}  // namespace

Scene::Scene(std::string name, int handle, bool kept)
    : name_(std::move(name)), handle_(handle), kept_(kept) {}

Scene::~Scene() {
    // Roots are freed here, while the scene's other members are still alive for their destructors
    // to use.
    roots_.clear();
}

std::vector<GameObject*> Scene::roots() const {
    std::vector<GameObject*> out;
    out.reserve(roots_.size());
    for (auto& r : roots_)
        if (!r->hidden()) out.push_back(r.get());
    return out;
}

GameObject* Scene::createObject(std::string name) {
    auto object = std::make_unique<GameObject>(std::move(name));
    GameObject* raw = object.get();
    raw->setSceneRecursive(this);
    roots_.push_back(std::move(object));
    // Runs last, so that lifecycle code can already find the object in its scene.
    Lifecycle::refreshActivity(*raw);
    return raw;
}

GameObject* Scene::find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    // Root names may repeat: if one match lacks the rest of the path, the next root of that name
    // is tried. For "A/B/C" the head is "A" and the transform looks for "B/C".
    for (auto& r : roots_) {
        if (r->name() != head || r->hidden()) continue;
        if (slash == std::string_view::npos) return r.get();
        if (Transform* t = r->transform()->find(path.substr(slash + 1))) return t->gameObject();
    }
    return nullptr;
}

Behaviour& Scene::sharedTaskHost() {
    // The handle reads as null once the host is destroyed, and a new host is then made.
    if (Behaviour* host = taskHost_.get()) return *host;
    GameObject* object = createObject("[SharedTasks]");
    object->setHidden(true);
    Behaviour* host = object->addComponent<SharedTaskHost>();
    taskHost_ = host;
    return *host;
}

void Scene::addRoot(std::unique_ptr<GameObject> root) {
    root->parent_ = nullptr;
    root->setSceneRecursive(this);
    roots_.push_back(std::move(root));
    noteMove();
}

std::unique_ptr<GameObject> Scene::takeRoot(GameObject& root) {
    // Searched from the back: teardown and recent objects are found at once.
    auto it = std::find_if(roots_.rbegin(), roots_.rend(), [&](auto& p) { return p.get() == &root; });
    if (it == roots_.rend()) return nullptr;
    auto owned = std::move(*it);
    // base() of a reverse iterator points one past its element, so the iterator is advanced first
    // to erase the right entry.
    roots_.erase(std::next(it).base());
    noteMove();
    return owned;
}

int Scene::rootIndex(const GameObject& root) const {
    for (std::size_t i = 0; i < roots_.size(); ++i)
        if (roots_[i].get() == &root) return static_cast<int>(i);
    return -1;
}

void Scene::setRootIndex(GameObject& root, int index) {
    auto owned = takeRoot(root);
    if (!owned) return;
    // Clamped after the removal, so the size no longer counts this root: in a list of 3, index 9
    // becomes 2, the end.
    index = std::clamp(index, 0, static_cast<int>(roots_.size()));
    roots_.insert(roots_.begin() + index, std::move(owned));
    noteMove();
}

void Scene::goLive() {
    if (live_) return;
    live_ = true;
    // Waking a root can change roots_, so the loop walks a copy made of handles and skips roots
    // that are gone by their turn.
    std::vector<Handle<GameObject>> roots;
    for (auto& r : roots_) roots.emplace_back(r.get());
    for (auto& h : roots)
        if (GameObject* r = h.get()) Lifecycle::refreshActivity(*r);
}

void Scene::destroyAll() {
    std::vector<Handle<GameObject>> roots;
    // Last root first; handles again skip roots that an earlier destruction took along.
    for (auto it = roots_.rbegin(); it != roots_.rend(); ++it) roots.emplace_back(it->get());
    for (auto& h : roots)
        if (GameObject* r = h.get()) Lifecycle::destroyObjectNow(*r);
    live_ = false;
    roots_.clear();
}

}  // namespace eng
