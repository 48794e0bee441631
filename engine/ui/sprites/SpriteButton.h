#pragma once
#include <string>
#include <utility>

#include "engine/core/Arg.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace eng {

class GameObject;

// One message of a sprite button: an operation name and the argument it is
// sent with (none by default). Written in a scene as a bare name, "modes", or
// in the form of an interface binding without its target:
//   { "op": "modes", "arg": 3 }  or  { "op": "pick", "object": "Canvas/Card" }
struct SpriteMessage {
    std::string op;
    Arg arg;

    SpriteMessage() = default;
    SpriteMessage(std::string name, Arg a = {}) : op(std::move(name)), arg(std::move(a)) {}
    SpriteMessage(const char* name) : op(name) {}

    bool empty() const { return op.empty(); }
    void clear() { *this = {}; }
};

template <>
struct FieldIO<SpriteMessage> {
    static void read(SpriteMessage& m, const nlohmann::json& v, FieldContext& ctx);
    static void remap(SpriteMessage& m, const RemapTable& t);
};

// A pressable sprite: a pointer pressed on its collider sends the named
// operations to the target object (pressMessage on press, releaseMessage on
// release, clickMessage on a release over the button), each with its argument.
// A disabled button ignores presses; without a target or with an empty name
// nothing is sent.
class SpriteButton : public Behaviour {
public:
    Ref<GameObject> targetObject;
    SpriteMessage pressMessage;
    SpriteMessage releaseMessage;
    SpriteMessage clickMessage;

    void onMouseDown() override;
    void onMouseUp() override;
    void onMouseUpAsButton() override;

private:
    void send(const SpriteMessage& message);
};

}  // namespace eng
