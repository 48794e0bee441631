#pragma once
// The nine-vehicle showroom: Next and Back step through vehicles 0 to 8, each
// shown with its select button or its lock icon and offer. Vehicles 1 and 2
// open by a reward, 6 to 8 are bought with "Dollars", and a second reward adds
// money. The vehicle shown is kept in `carsno` of the game state.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/sprites/TextMesh.h"

namespace game {

struct ShopRow;
struct ShopSwitch;

class carunlocking : public eng::Behaviour {
public:
    eng::RefList<eng::GameObject> Carno;  // entry k: the model of vehicle k
    // Entry 0 is shared by vehicles 1 to 3 and placed per vehicle; 1 to 5 belong to vehicles 4 to 8.
    eng::RefList<eng::GameObject> loc;
    // Entry 0 travels along vehicles 0 to 3 (and frames 6 and 7); 1 frames 4, 2 frames 5, 3 frames 8.
    eng::RefList<eng::GameObject> cam;
    std::vector<eng::Vec3> positons;  // viewpoints of `cam` 0 for vehicles 0 to 3
    std::vector<eng::Vec4> rotations;  // their local Euler angles in x, y, z
    eng::Ref<eng::GameObject> nex;
    eng::Ref<eng::GameObject> bac;
    eng::Ref<eng::GameObject> sel;
    eng::Ref<eng::GameObject> unloc;
    eng::Ref<eng::GameObject> pop1;
    eng::Ref<eng::GameObject> pop2;
    eng::Ref<eng::GameObject> pop3;
    eng::Ref<eng::GameObject> connect;
    eng::Ref<eng::GameObject> enough;
    eng::Ref<eng::TextMesh> dollar;
    int i = 0;

    void start() override;
    void update() override;

    void next();
    void back();
    void Lock();
    void unlock();
    void unlock1();
    void selet();
    void mainsence();
    void connection();
    void notmoney();
    void camtrue();
    void adfordollars() {}
    void ads1() {}
    void adforunlock() {}
    void ads() {}

private:
    eng::Ref<eng::GameObject> part(const ShopSwitch& s) const;
    void apply(const ShopSwitch& s);
    void run(const ShopRow& row);
    void moveCamera(int k);
};

}  // namespace game
