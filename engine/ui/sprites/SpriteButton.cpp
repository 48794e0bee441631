/*
 * Sends named operations to a target object when the mouse presses, releases or clicks the
 * button's object, and loads those messages from scene JSON. The pointer step calls the three
 * mouse callbacks; each hands its own message to send, which passes operation and argument to the
 * target.
 */
#include "engine/ui/sprites/SpriteButton.h"

#include "engine/core/Register.h"

namespace eng {

void FieldIO<SpriteMessage>::read(SpriteMessage& m, const nlohmann::json& v, FieldContext& ctx) {
    // Short form without an argument: "open" reads the same as {"op": "open"}.
    if (v.is_string()) {
        m = SpriteMessage(v.get<std::string>());
        return;
    }
    if (!v.is_object()) throw FieldError("expected an operation name or {\"op\", \"arg\"}, found " + jsonTypeName(v));
    for (auto& [k, x] : v.items())
        if (k != "op" && k != "arg" && k != "object") throw FieldError("unknown key", "." + k);
    if (!v.contains("op") || !v["op"].is_string()) throw FieldError("a message needs an operation name", ".op");
    if (v.contains("arg") && v.contains("object")) throw FieldError("give either arg or object");
    // Built aside, so a bad argument leaves `m` as it was.
    SpriteMessage out(v["op"].get<std::string>());
    if (v.contains("arg")) {
        const nlohmann::json& a = v["arg"];
        try {
            // The order matters, as is_number is true for integers too: true becomes 1, 2 stays an
            // int and 2.5 becomes a float.
            if (a.is_boolean()) out.arg = a.get<bool>() ? 1 : 0;
            else if (a.is_number_integer()) out.arg = detail::whole<int>(a);
            else if (a.is_number()) out.arg = detail::finiteFloat(a);
            else if (a.is_string()) out.arg = a.get<std::string>();
            else throw FieldError("expected a number, true/false or a string, found " + jsonTypeName(a));
        } catch (const FieldError& err) {
            throw err.within(".arg");
        }
    } else if (v.contains("object")) {
        Ref<GameObject> o;
        try {
            FieldIO<Ref<GameObject>>::read(o, v["object"], ctx);
        } catch (const FieldError& err) {
            throw err.within(".object");
        }
        out.arg = o;
    }
    m = std::move(out);
}

void FieldIO<SpriteMessage>::remap(SpriteMessage& m, const RemapTable& t) {
    // Other kinds of argument hold no object reference and need no remapping.
    if (auto* o = std::get_if<Ref<GameObject>>(&m.arg)) FieldIO<Ref<GameObject>>::remap(*o, t);
}

void SpriteButton::send(const SpriteMessage& message) {
    GameObject* target = targetObject.get();
    // An empty message is normal: a button with just a clickMessage stays silent on press and
    // release.
    if (!enabled() || !target || message.empty()) return;
    target->sendMessage(message.op, message.arg);
}

void SpriteButton::onMouseDown() { send(pressMessage); }
void SpriteButton::onMouseUp() { send(releaseMessage); }
// Comes after onMouseUp in the same release, so releaseMessage is sent before clickMessage.
void SpriteButton::onMouseUpAsButton() { send(clickMessage); }

}  // namespace eng

ENG_COMPONENT_NAMED(eng::SpriteButton, eng::Behaviour, "SpriteButton") {
    c.field("targetObject", &eng::SpriteButton::targetObject);
    c.field("pressMessage", &eng::SpriteButton::pressMessage);
    c.field("releaseMessage", &eng::SpriteButton::releaseMessage);
    c.field("clickMessage", &eng::SpriteButton::clickMessage);
}
