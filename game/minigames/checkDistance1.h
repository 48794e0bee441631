#pragma once
// The fuel pump: the vehicle parks on it facing its way and holds until the
// hold-to-park bar is full; then 500 is paid, a 5 s refuelling scene plays and
// the pump goes away for 30 s (10 s after a refusal). Only the distance is
// tested, within 1.5 units, and a misaligned vehicle keeps its progress.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/missions/StopHelpers.h"

namespace game {

class checkDistance1 : public eng::Behaviour {
public:
    float speed = 0.0f;  // hold progress a second, 0.4 once active
    eng::Ref<eng::GameObject> bar;
    eng::Ref<eng::GameObject> filling;
    eng::Ref<eng::GameObject> player;
    eng::Ref<eng::GameObject> map;
    eng::Ref<eng::GameObject> fuelfilling;   // the fuel gauge's fill
    eng::RefList<eng::GameObject> anim;      // 0 the refuelling actor, 1 the idle one
    eng::RefList<eng::GameObject> controls;  // control groups 0 to 8; 9 the out-of-money notice
    float increse = 0.0f;                    // hold progress
    float zDist = 0.0f;
    float y_euler = 0.0f;

    void start() override;
    void update() override;

    void hide();
    void animation();
    void controlhide();
    void unhide();
    void outofmoney();
    void fuelfill();

    // Bound by the scene, as at the park-and-hold stops.
    void wait();
    void wait1();
    void wait2();
    void complete();
    void free();
    void free1();
    void free2();
    void showChart() {}

    bool reached() const { return reached_; }

private:
    bool reached_ = false;  // until the pump comes back
    HoldView view_;
};

}  // namespace game
