/*
 * Turns the JSON text of a play script into a checked list of steps, so that a mistake is reported
 * with its file and step number before any step is handed out. readScript loads the bytes and
 * passes them to parseScript, which checks the outer shape and gives each list entry to readStep.
 * readStep finds the entry's one action, refuses options it does not take, and fills a Step
 * through small typed readers. Those throw Bad on a wrong value; parseScript catches it and
 * returns nothing.
 */
#include "play/PlayScript.h"

#include <fmt/format.h>

#include <cmath>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

namespace play {

namespace {
using json = nlohmann::json;
using K = Step::Kind;

struct ActionName {
    const char* key;
    K kind;
};
// A new action needs a row here, a row in options() and a case in readStep. Without the options
// row, options().at() throws std::out_of_range, which neither catch around readStep handles.
constexpr ActionName kActions[] = {
    {"tap", K::Tap}, {"press", K::Press}, {"release", K::Release}, {"hold", K::Hold},
    {"key", K::KeyTap}, {"keyDown", K::KeyDown}, {"keyUp", K::KeyUp},
    {"axis", K::Axis}, {"tilt", K::Tilt}, {"type", K::Type},
    {"pointerMove", K::PointerMove}, {"pointerDown", K::PointerDown}, {"pointerUp", K::PointerUp}, {"drag", K::Drag},
    {"drive", K::Drive},
    {"wait", K::Wait}, {"waitReal", K::WaitReal}, {"waitActive", K::WaitActive}, {"waitInactive", K::WaitInactive}, {"waitLog", K::WaitLog},
    {"waitScene", K::WaitScene},
    {"expectScene", K::ExpectScene}, {"expectActive", K::ExpectActive}, {"expectInactive", K::ExpectInactive},
    {"expectPref", K::ExpectPref}, {"expectLog", K::ExpectLog}, {"expectText", K::ExpectText},
    {"expectPlaying", K::ExpectPlaying},
};

// The options each action takes besides its own key.
const std::map<K, std::set<std::string>>& options() {
    // Built on the first call and shared after that. No option may have the same name as an
    // action, or a step using it would seem to hold two actions.
    static const std::map<K, std::set<std::string>> o = {
        {K::Tap, {"camera"}}, {K::Press, {"camera"}}, {K::Release, {}}, {K::Hold, {"camera", "seconds"}},
        {K::KeyTap, {}}, {K::KeyDown, {}}, {K::KeyUp, {}},
        {K::Axis, {"value"}}, {K::Tilt, {}}, {K::Type, {"into", "camera"}},
        {K::PointerMove, {}}, {K::PointerDown, {}}, {K::PointerUp, {}}, {K::Drag, {"from", "to", "seconds"}},
        {K::Drive, {"heading", "radius", "headingTolerance", "speed", "stop", "vehicle", "buttons", "timeout"}},
        {K::Wait, {"timeout"}}, {K::WaitReal, {}}, {K::WaitActive, {"timeout"}}, {K::WaitInactive, {"timeout"}}, {K::WaitLog, {"timeout"}},
        {K::WaitScene, {"timeout"}},
        {K::ExpectScene, {}}, {K::ExpectActive, {}}, {K::ExpectInactive, {}}, {K::ExpectPref, {"equals"}}, {K::ExpectLog, {}},
        {K::ExpectText, {"equals", "contains"}}, {K::ExpectPlaying, {}},
    };
    return o;
}

// Carries only what is wrong with a value. parseScript adds the file name and step number, so the
// readers below need not know where they are in the script.
struct Bad : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Tests the type before converting, so that the message names the key instead of being the
// library's own type error. An empty string is refused too, so fields that may be empty do not
// come through here.
std::string str(const json& v, const char* what) {
    if (!v.is_string() || v.get<std::string>().empty()) throw Bad(fmt::format("{} must be a non-empty string", what));
    return v.get<std::string>();
}

float num(const json& v, const char* what) {
    if (!v.is_number()) throw Bad(fmt::format("{} must be a number", what));
    // The bound is tested on the double, before narrowing to float: 2e9 is refused, while 1e9 and
    // -5 pass.
    const double d = v.get<double>();
    if (!std::isfinite(d) || std::abs(d) > 1e9) throw Bad(fmt::format("{} must be a finite number", what));
    return static_cast<float>(d);
}

// Compares the value with its floor: 2.5 against 2 is refused, while -3 passes. num has already
// limited the size to 1e9, so the cast to int cannot overflow.
int whole(const json& v, const char* what) {
    const float f = num(v, what);
    if (f != std::floor(f) || std::abs(f) > 2e9f) throw Bad(fmt::format("{} must be a whole number", what));
    return static_cast<int>(f);
}

// Zero passes, so a wait of 0 seconds is a valid step.
float positive(const json& v, const char* what) {
    const float f = num(v, what);
    if (f < 0) throw Bad(fmt::format("{} must not be negative", what));
    return f;
}

eng::Vec3 vec(const json& v, const char* what, std::size_t minSize) {
    if (!v.is_array() || v.size() < minSize || v.size() > 3)
        throw Bad(fmt::format("{} must be a list of {} numbers", what, minSize == 3 ? "3" : "2 or 3"));
    // Starting from zero leaves z at 0 for a list of two: [10, 20] becomes {10, 20, 0}. With a
    // minSize of 3 the list must hold exactly three numbers.
    eng::Vec3 out{0, 0, 0};
    for (std::size_t i = 0; i < v.size(); ++i) out[static_cast<int>(i)] = num(v[i], what);
    return out;
}

// [x, y] in pixels, an object path, or {"object": path, "camera": path}.
ScreenPlace place(const json& v, const char* what) {
    // Either point or object gets set, never both, so point alone tells the two forms apart. The
    // camera stays empty unless the object form names one.
    ScreenPlace p;
    if (v.is_array()) {
        const eng::Vec3 x = vec(v, what, 2);
        p.point = eng::Vec2(x.x, x.y);
    } else if (v.is_string()) {
        p.object = str(v, what);
    } else if (v.is_object() && v.contains("object")) {
        p.object = str(v["object"], what);
        if (v.contains("camera")) p.camera = str(v["camera"], "camera");
    } else {
        throw Bad(fmt::format("{} must be [x, y], an object path or {{\"object\": path}}", what));
    }
    return p;
}

Step readStep(const json& j) {
    if (!j.is_object()) throw Bad("a step must be an object");
    // The scan goes on after the first hit, so that a step with both "tap" and "wait" is refused
    // rather than read as a tap.
    const ActionName* found = nullptr;
    for (const ActionName& a : kActions)
        if (j.contains(a.key)) {
            if (found) throw Bad(fmt::format("a step takes one action, not both \"{}\" and \"{}\"", found->key, a.key));
            found = &a;
        }
    if (!found) throw Bad("a step needs an action (tap, press, hold, key, drive, wait, expectActive, ...)");
    Step s;
    s.kind = found->kind;
    s.action = found->key;
    const std::set<std::string>& allowed = options().at(s.kind);
    // Refusing unknown keys makes a misspelt option, say "timout", an error instead of a silent
    // default. A "note" is accepted on every action and not stored.
    for (auto it = j.begin(); it != j.end(); ++it)
        if (it.key() != found->key && it.key() != "note" && !allowed.count(it.key()))
            throw Bad(fmt::format("\"{}\" takes no option \"{}\"", found->key, it.key()));
    const json& a = j[found->key];
    const char* what = found->key;
    if (j.contains("timeout")) s.timeout = positive(j["timeout"], "timeout");
    if (j.contains("camera")) s.camera = str(j["camera"], "camera");
    switch (s.kind) {
        case K::Tap: case K::Press: case K::Release: case K::WaitActive: case K::WaitInactive:
        case K::ExpectActive: case K::ExpectInactive: case K::WaitLog: case K::ExpectLog: case K::ExpectPlaying:
            s.path = str(a, what);
            break;
        case K::Hold:
            s.path = str(a, what);
            if (!j.contains("seconds")) throw Bad("\"hold\" needs \"seconds\"");
            s.number = positive(j["seconds"], "seconds");
            break;
        case K::KeyTap: case K::KeyDown: case K::KeyUp:
            s.path = str(a, what);
            break;
        case K::Axis:
            s.path = str(a, what);
            if (!j.contains("value")) throw Bad("\"axis\" needs \"value\"");
            s.number = num(j["value"], "value");
            break;
        case K::Tilt: s.vec = vec(a, what, 3); break;
        case K::Type:
            // Read directly rather than through str, because the text to type may be empty. The
            // field's path may not.
            if (!a.is_string()) throw Bad("\"type\" must be a string");
            s.text = a.get<std::string>();
            if (!j.contains("into")) throw Bad("\"type\" needs \"into\", the input field's path");
            s.path = str(j["into"], "into");
            break;
        case K::PointerMove: case K::PointerDown: case K::PointerUp: s.to = place(a, what); break;
        case K::Drag:
            if (!a.is_object() || !a.contains("from") || !a.contains("to"))
                throw Bad("\"drag\" needs {\"from\": place, \"to\": place}");
            s.from = place(a["from"], "from");
            s.to = place(a["to"], "to");
            s.number = a.contains("seconds") ? positive(a["seconds"], "seconds") : 0.5f;
            break;
        case K::Drive:
            s.vec = vec(a, what, 3);
            // An option left out keeps its default from Step, such as radius 3 and speed 40. A
            // missing heading stays unset, which is not the same as a heading of 0.
            if (j.contains("heading")) s.heading = num(j["heading"], "heading");
            if (j.contains("radius")) s.radius = positive(j["radius"], "radius");
            if (j.contains("headingTolerance")) s.headingTolerance = positive(j["headingTolerance"], "headingTolerance");
            if (j.contains("speed")) s.speed = positive(j["speed"], "speed");
            if (j.contains("stop")) {
                if (!j["stop"].is_boolean()) throw Bad("stop must be true or false");
                s.stop = j["stop"].get<bool>();
            }
            if (j.contains("vehicle")) s.vehicle = str(j["vehicle"], "vehicle");
            if (j.contains("buttons")) {
                const json& b = j["buttons"];
                if (!b.is_object())
                    throw Bad("buttons must be {\"throttle\": path, \"brake\": path, \"left\": path, \"right\": path, \"wheel\": path}");
                for (auto it = b.begin(); it != b.end(); ++it) {
                    // An unknown name leaves slot null and is refused below. Buttons that are not
                    // named stay empty, which DriveButtons::any() counts as absent.
                    std::string* slot = it.key() == "throttle" ? &s.buttons.throttle
                                        : it.key() == "brake"  ? &s.buttons.brake
                                        : it.key() == "left"   ? &s.buttons.left
                                        : it.key() == "right"  ? &s.buttons.right
                                        : it.key() == "wheel"  ? &s.buttons.wheel
                                                               : nullptr;
                    if (!slot) throw Bad(fmt::format("buttons has no \"{}\"", it.key()));
                    *slot = str(it.value(), "a button path");
                }
            }
            break;
        case K::Wait: case K::WaitReal: s.number = positive(a, what); break;
        case K::WaitScene: case K::ExpectScene: s.integer = whole(a, what); break;
        case K::ExpectPref:
            s.path = str(a, what);
            if (!j.contains("equals")) throw Bad("\"expectPref\" needs \"equals\"");
            s.integer = whole(j["equals"], "equals");
            break;
        case K::ExpectText: {
            s.path = str(a, what);
            const bool eq = j.contains("equals"), part = j.contains("contains");
            // The flags are equal both when neither key is present and when both are, so this one
            // test demands exactly one. The expected text itself may be empty.
            if (eq == part) throw Bad("\"expectText\" needs one of \"equals\" and \"contains\"");
            const json& t = j[eq ? "equals" : "contains"];
            if (!t.is_string()) throw Bad("the expected text must be a string");
            s.text = t.get<std::string>();
            s.whole = eq;
            break;
        }
    }
    return s;
}
}  // namespace

// Gives text such as "wait 2.5 s" or "waitScene 2". Pointer steps give only the action word, since
// their places may be pixels or objects. The default quotes path, so a new kind that keeps its
// value in another field needs its own case.
std::string Step::describe() const {
    switch (kind) {
        case K::Tilt: return fmt::format("tilt [{}, {}, {}]", vec.x, vec.y, vec.z);
        case K::Drive: return fmt::format("drive to [{}, {}, {}]", vec.x, vec.y, vec.z);
        case K::Wait: return fmt::format("wait {} s", number);
        case K::WaitReal: return fmt::format("waitReal {} s", number);
        case K::WaitScene: case K::ExpectScene: return fmt::format("{} {}", action, integer);
        case K::ExpectPref: return fmt::format("expectPref \"{}\" equals {}", path, integer);
        case K::Type: return fmt::format("type \"{}\" into \"{}\"", text, path);
        case K::ExpectText: return fmt::format("expectText \"{}\" {} \"{}\"", path, whole ? "equals" : "contains", text);
        case K::PointerMove: case K::PointerDown: case K::PointerUp: case K::Drag: return action;
        default: return fmt::format("{} \"{}\"", action, path);
    }
}

std::optional<Script> parseScript(const std::string& text, const std::string& name, std::string& error) {
    json j;
    try {
        j = json::parse(text);
    } catch (const json::exception& e) {
        error = fmt::format("{}: not valid JSON: {}", name, e.what());
        return std::nullopt;
    }
    Script s;
    // A bare list is itself the steps, while an object holds them under "steps". The pointer
    // serves both without a copy, and stays valid because j lives until the function returns.
    const json* steps = &j;
    if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it)
            if (it.key() != "args" && it.key() != "steps" && it.key() != "about") {
                error = fmt::format("{}: unknown key \"{}\" (a script has \"about\", \"args\" and \"steps\")", name, it.key());
                return std::nullopt;
            }
        if (j.contains("args")) {
            // The comma operator sets error first and then yields std::nullopt as the return
            // value.
            if (!j["args"].is_array()) return error = name + ": \"args\" must be a list of strings", std::nullopt;
            for (const json& a : j["args"]) {
                if (!a.is_string()) return error = name + ": \"args\" must be a list of strings", std::nullopt;
                s.args.push_back(a.get<std::string>());
            }
        }
        if (!j.contains("steps")) return error = name + ": no \"steps\"", std::nullopt;
        steps = &j["steps"];
    }
    if (!steps->is_array()) return error = name + ": the steps must be a list", std::nullopt;
    // Reading stops at the first bad step, and the steps already read are dropped. Messages count
    // from 1, so index 2 is reported as step 3. An empty list gives a script with no steps.
    for (std::size_t i = 0; i < steps->size(); ++i) {
        try {
            s.steps.push_back(readStep((*steps)[i]));
        } catch (const Bad& e) {
            error = fmt::format("{}: step {}: {}", name, i + 1, e.what());
            return std::nullopt;
        } catch (const json::exception& e) {
            error = fmt::format("{}: step {}: {}", name, i + 1, e.what());
            return std::nullopt;
        }
    }
    return s;
}

std::optional<Script> readScript(const std::string& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = file + ": cannot be read";
        return std::nullopt;
    }
    std::ostringstream ss;
    // An empty file leaves ss empty, and parseScript then reports it as invalid JSON, not as a
    // script without steps.
    ss << in.rdbuf();
    return parseScript(ss.str(), file, error);
}

}  // namespace play
