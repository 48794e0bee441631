#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Service.h"
#include "engine/core/Time.h"

namespace eng {

class Prefs;
class SceneCatalog;
struct Template;

// Tells which object a ray hits first (the physics layer provides one, so that
// pointer events can find colliders without depending on physics).
class RayPicker {
public:
    virtual ~RayPicker() = default;
    virtual GameObject* pick(const Ray& ray, float maxDistance) = 0;
};

struct WorldConfig {
    // Folder with build.json, the scene files and resources/. Empty: the
    // MISSION_DRIVE_DATA environment variable, else the source tree's scenes/.
    std::string dataDir;
    // Preference store file. Empty: MISSION_DRIVE_PREFS, else the user's data directory.
    // ":memory:" keeps the store in memory.
    std::string prefsPath;
    std::uint32_t seed = 5489u;
};

namespace detail {
struct StringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
using NameIndex = std::unordered_map<std::string, std::vector<GameObject*>, StringHash, std::equal_to<>>;
}  // namespace detail

// Owns time, the loaded scene, the objects kept across loads and the services.
class World {
public:
    explicit World(WorldConfig config = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // One frame of `dt` real seconds.
    void frame(float dt);

    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Log& log() { return log_; }
    Random& random() { return random_; }
    Scheduler& scheduler() { return scheduler_; }
    Prefs& prefs();
    const WorldConfig& config() const { return config_; }
    const std::string& dataDir() const { return config_.dataDir; }

    template <class S>
    S& service();
    template <class S>
    S* findService() const;

    // Objects.
    GameObject* createObject(std::string name, GameObject* parent = nullptr, bool active = true);
    // The first object, in scene order, with this name that is active in the hierarchy.
    GameObject* find(std::string_view name) const;
    // As find, but also returns inactive objects (for tools and tests).
    GameObject* findIncludingInactive(std::string_view name) const;
    GameObject* findWithTag(std::string_view tag) const;
    std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
    template <class T>
    T* findObjectOfType() const;
    template <class T>
    std::vector<T*> findObjectsOfType() const;
    std::vector<GameObject*> roots() const;
    std::size_t objectCount() const { return objects_.size(); }

    // Deferred to the end of the frame; the object stays readable until then.
    void destroy(GameObject* g);
    void destroy(Component* c);
    void destroy(GameObject* g, float delay);
    template <class T>
    void destroy(const Ref<T>& r) {
        if (T* p = r.get()) destroy(p);
    }
    GameObject* instantiate(const Template& t, const Vec3& position, const Quat& rotation, GameObject* parent = nullptr);
    GameObject* instantiate(const Template& t) ;
    // Copies a live object and its children; references inside the copy point into the copy.
    GameObject* instantiate(const GameObject& original, const Vec3& position, const Quat& rotation,
                            GameObject* parent = nullptr);
    GameObject* instantiate(const GameObject& original, GameObject* parent = nullptr);
    void dontDestroyOnLoad(GameObject* g);

    // Scenes by build index (scenes/build.json).
    void loadScene(int index);
    void loadScene(std::string_view name);
    AsyncOperation loadSceneAsync(int index);
    // Loads at once; on failure logs, fills `error` and leaves the running scene as it was.
    bool loadSceneNow(int index, std::string* error = nullptr);
    // Loads a scene file that is not in the build list (tests, tools).
    bool loadSceneFile(const std::string& path, std::string* error = nullptr);
    int activeSceneIndex() const { return activeSceneIndex_; }
    const std::string& activeSceneName() const { return activeSceneName_; }
    SceneCatalog& scenes();
    // Called after a new scene's objects are created and enabled, before their starts.
    void onSceneLoaded(Behaviour* owner, std::function<void(int index, const std::string& name)> fn);

    // Templates loaded by name or path from resources/ (cached). Null and a log line when missing or bad.
    std::shared_ptr<const Template> loadResource(std::string_view path);

    void setRayPicker(RayPicker* p) { rayPicker_ = p; }
    RayPicker* rayPicker() const { return rayPicker_; }

    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // Engine internals used by objects and components.
    void registerObject(GameObject* g);
    void renameObject(GameObject* g, const std::string& oldName);
    void retagObject(GameObject* g, const std::string& oldTag);
    void componentAttached(Component* c);
    void behaviourEnabledChanged(Behaviour* b);
    void propagateActive(GameObject* g, bool active);
    void queueStart(Behaviour* b);
    void purgeQuietly(GameObject* g);
    void purgeQuietly(const std::vector<GameObject*>& roots);
    // While a hold is open, created objects stay inactive (scene and template building).
    void beginHold() { ++holdDepth_; }
    void endHold() { --holdDepth_; }
    // Activates a freshly built tree (awake and enable callbacks).
    void activateTree(GameObject* root);

private:
    struct SceneSwitch;
    void runStarts();
    void runUpdates(int which);
    void finishDestroys();
    // Runs the destroy callbacks of a tree and detaches it; its objects join `dead` for freeObjects.
    void releaseTree(GameObject* root, bool callbacks, std::vector<GameObject*>& dead);
    void destroyComponentNow(Component* c, bool callbacks);
    void freeObjects(const std::vector<GameObject*>& dead, const std::vector<Component*>& deadComponents);
    void removeFromIndex(detail::NameIndex& idx, GameObject* g, const std::string& key);
    bool switchScene(int index, const std::string& name, const std::string& path, std::string* error,
                     const std::shared_ptr<AsyncState>& progress = nullptr);
    void performPendingLoad();
    GameObject* copyTree(const GameObject& src, GameObject* parent, RemapTable& map, std::vector<std::pair<Component*, const Component*>>& copied);
    void forEachService(const std::function<void(Service&)>& fn);

    WorldConfig config_;
    Time time_;
    Log log_;
    Random random_;
    Scheduler scheduler_;
    std::unique_ptr<Prefs> prefs_;
    std::unique_ptr<SceneCatalog> scenes_;

    std::vector<std::unique_ptr<GameObject>> objects_;  // in scene order
    detail::NameIndex byName_;
    detail::NameIndex byTag_;
    std::uint64_t nextOrder_ = 1;

    // Per-frame callback lists in scene order; destroyed entries are null until compacted.
    std::vector<Behaviour*> updaters_, fixedUpdaters_, lateUpdaters_;
    std::vector<Ref<Behaviour>> startQueue_;
    std::vector<Ref<GameObject>> destroyQueue_;
    std::vector<Ref<Component>> componentDestroyQueue_;
    int holdDepth_ = 0;  // while > 0, new objects are held inactive until activateTree

    std::vector<std::pair<std::type_index, std::unique_ptr<Service>>> services_;

    struct Listener {
        Ref<Behaviour> owner;
        bool ownerless = false;
        std::function<void(int, const std::string&)> fn;
    };
    std::vector<Listener> sceneLoadedListeners_;
    std::unique_ptr<SceneSwitch> pendingLoad_;
    int activeSceneIndex_ = -1;
    std::string activeSceneName_;
    std::unordered_map<std::string, std::shared_ptr<const Template>> resourceCache_;
    bool quitRequested_ = false;
    bool tearingDown_ = false;
    RayPicker* rayPicker_ = nullptr;
};

template <class S>
S& World::service() {
    for (auto& [t, s] : services_)
        if (t == typeid(S)) return static_cast<S&>(*s);
    auto owned = std::make_unique<S>(*this);
    S& ref = *owned;
    services_.emplace_back(typeid(S), std::move(owned));
    return ref;
}

template <class S>
S* World::findService() const {
    for (auto& [t, s] : services_)
        if (t == typeid(S)) return static_cast<S*>(s.get());
    return nullptr;
}

template <class T>
T* World::findObjectOfType() const {
    for (auto& g : objects_)
        if (g->activeInHierarchy())
            if (T* t = g->getComponent<T>()) {
                if constexpr (std::is_base_of_v<Behaviour, T>) {
                    if (!t->enabled()) continue;
                }
                return t;
            }
    return nullptr;
}

template <class T>
std::vector<T*> World::findObjectsOfType() const {
    std::vector<T*> out;
    for (auto& g : objects_)
        if (g->activeInHierarchy())
            for (T* t : g->getComponents<T>()) out.push_back(t);
    return out;
}

}  // namespace eng
