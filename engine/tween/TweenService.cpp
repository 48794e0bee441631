/*
 * Animates an object's position, angles or scale over game time. start reads the parameter table
 * into a Tween, owned by tweens_ and indexed by object and kind in byObject_; tweenStep passes the
 * live ones to advance, which writes the eased value, and finishRun loops the tween or ends it and
 * sends its message. An ended tween is marked dead and leaves the index, but its memory goes at
 * the start of the next tweenStep, so callbacks may start or stop tweens in the middle of a step.
 * dead_ must match the number of marked entries, since count subtracts it.
 */
#include "engine/tween/TweenService.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace eng {

namespace {

constexpr const char* kAxisKeys[3] = {"x", "y", "z"};

Vec3 readValue(TweenKind kind, bool local, const Transform& tr) {
    switch (kind) {
        case TweenKind::move: return local ? tr.localPosition() : tr.position();
        case TweenKind::rotate: return local ? tr.localEulerAngles() : tr.eulerAngles();
        case TweenKind::scale: break;
    }
    return tr.localScale();
}

void writeValue(TweenKind kind, bool local, Transform& tr, const Vec3& v) {
    switch (kind) {
        case TweenKind::move: local ? tr.setLocalPosition(v) : tr.setPosition(v); return;
        case TweenKind::rotate: local ? tr.setLocalEulerAngles(v) : tr.setEulerAngles(v); return;
        case TweenKind::scale: tr.setLocalScale(v); return;
    }
}

// Writes the tween's axes of `v`, leaving the other axes as they stand.
void apply(const Tween& t, GameObject& g, const Vec3& v) {
    Transform& tr = g.transform();
    // World angles under a parent are read back from the rotation and may come
    // out as the other Euler solution, so the untouched axes keep their start values.
    if (t.kind() == TweenKind::rotate && !t.isLocal() && tr.parent()) {
        writeValue(t.kind(), false, tr, v);
        return;
    }
    Vec3 out = readValue(t.kind(), t.isLocal(), tr);
    for (int a = 0; a < 3; ++a)
        if (t.changes(a)) out[a] = v[a];
    writeValue(t.kind(), t.isLocal(), tr, out);
}

}  // namespace

// ---------------------------------------------------------------- requests

void TweenService::start(TweenKind kind, GameObject& target, const TweenArgs& args) {
    if (target.isDead()) return;
    const auto k = static_cast<std::size_t>(kind);
    Slots& slots = byObject_[&target];
    if (Tween* old = slots[k]) {
        // The target is compared too, so a tween left in the slot by an earlier object at this
        // address does not count as the same request.
        if (old->target_.get() == &target && old->args_ == args) return;
        // Marked rather than erased, because start may be called from a callback inside tweenStep,
        // whose loop indexes tweens_.
        old->dead_ = true;
        ++dead_;
        slots[k] = nullptr;
    }

    auto owned = std::make_unique<Tween>();
    Tween& t = *owned;
    t.kind_ = kind;
    t.target_ = Ref<GameObject>(&target);
    t.key_ = &target;
    t.args_ = args;
    // An entry of the wrong type is ignored and the field keeps its default, here and for the keys
    // below.
    if (const TweenValue* v = args.find("islocal"); v && v->flag()) t.local_ = *v->flag();
    if (kind == TweenKind::scale) t.local_ = true;
    if (const TweenValue* v = args.find("easetype"); v && v->curve()) t.ease_ = *v->curve();
    t.curve_ = easeCurve(t.ease_);
    if (const TweenValue* v = args.find("looptype"); v && v->loopMode() && *v->loopMode() <= LoopType::pingPong)
        t.loop_ = *v->loopMode();
    if (const float* d = args.number("delay")) t.delay_ = std::max(0.0f, *d);
    t.delayLeft_ = t.delay_;
    if (const TweenValue* v = args.find("oncomplete"); v && v->text()) t.onComplete_ = *v->text();
    if (const TweenValue* v = args.find("oncompletetarget"); v && v->object()) t.onCompleteTarget_ = *v->object();
    else t.onCompleteTarget_ = Ref<GameObject>(&target);

    // The run goes from the current value; untouched axes keep theirs.
    const Vec3 now = readValue(kind, t.local_, target.transform());
    Vec3 goal = now;
    if (const TweenValue* v = args.find("position"); kind == TweenKind::move && v && v->point()) {
        // x, y and z are read after this and win: position (1, 2, 3) with y = 5 gives the goal (1,
        // 5, 3).
        goal = *v->point();
        t.axes_ = 0b111;
    }
    for (int a = 0; a < 3; ++a) {
        if (const float* n = args.number(kAxisKeys[a])) {
            goal[a] = *n;
            t.axes_ |= static_cast<std::uint8_t>(1u << a);
        }
    }
    t.from_ = now;
    if (kind == TweenKind::rotate) {
        for (int a = 0; a < 3; ++a) {
            if (!t.changes(a)) continue;
            // From 350 to 10 the difference is -340, so the goal becomes 370 and the object turns
            // 20 degrees forward. A goal several turns away loses just one: from 0, 800 becomes
            // 440.
            t.from_[a] = wrap360(now[a]);
            // More than half a turn away: one turn nearer, once.
            float d = goal[a] - t.from_[a];
            if (d > 180.0f) goal[a] -= 360.0f;
            else if (d < -180.0f) goal[a] += 360.0f;
        }
    }
    t.to_ = t.from_;
    for (int a = 0; a < 3; ++a)
        if (t.changes(a)) t.to_[a] = goal[a];

    if (const float* speed = args.number("speed")) {
        float distance = glm::length(t.to_ - t.from_);
        // Moving 3 in x and 4 in y at speed 10 is a distance of 5 and takes 0.5 s. No distance, or
        // a speed of zero or less, gives a run of no length.
        t.length_ = *speed > 0.0f && distance > 0.0f ? distance / *speed : 0.0f;
    } else if (const float* time = args.number("time")) {
        t.length_ = std::max(0.0f, *time);
    }

    slots[k] = &t;
    tweens_.push_back(std::move(owned));
    // A run of no length is at its end at once; its completion waits for the next step.
    if (t.delayLeft_ == 0.0f && t.length_ == 0.0f) apply(t, target, t.to_);
}

