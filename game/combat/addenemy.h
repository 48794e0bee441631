#pragma once
// On "GamePlay": keeps four enemy cars in armed car combat. Every car that
// leaves play is owed at once (the quota goes back up) and replaced by a new
// car ten seconds later.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng {
class Transform;
}

namespace game {

class addenemy : public eng::Behaviour {
public:
    eng::RefList<eng::Transform> position;  // spawn points: 0 for template 0, 1 for the others
    eng::RefList<eng::GameObject> projet;   // the four enemy car templates
    eng::Ref<eng::GameObject> pro;          // the car last made from each template
    eng::Ref<eng::GameObject> pro1;
    eng::Ref<eng::GameObject> pro2;
    eng::Ref<eng::GameObject> pro3;
    int no = 0;  // the template last drawn

    void update() override;
    void addobj();
};

}  // namespace game
