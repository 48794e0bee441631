#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <random>

namespace eng {

// The world's random source. Tests replace it with a scripted sequence.
class Random {
public:
    explicit Random(std::uint32_t seed = 5489u) : engine_(seed) {}
    // Uniform float in [lo, hi].
    float range(float lo, float hi);
    // Uniform integer in [0, n); 0 when n <= 0.
    int below(int n);
    // Integer in [lo, hi) (hi excluded); lo when the range is empty.
    int rangeInt(int lo, int hi) { return hi > lo ? lo + below(hi - lo) : lo; }
    // Uniform float in [0, 1].
    float value() { return range(0.0f, 1.0f); }

    void seed(std::uint32_t s) { engine_.seed(s); }
    // Scripted values: each draw takes the next fraction in [0, 1) from the
    // queue (a float draw maps it onto the range, an integer draw floors it
    // onto [0, n)); an empty queue falls back to the generator.
    void script(std::initializer_list<double> fractions) { scripted_.insert(scripted_.end(), fractions); }
    void clearScript() { scripted_.clear(); }

private:
    double nextFraction(bool closed);
    std::mt19937 engine_;
    std::deque<double> scripted_;
};

}  // namespace eng
