#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// A line of at most 100 bytes and its zero byte.
inline constexpr std::size_t kLineCapacity = 101;
using Line = std::array<char, kLineCapacity>;

// One distinct byte of a line and how often it occurs.
struct Par {
  char Jel;
  std::uint8_t Db;
};

// One pair for every byte value that can occur in a line: all but the zero byte.
inline constexpr std::size_t kPairCapacity = 255;
using ParTabla = std::array<Par, kPairCapacity>;

// Counts the bytes of `line` and fills `pairs` from entry 0 with one pair per
// distinct byte, in increasing unsigned byte order; `pair_count` becomes the
// number of filled entries, the rest are left as they were.
void Statisztika(const Line& line, ParTabla& pairs, std::uint8_t& pair_count);
