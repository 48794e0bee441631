#pragma once
#include "engine/core/Service.h"

namespace eng {

class World;

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

// The device screen as the game sees it: size in pixels (screen points have
// their origin at the bottom left, x to the right, y up), orientation and the
// sleep setting. Without a display these are settings that tests and a front end write.
class Screen : public Service {
public:
    static constexpr int kNeverSleep = -1;
    static constexpr int kSystemSetting = -2;

    explicit Screen(World& world) : world_(world) {}

    int width() const { return width_; }
    int height() const { return height_; }
    // Both must be positive; anything else is refused with a log line.
    void setSize(int width, int height);
    float aspect() const { return static_cast<float>(width_) / static_cast<float>(height_); }

    ScreenOrientation orientation() const { return orientation_; }
    void setOrientation(ScreenOrientation o) { orientation_ = o; }
    // Seconds of inactivity before the screen dims, or kNeverSleep / kSystemSetting.
    int sleepTimeout() const { return sleepTimeout_; }
    void setSleepTimeout(int t) { sleepTimeout_ = t; }

private:
    World& world_;
    int width_ = 1280;  // the game is played in landscape
    int height_ = 720;
    ScreenOrientation orientation_ = ScreenOrientation::LandscapeLeft;
    int sleepTimeout_ = kSystemSetting;
};

}  // namespace eng
