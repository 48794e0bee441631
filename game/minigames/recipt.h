#pragma once
// The payment counter of the cash levels: each banknote dropped on it (after a
// new drag) pays one step of the level's amount; the last one wins the level.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng {
class TextMesh;
}

namespace game {

class recipt : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> cashhand;   // hand hint, hidden once paid
    eng::Ref<eng::GameObject> part;       // particles and sound of each counted drop
    eng::Ref<eng::GameObject> indicate;   // hidden at the first counted drop
    eng::Ref<eng::GameObject> timesound;  // switched off when the counter starts
    eng::Ref<eng::TextMesh> cashamount;   // the amount still to pay
    eng::RefList<eng::GameObject> amountimg;  // note pictures 0 to 5
    int totalamount = 0;

    void start() override;
    void update() override;
    void onCollisionEnter(const eng::Collision& collision) override;
    // 1 s after the last drop: the effect off, then the level end.
    void wait();

private:
    void playEffect();
};

}  // namespace game
