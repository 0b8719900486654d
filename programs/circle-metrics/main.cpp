// Area and circumference of a circle, with 3.14 for pi.
#include <cstdio>

#include "console/answer_input.hpp"
#include "console/program.hpp"
#include "console/steps.hpp"
#include "extended/extended.hpp"

namespace {
// The double nearest to 3.14, not the float one: the printed digits differ.
constexpr double kPi = 3.14;
using console::step_real;
}  // namespace

int main() {
  console::start_program(console::Encoding::utf8);
  float radius = 0.0f;
  if (!console::ask_real(radius, "A kör sugara:")) {
    return console::leave_at_end_of_input();
  }

  // r * r and r + r are exact in double for every float r: at most 48
  // significant bits, and exponents far inside the double range.
  const double square = static_cast<double>(radius) * radius;
  const double twice = static_cast<double>(radius) + radius;
  // Only the products with pi are rounded: to the 64-bit extended
  // significand, then to the float stored. A double product can land on a
  // tie between two floats that the extended one just misses (radius 1925).
  const float area = extended::to_float(extended::mul(square, kPi));
  const float circumference = extended::to_float(extended::mul(twice, kPi));
  REPORT_STEP(circle, step_real(radius), step_real(area), step_real(circumference));
  std::printf("Terület:%0.2f\n", static_cast<double>(area));
  std::printf("Kerület:%0.2f\n", static_cast<double>(circumference));
  return 0;
}
