// Area and circumference of a circle, with 3.14 for pi.
#include <cstdio>

#include "console/answer_input.hpp"

namespace {
// The double nearest to 3.14, not the float one: the printed digits differ.
constexpr double kPi = 3.14;
}  // namespace

int main() {
  float radius = 0.0f;
  if (!console::ask_real(radius, console::kUtf8Messages, "A kör sugara:")) {
    std::printf("\n");
    return 0;
  }

  // r * r and r + r are exact at extended precision; only the products with
  // pi are rounded, first to the 64-bit significand of long double and then
  // to single precision. A double product can land on a tie between two
  // floats that the extended one just misses (radius 1925).
  const float area = static_cast<float>(static_cast<long double>(radius) * radius * kPi);
  const float circumference = static_cast<float>((static_cast<long double>(radius) + radius) * kPi);
  std::printf("Terület:%0.2f\n", static_cast<double>(area));
  std::printf("Kerület:%0.2f\n", static_cast<double>(circumference));
  return 0;
}
