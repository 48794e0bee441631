/*
 * Runs and loads the bindings that scenes attach to interface events. callBinding finds the
 * target's components that have the named operation and invokes it on them. readBindings builds
 * the list from scene JSON and adds the path of the bad entry to its errors, and remapBindings
 * passes the object references through a remap table.
 */
#include "engine/ui/UiEvent.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace eng {

void detail::callBinding(const EventBinding& b, const Arg& value) {
    GameObject* target = b.target.get();
    if (!target) return;
    // The binding's own argument wins. With arg 3 and an event value of 0.5 the operation gets 3;
    // without arg it gets 0.5, or an empty Arg if it takes none.
    const bool given = !std::holds_alternative<std::monostate>(b.arg);
    std::vector<Ref<Component>> receivers;
    for (auto& c : target->components())
        if (c->classInfo() && c->classInfo()->findOperation(b.op)) receivers.emplace_back(c.get());
    if (receivers.empty()) {
        target->world().log().errorf("event operation {} has no receiver on {}", b.op, target->name());
        return;
    }
    // Refs are checked one by one, since an operation may destroy a component later in the list.
    for (auto& r : receivers) {
        Component* c = r.get();
        if (!c) continue;
        const Operation* op = c->classInfo()->findOperation(b.op);
        op->invoke(*c, given ? b.arg : op->kind == ArgKind::None ? Arg{} : value);
    }
}

void detail::readBindings(std::vector<EventBinding>& out, const nlohmann::json& v, FieldContext& ctx) {
    if (!v.is_array()) throw FieldError("expected an array of bindings, found " + jsonTypeName(v));
    // Filled aside and moved at the end, so an error in a later entry leaves `out` as it was.
    std::vector<EventBinding> read;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const std::string at = fmt::format("[{}]", i);
        const nlohmann::json& e = v[i];
        if (!e.is_object()) throw FieldError("expected a binding object, found " + jsonTypeName(e), at);
        // A misspelled key is an error here rather than an argument silently left out.
        for (auto& [k, x] : e.items())
            if (k != "target" && k != "op" && k != "arg" && k != "object") throw FieldError("unknown key", at + "." + k);
        if (!e.contains("target")) throw FieldError("a binding needs a target", at);
        if (!e.contains("op") || !e["op"].is_string()) throw FieldError("a binding needs an operation name", at + ".op");
        if (e.contains("arg") && e.contains("object")) throw FieldError("give either arg or object", at);
        EventBinding b;
        try {
            FieldIO<Ref<GameObject>>::read(b.target, e["target"], ctx);
        } catch (const FieldError& err) {
            throw err.within(at + ".target");
        }
        b.op = e["op"].get<std::string>();
        if (e.contains("arg")) {
            const nlohmann::json& a = e["arg"];
            try {
                // Integers are tested before numbers in general, because is_number accepts both: 3
                // stays an int, 3.0 becomes a float. Booleans become 1 or 0, as toArg does.
                if (a.is_boolean()) b.arg = a.get<bool>() ? 1 : 0;
                else if (a.is_number_integer()) b.arg = detail::whole<int>(a);
                else if (a.is_number()) b.arg = detail::finiteFloat(a);
                else if (a.is_string()) b.arg = a.get<std::string>();
                else throw FieldError("expected a number, true/false or a string, found " + jsonTypeName(a));
            } catch (const FieldError& err) {
                throw err.within(at + ".arg");
            }
        } else if (e.contains("object")) {
            Ref<GameObject> o;
            try {
                FieldIO<Ref<GameObject>>::read(o, e["object"], ctx);
            } catch (const FieldError& err) {
                throw err.within(at + ".object");
            }
            b.arg = o;
        }
        read.push_back(std::move(b));
    }
    out = std::move(read);
}

void detail::remapBindings(std::vector<EventBinding>& bindings, const RemapTable& t) {
    for (EventBinding& b : bindings) {
        FieldIO<Ref<GameObject>>::remap(b.target, t);
        if (auto* o = std::get_if<Ref<GameObject>>(&b.arg)) FieldIO<Ref<GameObject>>::remap(*o, t);
    }
}

}  // namespace eng
