#pragma once
// Which colliders touch after a physics step, and the enter, stay and exit
// callbacks that follow from comparing that with the step before.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/Collision.h"

class btCollisionDispatcher;
class btCollisionWorld;
struct btBroadphasePair;
struct btDispatcherInfo;

namespace eng {
class Collider;
class Collider2D;
}  // namespace eng

namespace eng::detail {

enum class Phase { Enter, Stay, Exit };

// A touching pair, `a` being the side that joined the simulation first.
template <class C>
struct Pair {
    std::uint64_t idA = 0, idB = 0;
    bool trigger = false;
    Ref<C> a, b;
    std::vector<ContactPoint> points;  // as `a` sees them
};

template <class C>
class PairSet {
public:
    // The pair of this step for x and y (added when new); `flip` tells that x is its `b`.
    Pair<C>& touch(C& x, C& y, std::uint64_t idX, std::uint64_t idY, bool trigger, bool& flip);
    // Exits of the last step's pairs that are gone, then enters and stays; `live`
    // says whether a pair's colliders still take part as they did.
    template <class Live, class Send>
    void advance(Live&& live, Send&& send);
    std::size_t size() const { return current_.size(); }

private:
    struct Key {
        std::uint64_t a, b;
        bool trigger;
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const {
            return std::hash<std::uint64_t>{}(k.a * 0x9E3779B97F4A7C15ull ^ (k.b << 1) ^ (k.trigger ? 1u : 0u));
        }
    };
    std::vector<Pair<C>> current_, previous_;
    std::unordered_map<Key, std::size_t, KeyHash> currentIndex_, previousIndex_;
};

class ContactTracker {
public:
    // Bullet's narrow phase for a pair the broadphase found, except for pairs with a
    // trigger or 2D collider: those are tested afresh in `gather` instead, because
    // the contact points Bullet keeps from step to step outlive the overlap.
    static void narrowPhase(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info);
    // Reads this step's touching pairs: solid ones from Bullet's contact manifolds,
    // trigger and 2D ones from the shapes as they stand now.
    void gather(btCollisionWorld& world);
    // Calls the callbacks for the pairs read by the last gather.
    void dispatch();

private:
    PairSet<Collider> pairs3D_;
    PairSet<Collider2D> pairs2D_;
};

template <class C>
Pair<C>& PairSet<C>::touch(C& x, C& y, std::uint64_t idX, std::uint64_t idY, bool trigger, bool& flip) {
    flip = idY < idX;
    Key k{flip ? idY : idX, flip ? idX : idY, trigger};
    auto [it, added] = currentIndex_.try_emplace(k, current_.size());
    if (added) {
        Pair<C>& p = current_.emplace_back();
        p.idA = k.a;
        p.idB = k.b;
        p.trigger = trigger;
        p.a = flip ? &y : &x;
        p.b = flip ? &x : &y;
    }
    return current_[it->second];
}

template <class C>
template <class Live, class Send>
void PairSet<C>::advance(Live&& live, Send&& send) {
    std::vector<Pair<C>> now = std::move(current_);
    std::vector<Pair<C>> before = std::move(previous_);
    auto nowIndex = std::move(currentIndex_);
    auto beforeIndex = std::move(previousIndex_);
    current_.clear();
    currentIndex_.clear();
    for (Pair<C>& p : before)
        if (!nowIndex.count(Key{p.idA, p.idB, p.trigger}) && live(p)) send(p, Phase::Exit);
    for (Pair<C>& p : now)
        if (live(p)) send(p, beforeIndex.count(Key{p.idA, p.idB, p.trigger}) ? Phase::Stay : Phase::Enter);
    previousIndex_ = std::move(nowIndex);
    previous_ = std::move(now);
}

}  // namespace eng::detail
