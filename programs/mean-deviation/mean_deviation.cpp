#include "mean_deviation.hpp"

#include <cmath>

#include "console/steps.hpp"
#include "extended/extended.hpp"

void Szamol(const std::array<int, kMaxValues>& values, int count, float& mean, float& deviation) {
  // One float accumulator for both sums, rounded after every addition: a sum
  // beyond 2^24 loses its low bits on the way, not only at the end.
  float sum = 0.0f;
  for (int i = 0; i < count; ++i) {
    // Exact: a whole-number float plus a 32-bit integer fits in 64 bits;
    // stored back in the float, so rounded to single precision every time.
    sum = extended::to_float(extended::add(sum, values[i]));
  }
  // The extended quotient, rounded to the float stored.
  mean = extended::to_float(extended::div(sum, count));
  REPORT_STEP(mean, count, console::step_real(mean), 0);

  sum = 0.0f;
  for (int i = 0; i < count; ++i) {
    // The integer itself, not a float copy of it, against the stored mean;
    // rounded to double, as pow takes it.
    const double difference = extended::to_double(extended::sub(values[i], mean));
    const double square = std::pow(difference, 2.0);
    // Added at extended precision, stored back in the float.
    sum = extended::to_float(extended::add(sum, square));
  }
  // Rounded to double for pow, not to single precision.
  const double variance = extended::to_double(extended::div(sum, count));
  deviation = static_cast<float>(std::pow(variance, 0.5));
  REPORT_STEP(deviation, console::step_real(deviation), 0, 0);
}