TweenService::Slots* TweenService::slotsOf(const GameObject& target) {
    auto it = byObject_.find(&target);
    return it == byObject_.end() ? nullptr : &it->second;
}

const Tween* TweenService::find(const GameObject& target, TweenKind kind) const {
    auto it = byObject_.find(&target);
    if (it == byObject_.end()) return nullptr;
    const Tween* t = it->second[static_cast<std::size_t>(kind)];
    return t && t->target_.get() == &target ? t : nullptr;
}

// tweenStep skips a paused tween altogether, so its delay stands still as well.
void TweenService::pause(const GameObject& target) {
    if (Slots* s = slotsOf(target))
        for (Tween* t : *s)
            if (t) t->paused_ = true;
}

void TweenService::resume(const GameObject& target) {
    if (Slots* s = slotsOf(target))
        for (Tween* t : *s)
            if (t) t->paused_ = false;
}

// Drops the whole index entry at once; a tween stopped during a step is then passed over by the
// dead_ check in tweenStep.
void TweenService::stop(const GameObject& target) {
    auto it = byObject_.find(&target);
    if (it == byObject_.end()) return;
    for (Tween* t : it->second)
        if (t) t->dead_ = true, ++dead_;
    byObject_.erase(it);
}

int TweenService::setTime(const GameObject& target, float seconds) {
    Slots* s = slotsOf(target);
    if (!s) return 0;
    int changed = 0;
    for (Tween* t : *s) {
        if (!t || t->target_.get() != &target) continue;
        // Keep the share of the run that has passed, so the value stays where it is.
        float share = t->length_ > 0.0f ? std::min(t->elapsed_ / t->length_, 1.0f) : 0.0f;
        t->length_ = std::max(0.0f, seconds);
        // Half way through 1 s, a new length of 4 s sets the elapsed time to 2 s. With a new
        // length of 0 the run ends the next time advance gets past the delay.
        t->elapsed_ = share * t->length_;
        ++changed;
    }
    return changed;
}

// The index is keyed by address, so the entry must go before another object can take that address.
void TweenService::objectDestroyed(GameObject& g) { stop(g); }

