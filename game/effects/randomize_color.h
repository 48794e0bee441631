#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/Material.h"

namespace game {

// Gives its object's skinned mesh a random material of `array` once, when it starts.
class randomize_color : public eng::Behaviour {
public:
    std::vector<std::shared_ptr<eng::Material>> array;

    void start() override;
};

}  // namespace game
