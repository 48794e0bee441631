#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/Material.h"

namespace game {

// Gives its object's skinned mesh a random material of `array` when it starts
// and again every second; a draw may repeat the material already shown.
class randomize_color_everysec : public eng::Behaviour {
public:
    std::vector<std::shared_ptr<eng::Material>> array;
    int size = 0;

    void start() override;
    void change();
};

}  // namespace game
