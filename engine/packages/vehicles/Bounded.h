#pragma once
#include <algorithm>

#include "engine/core/Fields.h"

namespace eng {

// A number that every write keeps within [Lo, Hi]: vehicle inputs that
// scripts may overshoot (a throttle of 1.1 drives as 1).
template <float Lo, float Hi>
class Bounded {
public:
    Bounded(float v = std::clamp(0.0f, Lo, Hi)) : v_(std::clamp(v, Lo, Hi)) {}
    operator float() const { return v_; }

private:
    float v_;
};

template <float Lo, float Hi>
struct FieldIO<Bounded<Lo, Hi>> {
    static void read(Bounded<Lo, Hi>& m, const nlohmann::json& v, FieldContext& ctx) {
        float f = 0;
        FieldIO<float>::read(f, v, ctx);
        m = f;
    }
};

}  // namespace eng
