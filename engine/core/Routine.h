#pragma once
// Waiting routines: C++20 coroutines that the world resumes when their wait ends.
//
//   eng::Routine Door::open() {
//       co_await eng::seconds(2.0f);      // game time
//       co_await eng::nextFrame();
//       co_await eng::until([&] { return ready; });
//   }
//   startRoutine(open());
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace eng {

// Progress of something that finishes later (a scene load, a web fetch).
struct AsyncState {
    float progress = 0.0f;
    bool done = false;
    bool failed = false;
    std::string error;
};

class AsyncOperation {
public:
    AsyncOperation() : state_(std::make_shared<AsyncState>()) {}
    explicit AsyncOperation(std::shared_ptr<AsyncState> s) : state_(std::move(s)) {}
    float progress() const { return state_->progress; }
    bool isDone() const { return state_->done; }
    bool failed() const { return state_->failed; }
    const std::shared_ptr<AsyncState>& state() const { return state_; }
    void finish() { state_->progress = 1.0f, state_->done = true; }

private:
    std::shared_ptr<AsyncState> state_;
};

class Routine;

// What a suspended routine waits for.
struct Wait {
    enum class Kind { None, NextFrame, GameSeconds, RealSeconds, Until, Async, Child };
    Kind kind = Kind::None;
    double seconds = 0.0;
    std::function<bool()> predicate;
    std::shared_ptr<AsyncState> async;
    std::coroutine_handle<> child;  // a nested routine to run first (owned by the scheduler once taken)
};

class Routine {
public:
    struct promise_type {
        Wait wait;
        std::exception_ptr error;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }
    Handle release() { return std::exchange(handle_, {}); }
    explicit operator bool() const { return static_cast<bool>(handle_); }

    // `co_await other()` inside a routine runs `other` to its end first.
    struct ChildAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child; }
        void await_suspend(Handle parent) noexcept {
            parent.promise().wait = Wait{};
            parent.promise().wait.kind = Wait::Kind::Child;
            parent.promise().wait.child = child;
        }
        void await_resume() const noexcept {}
    };
    ChildAwaiter operator co_await() && { return ChildAwaiter{release()}; }

private:
    Handle handle_;
};

namespace detail {
struct WaitAwaiter {
    Wait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { h.promise().wait = std::move(wait); }
    void await_resume() const noexcept {}
};
}  // namespace detail

// Waits `t` seconds of game time (held while the time scale is 0).
inline detail::WaitAwaiter seconds(float t) {
    Wait w;
    w.kind = Wait::Kind::GameSeconds;
    w.seconds = t;
    return {std::move(w)};
}
// Waits `t` seconds of real time, whatever the time scale.
inline detail::WaitAwaiter realSeconds(float t) {
    Wait w;
    w.kind = Wait::Kind::RealSeconds;
    w.seconds = t;
    return {std::move(w)};
}
// Resumes in the next frame.
inline detail::WaitAwaiter nextFrame() {
    Wait w;
    w.kind = Wait::Kind::NextFrame;
    return {std::move(w)};
}
// Resumes in the first frame in which `pred` holds (checked once a frame).
inline detail::WaitAwaiter until(std::function<bool()> pred) {
    Wait w;
    w.kind = Wait::Kind::Until;
    w.predicate = std::move(pred);
    return {std::move(w)};
}
// Resumes once an asynchronous operation is done.
inline detail::WaitAwaiter operator co_await(const AsyncOperation& op) {
    Wait w;
    w.kind = Wait::Kind::Async;
    w.async = op.state();
    return {std::move(w)};
}

// Identifies a started routine; stopping a finished one does nothing.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

}  // namespace eng
