/*
 * Owns the objects and services and drives them through one fixed order per frame: pending scene
 * load, starts, fixed steps, updates, routines, tweens, late updates, rendering and finally the
 * queued destroys. Objects sit in one owning list, with name and tag indexes and three updater
 * lists pointing into it, and freeObjects takes the dead out of all of them together. Copies are
 * built in a held state without callbacks, and activateTree then wakes them. Callbacks may destroy
 * or move objects, so the loops around them keep Refs and test them again after each call.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <unordered_set>

#include "engine/core/Prefs.h"
#include "engine/core/SceneLoader.h"

namespace eng {

namespace {
// The configured folder wins, then a non-empty environment variable, then the built-in default.
std::string resolveDataDir(const std::string& configured) {
    if (!configured.empty()) return configured;
    if (const char* env = std::getenv("MISSION_DRIVE_DATA"); env && *env) return env;
    return MD_DEFAULT_DATA_DIR;
}

enum Phase { kFixed, kUpdate, kLate };

// Takes the `dead` objects (all in `gone`) out of an index, filtering each list once however
// many of its objects go: nearly all of a scene's objects share one tag, and erasing them one
// by one would cost the square of their number on every unload.
template <class KeyOf>
void unindex(detail::NameIndex& idx, const std::vector<GameObject*>& dead, const std::unordered_set<const void*>& gone,
             KeyOf keyOf) {
    // The keys are views of strings the dead objects hold, so this has to run before those objects
    // are freed.
    std::unordered_set<std::string_view> keys;
    for (const GameObject* g : dead) keys.insert(keyOf(g));
    for (std::string_view k : keys) {
        auto it = idx.find(k);
        if (it == idx.end()) continue;
        std::erase_if(it->second, [&](const GameObject* g) { return gone.count(g) != 0; });
        if (it->second.empty()) idx.erase(it);
    }
}

// Preorder list of a subtree.
void collectTree(GameObject* g, std::vector<GameObject*>& out) {
    // A parent comes before its children, and siblings keep their order.
    out.push_back(g);
    for (GameObject* c : g->children()) collectTree(c, out);
}
}  // namespace

// A requested scene change, kept until performPendingLoad picks it up. `async` stays null for a
// plain loadScene, which then switches without the extra frame of waiting.
struct World::SceneSwitch {
    int index = -1;
    std::shared_ptr<AsyncState> async;
    int framesWaited = 0;
};

World::World(WorldConfig config) : config_(std::move(config)), random_(config_.seed), scheduler_(*this) {
    config_.dataDir = resolveDataDir(config_.dataDir);
    scenes_ = std::make_unique<SceneCatalog>(config_.dataDir);
}

World::~World() {
    tearingDown_ = true;
    if (prefs_) prefs_->flush();
    // Routine frames may refer to components: drop them before the objects.
    scheduler_.clear();
    // Every component is detached while all objects still exist; only then does the owning list
    // free them.
    for (auto& g : objects_)
        for (auto& c : g->components_) c->onDetached();
    objects_.clear();
    while (!services_.empty()) services_.pop_back();
}

Prefs& World::prefs() {
    if (!prefs_) prefs_ = std::make_unique<Prefs>(Prefs::resolvePath(config_.prefsPath), log_);
    return *prefs_;
}

SceneCatalog& World::scenes() { return *scenes_; }

void World::forEachService(const std::function<void(Service&)>& fn) {
    // Services asked for during the loop join in the next frame.
    std::size_t n = services_.size();
    // Walks by index because a hook may add a service and make the vector reallocate, which would
    // break iterators.
    for (std::size_t i = 0; i < n; ++i) fn(*services_[i].second);
}

// ---------------------------------------------------------------- objects

GameObject* World::createObject(std::string name, GameObject* parent, bool active) {
    auto owned = std::make_unique<GameObject>(*this, std::move(name));
    GameObject* g = owned.get();
    g->activeSelf_ = active;
    // A held object gets no activation and is skipped by the searches until activateTree releases
    // it.
    g->held_ = holdDepth_ > 0;
    objects_.push_back(std::move(owned));
    registerObject(g);
    auto* t = static_cast<Transform*>(g->attach(std::make_unique<Transform>(), ClassRegistry::find(typeid(Transform))));
    g->transform_ = t;
    if (parent) {
        // The link is written directly, without markDirty, because a new transform starts out
        // dirty.
        g->parent_ = parent;
        parent->children_.push_back(g);
    }
    if (!g->held_) propagateActive(g, active && (!parent || parent->activeInHierarchy_));
    return g;
}

void World::registerObject(GameObject* g) {
    // The counter only grows here, so appending keeps both index lists sorted by order, as
    // insertOrdered requires.
    g->order_ = nextOrder_++;
    byName_[g->name_].push_back(g);
    byTag_[g->tag_].push_back(g);
}

// Takes the old key as a parameter because the object already carries its new name or tag by the
// time this runs.
void World::removeFromIndex(detail::NameIndex& idx, GameObject* g, const std::string& key) {
    auto it = idx.find(key);
    if (it == idx.end()) return;
    std::erase(it->second, g);
    if (it->second.empty()) idx.erase(it);
}

namespace {
// Binary search by scene order, valid only on a sorted list. An object of order 5 renamed into a
// list holding 3 and 9 lands between them, so searches by name still meet the earliest object
// first.
void insertOrdered(std::vector<GameObject*>& v, GameObject* g) {
    auto pos = std::lower_bound(v.begin(), v.end(), g,
                                [](const GameObject* a, const GameObject* b) { return a->sceneOrder() < b->sceneOrder(); });
    v.insert(pos, g);
}
}  // namespace

void World::renameObject(GameObject* g, const std::string& oldName) {
    removeFromIndex(byName_, g, oldName);
    insertOrdered(byName_[g->name_], g);
}

void World::retagObject(GameObject* g, const std::string& oldTag) {
    removeFromIndex(byTag_, g, oldTag);
    insertOrdered(byTag_[g->tag_], g);
}

GameObject* World::find(std::string_view name) const {
    auto it = byName_.find(name);
    if (it == byName_.end()) return nullptr;
    // Several objects may share a name; the first active one in scene order wins, and if all are
    // inactive the result is null.
    for (GameObject* g : it->second)
        if (g->activeInHierarchy_) return g;
    return nullptr;
}

GameObject* World::findIncludingInactive(std::string_view name) const {
    auto it = byName_.find(name);
    if (it == byName_.end()) return nullptr;
    // Inactive objects count here, but held ones are still being built and stay hidden.
    for (GameObject* g : it->second)
        if (!g->held_) return g;
    return nullptr;
}

GameObject* World::findWithTag(std::string_view tag) const {
    auto it = byTag_.find(tag);
    if (it == byTag_.end()) return nullptr;
    for (GameObject* g : it->second)
        if (g->activeInHierarchy_) return g;
    return nullptr;
}

std::vector<GameObject*> World::findAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    auto it = byTag_.find(tag);
    if (it == byTag_.end()) return out;
    for (GameObject* g : it->second)
        if (g->activeInHierarchy_) out.push_back(g);
    return out;
}

std::vector<GameObject*> World::roots() const {
    std::vector<GameObject*> out;
    for (auto& g : objects_)
        if (!g->parent_ && !g->held_) out.push_back(g.get());
    return out;
}

// ---------------------------------------------------------------- lifecycle

void World::componentAttached(Component* c) {
    // Behaviours enter the updater lists even on an inactive object, since runUpdates checks their
    // state on each pass. Awake and onEnable run at once only if the object is active; otherwise
    // propagateActive runs them later.
    auto* b = dynamic_cast<Behaviour*>(c);
    if (!b) return;
    if (b->hasUpdate_) updaters_.push_back(b);
    if (b->hasFixedUpdate_) fixedUpdaters_.push_back(b);
    if (b->hasLateUpdate_) lateUpdaters_.push_back(b);
    GameObject* g = c->gameObject();
    if (!g->activeInHierarchy_ || g->destroyRequested_) return;
    Ref<Behaviour> self(b);
    // Set before the call, so that a nested activation from inside awake() does not run it a
    // second time.
    b->awoken_ = true;
    b->awake();
    // awake() may have disabled the behaviour, deactivated the object or already triggered
    // onEnable, so everything is tested again.
    if (self && b->enabled_ && !b->enableNotified_ && g->activeInHierarchy_ && !g->destroyRequested_) {
        b->enableNotified_ = true;
        b->onEnable();
        if (self) queueStart(b);
    }
}

// `started_` limits start() to one call in a behaviour's life, and `startQueued_` keeps it from
// standing in the queue twice when it is switched off and on before runStarts.
void World::queueStart(Behaviour* b) {
    if (b->started_ || b->startQueued_) return;
    b->startQueued_ = true;
    startQueue_.emplace_back(b);
}

void World::behaviourEnabledChanged(Behaviour* b) {
    GameObject* g = b->gameObject();
    // On an inactive object only the flag matters; propagateActive reads it when the object
    // becomes active.
    if (!g || !g->activeInHierarchy_ || g->destroyRequested_) return;
    if (b->enabled_ && !b->enableNotified_) {
        // Reached when an earlier component's awake() enables a later one on the same object
        // during activation: the later one must awake before its onEnable.
        if (!b->awoken_) {
            b->awoken_ = true;
            b->awake();
        }
        b->enableNotified_ = true;
        b->onEnable();
        queueStart(b);
    } else if (!b->enabled_ && b->enableNotified_) {
        // `enableNotified_` pairs the callbacks: onDisable runs only after an onEnable. Routines
        // are not stopped here, unlike on deactivation of the object.
        b->enableNotified_ = false;
        b->onDisable();
    }
}

// Carries a change of the active state down the tree. An object already in the wanted state ends
// the walk, so nothing below it is notified twice. The new state is stored before any callback
// runs, and the components and children are copied as Refs because callbacks may add, free or move
// them.
void World::propagateActive(GameObject* g, bool active) {
    if (g->held_ || g->activeInHierarchy_ == active) return;
    g->activeInHierarchy_ = active;
    Ref<GameObject> self(g);
    std::vector<Ref<Component>> comps;
    comps.reserve(g->components_.size());
    for (auto& c : g->components_) comps.emplace_back(c.get());
    std::vector<Ref<GameObject>> kids(g->children_.begin(), g->children_.end());

    if (active) {
        bool first = !g->everActive_;
        g->everActive_ = true;
        // Marks the first activation only. A destroy() of this object or one below it in that time
        // becomes a quiet one, without onDisable and onDestroy.
        g->creating_ = first;
        for (auto& cr : comps) {
            if (!self || g->destroyRequested_ || !g->activeInHierarchy_) break;
            auto* b = dynamic_cast<Behaviour*>(cr.get());
            if (!b || b->destroyRequested_) continue;
            // Each component gets awake and then onEnable before the next one awakes. A disabled
            // behaviour still awakes but is not enabled.
            if (!b->awoken_) {
                b->awoken_ = true;
                b->awake();
                if (!self || !cr || g->destroyRequested_ || !g->activeInHierarchy_) break;
            }
            if (b->enabled_ && !b->enableNotified_) {
                b->enableNotified_ = true;
                b->onEnable();
                if (cr) queueStart(b);
            }
        }
        if (self) g->creating_ = false;
        for (auto& k : kids) {
            if (!self || !g->activeInHierarchy_ || g->destroyRequested_) break;
            // A child that a callback moved elsewhere is left to its new parent. One with its own
            // switch off stays inactive, and so does everything below it.
            if (k && k->parent_ == g) propagateActive(k.get(), k->activeSelf_);
        }
    } else {
        for (auto& cr : comps) {
            if (!self) break;
            auto* b = dynamic_cast<Behaviour*>(cr.get());
            if (!b) continue;
            if (b->enableNotified_) {
                b->enableNotified_ = false;
                b->onDisable();
            }
            // Routines stop for disabled behaviours too, as theirs may have kept running.
            if (cr) scheduler_.stopAllOf(b);
        }
        if (self) forEachService([&](Service& s) { s.objectDeactivated(*g); });
        for (auto& k : kids) {
            if (!self || g->activeInHierarchy_) break;
            if (k && k->parent_ == g) propagateActive(k.get(), false);
        }
    }
}

void World::activateTree(GameObject* root) {
    std::vector<GameObject*> tree;
    collectTree(root, tree);
    // The whole tree is released before the first callback, because propagateActive ignores held
    // objects and an awake() on the root may search for its children.
    for (GameObject* g : tree) g->held_ = false;
    GameObject* p = root->parent_;
    propagateActive(root, root->activeSelf_ && (!p || p->activeInHierarchy_));
}

void World::runStarts() {
    // The size is read on each turn, so a behaviour queued by another's start() is started in this
    // same pass.
    for (std::size_t i = 0; i < startQueue_.size(); ++i) {
        Behaviour* b = startQueue_[i].get();
        if (!b) continue;
        // Cleared even if the behaviour is skipped below, so that enabling it again can queue it
        // again.
        b->startQueued_ = false;
        GameObject* g = b->gameObject();
        if (b->started_ || !b->enableNotified_ || g->destroyRequested_ || b->destroyRequested_) continue;
        b->started_ = true;
        b->start();
    }
    startQueue_.clear();
}

void World::runUpdates(int which) {
    std::vector<Behaviour*>& list = which == kFixed ? fixedUpdaters_ : which == kUpdate ? updaters_ : lateUpdaters_;
    // The count is taken up front, so behaviours added by a callback wait for the next pass.
    // Destroyed ones remain listed until finishDestroys, which is why their flags are tested, and
    // one enabled midway waits until its start() has run.
    std::size_t n = list.size();
    for (std::size_t i = 0; i < n; ++i) {
        Behaviour* b = list[i];
        if (!b || !b->enableNotified_ || !b->started_ || b->destroyRequested_ || b->owner_->destroyRequested_) continue;
        switch (which) {
            case kFixed: b->fixedUpdate(); break;
            case kUpdate: b->update(); break;
            default: b->lateUpdate(); break;
        }
    }
}

// ---------------------------------------------------------------- frame

void World::frame(float dt) {
    // Written as a negation so that NaN becomes 0 as well as negative values.
    if (!(dt >= 0.0f)) dt = 0.0f;
    ++time_.frameCount_;
    time_.unscaledDelta_ = dt;
    time_.realTime_ += dt;
    // The cap comes before the scale: a frame of 0.5 s at scale 2 gives about 0.667 s of game
    // time, while real time still advances by 0.5 s.
    time_.delta_ = std::min(dt, Time::kMaxDelta) * time_.timeScale_;
    time_.gameTime_ += time_.delta_;
    forEachService([](Service& s) { s.beginFrame(); });

    performPendingLoad();
    // Runs after the load, so behaviours of a new scene start before its first fixed step.
    runStarts();

    time_.fixedAccumulator_ += time_.delta_;
    // Spends game time in whole steps and carries the rest over: 0.05 s from an empty accumulator
    // gives two steps and leaves 0.01 s. The small tolerance lets a sum that rounding left just
    // under 0.02 still count as a step.
    while (time_.fixedAccumulator_ >= static_cast<double>(Time::kFixedStep) - 1e-9) {
        time_.fixedAccumulator_ -= static_cast<double>(Time::kFixedStep);
        // Set before the starts, so that a start() run here also reads the fixed step as its delta
        // time.
        time_.inFixedStep_ = true;
        runStarts();
        runUpdates(kFixed);
        forEachService([](Service& s) { s.fixedStep(Time::kFixedStep); });
        time_.inFixedStep_ = false;
    }
    // The tolerance above can leave a tiny negative remainder.
    if (time_.fixedAccumulator_ < 0) time_.fixedAccumulator_ = 0;

    forEachService([](Service& s) { s.pointerStep(); });
    // Behaviours created in the fixed steps or by pointer handling get start() before their first
    // update().
    runStarts();
    runUpdates(kUpdate);
    scheduler_.step();
    float d = time_.delta_;
    forEachService([d](Service& s) { s.tweenStep(d); });
    runUpdates(kLate);
    forEachService([](Service& s) { s.renderStep(); });
    // Objects passed to destroy() during the frame stay allocated until here, after the update
    // callbacks and the render hooks.
    finishDestroys();
    forEachService([](Service& s) { s.endFrame(); });
    if (prefs_) prefs_->flush();
}

// ---------------------------------------------------------------- destroy

void World::destroy(GameObject* g) {
    if (!g || g->isDead() || g->destroyRequested_) return;
    bool quiet = false;
    // Quiet if the object or one above it is in its first activation.
    for (GameObject* a = g; a; a = a->parent_) quiet = quiet || a->creating_;
    std::vector<GameObject*> tree;
    collectTree(g, tree);
    // Marking the whole tree stops its updates at once and makes a later destroy() of a child do
    // nothing. Only the root is queued, because releaseTree collects the rest.
    for (GameObject* o : tree) {
        o->destroyRequested_ = true;
        if (quiet) o->quietDestroy_ = true;
    }
    destroyQueue_.emplace_back(g);
}

void World::destroy(Component* c) {
    if (!c || c->isDead() || c->destroyRequested_) return;
    if (dynamic_cast<Transform*>(c)) {
        log_.error("A transform cannot be removed from its object; destroy the object instead");
        return;
    }
    c->destroyRequested_ = true;
    componentDestroyQueue_.emplace_back(c);
}

void World::destroy(GameObject* g, float delay) {
    if (!g) return;
    if (delay <= 0.0f) destroy(g);
    else scheduler_.destroyLater(g, delay);
}

void World::finishDestroys() {
    // onDisable and onDestroy may queue further objects or components, so this repeats until both
    // queues are empty. Each queue is moved out first, since those callbacks append to the member
    // while the batch is being walked.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        auto comps = std::move(componentDestroyQueue_);
        componentDestroyQueue_.clear();
        // A component whose object is going too is left to releaseTree, which would otherwise meet
        // it after its callbacks had run.
        for (auto& c : comps)
            if (c && !c->gameObject()->destroyRequested_) destroyComponentNow(c.get(), true);
        auto objs = std::move(destroyQueue_);
        destroyQueue_.clear();
        std::vector<GameObject*> dead;
        for (auto& g : objs)
            if (g) releaseTree(g.get(), !g->quietDestroy_, dead);
        freeObjects(dead, {});
    }
}

void World::destroyComponentNow(Component* c, bool callbacks) {
    Ref<Component> self(c);
    if (auto* b = dynamic_cast<Behaviour*>(c); b && callbacks) {
        if (b->enableNotified_) {
            b->enableNotified_ = false;
            b->onDisable();
        }
        // A behaviour that never awoke gets no onDestroy.
        if (self && b->awoken_) b->onDestroy();
    }
    if (!self) return;
    // Comes after the callbacks, so routines they started are dropped as well.
    if (auto* b = dynamic_cast<Behaviour*>(c)) scheduler_.dropAllOf(b);
    c->onDetached();
    freeObjects({}, {c});
}

// Runs the last callbacks of a tree and cuts it loose, but frees nothing: the objects are added to
// `dead`, and the caller passes that list to freeObjects. `released_` keeps an object that is
// already waiting there from being added twice.
void World::releaseTree(GameObject* root, bool callbacks, std::vector<GameObject*>& dead) {
    if (root->isDead() || root->released_) return;
    std::vector<GameObject*> tree;
    collectTree(root, tree);
    if (callbacks) {
        // Two passes: every behaviour in the tree is disabled before the first onDestroy runs, so
        // no onDestroy meets a neighbour that still counts as enabled.
        std::vector<Ref<GameObject>> refs(tree.begin(), tree.end());
        for (auto& r : refs) {
            if (!r) continue;
            for (auto& c : r->components_) {
                auto* b = dynamic_cast<Behaviour*>(c.get());
                if (b && b->enableNotified_) {
                    b->enableNotified_ = false;
                    b->onDisable();
                }
            }
        }
        for (auto& r : refs) {
            if (!r) continue;
            std::vector<Ref<Component>> comps;
            for (auto& c : r->components_) comps.emplace_back(c.get());
            for (auto& c : comps)
                if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->awoken_) b->onDestroy();
        }
        // Callbacks may have destroyed or moved parts of the tree: take it again.
        if (root->isDead() || root->released_) return;
        tree.clear();
        collectTree(root, tree);
    }
    for (GameObject* g : tree) {
        g->destroyRequested_ = true;
        g->released_ = true;
        // Services hear of the object while its components are still attached.
        forEachService([&](Service& s) { s.objectDestroyed(*g); });
        for (auto& c : g->components_)
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) scheduler_.dropAllOf(b);
        for (auto& c : g->components_) c->onDetached();
    }
    // Only the root is unlinked from outside; links within the tree may stay, because all of it is
    // freed together.
    if (root->parent_) std::erase(root->parent_->children_, root);
    root->parent_ = nullptr;
    dead.insert(dead.end(), tree.begin(), tree.end());
}

void World::freeObjects(const std::vector<GameObject*>& dead, const std::vector<Component*>& deadComponents) {
    // Holds the addresses of objects and components alike, so each list needs one pass with a set
    // lookup however many objects die.
    std::unordered_set<const void*> gone;
    for (GameObject* g : dead) {
        gone.insert(g);
        for (auto& c : g->components_) gone.insert(c.get());
    }
    unindex(byName_, dead, gone, [](const GameObject* g) -> const std::string& { return g->name(); });
    unindex(byTag_, dead, gone, [](const GameObject* g) -> const std::string& { return g->tag(); });
    for (Component* c : deadComponents) gone.insert(c);
    auto isGone = [&](Behaviour* b) { return gone.count(b) != 0; };
    std::erase_if(updaters_, isGone);
    std::erase_if(fixedUpdaters_, isGone);
    std::erase_if(lateUpdaters_, isGone);
    for (Component* c : deadComponents) {
        // The owner is read first, as erasing the component from its list frees it.
        GameObject* g = c->gameObject();
        c->kill();
        std::erase_if(g->components_, [&](const std::unique_ptr<Component>& p) { return p.get() == c; });
    }
    if (dead.empty()) return;
    // Every object and component is killed before the first is freed, so no destructor runs while
    // part of the group still counts as alive.
    for (GameObject* g : dead) {
        g->kill();
        for (auto& c : g->components_) c->kill();
    }
    std::erase_if(objects_, [&](const std::unique_ptr<GameObject>& p) { return gone.count(p.get()) != 0; });
}

void World::purgeQuietly(GameObject* root) { purgeQuietly(std::vector<GameObject*>{root}); }

void World::purgeQuietly(const std::vector<GameObject*>& roots) {
    // One pass over the world's lists for all the trees, however many there are.
    std::vector<GameObject*> trees;
    // No callbacks run and services are not told. A root that lies inside another must come first
    // in the list: it is then unlinked before the outer tree is collected, and its objects are not
    // taken twice.
    for (GameObject* root : roots) {
        if (!root || root->isDead()) continue;
        collectTree(root, trees);
        if (root->parent_) std::erase(root->parent_->children_, root);
        root->parent_ = nullptr;
    }
    for (GameObject* g : trees)
        for (auto& c : g->components_) {
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) scheduler_.dropAllOf(b);
            c->onDetached();
        }
    freeObjects(trees, {});
}

void World::dontDestroyOnLoad(GameObject* g) {
    if (!g) return;
    // switchScene looks at the keep flag on roots only, so the object has to become one. Its
    // children stay with it.
    if (g->parent_) g->setParent(nullptr);
    g->keep_ = true;
}

// ---------------------------------------------------------------- instantiate

GameObject* World::instantiate(const Template& t) {
    return instantiate(t, Vec3(0), Quat(1, 0, 0, 0), nullptr);
}

GameObject* World::instantiate(const Template& t, const Vec3& position, const Quat& rotation, GameObject* parent) {
    GameObject* g = nullptr;
    try {
        g = buildTemplate(*this, t, parent);
    } catch (const SceneError& e) {
        log_.error(e.what());
        return nullptr;
    }
    // Name and pose are set before activation, so awake() already sees the final values. The
    // position is in world space even when a parent is given.
    g->setName(g->name() + "(Clone)");
    g->transform().setPosition(position);
    g->transform().setRotation(rotation);
    activateTree(g);
    return g;
}

// Copies a subtree depth first and records each original with its copy in `map`. It only clones;
// references inside the clones still point at the originals until the caller remaps them.
GameObject* World::copyTree(const GameObject& src, GameObject* parent, RemapTable& map,
                            std::vector<std::pair<Component*, const Component*>>& copied) {
    GameObject* g = createObject(src.name_, parent, src.activeSelf_);
    g->setTag(src.tag_);
    Transform& t = g->transform();
    // Copies the fields directly, so the Euler angles stay as written instead of being derived
    // again from the quaternion. One markDirty then covers all four.
    t.localPosition_ = src.transform_->localPosition_;
    t.localEuler_ = src.transform_->localEuler_;
    t.localRotation_ = src.transform_->localRotation_;
    t.localScale_ = src.transform_->localScale_;
    t.markDirty();
    map.map[&src] = g;
    map.map[src.transform_] = &t;
    for (auto& c : src.components_) {
        if (c.get() == src.transform_) continue;
        const ClassInfo* info = c->classInfo();
        if (!info || !info->clone) {
            // A component that cannot be cloned is logged and left out; the rest of the object is
            // still copied.
            log_.errorf("cannot copy component {} of {}", c->typeName(), src.name_);
            continue;
        }
        Component* copy = g->attach(info->clone(*c), info);
        map.map[c.get()] = copy;
        copied.emplace_back(copy, c.get());
    }
    for (GameObject* child : src.children_) copyTree(*child, g, map, copied);
    return g;
}

GameObject* World::instantiate(const GameObject& original, GameObject* parent) {
    return instantiate(original, original.transform().position(), original.transform().rotation(), parent);
}

GameObject* World::instantiate(const GameObject& original, const Vec3& position, const Quat& rotation, GameObject* parent) {
    if (original.isDead()) return nullptr;
    RemapTable map;
    std::vector<std::pair<Component*, const Component*>> copied;
    // With the hold in place createObject makes inactive, held objects, so attaching the clones
    // runs no awake() before their references are remapped.
    beginHold();
    GameObject* g = copyTree(original, parent, map, copied);
    endHold();
    // Waits for the complete copy, because a field may refer to an object that was cloned after
    // its holder. The walk over base classes reaches inherited fields too.
    for (auto& [copy, src] : copied) {
        const ClassInfo* info = copy->classInfo();
        for (const ClassInfo* ci = info; ci; ci = ci->base())
            for (auto& [name, f] : ci->fields)
                if (f.remap) f.remap(*copy, map);
    }
    g->setName(original.name_ + "(Clone)");
    g->transform().setPosition(position);
    g->transform().setRotation(rotation);
    activateTree(g);
    return g;
}

std::shared_ptr<const Template> World::loadResource(std::string_view pathIn) {
    // Leading slashes go first, so "/ui/panel" and "ui/panel" share one cache entry; both read
    // resources/ui/panel.json under the data folder.
    std::string path(pathIn);
    while (!path.empty() && path.front() == '/') path.erase(path.begin());
    // Refuses two dots anywhere in the path, even inside a file name.
    if (path.find("..") != std::string::npos) {
        log_.errorf("resource path \"{}\" leaves the resources folder", path);
        return nullptr;
    }
    if (auto it = resourceCache_.find(path); it != resourceCache_.end()) return it->second;
    std::string file = config_.dataDir + "/resources/" + path;
    if (!file.ends_with(".json")) file += ".json";
    try {
        auto t = readTemplate(file);
        // Only a successful read is cached, so a missing or broken file is tried again on the next
        // call.
        resourceCache_[path] = t;
        return t;
    } catch (const SceneError& e) {
        log_.error(e.what());
        return nullptr;
    }
}

// ---------------------------------------------------------------- scenes

void World::onSceneLoaded(Behaviour* owner, std::function<void(int, const std::string&)> fn) {
    Listener l;
    l.owner = owner;
    // Tells a listener that never had an owner from one whose owner has died; in both cases the
    // Ref is null.
    l.ownerless = owner == nullptr;
    l.fn = std::move(fn);
    sceneLoadedListeners_.push_back(std::move(l));
}

void World::loadScene(int index) {
    // Nothing is loaded yet, so the caller's scene stays intact until a later performPendingLoad.
    // A second request before then replaces the first.
    pendingLoad_ = std::make_unique<SceneSwitch>();
    pendingLoad_->index = index;
}

void World::loadScene(std::string_view name) {
    try {
        if (const SceneEntry* e = scenes_->byName(name)) {
            loadScene(e->index);
            return;
        }
        // An unknown name is only logged and leaves an earlier pending request in place.
        log_.errorf("Scene \"{}\" is not in the build list", name);
    } catch (const SceneError& e) {
        log_.error(e.what());
    }
}

AsyncOperation World::loadSceneAsync(int index) {
    pendingLoad_ = std::make_unique<SceneSwitch>();
    pendingLoad_->index = index;
    pendingLoad_->async = std::make_shared<AsyncState>();
    return AsyncOperation(pendingLoad_->async);
}

void World::performPendingLoad() {
    if (!pendingLoad_) return;
    if (pendingLoad_->async && pendingLoad_->framesWaited == 0) {
        // An asynchronous load reads in one frame and switches in the next.
        pendingLoad_->framesWaited = 1;
        pendingLoad_->async->progress = 0.5f;
        return;
    }
    // Moved out before loading, so a loadScene() called by a callback during the switch is kept as
    // a new request.
    auto job = std::move(pendingLoad_);
    std::string error;
    // A failed load also ends with progress 1 and `done` set, so `failed` is what tells the two
    // outcomes apart.
    if (!loadSceneNow(job->index, &error) && job->async) job->async->failed = true, job->async->error = error;
    if (job->async) job->async->progress = 1.0f, job->async->done = true;
}

bool World::loadSceneNow(int index, std::string* error) {
    try {
        const SceneEntry* e = scenes_->byIndex(index);
        if (!e) throw SceneError(fmt::format("Scene with build index {} is not in the build list", index));
        return switchScene(e->index, e->name, scenes_->pathOf(*e), error);
    } catch (const SceneError& ex) {
        log_.error(ex.what());
        if (error) *error = ex.what();
        return false;
    }
}

bool World::loadSceneFile(const std::string& path, std::string* error) {
    std::string name = std::filesystem::path(path).stem().string();
    // A scene loaded by path has index -1 and takes its name from the file: "levels/harbor.json"
    // becomes "harbor".
    return switchScene(-1, name, path, error);
}

bool World::switchScene(int index, const std::string& name, const std::string& path, std::string* error,
                        const std::shared_ptr<AsyncState>&) {
    // The new scene is built in full before the old one is touched, so a file that cannot be read
    // or built leaves the current scene running.
    std::vector<GameObject*> built;
    try {
        nlohmann::json doc = readJsonFile(path);
        built = buildScene(*this, doc, path);
    } catch (const SceneError& ex) {
        log_.errorf("Scene load failed: {}", ex.what());
        if (error) *error = ex.what();
        return false;
    }
    // Unload what is not kept.
    std::vector<Ref<GameObject>> old;
    // Collects the roots to unload. Kept roots stay, and held ones are skipped because they still
    // wait for activateTree.
    for (auto& g : objects_)
        if (!g->parent_ && !g->keep_ && !g->held_) old.emplace_back(g.get());
    std::vector<GameObject*> dead;
    for (auto& r : old)
        if (r) releaseTree(r.get(), true, dead);
    freeObjects(dead, {});
    // Set after the old scene's last callbacks and before the new objects awake, so each side sees
    // its own scene as the active one.
    activeSceneIndex_ = index;
    activeSceneName_ = name;
    for (GameObject* g : built) activateTree(g);
    forEachService([](Service& s) { s.sceneLoaded(); });
    // Works on a copy because a listener may register another one. Listeners whose owner has died
    // are skipped here and removed afterwards.
    auto listeners = sceneLoadedListeners_;
    for (auto& l : listeners)
        if (l.ownerless || l.owner) l.fn(index, name);
    std::erase_if(sceneLoadedListeners_, [](const Listener& l) { return !l.ownerless && !l.owner; });
    return true;
}

}  // namespace eng
