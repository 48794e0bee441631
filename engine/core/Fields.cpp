/*
 * Turns JSON numbers and arrays into C++ values for the field readers, refusing what does not fit
 * instead of rounding or wrapping it. Integers go through one of two range-checked readers, signed
 * or unsigned, which share a fallback for doubles holding whole numbers. Failures travel as
 * FieldError, and each array level adds its index to the error's path on the way out.
 */
#include "engine/core/Fields.h"

#include <cmath>

namespace eng {

// The whole-number test must come before is_number(), which is true for integers too: 3 gives "a
// whole number", 3.5 "a number".
std::string jsonTypeName(const nlohmann::json& v) {
    if (v.is_null()) return "null";
    if (v.is_boolean()) return "a boolean";
    if (v.is_number_integer()) return "a whole number";
    if (v.is_number()) return "a number";
    if (v.is_string()) return "a string";
    if (v.is_array()) return "an array";
    return "an object";
}

namespace {

template <class T>
[[noreturn]] void outOfRange(const nlohmann::json& v, T lo, T hi) {
    throw FieldError("whole number " + v.dump() + " is out of range (" + std::to_string(lo) + " to " + std::to_string(hi) + ")");
}

[[noreturn]] void notWhole(const nlohmann::json& v) { throw FieldError("expected a whole number, found " + jsonTypeName(v)); }

// A double that holds a whole number; the bounds are tested by the caller before any cast.
double wholeDouble(const nlohmann::json& v) {
    if (!v.is_number_float()) notWhole(v);
    const double d = v.get<double>();
    // Infinity passes this test, since trunc leaves it unchanged; the caller's range test then
    // stops it.
    if (!(d == std::trunc(d))) notWhole(v);  // a fraction, or not a number at all
    return d;
}

}  // namespace

std::int64_t detail::wholeNumber(const nlohmann::json& v, std::int64_t lo, std::int64_t hi) {
    // Tested first because is_number_integer() also accepts unsigned values, and one above the
    // int64 maximum would turn negative if read as signed.
    if (v.is_number_unsigned()) {
        const auto u = v.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(hi)) outOfRange(v, lo, hi);
        return static_cast<std::int64_t>(u);
    }
    if (v.is_number_integer()) {
        const auto i = v.get<std::int64_t>();
        if (i < lo || i > hi) outOfRange(v, lo, hi);
        return i;
    }
    const double d = wholeDouble(v);
    // hi + 1 is a power of two (exact as a double) for every integer type; lo is minus one or zero.
    if (!(d >= static_cast<double>(lo) && d < static_cast<double>(hi) + 1.0)) outOfRange(v, lo, hi);
    return static_cast<std::int64_t>(d);
}

std::uint64_t detail::wholeUnsigned(const nlohmann::json& v, std::uint64_t hi) {
    if (v.is_number_unsigned()) {
        const auto u = v.get<std::uint64_t>();
        if (u > hi) outOfRange(v, std::uint64_t{0}, hi);
        return u;
    }
    if (v.is_number_integer()) {
        const auto i = v.get<std::int64_t>();
        // The sign is tested before the cast, which would turn -1 into the largest 64-bit value.
        if (i < 0 || static_cast<std::uint64_t>(i) > hi) outOfRange(v, std::uint64_t{0}, hi);
        return static_cast<std::uint64_t>(i);
    }
    const double d = wholeDouble(v);
    // For a hi of 255 the bound is 256, so 255.0 passes and 256.0 fails.
    if (!(d >= 0.0 && d < static_cast<double>(hi) + 1.0)) outOfRange(v, std::uint64_t{0}, hi);
    return static_cast<std::uint64_t>(d);
}

float detail::finiteFloat(const nlohmann::json& v) {
    if (!v.is_number()) throw FieldError("expected a number, found " + jsonTypeName(v));
    if (!v.is_number_float()) return v.get<float>();  // every 64-bit integer lies inside float's range
    const double d = v.get<double>();
    if (!(std::fabs(d) <= static_cast<double>(std::numeric_limits<float>::max())))
        throw FieldError("number " + v.dump() + " is beyond the range of a float");
    return static_cast<float>(d);
}

// Entries past the end of a shorter array keep what the caller put in `out`, which is how a
// three-number colour keeps its alpha of 1.
void detail::readFloats(float* out, std::size_t minN, std::size_t maxN, const nlohmann::json& v) {
    if (!v.is_array() || v.size() < minN || v.size() > maxN) {
        std::string want = minN == maxN ? std::to_string(minN) : std::to_string(minN) + " or " + std::to_string(maxN);
        throw FieldError("expected an array of " + want + " numbers, found " + jsonTypeName(v));
    }
    for (std::size_t i = 0; i < v.size(); ++i) {
        try {
            out[i] = finiteFloat(v[i]);
        } catch (const FieldError& e) {
            // Prefixes build the path from the inside out: a bad second number in the third vector
            // of a list ends as "[2][1]".
            throw e.within("[" + std::to_string(i) + "]");
        }
    }
}

}  // namespace eng
