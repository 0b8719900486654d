#include "szamol.hpp"

#include <cmath>

void Szamol(const std::array<int, kMaxAdat>& values, int count, float& mean, float& deviation) {
  // One float accumulator for both sums, rounded after every addition: a sum
  // beyond 2^24 loses its low bits on the way, not only at the end.
  float sum = 0.0f;
  for (int i = 0; i < count; ++i) {
    // Exact: a whole-number float plus a 32-bit integer fits in 64 bits.
    sum = static_cast<float>(static_cast<long double>(sum) + values[i]);
  }
  mean = static_cast<float>(static_cast<long double>(sum) / count);

  sum = 0.0f;
  for (int i = 0; i < count; ++i) {
    // The integer itself, not a float copy of it, against the stored mean.
    const double difference = static_cast<double>(static_cast<long double>(values[i]) - mean);
    const double square = std::pow(difference, 2.0);
    sum = static_cast<float>(static_cast<long double>(sum) + square);
  }
  const double variance = static_cast<double>(static_cast<long double>(sum) / count);
  deviation = static_cast<float>(std::pow(variance, 0.5));
}
