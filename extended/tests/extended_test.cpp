// The portable extended arithmetic bit for bit against the x87: against
// results recorded from it, on every platform, and against long double itself
// where long double is the x87 type.
#include "extended/extended.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <ostream>
#include <string>

namespace extended::soft {
// Google Test looks up PrintTo by argument-dependent lookup, so it must live in X87Bits's own
// namespace. Failure messages then show the value as four hex digits of sign and biased exponent,
// a colon, and sixteen of significand, the same order as the recorded table.
void PrintTo(const X87Bits& bits, std::ostream* out) {
  char text[32];
  // The text needs 4 + 1 + 16 characters and the terminator, well inside 32.
  std::snprintf(text, sizeof text, "%04X:%016llX", static_cast<unsigned>(bits.sign_exponent),
                static_cast<unsigned long long>(bits.significand));
  *out << text;
}
}  // namespace extended::soft

namespace {

using extended::soft::X87Bits;

// The test's own list of the four operations, so one table entry or one random draw can pick a
// call by value.
enum class Op { add, sub, mul, div };
// below(4) indexes this array, so the order here is the order any_op draws from.
constexpr Op kOps[] = {Op::add, Op::sub, Op::mul, Op::div};

// The constant the circle cases multiply by. 3.14 has no finite binary form, so its double carries
// a full 53-bit significand and every product with it must be rounded.
constexpr double kPi = 3.14;
constexpr double kInf = std::numeric_limits<double>::infinity();

// Reinterprets the bits without conversion, so NaN payloads and signs pass through unchanged.
double double_from(std::uint64_t bits) { return std::bit_cast<double>(bits); }
std::uint32_t bits_of(float x) { return std::bit_cast<std::uint32_t>(x); }
std::uint64_t bits_of(double x) { return std::bit_cast<std::uint64_t>(x); }
// The operands circle-metrics hands on: exact in double for every float.
double square(float r) { return static_cast<double>(r) * r; }
// r + r only raises the exponent by one, so, like the square above, it never rounds in double,
// even at FLT_MAX.
double twice(float r) { return static_cast<double>(r) + r; }

// Always the portable integer arithmetic, whatever this platform's long double is, so the recorded
// table checks it everywhere.
extended::soft::Value soft_result(Op op, double a, double b) {
  switch (op) {
    case Op::add: return extended::soft::add(a, b);
    case Op::sub: return extended::soft::sub(a, b);
    case Op::mul: return extended::soft::mul(a, b);
    case Op::div: return extended::soft::div(a, b);
  }
  // Reached by no enumerator of Op; it only gives the function a return on every path.
  return {};
}

// The way the programs call: long double or soft::Value, depending on kLongDoubleIsExtended. Its
// result is checked only through its float and double stores, which both ways share.
extended::Value chosen_result(Op op, double a, double b) {
  switch (op) {
    case Op::add: return extended::add(a, b);
    case Op::sub: return extended::sub(a, b);
    case Op::mul: return extended::mul(a, b);
    case Op::div: return extended::div(a, b);
  }
  // Unreachable for any Op value. It value-initialises, giving 0.0L or a zero soft::Value
  // depending on the type.
  return {};
}

// Used only to build the failure text in agrees.
const char* op_name(Op op) {
  switch (op) {
    case Op::add: return "+";
    case Op::sub: return "-";
    case Op::mul: return "*";
    case Op::div: return "/";
  }
  return "?";
}

// %a shows the value exactly, and the raw bits show what %a hides: NaN payloads, signalling or
// quiet, and the sign of a NaN.
std::string show(double x) {
  char text[64];
  std::snprintf(text, sizeof text, "%a (%016llX)", x, static_cast<unsigned long long>(bits_of(x)));
  return text;
}

// One case with its expected results, all as bit patterns, so NaNs and signed zeros compare
// exactly.
struct Recorded {
  const char* what;
  Op op;
  double a;
  double b;
  // The x87's result: sign and biased exponent, significand; then that
  // result stored to a float and to a double.
  std::uint16_t sign_exponent;
  std::uint64_t significand;
  std::uint32_t float_bits;
  // Each of the last two fields holds the bits of that store, compared with bits_of of the
  // conversion.
  std::uint64_t double_bits;
};

// Recorded with long double on x86-64 (GCC, x87 at its default 64-bit precision).
const Recorded kRecorded[] = {
    {"radius 1925: the area, just past a float tie", Op::mul, 1925.0 * 1925.0, kPi, 0x4016,
     0xB18BCE80000001FBu, 0x4B318BCFu, 0x41663179D0000000u},
    {"radius 1925: the circumference", Op::mul, 1925.0 + 1925.0, kPi, 0x400C, 0xBCE400000000021Bu,
     0x463CE400u, 0x40C79C8000000000u},
    {"radius 1002.5: the area", Op::mul, 1002.5 * 1002.5, kPi, 0x4014, 0xC09C1E8000000226u,
     0x4A409C1Fu, 0x41481383D0000000u},
    {"radius 4.5: the area", Op::mul, 4.5 * 4.5, kPi, 0x4004, 0xFE570A3D70A3D9E0u, 0x427E570Au,
     0x404FCAE147AE147Bu},
    {"radius 4.5: the circumference", Op::mul, 4.5 + 4.5, kPi, 0x4003, 0xE2147AE147AE1700u,
     0x41E2147Bu, 0x403C428F5C28F5C3u},
    {"radius 2.5: the area", Op::mul, 2.5 * 2.5, kPi, 0x4003, 0x9D000000000001C0u, 0x419D0000u,
     0x4033A00000000000u},
    {"radius 12345.678: the area", Op::mul, square(12345.678f), kPi, 0x401B, 0xE435145312955477u,
     0x4DE43514u, 0x41BC86A28A6252ABu},
    {"radius 12345.678: the circumference", Op::mul, twice(12345.678f), kPi, 0x400F,
     0x976D6D970A3D7254u, 0x47976D6Eu, 0x40F2EDADB2E147AEu},
    {"radius 20880: the circumference", Op::mul, 20880.0 + 20880.0, kPi, 0x4010,
     0x800D999999999B07u, 0x48000D9Au, 0x410001B333333333u},
    {"radius 1e20: the area leaves the float range", Op::mul, square(1e20f), kPi, 0x4085,
     0xB88D788918C5ED94u, 0x7F800000u, 0x485711AF112318BEu},
    {"the largest radius with a finite area", Op::mul, square(0x1.20f034p+63f), kPi, 0x407E,
     0xFFFFFD68BADA02DAu, 0x7F7FFFFDu, 0x47EFFFFFAD175B40u},
    {"the smallest radius whose area is infinite", Op::mul, square(0x1.20f036p+63f), kPi, 0x407F,
     0x80000079FF82C68Cu, 0x7F800000u, 0x47F000000F3FF059u},
    {"the largest float radius", Op::mul, square(FLT_MAX), kPi, 0x4100, 0xC8F5C0FD70A4A23Du,
     0x7F800000u, 0x50091EB81FAE1494u},
    {"the smallest float radius: the area", Op::mul, square(0x1p-149f), kPi, 0x3ED6,
     0xC8F5C28F5C28F800u, 0x00000000u, 0x2D691EB851EB851Fu},
    {"the smallest float radius: the circumference, a subnormal", Op::mul, twice(0x1p-149f), kPi,
     0x3F6C, 0xC8F5C28F5C28F800u, 0x00000006u, 0x36C91EB851EB851Fu},
    {"a negative radius", Op::mul, -1.0 + -1.0, kPi, 0xC001, 0xC8F5C28F5C28F800u, 0xC0C8F5C3u,
     0xC0191EB851EB851Fu},
    {"a float sum above 2^24 ties and stays even", Op::add, 0x1p+24, 0x1p+0, 0x4017,
     0x8000008000000000u, 0x4B800000u, 0x4170000010000000u},
    {"a float sum tie rounding up to even", Op::add, 0x1p+24, 0x1.8p+1, 0x4017, 0x8000018000000000u,
     0x4B800002u, 0x4170000030000000u},
    {"an int added to a float sum exactly", Op::add, 0x1p+24, 0x1.fffffffcp+30, 0x401E,
     0x80FFFFFF00000000u, 0x4F010000u, 0x41E01FFFFFE00000u},
    {"the mean of a sum", Op::div, 0x1p+24, 0x1.8p+1, 0x4015, 0xAAAAAAAAAAAAAAABu, 0x4AAAAAABu,
     0x4155555555555555u},
    {"the mean of a negative sum", Op::div, -0x1.e8482p+19, 0x1.cp+2, 0xC010, 0x8B82524924924925u,
     0xC80B8252u, 0xC101704A49249249u},
    {"an int minus the float mean", Op::sub, 0x1.fffffffcp+30, 0x1.aaaaaap+0, 0x401D,
     0xFFFFFFFAAAAAAC00u, 0x4F000000u, 0x41DFFFFFFF555556u},
    {"the smallest int minus a float mean", Op::sub, -0x1p+31, 0x1.4a7e9cp+20, 0xC01E,
     0x8014A7E9C0000000u, 0xCF0014A8u, 0xC1E00294FD380000u},
    {"a float sum plus a double square", Op::add, 0x1.2b6aaap+10, 0x1.5555555555555p+40, 0x4027,
     0xAAAAAAAD017FFC00u, 0x53AAAAABu, 0x4275555555A03000u},
    {"a sum of squares over the count, for pow", Op::div, 0x1.e5accap+20, 0x1.8p+1, 0x4012,
     0xA1E4435555555555u, 0x4921E443u, 0x41243C886AAAAAABu},
    {"two float values added", Op::add, 0x1.99999ap-4, 0x1.99999ap-3, 0x3FFD, 0x999999C000000000u,
     0x3E99999Au, 0x3FD3333338000000u},
    {"a float sum over the count of positives", Op::div, 0x1.666666p-1, 0x1.8p+1, 0x3FFC,
     0xEEEEEEAAAAAAAAABu, 0x3E6EEEEFu, 0x3FCDDDDDD5555555u},
    {"a float sum over a large count", Op::div, 0x1.fffffep+127, 0x1.fffffffcp+30, 0x405F,
     0xFFFFFF01FFFFFE04u, 0x6FFFFFFFu, 0x45FFFFFFE0400000u},
    {"two largest floats add up beyond the float range", Op::add, 0x1.fffffep+127, 0x1.fffffep+127,
     0x407F, 0xFFFFFF0000000000u, 0x7F800000u, 0x47FFFFFFE0000000u},
    {"half a float place above the largest float ties to infinity", Op::add, 0x1.fffffep+127,
     0x1p+103, 0x407E, 0xFFFFFF8000000000u, 0x7F800000u, 0x47EFFFFFF0000000u},
    {"a quarter place above the largest float", Op::add, 0x1.fffffep+127, 0x1p+102, 0x407E,
     0xFFFFFF4000000000u, 0x7F7FFFFFu, 0x47EFFFFFE8000000u},
    {"a tie at 64 bits rounds down to even", Op::add, 0x1p+0, 0x1p-64, 0x3FFF, 0x8000000000000000u,
     0x3F800000u, 0x3FF0000000000000u},
    {"a tie at 64 bits rounds up to even", Op::add, 0x1.0000000000001p+0, 0x1.8p-63, 0x3FFF,
     0x8000000000000802u, 0x3F800000u, 0x3FF0000000000001u},
    {"just above a 64-bit tie", Op::add, 0x1p+0, 0x1.0000000000001p-64, 0x3FFF, 0x8000000000000001u,
     0x3F800000u, 0x3FF0000000000000u},
    {"a 64-bit tie from below, by subtraction", Op::sub, 0x1p+0, 0x1p-65, 0x3FFF,
     0x8000000000000000u, 0x3F800000u, 0x3FF0000000000000u},
    {"rounded to 64 bits first, then a float tie", Op::add, 0x1.000001p+0, 0x1p-70, 0x3FFF,
     0x8000008000000000u, 0x3F800000u, 0x3FF0000010000000u},
    {"rounded to 64 bits first, then a double tie", Op::add, 0x1p+0, 0x1.00002p-53, 0x3FFF,
     0x8000000000000400u, 0x3F800000u, 0x3FF0000000000000u},
    {"a carry out of the 64 bits", Op::add, 0x1.fffffffffffffp+0, 0x1.fffffffffffffp-12, 0x4000,
     0x8007FFFFFFFFFC00u, 0x40000800u, 0x4000010000000000u},
    {"an odd 65-bit product ties at 64 bits and rounds up", Op::mul, 0x1.00000001p+32,
     0x1.00000003p+32, 0x403F, 0x8000000200000002u, 0x5F800000u, 0x43F0000000400000u},
    {"an odd 65-bit product ties at 64 bits and stays", Op::mul, 0x1.00000001p+32, 0x1.00000001p+32,
     0x403F, 0x8000000100000000u, 0x5F800000u, 0x43F0000000200000u},
    {"a 66-bit product rounds up", Op::mul, 0x1.ffffffffp+32, 0x1.00000001p+32, 0x4040,
     0x8000000040000000u, 0x60000000u, 0x4400000000080000u},
    {"a product of two subnormal doubles", Op::mul, 0x0.0000000000003p-1022,
     0x0.0000000000005p-1022, 0x379E, 0xF000000000000000u, 0x00000000u, 0x0000000000000000u},
    {"a product halfway to the smallest float subnormal", Op::mul, 0x1p-75, 0x1p-75, 0x3F69,
     0x8000000000000000u, 0x00000000u, 0x3690000000000000u},
    {"a product above half the smallest float subnormal", Op::mul, 0x1.8p-75, 0x1p-75, 0x3F69,
     0xC000000000000000u, 0x00000001u, 0x3698000000000000u},
    {"a product halfway to the smallest double subnormal", Op::mul, 0x0.0000000000001p-1022, 0x1p-1,
     0x3BCC, 0x8000000000000000u, 0x00000000u, 0x0000000000000000u},
    {"a product rounded up to the smallest double subnormal", Op::mul, 0x0.0000000000001p-1022,
     0x1.8p-1, 0x3BCC, 0xC000000000000000u, 0x00000000u, 0x0000000000000001u},
    {"a double product beyond the double range", Op::mul, 0x1.fffffffffffffp+1023, 0x1p+1, 0x43FF,
     0xFFFFFFFFFFFFF800u, 0x7F800000u, 0x7FF0000000000000u},
    {"a quotient far beyond the double range", Op::div, 0x1.fffffffffffffp+1023,
     0x0.0000000000001p-1022, 0x4830, 0xFFFFFFFFFFFFF800u, 0x7F800000u, 0x7FF0000000000000u},
    {"a quotient far below the double range", Op::div, 0x0.0000000000001p-1022,
     0x1.fffffffffffffp+1023, 0x37CD, 0x8000000000000400u, 0x00000000u, 0x0000000000000000u},
    {"a quotient rounding up to the smallest normal float", Op::div, 0x1.fffffffffp-127, 0x1p+0,
     0x3F80, 0xFFFFFFFFF8000000u, 0x00800000u, 0x380FFFFFFFFF0000u},
    {"one third", Op::div, 0x1p+0, 0x1.8p+1, 0x3FFD, 0xAAAAAAAAAAAAAAABu, 0x3EAAAAABu,
     0x3FD5555555555555u},
    {"two thirds", Op::div, 0x1p+1, 0x1.8p+1, 0x3FFE, 0xAAAAAAAAAAAAAAABu, 0x3F2AAAABu,
     0x3FE5555555555555u},
    {"a quotient below one", Op::div, 0x1.fffffep+23, 0x1.000002p+24, 0x3FFE, 0xFFFFFD0000060000u,
     0x3F7FFFFDu, 0x3FEFFFFFA00000C0u},
    {"a dividend smaller than the divisor's significand", Op::div, 0x1p+0, 0x1.fffffffffffffp+0,
     0x3FFE, 0x8000000000000400u, 0x3F000000u, 0x3FE0000000000000u},
    {"a sum across a wide gap", Op::add, 0x1.7e43c8800759cp+996, 0x1.56e1fc2f8f359p-997, 0x43E3,
     0xBF21E44003ACE000u, 0x7F800000u, 0x7E37E43C8800759Cu},
    {"a difference across a wide gap", Op::sub, 0x1p+0, 0x0.0000000000001p-1022, 0x3FFF,
     0x8000000000000000u, 0x3F800000u, 0x3FF0000000000000u},
    {"a difference across a gap of 64 places", Op::sub, 0x1p+64, 0x1p+0, 0x403E,
     0xFFFFFFFFFFFFFFFFu, 0x5F800000u, 0x43F0000000000000u},
    {"a difference that cancels all but the last place", Op::sub, 0x1.0000000000001p+0, 0x1p+0,
     0x3FCB, 0x8000000000000000u, 0x25800000u, 0x3CB0000000000000u},
    {"equal values subtract to +0", Op::sub, 0x1.4p+2, 0x1.4p+2, 0x0000, 0x0000000000000000u,
     0x00000000u, 0x0000000000000000u},
    {"-0 plus -0 is -0", Op::add, -0x0p+0, -0x0p+0, 0x8000, 0x0000000000000000u, 0x80000000u,
     0x8000000000000000u},
    {"-0 plus +0 is +0", Op::add, -0x0p+0, 0x0p+0, 0x0000, 0x0000000000000000u, 0x00000000u,
     0x0000000000000000u},
    {"-0 minus +0 is -0", Op::sub, -0x0p+0, 0x0p+0, 0x8000, 0x0000000000000000u, 0x80000000u,
     0x8000000000000000u},
    {"-0 times a positive value is -0", Op::mul, -0x0p+0, 0x1.4p+2, 0x8000, 0x0000000000000000u,
     0x80000000u, 0x8000000000000000u},
    {"0 over a negative value is -0", Op::div, 0x0p+0, -0x1.8p+1, 0x8000, 0x0000000000000000u,
     0x80000000u, 0x8000000000000000u},
    {"a value over -infinity is -0", Op::div, 0x1p+0, -kInf, 0x8000, 0x0000000000000000u,
     0x80000000u, 0x8000000000000000u},
    {"1 over +0 is +infinity", Op::div, 0x1p+0, 0x0p+0, 0x7FFF, 0x8000000000000000u, 0x7F800000u,
     0x7FF0000000000000u},
    {"1 over -0 is -infinity", Op::div, 0x1p+0, -0x0p+0, 0xFFFF, 0x8000000000000000u, 0xFF800000u,
     0xFFF0000000000000u},
    {"infinity plus a value", Op::add, kInf, -0x1.1ccf385ebc8ap+1023, 0x7FFF, 0x8000000000000000u,
     0x7F800000u, 0x7FF0000000000000u},
    {"infinity minus infinity is invalid", Op::sub, kInf, kInf, 0xFFFF, 0xC000000000000000u,
     0xFFC00000u, 0xFFF8000000000000u},
    {"-infinity plus infinity is invalid", Op::add, -kInf, kInf, 0xFFFF, 0xC000000000000000u,
     0xFFC00000u, 0xFFF8000000000000u},
    {"0 times infinity is invalid", Op::mul, 0x0p+0, -kInf, 0xFFFF, 0xC000000000000000u,
     0xFFC00000u, 0xFFF8000000000000u},
    {"0 over 0 is invalid", Op::div, 0x0p+0, 0x0p+0, 0xFFFF, 0xC000000000000000u, 0xFFC00000u,
     0xFFF8000000000000u},
    {"infinity over infinity is invalid", Op::div, kInf, -kInf, 0xFFFF, 0xC000000000000000u,
     0xFFC00000u, 0xFFF8000000000000u},
    {"a NaN operand keeps its payload", Op::add, double_from(0x7FF9234500000000u), 0x1p+0, 0x7FFF,
     0xC91A280000000000u, 0x7FC91A28u, 0x7FF9234500000000u},
    {"a negative NaN keeps its sign when subtracted", Op::sub, 0x1p+0,
     double_from(0xFFFA8000000001ABu), 0xFFFF, 0xD4000000000D5800u, 0xFFD40000u,
     0xFFFA8000000001ABu},
    {"a NaN times infinity", Op::mul, -kInf, double_from(0xFFFA8000000001ABu), 0xFFFF,
     0xD4000000000D5800u, 0xFFD40000u, 0xFFFA8000000001ABu},
    {"a signalling NaN comes out quiet", Op::div, double_from(0x7FF4000000000789u), 0x1p+1, 0x7FFF,
     0xE0000000003C4800u, 0x7FE00000u, 0x7FFC000000000789u},
    {"of two quiet NaNs the larger significand", Op::add, double_from(0x7FF8000000000001u),
     double_from(0xFFF9000000000000u), 0xFFFF, 0xC800000000000000u, 0xFFC80000u,
     0xFFF9000000000000u},
    {"of two quiet NaNs alike but for the sign the positive", Op::mul,
     double_from(0xFFF8000000000000u), double_from(0x7FF8000000000000u), 0x7FFF,
     0xC000000000000000u, 0x7FC00000u, 0x7FF8000000000000u},
};

// Each recorded case is checked against the soft value's x87 layout and its two stores, then
// against the stores of the way this platform takes. The table thus runs on every platform, x87 or
// not.
TEST(Recorded, X87Results) {
  for (const auto& c : kRecorded) {
    // Built from the two recorded fields and compared with X87Bits's defaulted operator==, field
    // by field.
    const X87Bits expected{c.sign_exponent, c.significand};
    const auto soft = soft_result(c.op, c.a, c.b);
    // Each check is a non-fatal EXPECT, so one wrong case still lets the rest run, and c.what
    // names it in the message.
    EXPECT_EQ(extended::soft::x87_bits(soft), expected) << c.what;
    EXPECT_EQ(bits_of(extended::soft::to_float(soft)), c.float_bits) << c.what;
    EXPECT_EQ(bits_of(extended::soft::to_double(soft)), c.double_bits) << c.what;
    // And the way this platform takes, which the programs call.
    const auto chosen = chosen_result(c.op, c.a, c.b);
    EXPECT_EQ(bits_of(extended::to_float(chosen)), c.float_bits) << c.what;
    EXPECT_EQ(bits_of(extended::to_double(chosen)), c.double_bits) << c.what;
  }
}

// Where long double is the x87 type, the two ways are compared directly.
constexpr bool kLongDoubleIsX87 = std::numeric_limits<long double>::digits == 64 &&
                                  std::numeric_limits<long double>::min_exponent == -16381 &&
                                  std::numeric_limits<long double>::max_exponent == 16384;

// Unoptimised or sanitised builds compare a sample only.
#if defined(SUITE_SANITIZED) || !defined(NDEBUG)
constexpr long long kCases = 400000;
#else
// The full count for optimised builds; the sampled count above is a tenth of it.
constexpr long long kCases = 4000000;
#endif

// Reads the 80-bit layout out of a long double: the 64-bit significand in the first eight bytes
// and sign and exponent in the next two, in the x86 byte order. Bytes of padding past the tenth
// are ignored.
X87Bits decode(long double x) {
  // The 16-byte buffer must hold the whole long double, whether it takes 10, 12 or 16 bytes.
  static_assert(sizeof(long double) <= 16);
  std::array<unsigned char, 16> bytes{};
  std::memcpy(bytes.data(), &x, sizeof x);
  X87Bits bits;
  std::memcpy(&bits.significand, bytes.data(), sizeof bits.significand);
  std::memcpy(&bits.sign_exponent, bytes.data() + 8, sizeof bits.sign_exponent);
  return bits;
}

long double native_result(Op op, double a, double b) {
  // Through volatile, so that no compiler folds it by rules of its own.
  volatile long double x = a;
  // b is converted exactly to long double by the usual arithmetic conversions, so the x87 rounds
  // the exact result once.
  volatile double y = b;
  switch (op) {
    case Op::add: return x + y;
    case Op::sub: return x - y;
    case Op::mul: return x * y;
    case Op::div: return x / y;
  }
  // Unreachable for any Op value.
  return 0;
}

// A double NaN is quiet when bit 51 of its bits is set. 0x7FF4000000000789 has bit 50 set and bit
// 51 clear, so it counts as signalling here.
bool signalling(double x) { return std::isnan(x) && (bits_of(x) & (std::uint64_t{1} << 51)) == 0; }

// One operation both ways, bit for bit: the extended result, and that result
// stored to a float and to a double. Of a signalling and another NaN the x87
// returns the one that reaches it quiet, and whether the signalling one is
// quieted on its way (by a load of its own) depends on the compiler's code,
// so there only a NaN is required; the programs never meet two NaNs.
bool agrees(Op op, double a, double b) {
  // The native result is taken first and never reused as an operand, so only the operation itself
  // and the two stores below decide it.
  const long double native = native_result(op, a, b);
  const auto value = soft_result(op, a, b);
  const auto soft = extended::soft::x87_bits(value);
  const auto soft_float = extended::soft::to_float(value);
  const auto soft_double = extended::soft::to_double(value);
  const X87Bits x87 = decode(native);
  // These casts are the x87's own rounding to float and double, the reference for soft's to_float
  // and to_double.
  const float x87_float = static_cast<float>(native);
  const double x87_double = static_cast<double>(native);
  bool same = false;
  // Both operands NaN and at least one of them signalling: the case the comment above leaves
  // loose.
  if (std::isnan(a) && std::isnan(b) && (signalling(a) || signalling(b))) {
    same = std::isnan(native) && std::isnan(soft_float) && std::isnan(soft_double) &&
           soft.sign_exponent % 0x8000 == 0x7FFF;
  } else {
    // All other cases, NaNs included, must match bit for bit: sign, exponent and significand of
    // the extended value, and both stores.
    same = soft == x87 && bits_of(soft_float) == bits_of(x87_float) &&
           bits_of(soft_double) == bits_of(x87_double);
  }
  if (!same) {
    // A non-fatal failure, so the loop that called goes on. Operands, both extended layouts and
    // both stores are printed side by side.
    ADD_FAILURE() << show(a) << " " << op_name(op) << " " << show(b) << "\n  x87  "
                  << testing::PrintToString(x87) << " float " << show(x87_float) << " double "
                  << show(x87_double) << "\n  soft " << testing::PrintToString(soft) << " float "
                  << show(soft_float) << " double " << show(soft_double);
  }
  // Returned so compare can count differences and stop early.
  return same;
}

// One operation to check, as a generator in compare returns it.
struct Case {
  Op op;
  double a;
  double b;
};

// splitmix64: fast, and the same sequence on every platform.
class Random {
 public:
  // The same seed gives the same sequence on every platform, so a reported case can be found
  // again.
  explicit Random(std::uint64_t seed) : state_(seed) {}
  std::uint64_t next() {
    // state_ advances by a fixed odd step; the next lines only mix that counter into the output.
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15u);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
  }
  // n must be positive; the result runs from 0 to n - 1.
  int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
  // Both ends included: between(1, 53) can return 1 and 53.
  int between(int lo, int hi) { return lo + below(hi - lo + 1); }
  // The lowest bit of one draw.
  bool coin() { return (next() & 1) != 0; }
  // Each of the four operations through below(4).
  Op any_op() { return kOps[below(4)]; }

