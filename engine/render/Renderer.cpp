/*
 * Holds a renderer's material slots and swaps a shared material for a private copy when material()
 * or materials() asks for it. The shared accessors read and write the same slots without copying,
 * so after a swap sharedMaterial() returns the private copy too.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/core/Register.h"
#include "engine/render/RenderAssets.h"

namespace eng {

// A copied renderer shares its original's materials; its own copies start afresh.
Renderer::Renderer(const Renderer& other) : Behaviour(other), sortingOrder(other.sortingOrder), materials_(other.materials_) {}

std::shared_ptr<Material> Renderer::sharedMaterial() const { return materials_.empty() ? nullptr : materials_[0]; }

void Renderer::setSharedMaterial(std::shared_ptr<Material> m) {
    if (materials_.empty()) materials_.resize(1);
    materials_[0] = std::move(m);
}

void Renderer::setSharedMaterials(std::vector<std::shared_ptr<Material>> list) {
    materials_ = std::move(list);
}

std::shared_ptr<Material> Renderer::material() { return materials_.empty() ? nullptr : ownCopy(0); }

std::vector<std::shared_ptr<Material>> Renderer::materials() {
    for (std::size_t i = 0; i < materials_.size(); ++i) ownCopy(i);
    return materials_;
}

// Replaces the slot's material through the reference m, unless the slot is null or already holds a
// copy made here. Two slots sharing one material get a copy each, since own_ records the copies
// and not their source. Weak pointers let a replaced copy die; expired ones are dropped first.
std::shared_ptr<Material> Renderer::ownCopy(std::size_t slot) {
    std::shared_ptr<Material>& m = materials_[slot];
    std::erase_if(own_, [](const std::weak_ptr<Material>& w) { return w.expired(); });
    if (!m || std::any_of(own_.begin(), own_.end(), [&](const auto& w) { return w.lock() == m; })) return m;
    auto copy = std::make_shared<Material>(*m);
    copy->name = m->name + " (Instance)";
    m = std::move(copy);
    own_.push_back(m);
    return m;
}

ENG_COMPONENT(Renderer, Behaviour) {
    c.field("materials", Renderer::materialListField());
    c.field("sortingOrder", &Renderer::sortingOrder);
}
ENG_COMPONENT(MeshRenderer, Renderer) {}
ENG_COMPONENT(SkinnedMeshRenderer, Renderer) {}
ENG_COMPONENT(MeshFilter, Component) { c.field("mesh", &MeshFilter::mesh); }

}  // namespace eng
