/*
 * Runs coroutines, delayed calls and delayed destruction from one queue, as step() finds them due.
 * routines_ holds the coroutine handles by id, waiting_ holds the waits by rising sequence number,
 * and waitSeq links a routine to its wait. A routine circles from resume(), which runs it to its
 * next suspension, through enqueueWait() and step() back to resume(), until finish() destroys it.
 * Resumed code can call back into the scheduler, so records are looked up again by id afterwards.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace eng {

Scheduler::~Scheduler() { clear(); }

void Scheduler::clear() {
    // The table is emptied before the frames are destroyed, so a destructor of a routine's local
    // that calls back in finds no half-destroyed records.
    auto routines = std::move(routines_);
    routines_.clear();
    waiting_.clear();
    for (auto& [id, r] : routines)
        if (r.handle) r.handle.destroy();
}

// Runs the routine up to its first suspension before returning. If it ends within that run, the
// returned handle is already no longer running.
RoutineHandle Scheduler::start(Routine r, Behaviour* owner) {
    Routine::Handle h = r.release();
    if (!h) return {};
    std::uint64_t id = nextId_++;
    routines_[id] = RoutineRecord{h, owner};
    resume(id);
    return RoutineHandle{id};
}

void Scheduler::resume(std::uint64_t id) {
    auto it = routines_.find(id);
    if (it == routines_.end()) return;
    it->second.running = true;
    it->second.handle.promise().wait = Wait{};
    it->second.handle.resume();
    // The routine may have started others, and the insertion can invalidate the iterator, so the
    // record is looked up again.
    it = routines_.find(id);
    if (it == routines_.end()) return;
    RoutineRecord& rec = it->second;
    // Must be cleared before finish(), which merely notes a stop request while the flag is set.
    rec.running = false;
    auto& promise = rec.handle.promise();
    if (promise.error) {
        try {
            std::rethrow_exception(promise.error);
        } catch (const std::exception& e) {
            world_.log().errorf("routine of {} stopped by an error: {}",
                                rec.owner ? rec.owner->name() : std::string("world"), e.what());
        } catch (...) {
            world_.log().error("routine stopped by an unknown error");
        }
        finish(id);
        return;
    }
    if (rec.stopRequested || rec.handle.done()) {
        finish(id);
        return;
    }
    enqueueWait(id);
}

void Scheduler::enqueueWait(std::uint64_t id) {
    RoutineRecord& rec = routines_.at(id);
    Wait& w = rec.handle.promise().wait;
    Entry e;
    e.kind = EntryKind::Routine;
    e.routine = id;
    e.frame = world_.time().frameCount();
    switch (w.kind) {
        case Wait::Kind::GameSeconds: e.due = world_.time().timeExact() + w.seconds; break;
        case Wait::Kind::RealSeconds: e.due = world_.time().realTimeExact() + w.seconds; break;
        default: break;
    }
    std::uint64_t seq = nextSeq_++;
    rec.waitSeq = seq;
    // The parent's wait is queued before the child runs, so a child that stops its parent finds an
    // entry to remove.
    waiting_.emplace(seq, std::move(e));
    if (w.kind == Wait::Kind::Child) {
        // The nested routine runs at once, as if started here, with the same owner.
        auto child = Routine::Handle::from_address(w.child.address());
        w.child = {};
        std::uint64_t childId = nextId_++;
        routines_[childId] = RoutineRecord{child, rec.owner, 0, id};
        // For a Child wait, seconds carries the child's id, which isDue() reads back. A double
        // holds whole numbers exactly up to 2^53.
        w.seconds = static_cast<double>(childId);
        // Nothing of rec or w may be used after this call, since the child can cause the parent to
        // be destroyed.
        resume(childId);
    }
}

void Scheduler::finish(std::uint64_t id) {
    auto it = routines_.find(id);
    if (it == routines_.end()) return;
    if (it->second.running) {
        // Stopped from inside itself: destroy once it suspends.
        it->second.stopRequested = true;
        return;
    }
    Routine::Handle h = it->second.handle;
    // A waitSeq of 0 means no wait is queued; numbering starts at 1, so the erase then removes
    // nothing.
    waiting_.erase(it->second.waitSeq);
    routines_.erase(it);
    if (h) h.destroy();
}

void Scheduler::stop(RoutineHandle h) { finish(h.id); }

void Scheduler::stopAllOf(const Behaviour* owner) {
    // The ids are copied first because finish() erases from the map being walked.
    std::vector<std::uint64_t> ids;
    for (auto& [id, r] : routines_)
        if (r.owner == owner) ids.push_back(id);
    for (auto id : ids) finish(id);
}

void Scheduler::invoke(Behaviour* owner, std::string_view op, float delay, float repeatRate) {
    if (!owner->hasOperation(op)) {
        world_.log().errorf("Trying to invoke {}.{}, which does not exist", owner->typeName(), op);
        return;
    }
    Entry e;
    e.kind = EntryKind::Invoke;
    e.frame = world_.time().frameCount();
    e.due = world_.time().timeExact() + std::max(0.0f, delay);
    e.owner = owner;
    e.op = std::string(op);
    e.repeat = repeatRate;
    waiting_.emplace(nextSeq_++, std::move(e));
}

void Scheduler::cancelInvoke(const Behaviour* owner, std::string_view op) {
    std::erase_if(waiting_, [&](const auto& kv) {
        const Entry& e = kv.second;
        return e.kind == EntryKind::Invoke && e.owner == owner && (op.empty() || e.op == op);
    });
}

bool Scheduler::isInvoking(const Behaviour* owner, std::string_view op) const {
    return std::any_of(waiting_.begin(), waiting_.end(), [&](const auto& kv) {
        const Entry& e = kv.second;
        return e.kind == EntryKind::Invoke && e.owner == owner && (op.empty() || e.op == op);
    });
}

void Scheduler::dropAllOf(const Behaviour* owner) {
    cancelInvoke(owner, {});
    stopAllOf(owner);
}

void Scheduler::destroyLater(GameObject* target, float delay) {
    Entry e;
    e.kind = EntryKind::Destroy;
    e.frame = world_.time().frameCount();
    e.due = world_.time().timeExact() + std::max(0.0f, delay);
    e.target = target;
    waiting_.emplace(nextSeq_++, std::move(e));
}

// A time scale of 0 holds back invokes, destruction and game-time waits, while real-time waits go
// on. Timed waits also need a later frame, so waiting 0 seconds still skips to the next one. Async
// and Child waits have no such rule and can end in the same frame.
bool Scheduler::isDue(const Entry& e) const {
    const Time& t = world_.time();
    bool frozen = t.timeScale() == 0.0f;
    if (e.kind != EntryKind::Routine) return !frozen && t.timeExact() >= e.due;
    auto it = routines_.find(e.routine);
    if (it == routines_.end()) return false;
    const Wait& w = it->second.handle.promise().wait;
    bool laterFrame = t.frameCount() > e.frame;
    switch (w.kind) {
        case Wait::Kind::None:
        case Wait::Kind::NextFrame: return laterFrame;
        case Wait::Kind::GameSeconds: return laterFrame && !frozen && t.timeExact() >= e.due;
        case Wait::Kind::RealSeconds: return laterFrame && t.realTimeExact() >= e.due;
        case Wait::Kind::Until: return laterFrame && (!w.predicate || w.predicate());
        case Wait::Kind::Async: return !w.async || w.async->done;
        case Wait::Kind::Child: return routines_.count(static_cast<std::uint64_t>(w.seconds)) == 0;
    }
    return false;
}

void Scheduler::runInvoke(Entry e) {
    Behaviour* owner = e.owner;
    if (e.repeat > 0.0f) {
        Entry again = e;
        // Counted from the planned time, not the actual one, so delays don't add up: due at 2.0
        // with a repeat of 0.5 and run at 2.07, the next is due at 2.5. It is queued before the
        // call so that the operation can cancel it.
        again.due = e.due + e.repeat;
        again.frame = world_.time().frameCount();
        waiting_.emplace(nextSeq_++, std::move(again));
    }
    owner->call(e.op);
}

void Scheduler::step() {
    // Only what began waiting before this pass can be due in it.
    std::uint64_t passStart = nextSeq_;
    // Due entries are picked first and run afterwards, so what one of them changes cannot make
    // another due until the next pass.
    std::vector<std::uint64_t> due;
    for (auto& [seq, e] : waiting_) {
        if (seq >= passStart) break;
        if (isDue(e)) due.push_back(seq);
    }
    for (std::uint64_t seq : due) {
        auto it = waiting_.find(seq);
        if (it == waiting_.end()) continue;  // cancelled by something that ran before it
        Entry e = std::move(it->second);
        waiting_.erase(it);
        switch (e.kind) {
            case EntryKind::Routine: {
                auto r = routines_.find(e.routine);
                // Guards against running a routine for a wait that is no longer its current one.
                if (r == routines_.end() || r->second.waitSeq != seq) break;
                r->second.waitSeq = 0;
                resume(e.routine);
                break;
            }
            case EntryKind::Invoke: runInvoke(std::move(e)); break;
            case EntryKind::Destroy:
                if (e.target) world_.destroy(e.target.get());
                break;
        }
    }
}

}  // namespace eng
