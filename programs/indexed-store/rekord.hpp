#pragma once

// A record of the data file, and the names of the store's files.

#include <array>

#include "index_table.hpp"

inline constexpr const char* afnev = "adatc.dat";
inline constexpr const char* ifnev = "adatc.ind";
inline constexpr const char* kIndexTempName =
    "adatc.ind.tmp";  // the index is written here, then renamed

struct Rekord {
  Identifier Az{};
  std::array<char, kMaxInfoChars + 1> Inf{};
};
static_assert(sizeof(Rekord) == 6);
