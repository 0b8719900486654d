// The portable extended arithmetic against the x87's long double on operands
// made from the bytes: the extended result, and that result stored to a float
// and to a double, bit for bit. The first byte picks the operation and how
// the operands are read: two doubles, the programs' shapes (floats, ints, a
// radius squared or doubled times 3.14), or a second operand placed a chosen
// number of places below the first, where the roundings tie or nearly do.
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>

#include "extended/extended.hpp"

namespace {

constexpr bool kLongDoubleIsX87 = std::numeric_limits<long double>::digits == 64 &&
                                  std::numeric_limits<long double>::min_exponent == -16381 &&
                                  std::numeric_limits<long double>::max_exponent == 16384;

// The bytes read in order, zeros once they run out.
struct Bytes {
  const std::uint8_t* data;
  std::size_t size;
  std::size_t at = 0;

  std::uint64_t take(int count) {
    std::uint64_t value = 0;
    for (int i = 0; i < count; ++i) {
      const std::uint64_t byte = at < size ? data[at] : 0;
      ++at;
      value |= byte << (8 * i);
    }
    return value;
  }
  double as_double() { return std::bit_cast<double>(take(8)); }
  float as_float() { return std::bit_cast<float>(static_cast<std::uint32_t>(take(4))); }
  int as_int() { return static_cast<int>(static_cast<std::uint32_t>(take(4))); }
};

extended::soft::X87Bits decode(long double x) {
  static_assert(sizeof(long double) <= 16);
  unsigned char bytes[16] = {};
  std::memcpy(bytes, &x, sizeof x);
  extended::soft::X87Bits bits;
  std::memcpy(&bits.significand, bytes, sizeof bits.significand);
  std::memcpy(&bits.sign_exponent, bytes + 8, sizeof bits.sign_exponent);
  return bits;
}

bool signalling(double x) {
  return std::isnan(x) && (std::bit_cast<std::uint64_t>(x) & (std::uint64_t{1} << 51)) == 0;
}

void compare(int op, double a, double b) {
  // Through volatile, so that no compiler folds it by rules of its own.
  volatile long double x = a;
  volatile double y = b;
  long double native = 0;
  extended::soft::Value soft;
  switch (op) {
    case 0:
      native = x + y;
      soft = extended::soft::add(a, b);
      break;
    case 1:
      native = x - y;
      soft = extended::soft::sub(a, b);
      break;
    case 2:
      native = x * y;
      soft = extended::soft::mul(a, b);
      break;
    default:
      native = x / y;
      soft = extended::soft::div(a, b);
      break;
  }
  const float soft_float = extended::soft::to_float(soft);
  const double soft_double = extended::soft::to_double(soft);
  const auto native_float = static_cast<float>(native);
  const auto native_double = static_cast<double>(native);
  bool same = false;
  if (std::isnan(a) && std::isnan(b) && (signalling(a) || signalling(b))) {
    // Which of the two comes out depends on whether the compiler's code
    // loads the signalling one by itself first; a NaN it must be.
    same = std::isnan(native) && std::isnan(soft_float) && std::isnan(soft_double);
  } else {
    same = extended::soft::x87_bits(soft) == decode(native) &&
           std::bit_cast<std::uint32_t>(soft_float) == std::bit_cast<std::uint32_t>(native_float) &&
           std::bit_cast<std::uint64_t>(soft_double) == std::bit_cast<std::uint64_t>(native_double);
  }
  if (!same) {
    const auto x87 = decode(native);
    const auto own = extended::soft::x87_bits(soft);
    std::fprintf(
        stderr, "%a %c %a: x87 %04X:%016llX %a %a, soft %04X:%016llX %a %a\n", a, "+-*/"[op], b,
        static_cast<unsigned>(x87.sign_exponent), static_cast<unsigned long long>(x87.significand),
        static_cast<double>(native_float), native_double, static_cast<unsigned>(own.sign_exponent),
        static_cast<unsigned long long>(own.significand), static_cast<double>(soft_float),
        soft_double);
    __builtin_trap();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (!kLongDoubleIsX87 || size == 0) return 0;
  Bytes bytes{data, size, 1};
  const int op = data[0] & 3;
  double a = 0;
  double b = 0;
  switch ((data[0] >> 2) & 7) {
    case 0:
      a = bytes.as_double();
      b = bytes.as_double();
      break;
    case 1:
      a = bytes.as_float();
      b = bytes.as_float();
      break;
    case 2:
      a = bytes.as_float();
      b = bytes.as_int();
      break;
    case 3:
      a = bytes.as_int();
      b = bytes.as_float();
      break;
    case 4:
      a = bytes.as_float();
      b = bytes.as_double();
      break;
    case 5: {
      // circle-metrics: r * r and r + r are exact in double, then times 3.14.
      const double r = bytes.as_float();
      compare(2, r * r, 3.14);
      compare(2, r + r, 3.14);
      return 0;
    }
    case 6: {
      // b's significand placed `distance` places below a's leading bit.
      a = bytes.as_double();
      const double significand = bytes.as_double();
      const int distance = static_cast<int>(bytes.take(1)) - 8;
      int exponent = 0;
      if (std::isfinite(a) && a != 0) std::frexp(a, &exponent);
      if (std::isfinite(significand) && significand != 0) {
        int own = 0;
        b = std::ldexp(std::frexp(significand, &own), exponent - distance);
      } else {
        b = significand;
      }
      break;
    }
    default:
      a = bytes.as_int();
      b = bytes.as_int();
      break;
  }
  compare(op, a, b);
  return 0;
}
