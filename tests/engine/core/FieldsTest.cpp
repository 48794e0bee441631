/*
 * Feeds JSON texts to the field readers of several types and compares either the value read or the
 * error message. Each row of one table pairs a reader with a text and the expected outcome, most
 * of them at or just past the limits of the type. No world or scene is needed.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>

#include "engine/core/Fields.h"

namespace {

// The limits tested are those of the underlying byte, 0 to 255, not of the three enumerators: 300
// is refused for exceeding 255.
enum class Small : std::uint8_t { a, b, c };

// Stands in for the context that every reader is handed. Number readers have no use for it, and
// one that did ask for an object or the world would show up as an error text.
struct NoObjects final : eng::FieldContext {
    eng::GameObject* resolve(const std::string& path) override { throw eng::FieldError("no object " + path); }
    eng::World& world() override { throw eng::FieldError("no world"); }
};

// What a field of type T makes of a JSON value: "= <value>" or the error's text.
template <class T>
std::string readAs(const char* text) {
    NoObjects ctx;
    T m{};
    try {
        eng::FieldIO<T>::read(m, nlohmann::json::parse(text), ctx);
    } catch (const eng::FieldError& e) {
        // Errors come back as text, so that success and failure can share one column in the table.
        return e.what();
    }
    std::ostringstream out;
    // The unary plus widens a byte to int; without it the stream would print a character instead
    // of the number. Types that are neither enums nor arithmetic, such as Vec3, report only that
    // they were read.
    if constexpr (std::is_enum_v<T>) out << "= " << +static_cast<std::underlying_type_t<T>>(m);
    else if constexpr (std::is_arithmetic_v<T>) out << "= " << +m;
    else out << "= read";
    return out.str();
}

// Every number field reader, at the edges of its type and beyond them, where a cast would be
// undefined or wrap.
TEST(FieldReaders, NumbersAreCheckedAgainstTheFieldsRangeBeforeAnyCast) {
    struct Case {
        // Every instance of readAs has this same signature whatever its field type, which lets one
        // table mix types.
        std::string (*read)(const char*);
        const char* json;
        const char* result;  // "= value" or part of the error
    };
    // Whole numbers may also be written as floating point if they have no fraction: "3.0" reads as
    // 3 and "2.5" is refused. -0.0 equals zero and so fits an unsigned field.
    // -9.223372036854775808e18 is exactly -2^63, the lowest 64-bit value, and is accepted, while
    // 18446744073709551615 for an int must be refused and not wrap to -1.
    const Case cases[] = {
        {readAs<int>, "2147483647", "= 2147483647"},
        {readAs<int>, "-2147483648.0", "= -2147483648"},
        {readAs<int>, "3.0", "= 3"},
        {readAs<int>, "2147483648", "whole number 2147483648 is out of range (-2147483648 to 2147483647)"},
        {readAs<int>, "-2147483649", "out of range"},
        {readAs<int>, "2147483648.0", "out of range"},
        {readAs<int>, "1e300", "whole number 1e+300 is out of range"},
        {readAs<int>, "-1e300", "out of range"},
        {readAs<int>, "18446744073709551615", "out of range"},
        {readAs<int>, "2.5", "expected a whole number, found a number"},
        {readAs<int>, "\"7\"", "expected a whole number, found a string"},
        {readAs<std::int64_t>, "-9223372036854775808", "= -9223372036854775808"},
        {readAs<std::int64_t>, "-9.223372036854775808e18", "= -9223372036854775808"},
        {readAs<std::int64_t>, "9223372036854775808", "out of range"},
        {readAs<std::int64_t>, "9.223372036854775807e18", "out of range"},  // rounds to 2^63
        {readAs<unsigned>, "4294967295", "= 4294967295"},
        {readAs<unsigned>, "4294967296", "out of range (0 to 4294967295)"},
        {readAs<unsigned>, "-1", "whole number -1 is out of range"},
        {readAs<unsigned>, "-1.0", "out of range"},
        {readAs<unsigned>, "-0.0", "= 0"},
        {readAs<std::uint64_t>, "18446744073709551615", "= 18446744073709551615"},
        {readAs<std::uint64_t>, "1.8446744073709552e19", "out of range"},  // 2^64
        {readAs<std::uint8_t>, "255", "= 255"},
        {readAs<std::uint8_t>, "256", "out of range (0 to 255)"},
        {readAs<std::int16_t>, "-32769", "out of range (-32768 to 32767)"},
        {readAs<Small>, "2", "= 2"},
        {readAs<Small>, "300", "out of range (0 to 255)"},
        {readAs<Small>, "1e300", "out of range"},
        {readAs<float>, "3.4028234663852886e38", "= 3.40282e+38"},
        {readAs<float>, "-3.5e38", "number -3.5e+38 is beyond the range of a float"},
        {readAs<float>, "1e300", "beyond the range of a float"},
        {readAs<float>, "18446744073709551615", "= 1.84467e+19"},
        {readAs<float>, "true", "expected a number, found a boolean"},
        {readAs<double>, "1e300", "= 1e+300"},
        {readAs<eng::Vec3>, "[0, 1e39, 0]", "beyond the range of a float"},
        {readAs<eng::Color>, "[1, 1, 1, -1e39]", "beyond the range of a float"},
    };
    for (const Case& c : cases) {
        const std::string got = c.read(c.json);
        // A result starting with '=' must match in full; anything else only has to occur somewhere
        // in the message, so rows can quote just the part that matters.
        if (c.result[0] == '=') EXPECT_EQ(got, c.result) << c.json;
        else EXPECT_NE(got.find(c.result), std::string::npos) << c.json << " gave: " << got;
    }
}

}  // namespace