// Looks up by key_ because target_ may already give null. The slot is cleared just when it still
// holds this tween, as a newer one may have taken it.
void TweenService::unlink(Tween& t) {
    auto it = byObject_.find(t.key_);
    if (it == byObject_.end()) return;
    Tween*& slot = it->second[static_cast<std::size_t>(t.kind_)];
    if (slot != &t) return;
    slot = nullptr;
    if (std::all_of(it->second.begin(), it->second.end(), [](Tween* p) { return p == nullptr; })) byObject_.erase(it);
}

// ---------------------------------------------------------------- stepping

void TweenService::tweenStep(float dt) {
    if (dead_ > 0) {
        // Runs before the time check, so dead tweens are freed even while game time stands still.
        std::erase_if(tweens_, [](const std::unique_ptr<Tween>& t) { return t->dead_; });
        dead_ = 0;
    }
    if (!(dt > 0.0f)) return;  // game time stands still
    // Tweens started during this step (by callbacks) wait for the next one.
    const std::size_t n = tweens_.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Refers to the heap object, so it stays good when a callback's start makes tweens_ grow.
        Tween& t = *tweens_[i];
        if (t.dead_ || t.paused_) continue;
        GameObject* g = t.target_.get();
        if (!g) {
            t.dead_ = true, ++dead_;
            unlink(t);
            continue;
        }
        advance(t, *g, dt);
    }
}

void TweenService::advance(Tween& t, GameObject& g, float dt) {
    if (t.delayLeft_ > 0.0f) {
        if (dt < t.delayLeft_) {
            t.delayLeft_ -= dt;
            return;
        }
        // The rest of the step goes into the run: with 0.04 s of delay left, a step of 0.1 s gives
        // it 0.06 s.
        dt -= t.delayLeft_;
        t.delayLeft_ = 0.0f;
    }
    t.elapsed_ += dt;
    // With a length of 0 this test fails, so the division below is not reached.
    if (t.elapsed_ < t.length_) {
        float share = t.elapsed_ / t.length_;
        // On the way back the curve is read from its end, retracing the way out: a quarter into
        // the return it is taken at 0.75.
        float f = t.curve_(t.back_ ? 1.0f - share : share);
        apply(t, g, t.from_ + (t.to_ - t.from_) * f);
        return;
    }
    // The last step of a run lands exactly on its end.
    apply(t, g, t.back_ ? t.from_ : t.to_);
    finishRun(t);
}

void TweenService::finishRun(Tween& t) {
    // At most one run ends per step, so a run of no length repeats once a step.
    if (t.loop_ != LoopType::none) {
        if (t.loop_ == LoopType::pingPong) t.back_ = !t.back_;
        t.elapsed_ = 0.0f;
        t.delayLeft_ = t.delay_;
        return;
    }
    // Looping tweens have returned above, so their message is not sent.
    std::string op = std::move(t.onComplete_);
    Ref<GameObject> receiver = t.onCompleteTarget_;
    t.dead_ = true, ++dead_;
    unlink(t);
    // Removed first, so the callback may start the next tween of the same kind.
    if (!op.empty())
        if (GameObject* r = receiver.get()) r->sendMessage(op);
}

// ---------------------------------------------------------------- free functions

void moveTo(GameObject& target, const TweenArgs& args) {
    target.world().service<TweenService>().start(TweenKind::move, target, args);
}
void rotateTo(GameObject& target, const TweenArgs& args) {
    target.world().service<TweenService>().start(TweenKind::rotate, target, args);
}
void scaleTo(GameObject& target, const TweenArgs& args) {
    target.world().service<TweenService>().start(TweenKind::scale, target, args);
}

// With no service there are no tweens to pause.
void pauseTweens(const GameObject& target) {
    if (auto* s = target.world().findService<TweenService>()) s->pause(target);
}
void resumeTweens(const GameObject& target) {
    if (auto* s = target.world().findService<TweenService>()) s->resume(target);
}
void stopTweens(const GameObject& target) {
    if (auto* s = target.world().findService<TweenService>()) s->stop(target);
}
int setTweenTime(const GameObject& target, float seconds) {
    auto* s = target.world().findService<TweenService>();
    return s ? s->setTime(target, seconds) : 0;
}
const Tween* findTween(const GameObject& target, TweenKind kind) {
    auto* s = target.world().findService<TweenService>();
    return s ? s->find(target, kind) : nullptr;
}

}  // namespace eng
