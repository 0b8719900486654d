#pragma once

// The index table of the record store: six entries, the count in entry 0, the
// live entries sorted by identifier in positions 1..n, and the free slot
// numbers as a stack from position n+1 upwards. The table is also the exact
// byte image of the index file, so its layout is fixed.

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

inline constexpr int kMaxAz = 1;    // characters of an identifier
inline constexpr int kMaxInf = 3;   // characters of an information text
inline constexpr int kMaxElem = 5;  // records in the store
inline constexpr int kTablaMeret = kMaxElem + 1;

using Azonosito = std::array<char, kMaxAz + 1>;

struct IndexElem {
  Azonosito Az{};
  std::array<char, 2> Kitolto{};  // filler before Poz: zeros in new entries, ignored on reading
  std::int32_t Poz = 0;           // slot number; in entry 0 the record count
};

using IndexTabla = std::array<IndexElem, kTablaMeret>;

// The index file holds the entries as they lie in memory.
static_assert(sizeof(IndexElem) == 8 && offsetof(IndexElem, Poz) == 4);
static_assert(sizeof(IndexTabla) == 48);
static_assert(std::endian::native == std::endian::little);

inline constexpr Azonosito UresAz{' ', '\0'};

// Every identifier " ", count 0, free slots 0..4 from position 1 upwards.
IndexTabla UjTabla();

// 1 when `kulcs` is among positions 1..n, with `pos` its position; otherwise 0,
// with `pos` the position where it belongs (1..n+1).
int BinKer(const char* kulcs, const IndexTabla& tabla, int n, int& pos);

// Puts `elem` at position `pos` (1..n+1) and adds 1 to n; n must be at most 4
// and `elem` must carry the slot number that stood at position n+1.
void Beszur(const IndexElem& elem, IndexTabla& tabla, int pos, std::int32_t& n);

// Removes the live entry at `pos` (1..n), leaving it on top of the free stack,
// and subtracts 1 from n.
void Torol(IndexTabla& tabla, int pos, std::int32_t& n);
