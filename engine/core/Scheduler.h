#pragma once
// Waiting routines and delayed calls by name. Both wait in one queue so that
// those due in the same frame run in the order in which they began waiting.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace eng {

class World;
class Behaviour;
class GameObject;

class Scheduler {
public:
    explicit Scheduler(World& world) : world_(world) {}
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;

    RoutineHandle start(Routine r, Behaviour* owner);
    void stop(RoutineHandle h);
    void stopAllOf(const Behaviour* owner);
    bool isRunning(RoutineHandle h) const { return routines_.count(h.id) != 0; }
    std::size_t routineCount() const { return routines_.size(); }

    void invoke(Behaviour* owner, std::string_view op, float delay, float repeatRate);
    void cancelInvoke(const Behaviour* owner, std::string_view op);  // empty op: all of owner
    bool isInvoking(const Behaviour* owner, std::string_view op) const;
    void dropAllOf(const Behaviour* owner);

    // Destroys `target` after `delay` seconds of game time.
    void destroyLater(GameObject* target, float delay);

    // Runs everything that is due now.
    void step();
    // Drops every routine and delayed call (world teardown).
    void clear();

private:
    struct RoutineRecord {
        Routine::Handle handle;
        Behaviour* owner = nullptr;
        std::uint64_t waitSeq = 0;
        std::uint64_t parent = 0;  // a routine waiting for this one to end
        bool running = false;
        bool stopRequested = false;
    };
    enum class EntryKind { Routine, Invoke, Destroy };
    struct Entry {
        EntryKind kind = EntryKind::Routine;
        std::uint64_t frame = 0;
        double due = 0.0;  // game or real time, by wait kind
        std::uint64_t routine = 0;
        Behaviour* owner = nullptr;
        std::string op;
        float repeat = -1.0f;
        Ref<GameObject> target;
    };

    void resume(std::uint64_t id);
    void enqueueWait(std::uint64_t id);
    void finish(std::uint64_t id);
    bool isDue(const Entry& e) const;
    void runInvoke(Entry e);

    World& world_;
    std::uint64_t nextId_ = 1;
    std::uint64_t nextSeq_ = 1;
    std::unordered_map<std::uint64_t, RoutineRecord> routines_;
    std::map<std::uint64_t, Entry> waiting_;  // by the order in which they began waiting
};

}  // namespace eng
