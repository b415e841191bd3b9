/*
 * Builds and tears down scene objects and works out whether their parent chain is active. Adding a
 * component or changing the own active flag hands over to Lifecycle, which runs the callbacks.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Scene.h"

namespace eng {

GameObject::GameObject(std::string name) : name_(std::move(name)) {
    transform_.gameObject_ = this;
    transform_.awoken_ = true;
}

GameObject::~GameObject() {
    // Children first, then components in reverse order, so nothing outlives what it points at.
    children_.clear();
    // A component's destructor may still call getComponent, so caching stops here and no later
    // lookup can return a remembered pointer to a freed component.
    cacheLookups_ = false;
    while (!components_.empty()) {
        forgetFoundComponents();
        components_.pop_back();
    }
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    Lifecycle::refreshActivity(*this);
}

Component* GameObject::attachComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->gameObject_ = this;
    components_.push_back(std::move(component));
    forgetFoundComponents();
    Lifecycle::componentAdded(*raw);
    return raw;
}

bool GameObject::parentChainActive() const {
    if (destroying_) return false;
    // Looks one level up only, so the parent's flag must already be current.
    if (parent_) return parent_->activeInHierarchy_;
    return scene_ != nullptr && scene_->isLive();
}

void GameObject::setSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (auto& child : children_) child->setSceneRecursive(scene);
}

std::string GameObject::path() const {
    if (!parent_) return name_;
    return parent_->path() + "/" + name_;
}

}  // namespace eng