 private:
  // Starts at the seed and only ever moves by the step in next.
  std::uint64_t state_;
};

// ±m * 2^(exponent - bits + 1) with m odd, of `bits` bits (1 to 53): few
// bits make exact results, ties and near ties frequent. below the double
// range ldexp rounds it to a subnormal or zero.
double with_bits(Random& random, int bits, int exponent) {
  // Keeps the top `bits` bits of a draw and forces the leading and lowest bits on. For bits = 3
  // the draw gives 0 to 7, and m comes out as 5 or 7.
  const std::uint64_t m =
      (random.next() >> (64 - bits)) | (std::uint64_t{1} << (bits - 1)) | std::uint64_t{1};
  // m lies below 2^bits, so the value lies in [2^exponent, 2^(exponent + 1)). For bits = 3, m = 5
  // and exponent 0 that is 5 * 2^-2 = 1.25.
  const double x = std::ldexp(static_cast<double>(m), exponent - bits + 1);
  return random.coin() ? -x : x;
}

// An exponent from the whole double range or from one of the places where a
// sum, a product or a quotient meets the float or double subnormals or
// overflow.
int any_exponent(Random& random) {
  // Each zone has the same chance, however wide; the exponent is then uniform within it.
  static constexpr int kZones[][2] = {{-1074, 1023}, {-30, 30}, {-160, -120},  {-85, -60},
                                      {100, 130},    {55, 70},  {-1090, -990}, {990, 1023},
                                      {-560, -500},  {500, 520}};
  // std::size gives the number of zones, so adding a zone needs no other change.
  const auto& zone = kZones[random.below(static_cast<int>(std::size(kZones)))];
  return random.between(zone[0], zone[1]);
}

