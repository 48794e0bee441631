#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace eng {

// Draws its object with a list of materials. The materials are shared with
// every other renderer that uses them; material() and materials() give this
// renderer its own copies, made on first access, leaving the shared ones as they were.
class Renderer : public Behaviour {
public:
    Renderer(const Renderer& other);

    int sortingOrder = 0;

    std::shared_ptr<Material> sharedMaterial() const;
    void setSharedMaterial(std::shared_ptr<Material> m);
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
    void setSharedMaterials(std::vector<std::shared_ptr<Material>> list);

    // This renderer's own copy of its first material (null when it has none).
    std::shared_ptr<Material> material();
    // Own copies of every slot.
    std::vector<std::shared_ptr<Material>> materials();

    // For the class description: scene files fill the material list by names.
    static auto materialListField() { return &Renderer::materials_; }

protected:
    Renderer() = default;

private:
    std::shared_ptr<Material> ownCopy(std::size_t slot);
    std::vector<std::shared_ptr<Material>> materials_;
    // Copies this renderer made; a slot holding one of them is not copied again.
    std::vector<std::weak_ptr<Material>> own_;
};

class MeshRenderer : public Renderer {};

class SkinnedMeshRenderer : public Renderer {};

// The mesh that its object's renderer draws (and a mesh collider can use).
class MeshFilter : public Component {
public:
    std::shared_ptr<const Mesh> mesh;
};

}  // namespace eng
