#pragma once
// Interface elements that show something: images and texts.
#include <string>

#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/ui/UiElement.h"

namespace eng {

class Graphic : public UiBehaviour {
public:
    // Kept exactly as written, alpha included.
    Color color = Color::white();

protected:
    Graphic() = default;
    Graphic(const Graphic&) = default;
};

// A number that every write keeps within 0 and 1.
class Fraction {
public:
    Fraction(float v = 0.0f) : v_(clamp(v)) {}
    operator float() const { return v_; }
    Fraction& operator+=(float d) { return *this = v_ + d; }
    Fraction& operator-=(float d) { return *this = v_ - d; }

private:
    static float clamp(float v) { return v < 0.0f ? 0.0f : v > 1.0f ? 1.0f : v; }
    float v_;
};

template <>
struct FieldIO<Fraction> {
    static void read(Fraction& m, const nlohmann::json& v, FieldContext& ctx) {
        float f = 0;
        FieldIO<float>::read(f, v, ctx);
        m = f;
    }
};

class Image : public Graphic {
public:
    // Kept within 0 and 1, so an emptied bar reads exactly 0.
    Fraction fillAmount = 1.0f;
    std::string sprite;
};

class Text : public Graphic {
public:
    std::string text;
};

}  // namespace eng
