#pragma once
// The first screen of the selection scene: the vehicle mode, then one of three
// environments (two bought with money), then either the bike-mode scene or the
// level selection. Also shows the balance and reopens the panels a return from
// a level asks for.
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/sprites/TextMesh.h"

namespace game {

class modeselection : public eng::Behaviour {
public:
    // Entry 0 the mode panel, 1 a panel this screen only closes (shown over the
    // mode panel on a first visit), 2 the level selection's panel.
    eng::RefList<eng::GameObject> mode;
    eng::RefList<eng::GameObject> loc;                // lock icons
    eng::RefList<eng::GameObject> environmentlevels;  // entry k: the environment panel of mode k + 1
    eng::RefList<eng::GameObject> modelevel;          // the mode buttons opened by "mode1" to "mode3"
    eng::Ref<eng::GameObject> msele;
    eng::Ref<eng::GameObject> msele1;
    eng::Ref<eng::GameObject> loadig;
    eng::Ref<eng::GameObject> filling;
    eng::Ref<eng::GameObject> unlock;
    eng::Ref<eng::GameObject> notenough;
    eng::Ref<eng::TextMesh> coin;
    std::optional<eng::AsyncOperation> bar;
    bool isok = false;
    int i = 0;  // the environment on offer (2 or 3)

    void start() override;
    void update() override;

    void modes(int i);
    void sele1();
    void environmentselection(int e);
    void unloc();
    void wait();
    void sele2();
    void NextSence();
    void bacms();
    void baccars();

private:
    void chooseEnvironment(int e);
    bool buy(int price, const char* key, int badge, int environment);
};

}  // namespace game