// A random significand width from 1 to 53 bits at a random exponent.
double shaped(Random& random) {
  return with_bits(random, random.between(1, 53), any_exponent(random));
}

// A float as it may be typed: any bit pattern, or a short decimal.
float any_float(Random& random) {
  // Half the floats are any 32-bit pattern: NaNs, infinities, subnormals and the largest floats
  // included.
  if (random.coin()) return std::bit_cast<float>(static_cast<std::uint32_t>(random.next()));
  static constexpr double kScales[] = {1, 10, 100, 1000, 1e4, 1e6, 1e-3, 1e-30};
  // An integer below 10^8 over a power-of-ten scale, divided in double. The conversion at the
  // return rounds it once more, as a decimal read into a float would be.
  const double x = static_cast<double>(random.below(100000000)) /
                   kScales[random.below(static_cast<int>(std::size(kScales)))];
  return static_cast<float>(random.coin() ? -x : x);
}

// Every int value, negatives from the upper half of the 32 bits.
int any_int(Random& random) { return static_cast<int>(static_cast<std::uint32_t>(random.next())); }

// Runs only where long double is the x87 type. Its compare feeds generated cases through agrees.
class AgainstLongDouble : public testing::Test {
 protected:
  void SetUp() override {
    // GTEST_SKIP in SetUp skips the test body, so decode and native_result never run on another
    // long double.
    if (!kLongDoubleIsX87) {
      GTEST_SKIP() << "long double has " << std::numeric_limits<long double>::digits
                   << " significand bits here, not the x87's 64: nothing to compare with";
    }
  }

