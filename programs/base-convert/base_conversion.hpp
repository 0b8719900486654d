#pragma once

#include <array>
#include <cstddef>

// 31 binary digits of the largest 32-bit integer fit, with room to spare, and
// the zero byte.
inline constexpr std::size_t kDigitCapacity = 33;
using DigitBuffer = std::array<char, kDigitCapacity>;

// Writes `number` (0 or more) in `base` (2 to 16) into `digits`, most
// significant digit first, zero-terminated; the digits above 9 are A to F.
void Konvertal(int number, int base, DigitBuffer& digits);
