#pragma once
#include <cstdint>

namespace eng {

// Frame timing as the game sees it. Game time is scaled by the time scale;
// real time is not.
class Time {
public:
    static constexpr float kFixedStep = 0.02f;
    static constexpr float kMaxDelta = 1.0f / 3.0f;

    // The frame delta on game time; the fixed step inside fixed steps and contact callbacks.
    float deltaTime() const { return inFixedStep_ ? kFixedStep : delta_; }
    float unscaledDeltaTime() const { return unscaledDelta_; }
    float fixedDeltaTime() const { return kFixedStep; }
    // Game time since the world began (held while the time scale is 0).
    float time() const { return static_cast<float>(gameTime_); }
    double timeExact() const { return gameTime_; }
    float realtimeSinceStartup() const { return static_cast<float>(realTime_); }
    double realTimeExact() const { return realTime_; }
    std::uint64_t frameCount() const { return frameCount_; }
    bool inFixedStep() const { return inFixedStep_; }

    float timeScale() const { return timeScale_; }
    void setTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }

    int targetFrameRate() const { return targetFrameRate_; }
    void setTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    int vSyncCount() const { return vSyncCount_; }
    void setVSyncCount(int n) { vSyncCount_ = n; }

private:
    friend class World;
    float delta_ = 0.0f;
    float unscaledDelta_ = 0.0f;
    double gameTime_ = 0.0;
    double realTime_ = 0.0;
    double fixedAccumulator_ = 0.0;
    std::uint64_t frameCount_ = 0;
    bool inFixedStep_ = false;
    float timeScale_ = 1.0f;
    int targetFrameRate_ = -1;
    int vSyncCount_ = 1;
};

}  // namespace eng
