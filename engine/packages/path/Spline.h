#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace eng {

// A smooth curve through a list of points (Catmull-Rom), measured along its
// length so that a mover can keep a steady speed on it. A closed curve runs on
// from the last point back to the first.
class Spline {
public:
    Spline() = default;
    Spline(std::vector<Vec3> points, bool closed);

    int pointCount() const { return static_cast<int>(points_.size()); }
    // Pieces between consecutive points: one fewer than the points, or as many when closed.
    int segmentCount() const;
    bool closed() const { return closed_; }
    float length() const { return starts_.empty() ? 0.0f : starts_.back(); }
    // Distance along the curve at which point `i` is passed, for i from 0 to
    // segmentCount(); on a closed curve the last of these is the first point again.
    float distanceAt(int i) const;
    Vec3 positionAt(float distance) const;
    // Unit direction of travel at `distance` (zero on a curve without length).
    Vec3 directionAt(float distance) const;

private:
    static constexpr int kSamples = 16;  // per segment, for the length table
    Vec3 control(int i) const;
    Vec3 evaluate(int segment, float t) const;
    Vec3 derivative(int segment, float t) const;
    // Segment and curve parameter at a distance.
    void locate(float distance, int& segment, float& t) const;

    std::vector<Vec3> points_;
    bool closed_ = false;
    std::vector<float> starts_;  // distance at each point, segmentCount() + 1 entries
    std::vector<float> table_;   // cumulative length at each sample, (kSamples + 1) per segment
};

}  // namespace eng
