#pragma once

#include <array>

inline constexpr int kMaxValues = 10;

// The mean and the population standard deviation of the first `count` values
// (1 to kMaxValues), in single precision. Both running sums are kept in one
// float and rounded after every addition, so large sums lose their low bits.
void Szamol(const std::array<int, kMaxValues>& values, int count, float& mean, float& deviation);
