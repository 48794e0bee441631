#include "engine/core/Fields.h"

namespace eng {

std::string jsonTypeName(const nlohmann::json& v) {
    if (v.is_null()) return "null";
    if (v.is_boolean()) return "a boolean";
    if (v.is_number_integer()) return "a whole number";
    if (v.is_number()) return "a number";
    if (v.is_string()) return "a string";
    if (v.is_array()) return "an array";
    return "an object";
}

void detail::readFloats(float* out, std::size_t minN, std::size_t maxN, const nlohmann::json& v) {
    if (!v.is_array() || v.size() < minN || v.size() > maxN) {
        std::string want = minN == maxN ? std::to_string(minN) : std::to_string(minN) + " or " + std::to_string(maxN);
        throw FieldError("expected an array of " + want + " numbers, found " + jsonTypeName(v));
    }
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (!v[i].is_number()) throw FieldError("expected a number, found " + jsonTypeName(v[i]), "[" + std::to_string(i) + "]");
        out[i] = v[i].get<float>();
    }
}

}  // namespace eng
