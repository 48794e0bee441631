/*
 * Implements game objects together with the parts of Component and Behaviour that need the world.
 * An object changes its own state first, such as its name, parent link or component list, and then
 * tells the world, which carries the change further. Components reach the world, log and scheduler
 * through their owner, so a detached one has none of these. Calls by name go through the
 * registered class description, and routines and delayed calls are passed to the world's
 * scheduler.
 */
#include "engine/core/GameObject.h"

#include "engine/core/World.h"

namespace eng {

GameObject::GameObject(World& world, std::string name) : world_(&world), name_(std::move(name)) {}

GameObject::~GameObject() = default;

void GameObject::setName(std::string name) {
    if (name == name_) return;
    std::string old = std::exchange(name_, std::move(name));
    // The object already carries its new name here, so the old one has to be passed along.
    world_->renameObject(this, old);
}

void GameObject::setTag(std::string tag) {
    if (tag == tag_) return;
    std::string old = std::exchange(tag_, std::move(tag));
    world_->retagObject(this, old);
}

void GameObject::setActive(bool on) {
    if (isDead()) return;
    activeSelf_ = on;
    // Switching on an object under an inactive parent records its own flag but passes false on, so
    // it stays inactive in the hierarchy.
    world_->propagateActive(this, on && (!parent_ || parent_->activeInHierarchy_));
}

bool GameObject::isChildOf(const GameObject* ancestor) const {
    for (const GameObject* p = parent_; p; p = p->parent_)
        if (p == ancestor) return true;
    return false;
}

// The cycle test comes first because the parent walks in this class end only at a null parent.
// Passing the current parent again is allowed and moves the object to the end of the child list.
void GameObject::setParent(GameObject* parent, bool worldPositionStays) {
    if (parent == this || (parent && parent->isChildOf(this))) {
        world_->log().errorf("cannot make {} a child of its own descendant", name_);
        return;
    }
    Vec3 pos;
    Quat rot;
    Vec3 scale;
    // The world pose is taken while the old parent link still stands; after relinking, the same
    // local values would describe another place.
    if (worldPositionStays) {
        pos = transform_->position();
        rot = transform_->rotation();
        scale = transform_->lossyScale();
    }
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    // Only a root's keep_ counts, so an object that gains a parent gives up its own flag and
    // follows its new root.
    if (parent_) keep_ = false;
    transform_->markDirty();
    if (worldPositionStays) {
        transform_->setPosition(pos);
        transform_->setRotation(rot);
        // Local scale is world scale over the parent's, axis by axis: 6 under a parent of 2 gives
        // 3. An axis where the parent's scale is 0 keeps the world value, avoiding a division by
        // zero.
        Vec3 ps = parent_ ? parent_->transform().lossyScale() : Vec3(1);
        auto safeDiv = [](float a, float b) { return b == 0.0f ? a : a / b; };
        transform_->setLocalScale({safeDiv(scale.x, ps.x), safeDiv(scale.y, ps.y), safeDiv(scale.z, ps.z)});
    }
    world_->propagateActive(this, activeSelf_ && (!parent_ || parent_->activeInHierarchy_));
}

// For "a/b", the first pass matches "a" and leaves "b", and the second finds no slash and ends the
// walk. The first child with a matching name is taken without backtracking, so a later sibling of
// the same name is not tried. An empty path gives null, not this object.
GameObject* GameObject::childByName(std::string_view path) const {
    const GameObject* cur = this;
    while (!path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (GameObject* c : cur->children_)
            if (c->name_ == part) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        cur = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return cur == this ? nullptr : const_cast<GameObject*>(cur);
}

// Owner and class are set before onAttached() so that the hook can already use them, and the world
// hears of the component last. The list owns the component, and its growth moves only the
// pointers, so `raw` stays valid if a hook adds another.
Component* GameObject::attach(std::unique_ptr<Component> c, const ClassInfo* info) {
    Component* raw = c.get();
    raw->owner_ = this;
    raw->info_ = info;
    components_.push_back(std::move(c));
    raw->onAttached();
    world_->componentAttached(raw);
    return raw;
}

Component* GameObject::addComponent(std::string_view typeName) {
    const ClassInfo* info = ClassRegistry::find(typeName);
    // Abstract classes are registered without a factory, so they are refused like unknown names.
    if (!info || !info->factory) {
        world_->log().errorf("unknown component type \"{}\"", typeName);
        return nullptr;
    }
    return attach(createComponent(*info), info);
}

Component* GameObject::getComponent(std::string_view typeName) const {
    const ClassInfo* want = ClassRegistry::find(typeName);
    if (!want) return nullptr;
    for (auto& c : components_)
        if (c->classInfo() && c->classInfo()->isA(*want)) return c.get();
    return nullptr;
}

// Receivers are collected before any is called, because an operation may add or remove components
// and upset a loop over the live list. Those gone by their turn are skipped and not counted, and
// those added meanwhile are not called.
int GameObject::sendMessage(std::string_view op, const Arg& arg) {
    std::vector<Ref<Component>> comps;
    for (auto& c : components_)
        if (c->classInfo() && c->classInfo()->findOperation(op)) comps.emplace_back(c.get());
    int reached = 0;
    for (auto& c : comps) {
        if (!c) continue;
        c->classInfo()->findOperation(op)->invoke(*c, arg);
        ++reached;
    }
    if (reached == 0) world_->log().errorf("SendMessage {} has no receiver on {}", op, name_);
    return reached;
}

bool GameObject::keptAcrossLoads() const {
    const GameObject* r = this;
    while (r->parent_) r = r->parent_;
    return r->keep_;
}

// ---------------------------------------------------------------- Component

Transform* Component::transform() const { return owner_ ? &owner_->transform() : nullptr; }
// Needs an owner, as do log() and time(), whereas transform() and name() also work on a detached
// component.
World& Component::world() const { return owner_->world(); }
Log& Component::log() const { return owner_->world().log(); }
Time& Component::time() const { return owner_->world().time(); }
const std::string& Component::name() const {
    // Static, so that the returned reference outlives the call.
    static const std::string none;
    return owner_ ? owner_->name() : none;
}
bool Component::compareTag(std::string_view tag) const { return owner_ && owner_->compareTag(tag); }
const char* Component::typeName() const { return info_ ? info_->name.c_str() : "(unregistered component)"; }

bool Component::hasOperation(std::string_view op) const { return info_ && info_->findOperation(op); }

bool Component::call(std::string_view op, const Arg& arg) {
    const Operation* o = info_ ? info_->findOperation(op) : nullptr;
    if (!o) {
        if (owner_) log().errorf("{} has no operation {}", typeName(), op);
        return false;
    }
    o->invoke(*this, arg);
    return true;
}

// ---------------------------------------------------------------- Behaviour

void Behaviour::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    if (gameObject()) world().behaviourEnabledChanged(this);
}

// Reports the stored notification flag, not enabled_, so the two can differ until that flag is
// updated.
bool Behaviour::isActiveAndEnabled() const { return enableNotified_; }

void Behaviour::onRenderImage(RenderTexture&, RenderTexture&) {}

// An empty handle means that nothing was started. Only the object's active state is checked here,
// not enabled_.
RoutineHandle Behaviour::startRoutine(Routine r) {
    if (!gameObject() || !gameObject()->activeInHierarchy()) {
        if (gameObject())
            log().errorf("Routine couldn't be started because the game object \"{}\" is inactive", name());
        return {};
    }
    return world().scheduler().start(std::move(r), this);
}

void Behaviour::stopRoutine(RoutineHandle h) {
    if (gameObject()) world().scheduler().stop(h);
}

void Behaviour::stopAllRoutines() {
    if (gameObject()) world().scheduler().stopAllOf(this);
}

void Behaviour::invoke(std::string_view op, float delay) { world().scheduler().invoke(this, op, delay, -1.0f); }

void Behaviour::invokeRepeating(std::string_view op, float delay, float rate) {
    // A rate of zero or less becomes -1, the value invoke() passes, so the call then acts as a
    // single delayed one.
    world().scheduler().invoke(this, op, delay, rate > 0.0f ? rate : -1.0f);
}

void Behaviour::cancelInvoke(std::string_view op) {
    // cancelInvoke() without a name passes an empty one to the scheduler, so an empty `op` is
    // dropped here to keep it from meaning the same.
    if (!op.empty()) world().scheduler().cancelInvoke(this, op);
}

void Behaviour::cancelInvoke() { world().scheduler().cancelInvoke(this, {}); }

bool Behaviour::isInvoking(std::string_view op) const { return world().scheduler().isInvoking(this, op); }

bool Behaviour::isInvoking() const { return world().scheduler().isInvoking(this, {}); }

}  // namespace eng
