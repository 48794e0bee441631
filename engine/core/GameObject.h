#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace eng {

class World;

// A scene object: a name, a tag, an active flag, a place in the hierarchy and components.
class GameObject final : public Object {
public:
    GameObject(World& world, std::string name);
    ~GameObject() override;
    GameObject(const GameObject&) = delete;

    World& world() const { return *world_; }

    const std::string& name() const { return name_; }
    void setName(std::string name);
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag);
    bool compareTag(std::string_view tag) const { return tag_ == tag; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool on);

    Transform& transform() const { return *transform_; }

    GameObject* parent() const { return parent_; }
    const std::vector<GameObject*>& children() const { return children_; }
    GameObject* child(int i) const {
        return i >= 0 && static_cast<std::size_t>(i) < children_.size() ? children_[static_cast<std::size_t>(i)] : nullptr;
    }
    // Moves this object under `parent` (null: to the top), as its last child.
    void setParent(GameObject* parent, bool worldPositionStays = true);
    // A direct child by name, inactive ones included; "a/b" walks down the path.
    GameObject* childByName(std::string_view path) const;
    bool isChildOf(const GameObject* ancestor) const;

    template <class T>
    T* getComponent() const;
    template <class T>
    std::vector<T*> getComponents() const;
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* getComponentInParent() const;
    template <class T>
    T* addComponent();
    // Adds a component by its registered type name; null (and a log line) for an unknown name.
    Component* addComponent(std::string_view typeName);
    Component* getComponent(std::string_view typeName) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Calls `op` on every component that has it. Returns how many were reached;
    // when none was, it logs and does nothing else.
    int sendMessage(std::string_view op, const Arg& arg = {});

    bool isDestroyRequested() const { return destroyRequested_; }
    // Creation order; find by name returns the earliest match.
    std::uint64_t sceneOrder() const { return order_; }
    bool keptAcrossLoads() const;

private:
    friend class World;
    friend class Transform;
    friend class Behaviour;
    Component* attach(std::unique_ptr<Component> c, const ClassInfo* info);

    World* world_;
    std::string name_;
    std::string tag_ = "Untagged";
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyRequested_ = false;
    bool quietDestroy_ = false;  // destroyed while being created: no further callbacks
    bool creating_ = false;
    bool everActive_ = false;
    bool released_ = false;  // destroy callbacks done, waiting to be freed
    bool held_ = false;  // being built: kept inactive until the world activates the tree
    bool keep_ = false;
    std::uint64_t order_ = 0;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Transform* transform_ = nullptr;
};

}  // namespace eng

#include "engine/core/ClassInfo.h"

namespace eng {

template <class T>
T* GameObject::getComponent() const {
    for (auto& c : components_)
        if (!c->isDead())
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

template <class T>
T* GameObject::getComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = getComponent<T>()) return t;
    for (GameObject* c : children_)
        if (T* t = c->getComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy_) return out;
    for (T* t : getComponents<T>()) out.push_back(t);
    for (GameObject* c : children_)
        for (T* t : c->getComponentsInChildren<T>(includeInactive)) out.push_back(t);
    return out;
}

template <class T>
T* GameObject::getComponentInParent() const {
    for (const GameObject* g = this; g; g = g->parent_)
        if (T* t = g->getComponent<T>()) return t;
    return nullptr;
}

template <class T>
T* GameObject::addComponent() {
    auto c = std::make_unique<T>();
    detectCallbacks(*c);
    T* raw = c.get();
    attach(std::move(c), ClassRegistry::find(typeid(T)));
    return raw;
}

template <class T>
T* Component::getComponent() const {
    return owner_ ? owner_->getComponent<T>() : nullptr;
}
template <class T>
T* Component::getComponentInChildren(bool includeInactive) const {
    return owner_ ? owner_->getComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T>
T* Component::getComponentInParent() const {
    return owner_ ? owner_->getComponentInParent<T>() : nullptr;
}

}  // namespace eng