  // `count` cases from make(random, i), stopping after a few differences.
  template <typename Make>
  void compare(std::uint64_t seed, long long count, Make make) {
    Random random(seed);
    int differences = 0;
    // Ten differences end the run, so a broken build reports a few cases instead of millions.
    for (long long i = 0; i < count && differences < 10; ++i) {
      // The index lets a generator cycle through shapes of case, as TheProgramsOperands does with
      // i % 8.
      const Case c = make(random, i);
      if (!agrees(c.op, c.a, c.b)) ++differences;
    }
  }
};

// 41 values in every ordered pair and each operation: 41 * 41 * 4 = 6724 checks. There is no early
// stop here, and agrees reports each difference itself.
TEST_F(AgainstLongDouble, EveryPairOfSpecialValues) {
  const double specials[] = {0.0,
                             -0.0,
                             1.0,
                             -1.0,
                             3.0,
                             kPi,
                             1.0 + 0x1p-52,
                             0x1.fffffffffffffp+0,
                             0x1p-64,
                             0x1.8p-64,
                             0x1p+64,
                             16777216.0,
                             16777217.0,
                             2147483647.0,
                             -2147483648.0,
                             FLT_MAX,
                             -FLT_MAX,
                             0x1p+103,
                             FLT_MIN,
                             FLT_TRUE_MIN,
                             -FLT_TRUE_MIN,
                             0x1p-150,
                             0x1.8p-150,
                             0x1p-75,
                             DBL_MAX,
                             -DBL_MAX,
                             DBL_MIN,
                             0x1.fffffffffffffp-1023,
                             DBL_TRUE_MIN,
                             -DBL_TRUE_MIN,
                             0x1p-537,
                             0x1p+512,
                             kInf,
                             -kInf,
                             double_from(0x7FF8000000000000u),
                             double_from(0xFFF8000000000000u),
                             double_from(0x7FF9234500000001u),
                             double_from(0xFFFA8000000001ABu),
                             double_from(0x7FF0000000000001u),
                             double_from(0x7FF4000000000789u),
                             double_from(0xFFF7FFFFFFFFFFFFu)};
  // a and b run over the same list, so each value meets itself as well: x - x, x / x, and two NaNs
  // alike.
  for (const double a : specials) {
    for (const double b : specials) {
      for (const Op op : kOps) agrees(op, a, b);
    }
  }
}

