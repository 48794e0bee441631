#pragma once
// The level picker of the selection scene for the modes other than bike: two
// pages of six level buttons, a preview per level, lock icons, Play with its
// loading bar, a card navigation on Next and Back, and an unlock animation.
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace game {

struct NavRow;

class levelselection : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> next;
    eng::Ref<eng::GameObject> back;
    eng::Ref<eng::GameObject> play1;
    // Entries 0 to 11: levels 1 to 12; 12 to 15: the highlight group.
    eng::RefList<eng::GameObject> levels;
    // Page 1, page 2, and one more object that Play hides.
    eng::RefList<eng::GameObject> environmentlevels;
    eng::RefList<eng::GameObject> leveimg;  // entry k previews level k + 1
    eng::RefList<eng::GameObject> locked;   // entry k: the lock of level k + 2
    eng::RefList<eng::GameObject> Glow;
    eng::RefList<eng::GameObject> part;  // entry k: particles and sound of level k + 2's unlock
    eng::Ref<eng::GameObject> loading;
    eng::Ref<eng::GameObject> bg;
    eng::Ref<eng::GameObject> filling;
    std::optional<eng::AsyncOperation> bar;
    bool isok = false;
    int i = 1;
    int level = 1;
    int levelselect = 1;
    int count = 1;

    void start() override;
    void update() override;

    void select(int pNum);
    void Play();
    void wait();
    void backlevl();
    void next1();
    void back1();

    void stop();
    void stop1();
    void stop2();
    void nextfalse();
    void backfalse();
    void nexttrue();
    void backtrue() {}
    void starting() {}

    void glow();
    void glow1();
    void glow2();
    void glow3();
    void en();

private:
    bool isOpen(int n);
    void toPage(int page);
    void apply(const NavRow& row);
    // One frame of the unlock animation: frame `from` off, the next one on.
    void glowStep(int from);
    void playUnlockEffect(int k);
};

}  // namespace game
