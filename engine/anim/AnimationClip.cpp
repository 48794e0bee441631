/*
 * Builds an AnimationClip from its JSON body when loadAsset finds no cached copy. The body goes
 * through a key check, then length, wrap and events, and the events are sorted by time at the end.
 * A fault is thrown as a FieldError, and each level it leaves adds its own part of the path, so
 * the log can name the spot.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

#include "engine/core/World.h"

namespace eng {

namespace {

Arg readArgument(const nlohmann::json& v) {
    // Must come before is_number(), which is also true for integers: 3 becomes an int argument,
    // 3.0 a float.
    if (v.is_number_integer()) return detail::whole<int>(v);
    if (v.is_number()) return detail::finiteFloat(v);
    if (v.is_string()) return v.get<std::string>();
    throw FieldError("expected a whole number, a number or a string, found " + jsonTypeName(v));
}

AnimationEvent readEvent(const nlohmann::json& e, World& world) {
    asset::expectKeys(e, {"time", "function", "argument"});
    if (!e.contains("time")) throw FieldError("an event needs a time");
    if (!e.contains("function")) throw FieldError("an event needs a function");
    AnimationEvent ev;
    asset::read(e, "time", ev.time, world);
    asset::read(e, "function", ev.function, world);
    if (auto it = e.find("argument"); it != e.end()) {
        try {
            ev.argument = readArgument(*it);
        } catch (const FieldError& err) {
            throw err.within(".argument");
        }
    }
    return ev;
}

}  // namespace

std::shared_ptr<const AnimationClip> loadAnimationClip(World& world, std::string_view path) {
    return loadAsset<AnimationClip>(world, "animations", path, [&](const nlohmann::json& body, const std::string& p) {
        asset::expectKeys(body, {"length", "wrap", "events"});
        auto clip = std::make_shared<AnimationClip>();
        // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path is the
        // name.
        clip->name = p.substr(p.rfind('/') + 1);
        // read() leaves the value alone when the key is absent, so a missing length fails the
        // check below like a negative one.
        clip->length = -1.0f;
        asset::read(body, "length", clip->length, world);
        if (!(clip->length >= 0.0f)) throw FieldError("expected a length of 0 seconds or more", ".length");
        std::string wrap = "once";
        asset::read(body, "wrap", wrap, world);
        if (wrap == "loop") clip->wrapMode = WrapMode::Loop;
        else if (wrap != "once") throw FieldError("expected \"once\" or \"loop\", found \"" + wrap + "\"", ".wrap");
        if (auto it = body.find("events"); it != body.end()) {
            if (!it->is_array()) throw FieldError("expected an array, found " + jsonTypeName(*it), ".events");
            for (std::size_t i = 0; i < it->size(); ++i) {
                try {
                    clip->events.push_back(readEvent((*it)[i], world));
                } catch (const FieldError& e) {
                    // A bad argument in the third event is reported at .events[2].argument.
                    throw e.within(".events[" + std::to_string(i) + "]");
                }
            }
        }
        // Stable, so events with equal times keep their order in the file.
        std::stable_sort(clip->events.begin(), clip->events.end(),
                         [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
        return clip;
    });
}

}  // namespace eng
