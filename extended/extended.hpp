#pragma once

// Arithmetic at extended precision, the same on every platform: the exact
// result of two doubles rounded once to a 64-bit significand, ties to even,
// with the x87 exponent range; then, where the program stores it, rounded once
// more to single or double precision.
//
// Where long double is the x87 type (x86 GCC and Clang, MinGW) it does the
// work; elsewhere long double is a plain double (MSVC, Apple ARM) or a
// quadruple (64-bit ARM Linux), and the printed digits would change, so the
// portable integer arithmetic in extended::soft is used instead. Defining
// SUITE_SOFT_EXTENDED for the whole build uses it everywhere.
//
// Every float, every 32-bit int, and every product r * r or sum r + r of two
// floats is an exact double, so each operation of the programs is one call.

#include <cstdint>
#include <limits>
#include <type_traits>

namespace extended {

namespace soft {

enum class Kind : unsigned char { zero, finite, infinite, nan };

// A result rounded to the 64-bit significand.
struct Value {
  Kind kind = Kind::zero;
  bool negative = false;
  // finite: the value is significand * 2^(exponent - 63), bit 63 set.
  int exponent = 0;
  // nan: the x87 significand of the NaN, bits 63 and 62 (quiet) set.
  std::uint64_t significand = 0;
};

Value add(double a, double b);
Value sub(double a, double b);
Value mul(double a, double b);
Value div(double a, double b);
float to_float(const Value& value);
double to_double(const Value& value);

// The value as the x87 stores it, to compare the two ways bit for bit.
struct X87Bits {
  std::uint16_t sign_exponent = 0;
  std::uint64_t significand = 0;
  friend bool operator==(const X87Bits&, const X87Bits&) = default;
};
X87Bits x87_bits(const Value& value);

}  // namespace soft

#if defined(SUITE_SOFT_EXTENDED)
inline constexpr bool kLongDoubleIsExtended = false;
#else
inline constexpr bool kLongDoubleIsExtended =
    std::numeric_limits<long double>::digits == 64 &&
    std::numeric_limits<long double>::min_exponent == -16381 &&
    std::numeric_limits<long double>::max_exponent == 16384;
#endif

using Value = std::conditional_t<kLongDoubleIsExtended, long double, soft::Value>;

Value add(double a, double b);
Value sub(double a, double b);
Value mul(double a, double b);
Value div(double a, double b);
// Rounded once, ties to even, as a store to a float or a double variable.
float to_float(const Value& value);
double to_double(const Value& value);

}  // namespace extended
