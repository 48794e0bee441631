/*
 * Finds objects by path and works out the pixel at which each one shows. findPath also serves
 * screenPointOf, which uses it to look up a named camera. Interface elements get their point from
 * the layout; other objects are projected through a camera and must pass onScreen.
 */
#include "play/Screen.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiLayout.h"

namespace play {

eng::GameObject* findPath(eng::World& world, const std::string& path) {
    std::string_view p(path);
    while (!p.empty() && p.front() == '/') p.remove_prefix(1);
    const std::size_t slash = p.find('/');
    const std::string_view head = p.substr(0, slash);
    for (eng::GameObject* r : world.roots()) {
        if (r->isDestroyRequested() || r->name() != head) continue;
        if (slash == std::string_view::npos) return r;
        // The rest of the path goes to childByName in one piece. When this root lacks it, the loop
        // tries the next root of the same name.
        if (eng::GameObject* g = r->childByName(p.substr(slash + 1))) return g;
    }
    return nullptr;
}

namespace {
// The depth test is needed because a point behind the camera can still project to an x and y
// inside the view.
bool onScreen(const eng::Camera& cam, const eng::Vec3& s) {
    return s.z >= cam.nearClipPlane && s.z <= cam.farClipPlane && cam.seesScreenPoint({s.x, s.y});
}
}  // namespace

std::optional<eng::Vec2> screenPointOf(eng::World& world, const eng::GameObject& g, const std::string& cameraPath,
                                       std::string& why) {
    if (cameraPath.empty() && eng::isInterfaceElement(g)) return eng::screenRectOf(world, g).center;
    const eng::Vec3 at = g.transform().position();
    // A named camera is the only one tried, with no fall back to the others.
    if (!cameraPath.empty()) {
        eng::GameObject* co = findPath(world, cameraPath);
        eng::Camera* cam = co ? co->getComponent<eng::Camera>() : nullptr;
        if (!cam) {
            why = "no camera at \"" + cameraPath + "\"";
            return std::nullopt;
        }
        const eng::Vec3 s = cam->worldToScreenPoint(at);
        if (!onScreen(*cam, s)) {
            why = "it is outside the view of \"" + cameraPath + "\"";
            return std::nullopt;
        }
        return eng::Vec2(s.x, s.y);
    }
    // Without a Graphics service the list stays empty, and the call ends in the same failure as
    // when no camera sees the object.
    std::vector<eng::Camera*> cams;
    if (const auto* gfx = world.findService<eng::Graphics>()) cams = gfx->camerasFrontFirst();
    for (eng::Camera* cam : cams) {
        const eng::Vec3 s = cam->worldToScreenPoint(at);
        if (onScreen(*cam, s)) return eng::Vec2(s.x, s.y);
    }
    why = "no camera has it in view";
    return std::nullopt;
}

}  // namespace play
