#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/UiElement.h"

namespace game {

// One of the five on-screen bike buttons ("Forward", "Shift", "Backward",
// "Left", "Right", by the name of its object). Held, its value rises to 1
// at `sensitivity` a second, and falls back the same way; every frame it
// writes that value to the bike package inputs of both bikes, so that
// whichever of the two the scene shows responds.
class Controller_bike_pim : public eng::UiBehaviour {
public:
    eng::Ref<eng::GameObject> PLAYER;
    eng::Ref<eng::GameObject> PLAYER1;
    float input = 0.0f;
    float sensitivity = 5.0f;
    bool pressing = false;

    void onPointerDown(const eng::PointerEvent& e) override;
    void onPointerUp(const eng::PointerEvent& e) override;
    void update() override;
};

}  // namespace game
