#pragma once

// The index table of the record store: six entries, the count in entry 0, the
// live entries sorted by identifier in positions 1..n, and the free slot
// numbers as a stack from position n+1 upwards. The table is also the exact
// byte image of the index file, so its layout is fixed.

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

inline constexpr int kMaxIdChars = 1;    // characters of an identifier
inline constexpr int kMaxInfoChars = 3;  // characters of an information text
inline constexpr int kMaxRecords = 5;    // records in the store
inline constexpr int kTableSize = kMaxRecords + 1;

using Identifier = std::array<char, kMaxIdChars + 1>;

struct IndexElem {
  Identifier Az{};
  std::array<char, 2> filler{};  // filler before Poz: zeros in new entries, ignored on reading
  std::int32_t Poz = 0;          // slot number; in entry 0 the record count
};

using IndexTable = std::array<IndexElem, kTableSize>;

// The index file holds the entries as they lie in memory.
static_assert(sizeof(IndexElem) == 8 && offsetof(IndexElem, Poz) == 4);
static_assert(sizeof(IndexTable) == 48);
static_assert(std::endian::native == std::endian::little);

inline constexpr Identifier UresAz{' ', '\0'};

// The first byte of an entry's identifier, as a reader of the steps is told it.
inline int key_byte(const IndexElem& entry) { return static_cast<unsigned char>(entry.Az[0]); }

// Every identifier " ", count 0, free slots 0..4 from position 1 upwards.
IndexTable fresh_table();

// 1 when `key` is among positions 1..n, with `pos` its position; otherwise 0,
// with `pos` the position where it belongs (1..n+1).
int BinKer(const char* key, const IndexTable& table, int n, int& pos);

// Puts `entry` at position `pos` (1..n+1) and adds 1 to n; n must be at most 4
// and `entry` must carry the slot number that stood at position n+1.
void Beszur(const IndexElem& entry, IndexTable& table, int pos, std::int32_t& n);

// Removes the live entry at `pos` (1..n), leaving it on top of the free stack,
// and subtracts 1 from n.
void Torol(IndexTable& table, int pos, std::int32_t& n);