TEST_F(AgainstLongDouble, AnyBitPatterns) {
  // Raw 64-bit patterns, so exponents spread evenly over the whole range, and NaN payloads and
  // subnormals turn up as often as those patterns occur.
  compare(1, kCases, [](Random& random, long long) {
    return Case{random.any_op(), double_from(random.next()), double_from(random.next())};
  });
}

TEST_F(AgainstLongDouble, FewBitOperandsAnywhere) {
  // A fixed seed per test keeps every run's cases the same, and seeds 1 to 5 keep the five tests
  // from sharing a sequence.
  compare(2, kCases, [](Random& random, long long) {
    return Case{random.any_op(), shaped(random), shaped(random)};
  });
}

// Sums and differences whose last bits fall at, just above or just below the
// places rounded to: 64 bits, then 53 or 24, carries and cancellations.
TEST_F(AgainstLongDouble, SumsAtEveryDistance) {
  compare(3, kCases, [](Random& random, long long) {
    const int exponent = any_exponent(random);
    const double a = with_bits(random, random.between(1, 53), exponent);
    // b's leading bit from two places above a's down to 80 below it. That covers sums with a
    // carry, cancellation, and gaps past the 64-bit window.
    const int distance = random.between(-2, 80);
    // Few bits in b put its last bit at a chosen place, so it lands on, just above or just below a
    // rounding boundary.
    const double b = with_bits(random, random.between(1, 12), exponent - distance);
    return Case{random.coin() ? Op::add : Op::sub, a, b};
  });
}

