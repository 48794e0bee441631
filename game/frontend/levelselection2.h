#pragma once
// A level picker of the selection scene: one card at a time for the first
// twelve levels. Next steps forward and wraps from 12 to 1, Back steps back
// and leaves for the main menu from level 1; Play loads the level on the card
// with a clipped bar and a marker that follow the load.
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace game {

class levelselection2 : public eng::Behaviour {
public:
    static constexpr float kMarkerTravel = 6.0f;  // world units from empty to full

    eng::RefList<eng::GameObject> levels;  // card k: level k + 1; entry 12 only for select(12)
    int levelselect = 1;
    eng::RefList<eng::GameObject> Glow;
    eng::Ref<eng::GameObject> next;
    eng::Ref<eng::GameObject> back;
    eng::Ref<eng::GameObject> play1;
    eng::Ref<eng::GameObject> bg;
    eng::Ref<eng::GameObject> loading;
    eng::Ref<eng::GameObject> filling;  // clipped sprite
    eng::Ref<eng::GameObject> obj;      // marker

    // Screen state, not set by the scene.
    int i = 1;      // 1..11: the card of level i; 0: the card of level 12
    int level = 1;  // the level Play starts
    eng::Vec3 posit{0, 0, 0};
    std::optional<eng::AsyncOperation> bar;
    bool isok = false;

    void start() override;
    void update() override;

    void next1();
    void back1();
    void select(int pNum);
    void Play();
    void wait();
    void backlevl();
    void nextfalse();
    void backfalse();
    void nexttrue();
    void backtrue();
    void stop();
    void stop1();
    void stop2();

private:
    bool isOpen(int n);
    // Card `off` hidden, card `on` shown.
    void swapCard(int off, int on);
};

}  // namespace game
