/*
 * Plays a script's steps one after another against the running world, with one tick() before each
 * frame. tick() sets a step up, asks advance() for its result, applies the timeout and moves on;
 * advance() holds what each kind of step does and returns Waiting to be called again next frame,
 * with phase_ telling it how far it got. The log steps see only what onLog() has been fed. The
 * first failure ends the run: its message is kept, the fingers come off the screen and further
 * ticks return false.
 */
#include "play/PlayRunner.h"

#include <fmt/format.h>

#include <iostream>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/sprites/TextMesh.h"
#include "play/Autopilot.h"
#include "play/Screen.h"

namespace play {

namespace {
using K = Step::Kind;

// The device's back key arrives as Escape.
eng::Key keyOf(const std::string& name) { return name == "back" ? eng::kBackKey : eng::keyFromName(name); }
}  // namespace

PlayRunner::PlayRunner(eng::World& world, std::vector<Step> steps)
    : world_(world), steps_(std::move(steps)), fingers_(world) {}

PlayRunner::~PlayRunner() = default;

// Lines are kept for the whole run, because logMark_ is an index into them and ExpectLog searches
// them all.
void PlayRunner::onLog(const std::string& line) { log_.push_back(line); }

// Steps are numbered from 1 in messages. index_ must name an existing step here and in fail().
void PlayRunner::note(const std::string& what) {
    std::cout << fmt::format("play: step {} ({}): {}\n", index_ + 1, steps_[index_].describe(), what);
}

// Also lifts fingers that earlier steps, such as Press, left down on purpose.
void PlayRunner::fail(const std::string& what) {
    failure_ = fmt::format("step {} ({}): {}", index_ + 1, steps_[index_].describe(), what);
    fingers_.releaseAll();
}

// For an end that comes from outside the script. Steps left over make it a failure, even if the
// last one has acted and is only settling; an outcome already reached stands.
void PlayRunner::stopped(const std::string& why) {
    if (done_ || failed()) return;
    if (index_ < steps_.size()) fail(why);
    else done_ = true;
}

// The kinds that the timeout in tick() can fail. WaitReal is not among them: it runs out on the
// real clock by itself.
bool PlayRunner::waits(const Step& s) const {
    switch (s.kind) {
        case K::Wait: case K::Hold: case K::WaitActive: case K::WaitInactive: case K::WaitLog: case K::WaitScene:
        case K::Drive: case K::Drag:
            return true;
        default: return false;
    }
}

// The kinds that get a settling frame in tick(). Two frames then run between their input and the
// next step's first look: one after the tick that acts and one after the tick that closes the
// step. Other kinds leave one.
bool PlayRunner::injects(const Step& s) const {
    switch (s.kind) {
        case K::Tap: case K::Press: case K::Release: case K::Hold: case K::KeyTap: case K::KeyDown: case K::KeyUp:
        case K::Type: case K::PointerMove: case K::PointerDown: case K::PointerUp: case K::Drag: case K::Drive:
            return true;
        default: return false;
    }
}

std::string PlayRunner::activeState(const std::string& path) const {
    eng::GameObject* g = findPath(world_, path);
    if (!g) return fmt::format("there is no object \"{}\"", path);
    return fmt::format("\"{}\" is {}", path, g->activeInHierarchy() ? "active" : "inactive");
}

// Gives the expect steps their single look: the result is never Waiting, so a false condition
// fails at once, with `saw` as the reason.
PlayRunner::Result PlayRunner::check(bool ok, const std::string& saw) {
    if (ok) return Result::Done;
    why_ = saw;
    return Result::Failed;
}

// True asks the caller to run another frame; false means that the run is over, whether passed or
// failed. At most one step is finished per call.
bool PlayRunner::tick() {
    if (done_ || failed()) return false;
    if (index_ >= steps_.size()) {
        done_ = true;
        return false;
    }
    const Step& s = steps_[index_];
    const double real = world_.time().realTimeExact();
    if (!started_) {
        started_ = true;
        // WaitLog searches from the start of the step before it, so that a line which that step
        // caused at once is not missed. If the step before began with 5 lines logged and this one
        // begins with 9, the search starts at index 5.
        logMark_ = stepLogStart_;
        stepLogStart_ = log_.size();
        phase_ = 0;
        realStart_ = real;
        gameStart_ = world_.time().timeExact();
        why_.clear();
        // The autopilot keeps a reference to the step inside steps_, so steps_ must not change
        // while it drives.
        if (s.kind == K::Drive) autopilot_ = std::make_unique<Autopilot>(world_, fingers_, s);
    }
    // An input step that is done has had the frame it waited for.
    const Result r = settling_ ? Result::Done : advance(s);
    if (r == Result::Failed) {
        fail(why_);
        return false;
    }
    if (r == Result::Waiting) {
        // A game-time wait may take its own length on top of the timeout.
        const double limit = s.timeout + (s.kind == K::Wait || s.kind == K::Hold ? s.number : 0.0);
        // Measured in real time, because a frozen game clock would never reach a limit. A Wait of
        // 5 with a timeout of 10 fails once more than 15 real seconds have passed.
        if (waits(s) && real - realStart_ > limit) {
            if (autopilot_) {
                why_ = autopilot_->whereabouts();
                // Axes and tilt are not fingers, so the clean-up in fail() alone would leave the
                // pedals down.
                autopilot_->letGo();
            }
            const bool frozen = world_.time().timeScale() == 0.0f;
            fail(fmt::format("timed out after {} s{}{}", s.timeout, why_.empty() ? "" : ": ", why_) +
                 (frozen ? " (game time is frozen)" : ""));
            return false;
        }
        return true;
    }
    // What an input step did is given a frame to be seen before the next step looks.
    if (injects(s) && !settling_) {
        settling_ = true;
        return true;
    }
    settling_ = false;
    autopilot_.reset();
    // Makes the next tick run the setup above for the following step.
    started_ = false;
    ++index_;
    if (index_ >= steps_.size()) done_ = true;
    return !done_;
}

PlayRunner::Result PlayRunner::advance(const Step& s) {
    eng::Input& input = world_.service<eng::Input>();
    const double gameElapsed = world_.time().timeExact() - gameStart_;
    switch (s.kind) {
        case K::Tap:
        case K::Type:
            // Finger down, finger up, then for Type the text, Return down and Return up. There is
            // one action per tick, so that the game gets a frame to see each of them.
            if (phase_ == 0) {
                if (!fingers_.press(s.path, s.camera, why_)) {
                    note(why_ + "; the tap touches nothing");
                    if (s.kind == K::Tap) return Result::Done;
                    // Type goes on without its press and enters the text all the same; a Tap that
                    // finds nothing is simply done.
                    phase_ = 2;
                } else {
                    phase_ = 1;
                }
                return Result::Waiting;
            }
            if (phase_ == 1) {
                fingers_.release(s.path);
                phase_ = 2;
                return Result::Waiting;
            }
            if (s.kind == K::Tap) return Result::Done;
            if (phase_ == 2) {
                input.typeText(s.text);
                phase_ = 3;
                return Result::Waiting;
            }
            if (phase_ == 3) {
                input.pressKey(eng::Key::Return);
                phase_ = 4;
                return Result::Waiting;
            }
            input.releaseKey(eng::Key::Return);
            return Result::Done;
        case K::Press:
            if (!fingers_.press(s.path, s.camera, why_)) note(why_ + "; the press touches nothing");
            return Result::Done;
        case K::Release:
            // Unlike a press that finds nothing, lifting a finger that is not there fails the
            // step.
            if (!fingers_.release(s.path)) return check(false, fmt::format("no finger is on \"{}\"", s.path));
            return Result::Done;
        case K::Hold:
            if (phase_ == 0) {
                if (!fingers_.press(s.path, s.camera, why_)) note(why_ + "; the press touches nothing");
                // Set even when the press found nothing: the hold then still lasts its game time,
                // and the press is not tried again.
                phase_ = 1;
            }
            if (gameElapsed + 1e-6 < s.number) return Result::Waiting;
            fingers_.release(s.path);
            return Result::Done;
        case K::KeyTap:
        case K::KeyDown:
        case K::KeyUp: {
            const eng::Key k = keyOf(s.path);
            // Key::Count stands for a name that matches no key.
            if (k == eng::Key::Count) return check(false, fmt::format("there is no key \"{}\"", s.path));
            if (s.kind == K::KeyUp) input.releaseKey(k);
            else if (phase_ == 0) input.pressKey(k);
            // A KeyTap waits after its first call, which pressed the key, and falls through to the
            // release on its second. KeyDown and KeyUp are done in one call.
            if (s.kind == K::KeyTap && phase_++ == 0) return Result::Waiting;
            if (s.kind == K::KeyTap) input.releaseKey(k);
            return Result::Done;
        }
        case K::Axis: input.setAxis(s.path, s.number); return Result::Done;
        case K::Tilt: input.setAcceleration(s.vec); return Result::Done;
        case K::PointerMove:
        case K::PointerDown:
        case K::PointerUp:
        case K::Drag: {
            // Only the first tick of a drag looks at its start. From then on this is the end
            // point, looked up again each tick, so an object that moves is followed.
            const ScreenPlace& place = s.kind == K::Drag && phase_ == 0 ? s.from : s.to;
            eng::Vec2 at{0, 0};
            if (place.point) {
                at = *place.point;
            } else {
                eng::GameObject* g = findPath(world_, place.object);
                if (!g) return check(false, fmt::format("there is no object \"{}\"", place.object));
                std::optional<eng::Vec2> p = screenPointOf(world_, *g, place.camera, why_);
                if (!p) return check(false, fmt::format("\"{}\" is not on the screen: {}", place.object, why_));
                at = *p;
            }
            if (s.kind != K::Drag) {
                // Moved before the button changes, so that the press or release happens at the new
                // place.
                input.moveMouse(at);
                if (s.kind == K::PointerDown) input.pressMouse(0);
                if (s.kind == K::PointerUp) input.releaseMouse(0);
                return Result::Done;
            }
            if (phase_ == 0) {
                input.moveMouse(at);
                input.pressMouse(0);
                phase_ = 1;
                return Result::Waiting;
            }
            // The pointer moves in a straight line over the drag's real seconds.
            eng::Vec2 from = at;
            // The start is looked up again as well. If its object can no longer be placed, `from`
            // stays equal to the end point and the pointer goes straight there.
            if (s.from.point) from = *s.from.point;
            else if (eng::GameObject* g = findPath(world_, s.from.object))
                if (auto p = screenPointOf(world_, *g, s.from.camera, why_)) from = *p;
            // The share of the drag's time that has passed. Halfway, f is 0.5, and a drag from x
            // 100 to x 300 has the pointer at 200. A length of 0 gives 1 and arrives on the next
            // tick.
            const double f = s.number > 0 ? (world_.time().realTimeExact() - realStart_) / s.number : 1.0;
            if (phase_ == 1) {
                input.moveMouse(from + (at - from) * static_cast<float>(std::min(f, 1.0)));
                // The button comes up one tick later, so that a frame sees the pointer at the end
                // while it is still held.
                if (f >= 1.0) phase_ = 2;
                return Result::Waiting;
            }
            input.releaseMouse(0);
            return Result::Done;
        }
        case K::Drive:
            // tick() made the autopilot when the step began. On Arrived it has already let go of
            // the controls.
            switch (autopilot_->drive(why_)) {
                case Autopilot::State::Arrived: return Result::Done;
                case Autopilot::State::Failed: return Result::Failed;
                case Autopilot::State::Driving: return Result::Waiting;
            }
            return Result::Waiting;
        case K::Wait:
            // The 1e-6 keeps a rounding error in the clock from costing one more frame.
            return gameElapsed + 1e-6 >= s.number ? Result::Done : Result::Waiting;
        case K::WaitReal:
            return world_.time().realTimeExact() - realStart_ + 1e-6 >= s.number ? Result::Done : Result::Waiting;
        case K::WaitActive:
        case K::WaitInactive: {
            eng::GameObject* g = findPath(world_, s.path);
            const bool want = s.kind == K::WaitActive;
            // Renewed on each look, so that a timeout reports the latest state.
            why_ = activeState(s.path);
            // A missing object satisfies neither kind: WaitInactive also needs the object to
            // exist.
            return g && g->activeInHierarchy() == want ? Result::Done : Result::Waiting;
        }
        case K::WaitLog:
            for (std::size_t i = logMark_; i < log_.size(); ++i)
                if (log_[i].find(s.path) != std::string::npos) return Result::Done;
            // Tells a log that stayed silent from one that held only other lines.
            why_ = log_.size() > logMark_ ? fmt::format("the last line was \"{}\"", log_.back()) : "no new log lines";
            return Result::Waiting;
        case K::WaitScene:
            why_ = fmt::format("the active scene is {}", world_.activeSceneIndex());
            return world_.activeSceneIndex() == s.integer ? Result::Done : Result::Waiting;
        case K::ExpectScene:
            return check(world_.activeSceneIndex() == s.integer, fmt::format("the active scene is {}", world_.activeSceneIndex()));
        case K::ExpectActive:
        case K::ExpectInactive: {
            eng::GameObject* g = findPath(world_, s.path);
            const bool want = s.kind == K::ExpectActive;
            // As with the waits, a missing object fails ExpectInactive too.
            return check(g && g->activeInHierarchy() == want, activeState(s.path));
        }
        case K::ExpectPref: {
            const eng::Prefs& prefs = world_.prefs();
            if (!prefs.hasKey(s.path)) return check(false, fmt::format("there is no key \"{}\"", s.path));
            // Two different fallbacks tell a missing integer from a value.
            const int a = prefs.getInt(s.path, 0), b = prefs.getInt(s.path, 1);
            // A stored 7 reads as 7 both times, while a value that is no integer gives back the
            // fallbacks 0 and 1.
            if (a != b) return check(false, fmt::format("\"{}\" holds no integer", s.path));
            return check(a == s.integer, fmt::format("\"{}\" is {}", s.path, a));
        }
        case K::ExpectText: {
            eng::GameObject* g = findPath(world_, s.path);
            if (!g) return check(false, fmt::format("there is no object \"{}\"", s.path));
            const std::string* shown = nullptr;
            if (auto* t = g->getComponent<eng::TextMesh>()) shown = &t->text;
            else if (auto* t = g->getComponent<eng::Text>()) shown = &t->text;
            if (!shown) return check(false, fmt::format("\"{}\" shows no text", s.path));
            // Without `whole` it is enough that the text occurs somewhere, so an empty text
            // matches whatever is shown.
            const bool ok = s.whole ? *shown == s.text : shown->find(s.text) != std::string::npos;
            return check(ok, fmt::format("it shows \"{}\"", *shown));
        }
        case K::ExpectPlaying: {
            // What the player hears: a sound the object's audio source plays.
            eng::GameObject* g = findPath(world_, s.path);
            if (!g) return check(false, fmt::format("there is no object \"{}\"", s.path));
            const auto* source = g->getComponent<eng::AudioSource>();
            if (!source) return check(false, fmt::format("\"{}\" has no audio source", s.path));
            return check(source->isPlaying(), fmt::format("\"{}\" plays nothing", s.path));
        }
        case K::ExpectLog:
            // Searches from the first line of the run, where WaitLog starts at logMark_.
            for (const std::string& l : log_)
                if (l.find(s.path) != std::string::npos) return Result::Done;
            return check(false, fmt::format("no such line among {} log lines", log_.size()));
    }
    return Result::Done;
}

}  // namespace play