// Odd significands whose product has about 64, 53 or 24 bits tie exactly or
// nearly; small odd divisors give repeating quotients.
TEST_F(AgainstLongDouble, ProductsAndQuotientsNearTies) {
  compare(4, kCases, [](Random& random, long long i) {
    // Half the exponent, so a product of two such factors stays near the zones any_exponent aims
    // at.
    const int exponent = any_exponent(random) / 2;
    if (i % 2 == 0) {
      static constexpr int kProductBits[] = {24, 25, 26, 53, 54, 55, 64, 65, 66};
      const int total = kProductBits[random.below(static_cast<int>(std::size(kProductBits)))];
      // Splits total between the factors so that both have 1 to 53 bits. For total 65 one factor
      // gets 12 to 53 bits and the other 65 minus that.
      const int bits = random.between(std::max(1, total - 53), std::min(53, total - 1));
      return Case{Op::mul, with_bits(random, bits, exponent),
                  with_bits(random, total - bits, random.between(-40, 40))};
    }
    // Divisors of at most 9 bits are small odd numbers such as 3, 5 or 7, whose quotients repeat
    // forever in binary.
    return Case{Op::div, with_bits(random, random.between(1, 53), exponent),
                with_bits(random, random.between(1, 9), random.between(-40, 40))};
  });
}

