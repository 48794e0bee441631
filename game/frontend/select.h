#pragma once
// The five-vehicle picker: Next and Back step through vehicles 0 to 4, each
// shown open (select button) or locked (overlay and unlock button). Vehicles
// 1 to 4 open one after another by a reward; the unlock button first checks
// that the device is online. The vehicle shown is kept in `carsno`.
#include <chrono>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace game {

class select : public eng::Behaviour {
public:
    static constexpr const char* ONCE = "ONCE";
    static constexpr const char* CAR2_UNLOCKED = "CAR2_asr";
    static constexpr const char* CAR3_UNLOCKED = "CAR3_1246s";
    static constexpr const char* CAR4_UNLOCKED = "CAR4_12378f";
    static constexpr const char* CAR5_UNLOCKED = "CAR5_1234cfv";

    eng::Ref<eng::GameObject> car;
    eng::Ref<eng::GameObject> car1;
    eng::Ref<eng::GameObject> car2;
    eng::Ref<eng::GameObject> car3;
    eng::Ref<eng::GameObject> car4;
    eng::Ref<eng::GameObject> lock_main;
    eng::Ref<eng::GameObject> adbutt;
    eng::Ref<eng::GameObject> select1;
    eng::Ref<eng::GameObject> next1;
    eng::Ref<eng::GameObject> back1;
    eng::Ref<eng::GameObject> selecterroris;  // the unlock-order notice
    eng::Ref<eng::GameObject> adimage;        // the ad-not-ready notice

    int i = 0;
    int a = 0;  // steps from vehicle 0 to 1; only backxxx reads it
    bool btnpressis = false;
    // Never set: the default date, whose day of month is 1.
    std::chrono::year_month_day dt{std::chrono::year{1}, std::chrono::January, std::chrono::day{1}};

    void start() override;
    void update() override;

    void next();
    void back();
    void backxxx();
    void adButton1();
    void giveReward();
    void adbutton();
    void adNotReady();
    void error_msg();
    void lock_show();
    void unlock_show();
    void play_ad();
    void wait();
    void wait1();
    void here();
    void nextlevel();
    void backlevel();
    void adNotReady2one() {}
    void after_ad() {}

private:
    eng::Ref<eng::GameObject> card(int k) const;
    // The lock form (overlay and unlock button on, select off) or the open form.
    void showForm(bool locked);
    bool keyOpen(int vehicle);
    // Vehicles 1 to `vehicle` - 1 open: the unlock order lets `vehicle` be next.
    bool earlierOpen(int vehicle);
    eng::Routine internetCheck();
};

}  // namespace game
