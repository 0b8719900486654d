#pragma once

#include <array>

inline constexpr int kMaxAdat = 10;

// The mean and the population standard deviation of the first `count` values
// (1 to kMaxAdat), in single precision, rounded step by step as the results
// have always been printed: the running sums are kept in one float.
void Szamol(const std::array<int, kMaxAdat>& values, int count, float& mean, float& deviation);
