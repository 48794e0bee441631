/*
 * Builds a curve through points once and then answers where a distance along it lies. The
 * constructor walks the segments in order and records running lengths in starts_ and table_, which
 * the queries only read. positionAt and directionAt let locate turn a distance into a segment and
 * a parameter, then work out the cubic or its slope there. Both rule out a curve without segments
 * first, since locate needs at least one.
 */
#include "engine/packages/path/Spline.h"

#include <algorithm>

namespace eng {

// closed_ tests points_, not the emptied parameter, so points_ must stay declared before it. Two
// points or fewer never close.
Spline::Spline(std::vector<Vec3> points, bool closed) : points_(std::move(points)), closed_(closed && points_.size() > 2) {
    const int segments = segmentCount();
    starts_.assign(1, 0.0f);
    table_.reserve(static_cast<std::size_t>(segments * (kSamples + 1)));
    for (int s = 0; s < segments; ++s) {
        float along = starts_.back();
        Vec3 prev = evaluate(s, 0.0f);
        // Each row opens with the length reached so far, so locate can search it with the whole
        // distance.
        table_.push_back(along);
        for (int k = 1; k <= kSamples; ++k) {
            Vec3 p = evaluate(s, static_cast<float>(k) / kSamples);
            along += glm::length(p - prev);
            prev = p;
            table_.push_back(along);
        }
        starts_.push_back(along);
    }
}

int Spline::segmentCount() const {
    const int n = pointCount();
    if (n < 2) return 0;
    return closed_ ? n : n - 1;
}

float Spline::distanceAt(int i) const {
    if (starts_.empty()) return 0.0f;
    return starts_[static_cast<std::size_t>(std::clamp(i, 0, static_cast<int>(starts_.size()) - 1))];
}

// Points beyond the ends of an open curve are mirrored, so that it leaves its
// first point and reaches its last one heading toward its neighbour.
Vec3 Spline::control(int i) const {
    const int n = pointCount();
    // The second modulo brings negative indices into range: with 4 points, -1 becomes 3.
    if (closed_) return points_[static_cast<std::size_t>(((i % n) + n) % n)];
    if (i < 0) return 2.0f * points_[0] - points_[1];
    if (i >= n) return 2.0f * points_[static_cast<std::size_t>(n - 1)] - points_[static_cast<std::size_t>(n - 2)];
    return points_[static_cast<std::size_t>(i)];
}

Vec3 Spline::evaluate(int s, float t) const {
    const Vec3 p0 = control(s - 1), p1 = control(s), p2 = control(s + 1), p3 = control(s + 2);
    const float t2 = t * t, t3 = t2 * t;
    return 0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

Vec3 Spline::derivative(int s, float t) const {
    const Vec3 p0 = control(s - 1), p1 = control(s), p2 = control(s + 1), p3 = control(s + 2);
    return 0.5f * ((p2 - p0) + 2.0f * (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t +
                   3.0f * (3.0f * p1 - p0 - 3.0f * p2 + p3) * t * t);
}

void Spline::locate(float distance, int& segment, float& t) const {
    const int segments = segmentCount();
    distance = std::clamp(distance, 0.0f, length());
    // A distance exactly on a point belongs to the segment starting there: with starts 0, 4, 10,
    // distance 4 gives segment 1. Leaving out the last entry keeps 10 in segment 1 too.
    auto it = std::upper_bound(starts_.begin() + 1, starts_.end() - 1, distance);
    segment = static_cast<int>(it - starts_.begin()) - 1;
    segment = std::clamp(segment, 0, segments - 1);
    const float* row = table_.data() + static_cast<std::size_t>(segment * (kSamples + 1));
    const float* k = std::upper_bound(row + 1, row + kSamples, distance);
    const int hi = static_cast<int>(k - row), lo = hi - 1;
    const float span = row[hi] - row[lo];
    // Samples at the same length would divide by zero. Otherwise, halfway between samples 4 and 5,
    // t is 4.5 / 16.
    const float f = span > 0.0f ? (distance - row[lo]) / span : 0.0f;
    t = (static_cast<float>(lo) + std::clamp(f, 0.0f, 1.0f)) / kSamples;
}

Vec3 Spline::positionAt(float distance) const {
    if (points_.empty()) return {0, 0, 0};
    if (segmentCount() == 0) return points_[0];
    int s;
    float t;
    locate(distance, s, t);
    return evaluate(s, t);
}

Vec3 Spline::directionAt(float distance) const {
    if (segmentCount() == 0 || length() <= 0.0f) return {0, 0, 0};
    int s;
    float t;
    locate(distance, s, t);
    Vec3 d = derivative(s, t);
    float len = glm::length(d);
    if (len < 1e-6f) {
        // A cusp where two points coincide: fall back to the chord.
        d = control(s + 1) - control(s);
        len = glm::length(d);
    }
    return len < 1e-6f ? Vec3{0, 0, 0} : d / len;
}

}  // namespace eng
