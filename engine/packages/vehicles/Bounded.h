#pragma once
#include <algorithm>

#include "engine/core/Fields.h"

namespace eng {

// A number that every write keeps within [Lo, Hi]: vehicle inputs that
// scripts may overshoot (a throttle of 1.1 drives as 1). The bounds are
// whole numbers, which every compiler takes as template arguments.
template <int Lo, int Hi>
class Bounded {
public:
    Bounded(float v = 0.0f)
        : v_(std::clamp(v, static_cast<float>(Lo), static_cast<float>(Hi))) {}
    operator float() const { return v_; }

private:
    float v_;
};

template <int Lo, int Hi>
struct FieldIO<Bounded<Lo, Hi>> {
    static void read(Bounded<Lo, Hi>& m, const nlohmann::json& v, FieldContext& ctx) {
        float f = 0;
        FieldIO<float>::read(f, v, ctx);
        m = f;
    }
};

}  // namespace eng
