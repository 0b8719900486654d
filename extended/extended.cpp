#include "extended/extended.hpp"

#include <bit>
#include <cstdint>
#include <cstring>

namespace extended {

namespace soft {
namespace {

constexpr std::uint64_t kTop = std::uint64_t{1} << 63;
constexpr std::uint64_t kQuiet = std::uint64_t{1} << 62;

// What the x87 gives for an invalid operation (inf - inf, 0 * inf, 0 / 0).
constexpr Value kDefaultNan{Kind::nan, true, 0, kTop | kQuiet};

// As std::bit_cast, which the C++ library of some toolchains still lacks
// (Emscripten 3.1's, for the web build).
template <typename To, typename From>
To same_bits(const From& from) {
  static_assert(sizeof(To) == sizeof(From));
  To to;
  std::memcpy(&to, &from, sizeof to);
  return to;
}

Value signed_zero(bool negative) { return {Kind::zero, negative, 0, 0}; }
Value signed_infinity(bool negative) { return {Kind::infinite, negative, 0, kTop}; }

// A double as an extended value: always exact. A signalling NaN comes out
// quiet, as loading it onto the x87 stack makes it.
Value from_double(double x) {
  const auto bits = same_bits<std::uint64_t>(x);
  const bool negative = (bits >> 63) != 0;
  const int biased = static_cast<int>((bits >> 52) & 0x7FF);
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  if (biased == 0x7FF) {
    if (fraction == 0) return signed_infinity(negative);
    return {Kind::nan, negative, 0, kTop | kQuiet | fraction << 11};
  }
  if (biased == 0) {
    if (fraction == 0) return signed_zero(negative);
    const int shift = std::countl_zero(fraction);
    return {Kind::finite, negative, -1011 - shift, fraction << shift};
  }
  return {Kind::finite, negative, biased - 1023, (kTop | fraction << 11)};
}

// The NaN an operation with a NaN operand gives: the x87 keeps the one with
// the larger significand, and of two with the same one the positive.
Value pick_nan(const Value& a, const Value& b) {
  if (b.kind != Kind::nan) return a;
  if (a.kind != Kind::nan) return b;
  if (a.significand != b.significand) return a.significand > b.significand ? a : b;
  return a.negative ? b : a;
}

// significand (bit 63 set) * 2^(exponent - 63), plus a round bit worth half
// its last place and a sticky bit for anything below, rounded to nearest,
// ties to even. Results of two doubles stay far inside the x87 exponent
// range (within 2^-2150 and 2^2100), so no overflow or underflow is possible.
Value finish(bool negative, int exponent, std::uint64_t significand, bool round, bool sticky) {
  if (round && (sticky || (significand & 1) != 0)) {
    ++significand;
    if (significand == 0) {
      significand = kTop;
      ++exponent;
    }
  }
  return {Kind::finite, negative, exponent, significand};
}

// (hi * 2^64 + lo) * 2^scale, nonzero, rounded to 64 bits; lo's lowest bit
// may carry a sticky bit from below.
Value round128(bool negative, int scale, std::uint64_t hi, std::uint64_t lo) {
  if (hi == 0) {
    hi = lo;
    lo = 0;
    scale -= 64;
  }
  const int shift = std::countl_zero(hi);
  if (shift != 0) {
    hi = hi << shift | lo >> (64 - shift);
    lo <<= shift;
    scale -= shift;
  }
  return finish(negative, scale + 127, hi, (lo & kTop) != 0, (lo << 1) != 0);
}

// The full 128-bit product of two 64-bit numbers, from 32-bit halves.
void multiply_wide(std::uint64_t a, std::uint64_t b, std::uint64_t& hi, std::uint64_t& lo) {
  const std::uint64_t a_lo = a & 0xFFFFFFFF;
  const std::uint64_t a_hi = a >> 32;
  const std::uint64_t b_lo = b & 0xFFFFFFFF;
  const std::uint64_t b_hi = b >> 32;
  const std::uint64_t low = a_lo * b_lo;
  const std::uint64_t mid1 = a_hi * b_lo;
  const std::uint64_t mid2 = a_lo * b_hi;
  const std::uint64_t high = a_hi * b_hi;
  // Each term below is under 2^34, so the sum cannot wrap.
  const std::uint64_t middle = (low >> 32) + (mid1 & 0xFFFFFFFF) + (mid2 & 0xFFFFFFFF);
  lo = (middle << 32) | (low & 0xFFFFFFFF);
  hi = high + (mid1 >> 32) + (mid2 >> 32) + (middle >> 32);
}

Value add_values(const Value& a, const Value& b) {
  if (a.kind == Kind::nan || b.kind == Kind::nan) return pick_nan(a, b);
  if (a.kind == Kind::infinite) {
    if (b.kind == Kind::infinite && a.negative != b.negative) return kDefaultNan;
    return a;
  }
  if (b.kind == Kind::infinite) return b;
  // An exact zero sum is +0 when rounding to nearest; only -0 + -0 is -0.
  if (a.kind == Kind::zero && b.kind == Kind::zero) return signed_zero(a.negative && b.negative);
  if (a.kind == Kind::zero) return b;
  if (b.kind == Kind::zero) return a;

  // big is at least as large as small in magnitude.
  const bool a_larger =
      a.exponent > b.exponent || (a.exponent == b.exponent && a.significand >= b.significand);
  const Value& big = a_larger ? a : b;
  const Value& small = a_larger ? b : a;

  // Both in a 128-bit window with big at the top; what small loses below the
  // window only counts as a sticky bit in the window's last place, over 60
  // places below where the result is rounded. (With double operands it never
  // decides a rounding; it keeps the sum right for any significands.)
  const int distance = big.exponent - small.exponent;
  std::uint64_t small_hi = 0;
  std::uint64_t small_lo = 0;
  bool sticky = false;
  if (distance == 0) {
    small_hi = small.significand;
  } else if (distance < 64) {
    small_hi = small.significand >> distance;
    small_lo = small.significand << (64 - distance);
  } else if (distance == 64) {
    small_lo = small.significand;
  } else if (distance < 128) {
    small_lo = small.significand >> (distance - 64);
    sticky = (small.significand << (128 - distance)) != 0;
  } else {
    sticky = true;
  }
  if (sticky) small_lo |= 1;

  const int scale = big.exponent - 127;
  if (a.negative == b.negative) {
    const std::uint64_t hi = big.significand + small_hi;
    if (hi < big.significand) {
      // A carry out of the window: one place more, the dropped bit kept as sticky.
      return round128(big.negative, scale + 1, (hi >> 1) | kTop,
                      (small_lo >> 1) | (hi << 63) | (small_lo & 1));
    }
    return round128(big.negative, scale, hi, small_lo);
  }
  const std::uint64_t lo = 0 - small_lo;
  const std::uint64_t hi = big.significand - small_hi - (small_lo != 0 ? 1 : 0);
  if (hi == 0 && lo == 0) return signed_zero(false);
  return round128(big.negative, scale, hi, lo);
}

Value mul_values(const Value& a, const Value& b) {
  if (a.kind == Kind::nan || b.kind == Kind::nan) return pick_nan(a, b);
  const bool negative = a.negative != b.negative;
  if (a.kind == Kind::infinite || b.kind == Kind::infinite) {
    if (a.kind == Kind::zero || b.kind == Kind::zero) return kDefaultNan;
    return signed_infinity(negative);
  }
  if (a.kind == Kind::zero || b.kind == Kind::zero) return signed_zero(negative);
  std::uint64_t hi = 0;
  std::uint64_t lo = 0;
  multiply_wide(a.significand, b.significand, hi, lo);
  return round128(negative, a.exponent + b.exponent - 126, hi, lo);
}

Value div_values(const Value& a, const Value& b) {
  if (a.kind == Kind::nan || b.kind == Kind::nan) return pick_nan(a, b);
  const bool negative = a.negative != b.negative;
  if (a.kind == Kind::infinite) {
    return b.kind == Kind::infinite ? kDefaultNan : signed_infinity(negative);
  }
  if (b.kind == Kind::infinite) return signed_zero(negative);
  if (b.kind == Kind::zero) return a.kind == Kind::zero ? kDefaultNan : signed_infinity(negative);
  if (a.kind == Kind::zero) return signed_zero(negative);

  // Long division, one quotient bit a step. The partial remainder stays below
  // twice the divisor: 65 bits, the top one held in `carry`.
  const std::uint64_t divisor = b.significand;
  std::uint64_t remainder = a.significand;
  bool carry = false;
  int exponent = a.exponent - b.exponent;
  if (remainder < divisor) {
    // A quotient below 1: start one place further down, so the first bit is 1.
    carry = (remainder & kTop) != 0;
    remainder <<= 1;
    --exponent;
  }
  std::uint64_t quotient = 0;
  for (int i = 0; i < 64; ++i) {
    quotient <<= 1;
    if (carry || remainder >= divisor) {
      remainder -= divisor;
      quotient |= 1;
    }
    carry = (remainder & kTop) != 0;
    remainder <<= 1;
  }
  const bool round = carry || remainder >= divisor;
  if (round) remainder -= divisor;
  return finish(negative, exponent, quotient, round, remainder != 0);
}

// The value rounded once to the binary format with `precision` significand
// bits (the hidden one included) and `exponent_bits`: its bit pattern, with
// subnormals, overflow to infinity and the NaN's leading payload bits kept.
std::uint64_t narrow(const Value& v, int precision, int exponent_bits) {
  const int fraction_bits = precision - 1;
  const int bias = (1 << (exponent_bits - 1)) - 1;
  const std::uint64_t infinity = ((std::uint64_t{1} << exponent_bits) - 1) << fraction_bits;
  const std::uint64_t sign = v.negative ? std::uint64_t{1} << (fraction_bits + exponent_bits) : 0;
  switch (v.kind) {
    case Kind::zero: return sign;
    case Kind::infinite: return sign | infinity;
    case Kind::nan: return sign | infinity | (v.significand << 1) >> (64 - fraction_bits);
    case Kind::finite: break;
  }
  if (v.exponent > bias) return sign | infinity;

  // Below the normal range a subnormal keeps fewer places.
  const int min_exponent = 1 - bias;
  int drop = 64 - precision;
  if (v.exponent < min_exponent) drop += min_exponent - v.exponent;
  std::uint64_t kept = 0;
  bool round = false;
  bool sticky = false;
  if (drop < 64) {
    kept = v.significand >> drop;
    round = ((v.significand >> (drop - 1)) & 1) != 0;
    sticky = (v.significand & ((std::uint64_t{1} << (drop - 1)) - 1)) != 0;
  } else if (drop == 64) {
    round = true;
    sticky = (v.significand << 1) != 0;
  } else {
    sticky = true;
  }
  if (round && (sticky || (kept & 1) != 0)) ++kept;

  // A subnormal rounded up to 2^fraction_bits is the smallest normal's pattern.
  if (v.exponent < min_exponent) return sign | kept;
  // The leading bit of kept adds one to the exponent field, and a carry out
  // of the rounding moves on to the next exponent: past the largest one, that
  // is infinity's pattern.
  return sign | ((static_cast<std::uint64_t>(v.exponent + bias - 1) << fraction_bits) + kept);
}

}  // namespace

Value add(double a, double b) { return add_values(from_double(a), from_double(b)); }

Value sub(double a, double b) {
  Value negated = from_double(b);
  // A NaN goes through as it is, sign included.
  if (negated.kind != Kind::nan) negated.negative = !negated.negative;
  return add_values(from_double(a), negated);
}

Value mul(double a, double b) { return mul_values(from_double(a), from_double(b)); }

Value div(double a, double b) { return div_values(from_double(a), from_double(b)); }

float to_float(const Value& value) {
  return same_bits<float>(static_cast<std::uint32_t>(narrow(value, 24, 8)));
}

double to_double(const Value& value) { return same_bits<double>(narrow(value, 53, 11)); }

X87Bits x87_bits(const Value& value) {
  const unsigned sign = value.negative ? 0x8000 : 0;
  switch (value.kind) {
    case Kind::zero: return {static_cast<std::uint16_t>(sign), 0};
    case Kind::infinite: return {static_cast<std::uint16_t>(sign | 0x7FFF), kTop};
    case Kind::nan: return {static_cast<std::uint16_t>(sign | 0x7FFF), value.significand};
    case Kind::finite: break;
  }
  return {static_cast<std::uint16_t>(sign | static_cast<unsigned>(value.exponent + 16383)),
          value.significand};
}

}  // namespace soft

namespace {

enum class Op { add, sub, mul, div };

// The one place that picks the way: long double where it is the x87 type,
// the portable arithmetic elsewhere. Only the way taken is instantiated.
template <typename V>
V apply(Op op, double a, double b) {
  if constexpr (std::is_same_v<V, long double>) {
    const long double x = a;
    switch (op) {
      case Op::add: return x + b;
      case Op::sub: return x - b;
      case Op::mul: return x * b;
      case Op::div: return x / b;
    }
    return x;
  } else {
    switch (op) {
      case Op::add: return soft::add(a, b);
      case Op::sub: return soft::sub(a, b);
      case Op::mul: return soft::mul(a, b);
      case Op::div: return soft::div(a, b);
    }
    return soft::add(a, b);
  }
}

template <typename V, typename To>
To store(const V& value) {
  if constexpr (std::is_same_v<V, long double>) {
    return static_cast<To>(value);
  } else if constexpr (std::is_same_v<To, float>) {
    return soft::to_float(value);
  } else {
    return soft::to_double(value);
  }
}

}  // namespace

Value add(double a, double b) { return apply<Value>(Op::add, a, b); }
Value sub(double a, double b) { return apply<Value>(Op::sub, a, b); }
Value mul(double a, double b) { return apply<Value>(Op::mul, a, b); }
Value div(double a, double b) { return apply<Value>(Op::div, a, b); }
float to_float(const Value& value) { return store<Value, float>(value); }
double to_double(const Value& value) { return store<Value, double>(value); }

}  // namespace extended
