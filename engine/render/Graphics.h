#pragma once
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Service.h"

namespace eng {

class World;
class Camera;
class Material;

// Drawing state of the world: the enabled cameras, the sky, and the
// full-screen image effects run at the drawing step of each frame.
class Graphics : public Service {
public:
    explicit Graphics(World& world) : world_(world) {}

    // Set false to stand for a device without image effects: cameras then pass their image through.
    bool supportsImageEffects() const { return supportsImageEffects_; }
    void setSupportsImageEffects(bool on) { supportsImageEffects_ = on; }

    // The scene's sky. It stays until something sets another.
    const std::shared_ptr<Material>& skyMaterial() const { return sky_; }
    void setSkyMaterial(std::shared_ptr<Material> m) { sky_ = std::move(m); }

    // Enabled cameras on active objects, in scene order.
    std::vector<Camera*> cameras() const;
    // The same, the one drawn last first: highest depth, and of equal depths the later one.
    std::vector<Camera*> camerasFrontFirst() const;

    // Each camera in order of depth: its scene image, then the image effects of
    // the behaviours on its object, in component order, each one's destination
    // the next one's source; without effects (or without device support) a plain copy.
    void renderStep() override;

    void addCamera(Camera* c);
    void removeCamera(Camera* c);

private:
    void render(Camera& camera);
    World& world_;
    bool supportsImageEffects_ = true;
    std::shared_ptr<Material> sky_;
    std::vector<Ref<Camera>> cameras_;  // kept in scene order
};

}  // namespace eng
