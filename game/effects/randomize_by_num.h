#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/Material.h"

namespace game {

// Puts a random material of `array` into slot `no` of its renderer when it
// starts and again every second; the other slots keep their materials.
class randomize_by_num : public eng::Behaviour {
public:
    std::vector<std::shared_ptr<eng::Material>> array;
    int no = 0;
    int size = 0;
    std::vector<std::shared_ptr<eng::Material>> mats;

    void start() override;
    void change();

private:
    void fillSlot();
};

}  // namespace game
