/*
 * Keeps the cameras in scene order and makes one image for each active camera per step. The list
 * holds references that read as empty once their camera is gone. `cameras` filters it, and both
 * the drawing order and the front-first order are sorted from that result.
 */
#include "engine/render/Graphics.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace eng {

void Graphics::addCamera(Camera* c) {
    // Empty references go first, because the search for a place below dereferences the entries.
    std::erase_if(cameras_, [](const Ref<Camera>& r) { return !r; });
    if (std::find(cameras_.begin(), cameras_.end(), c) != cameras_.end()) return;
    auto at = std::find_if(cameras_.begin(), cameras_.end(), [&](const Ref<Camera>& r) {
        return r->gameObject()->sceneOrder() > c->gameObject()->sceneOrder();
    });
    cameras_.insert(at, Ref<Camera>(c));
}

void Graphics::removeCamera(Camera* c) {
    std::erase_if(cameras_, [&](const Ref<Camera>& r) { return !r || r.get() == c; });
}

std::vector<Camera*> Graphics::cameras() const {
    std::vector<Camera*> out;
    for (const Ref<Camera>& r : cameras_)
        if (Camera* c = r.get(); c && c->isActiveAndEnabled()) out.push_back(c);
    return out;
}

std::vector<Camera*> Graphics::camerasFrontFirst() const {
    std::vector<Camera*> out = cameras();
    // Reversing before the stable sort puts the later of two equal depths first, the opposite of
    // `renderStep`: A and B at 0 and C at 1 draw as A, B, C and return as C, B, A.
    std::reverse(out.begin(), out.end());
    std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) { return a->depth > b->depth; });
    return out;
}

void Graphics::renderStep() {
    std::vector<Camera*> order = cameras();
    std::stable_sort(order.begin(), order.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    // Effects run during a draw and may destroy another camera, so each reference is tested again
    // at its turn.
    std::vector<Ref<Camera>> refs(order.begin(), order.end());
    for (const Ref<Camera>& c : refs)
        if (c) render(*c);
}

void Graphics::render(Camera& camera) {
    const Screen& screen = world_.service<Screen>();
    RenderTexture source(screen.width(), screen.height());
    source.setContent("camera " + camera.name());
    std::vector<Ref<Behaviour>> effects;
    if (supportsImageEffects_)
        for (const auto& comp : camera.gameObject()->components())
            if (auto* b = dynamic_cast<Behaviour*>(comp.get()); b && b->hasImageEffect() && b->isActiveAndEnabled())
                effects.emplace_back(b);
    for (const Ref<Behaviour>& e : effects) {
        // The effects were gathered before the first one ran, and an earlier one may have removed
        // or disabled this one.
        if (!e || !e->isActiveAndEnabled()) continue;
        RenderTexture destination(screen.width(), screen.height());
        e->onRenderImage(source, destination);
        source = std::move(destination);
    }
    RenderTexture out(screen.width(), screen.height());
    blit(source, out);
    camera.image_ = std::move(out);
}

}  // namespace eng
