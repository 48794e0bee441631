#pragma once
// A level picker of the selection scene: the first eight levels on a row
// that slides eight units a step, with sprite animators playing while it
// moves, lock icons on levels 2 to 8 and Play for an open level.
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

class SelectionScene : public eng::Behaviour {
public:
    static constexpr int kFirstLevel = 1;
    static constexpr int kLastLevel = 8;
    static constexpr float kStep = 8.0f;  // row units per level
    static constexpr float kSlideSeconds = 2.0f;

    // The row's x with level `p` in focus.
    static constexpr float rowX(int p) { return -kStep * static_cast<float>(p - 1); }

    eng::RefList<eng::GameObject> locked;  // entry n - 2 covers level n
    eng::Ref<eng::GameObject> loading;
    eng::Ref<eng::GameObject> next;
    eng::Ref<eng::GameObject> back;
    eng::Ref<eng::GameObject> play;
    eng::Ref<eng::GameObject> backlev;

    // Screen state, not set by the scene.
    int pNum = kFirstLevel;  // the level in focus
    bool check1 = false;     // Next blocked: a slide runs, or the last level is in focus
    bool check2 = false;     // Back blocked: a Back slide runs

    void start() override;

    void nextB();
    void backb();
    void finals();
    void final();
    void finalss();
    void finalsss();
    void LoadNextlevel();
    void backlevel();

private:
    void slideTo(int p, std::string_view onDone);
    // The animators of "animation<first>" to "animation<last>".
    void playAnimators(int first, int last);
    void stopAnimators(int first, int last);
    void setRowButtons(bool on);  // `play` and `backlev`
};

}  // namespace game
