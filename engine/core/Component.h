#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Arg.h"
#include "engine/core/Object.h"

namespace eng {

class GameObject;
class Transform;
class World;
class Log;
class Time;
struct ClassInfo;

// Something attached to a game object.
class Component : public Object {
public:
    Component() = default;
    // Copies are detached: they belong to no object until added to one.
    Component(const Component& other) : Object(other) {}
    ~Component() override = default;

    GameObject* gameObject() const { return owner_; }
    Transform* transform() const;
    World& world() const;
    Log& log() const;
    Time& time() const;
    const std::string& name() const;
    bool compareTag(std::string_view tag) const;
    // The registered description of this component's class (null for unregistered test classes).
    const ClassInfo* classInfo() const { return info_; }
    const char* typeName() const;

    template <class T>
    T* getComponent() const;
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* getComponentInParent() const;

    // Calls the operation `op` of this component's class, if it has one.
    // Returns false (and logs) when the class has no such operation.
    bool call(std::string_view op, const Arg& arg = {});
    bool hasOperation(std::string_view op) const;

    bool isDestroyRequested() const { return destroyRequested_; }

protected:
    // Engine hooks: after the component joined its object, and when it finally dies.
    virtual void onAttached() {}
    virtual void onDetached() {}

private:
    friend class GameObject;
    friend class World;
    GameObject* owner_ = nullptr;
    const ClassInfo* info_ = nullptr;
    bool destroyRequested_ = false;
};

}  // namespace eng
