#pragma once
// Events of interface controls (a click, a changed value, an ended edit).
// Scenes bind them to operations by name on a target object; code adds listeners.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Arg.h"
#include "engine/core/Fields.h"
#include "engine/core/Signal.h"
#include "engine/core/Ref.h"

namespace eng {

class GameObject;

struct EventBinding {
    Ref<GameObject> target;
    std::string op;
    // Given: passed as it is. Empty: the event's value goes to an operation that takes one.
    Arg arg;
};

namespace detail {
// Calls the operation on every component of the target that has it; an empty
// target is skipped, a name nothing answers to is logged.
void callBinding(const EventBinding& b, const Arg& value);
inline Arg toArg() { return {}; }
inline Arg toArg(float v) { return v; }
inline Arg toArg(int v) { return v; }
inline Arg toArg(bool v) { return v ? 1 : 0; }
inline Arg toArg(const std::string& v) { return v; }
}  // namespace detail

template <class... A>
class UiEvent {
    static_assert(sizeof...(A) <= 1, "an event carries at most one value");

public:
    using Listener = std::function<void(A...)>;

    UiEvent() = default;
    // Copies keep the scene's bindings; listeners added by code stay with the original.
    UiEvent(const UiEvent& o) : bindings(o.bindings) {}
    UiEvent& operator=(const UiEvent& o) {
        bindings = o.bindings;
        return *this;
    }

    std::vector<EventBinding> bindings;

    // Returns an id for removeListener.
    std::uint64_t addListener(Listener fn) { return listeners_.add(std::move(fn)); }
    void removeListener(std::uint64_t id) { listeners_.remove(id); }
    void removeAllListeners() { listeners_.clear(); }

    // Bindings first, in their order, then listeners in the order they were added.
    // Both lists are read before the first call, so a handler may change them.
    void invoke(const A&... v) {
        const Arg value = detail::toArg(v...);
        const auto bound = bindings;
        for (const EventBinding& b : bound) detail::callBinding(b, value);
        listeners_.raise(v...);
    }

private:
    Signal<A...> listeners_;
};

namespace detail {
// Scene form: [ { "target": "Canvas/Panel", "op": "select", "arg": 3 }, ... ];
// "arg" is a number, true/false or a string; "object": a path gives an object argument.
void readBindings(std::vector<EventBinding>& out, const nlohmann::json& v, FieldContext& ctx);
void remapBindings(std::vector<EventBinding>& bindings, const RemapTable& t);
}  // namespace detail

template <class... A>
struct FieldIO<UiEvent<A...>> {
    static void read(UiEvent<A...>& m, const nlohmann::json& v, FieldContext& ctx) { detail::readBindings(m.bindings, v, ctx); }
    static void remap(UiEvent<A...>& m, const RemapTable& t) { detail::remapBindings(m.bindings, t); }
};

}  // namespace eng