// The operations the programs perform, on the operands they hand over.
TEST_F(AgainstLongDouble, TheProgramsOperands) {
  compare(5, kCases, [](Random& random, long long i) {
    // Eight shapes in turn, each getting one eighth of the cases.
    switch (i % 8) {
      case 0: return Case{Op::mul, square(any_float(random)), kPi};
      case 1: return Case{Op::mul, twice(any_float(random)), kPi};
      case 2: return Case{Op::add, any_float(random), any_float(random)};
      // The int can be zero, so division by zero is among the cases too.
      case 3: return Case{Op::div, any_float(random), static_cast<double>(any_int(random))};
      case 4: return Case{Op::div, any_float(random), static_cast<double>(random.between(1, 10))};
      case 5: {
        // A whole-number float sum and the next integer value.
        const auto sum =
            static_cast<float>(static_cast<double>(any_int(random)) * random.between(0, 10));
        return Case{Op::add, sum, static_cast<double>(any_int(random))};
      }
      // An int, converted exactly to double, minus a float.
      case 6: return Case{Op::sub, static_cast<double>(any_int(random)), any_float(random)};
      default: {
        // A float sum of squares and the next square, a double.
        const double difference = static_cast<double>(any_int(random)) - any_float(random);
        // The square is taken in double and handed over as it is, since the library takes any
        // double operand.
        return Case{Op::add, any_float(random), difference * difference};
      }
    }
  });
}

}  // namespace
