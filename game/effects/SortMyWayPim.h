#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

// Orders the children of `fromThis` by the first three characters of their
// names, by moving them one by one under the object named `NameOfParent`.
// Names whose first three character codes are not all within
// [`min_ACCII`, `max_ACCII`) stay where they are.
class SortMyWayPim : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> fromThis;
    std::string NameOfParent = "RANDOMT";
    int min_ACCII = 60;
    int max_ACCII = 125;
    int total_length = 0;
    std::vector<std::string> array1;
    std::vector<int> array2, array3, array4;
    eng::RefList<eng::GameObject> gameOBJS;

    void start() override;
    void sorter_alpha();
    void sorter_alpha_next2();
};

}  // namespace game
