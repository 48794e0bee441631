#pragma once
// On the player's vehicle: the fuel station. A bar fills while the vehicle
// stays in a station trigger tagged "fuel"; when it is full the fuel is bought
// at the vehicle's price, a short refuelling scene plays and the station goes
// away for 30 s (10 s after a refusal). Leaving early loses the fill.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class Fuelanimation : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> fuelani;     // the refuelling scene (its clip)
    eng::Ref<eng::GameObject> fuelbar;     // the fuel gauge's fill
    eng::Ref<eng::GameObject> fillingbar;  // the station bar's fill
    eng::Ref<eng::GameObject> bar;         // the station bar
    eng::RefList<eng::GameObject> controls;  // control groups 0 to 11; 9 the out-of-money notice
    eng::RefList<eng::GameObject> cars;      // the models of vehicles 0, 2 and 3
    eng::Ref<eng::GameObject> fuleobj;       // the station trigger the vehicle is in
    bool fuelpark = false;
    bool first = false;  // a fill completed and the station is not back yet
    float speed = 0.2f;  // bar widths a second

    void start() override;
    void update() override;
    void onTriggerStay(eng::Collider& other) override;
    void onTriggerExit(eng::Collider& other) override;

    void FuelBuy();
    void off();
    void onn();
    void obj();
    void outofmoney();
};

}  // namespace game
