#pragma once
// Runs a play script beside the frame loop: before each frame it takes the
// script's next step, acting only through the input layer as a player would,
// and checks what the player would see.
#include <memory>
#include <string>
#include <vector>

#include "play/Fingers.h"
#include "play/PlayScript.h"

namespace eng {
class World;
}

namespace play {

class Autopilot;

class PlayRunner {
public:
    PlayRunner(eng::World& world, std::vector<Step> steps);
    ~PlayRunner();

    // Every line of the debug log, as it is written.
    void onLog(const std::string& line);

    // Runs before a frame. False once the script has passed or failed.
    bool tick();
    // The game quit (or the run was cut short) before the script ended.
    void stopped(const std::string& why);

    bool passed() const { return done_ && failure_.empty(); }
    bool failed() const { return !failure_.empty(); }
    // "step 3 (waitActive "HudRoot/TimeOverDialog"): ..."
    const std::string& failure() const { return failure_; }
    std::size_t stepCount() const { return steps_.size(); }

private:
    enum class Result { Done, Waiting, Failed };
    Result advance(const Step& s);
    Result check(bool ok, const std::string& saw);
    bool waits(const Step& s) const;
    bool injects(const Step& s) const;
    std::string activeState(const std::string& path) const;
    void fail(const std::string& what);
    void note(const std::string& what);

    eng::World& world_;
    std::vector<Step> steps_;
    Fingers fingers_;
    std::unique_ptr<Autopilot> autopilot_;
    std::vector<std::string> log_;
    // A log wait looks at the lines written since the step before it began, so
    // that it sees what that step's action brought about.
    std::size_t stepLogStart_ = 0, logMark_ = 0;

    std::size_t index_ = 0;
    bool started_ = false;
    int phase_ = 0;
    bool settling_ = false;
    double realStart_ = 0, gameStart_ = 0;
    std::string why_;  // what a waiting step saw last
    bool done_ = false;
    std::string failure_;
};

}  // namespace play
