#pragma once

// What the tests of the record store that run it share: its texts as the
// Windows-1250 bytes it writes, its two files made readable, and its
// listing taken apart.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "console/cp1250.hpp"
#include "index_table.hpp"
#include "tests/support/lines.hpp"

namespace store_test {

inline const std::string kMenu = console::cp1250<u8"\nFelvétel:1 Törlés:2 Kiírás:3 Kilépés:0\n">;
inline const std::string kIdPrompt = console::cp1250<u8"Azonosító (max 1 karakter):">;
inline const std::string kInfoPrompt = console::cp1250<u8"Információ (max 3 karakter):">;
inline const std::string kFull = console::cp1250<u8"Nem vehetö fel több elem!">;
inline const std::string kDuplicate = console::cp1250<u8"Van már ilyen azonosítójú rekord!">;
inline const std::string kNothingToDelete = console::cp1250<u8"Nincs mit törölni!">;
inline const std::string kNoSuchRecord = console::cp1250<u8"Nincs ilyen rekord!">;
inline const std::string kLongId = console::cp1250<u8"Túl hosszú azonosító!">;
inline const std::string kLongInfo = console::cp1250<u8"Túl hosszú információ!">;

// The list command's output: the six index rows as (identifier, number), the
// data rows as (identifier, information), then the count.
inline std::string Listing(const std::vector<std::pair<std::string, int>>& index,
                           const std::vector<std::pair<std::string, std::string>>& data, int n) {
  std::string out = console::cp1250<u8"\nIndextábla\nInd Az-ó Poz\n">;
  for (std::size_t i = 0; i < index.size(); ++i) {
    out += std::to_string(i) + ".  " + index[i].first + "    " + std::to_string(index[i].second) +
           "\n";
  }
  out += console::cp1250<u8"\nAdatfájl\nSsz Az-ó Inf-ó\n">;
  for (std::size_t i = 0; i < data.size(); ++i) {
    out += std::to_string(i) + ".  " + data[i].first + "    " + data[i].second + "\n";
  }
  return out + console::cp1250<u8"\nElemek száma:"> + std::to_string(n) + "\n";
}

// A text field up to its zero byte.
inline std::string Text(const char* field, std::size_t size) {
  return std::string(field, strnlen(field, size));
}

// The meaningful bytes of an index file: "n | id:slot ..." over positions 1 to
// 5, the identifiers of live entries only; "size N" when it is not 48 bytes.
inline std::string IndexShown(const std::string& bytes) {
  if (bytes.size() != sizeof(IndexTable)) return "size " + std::to_string(bytes.size());
  IndexTable table{};
  std::memcpy(&table, bytes.data(), sizeof table);
  std::string shown = Text(table[0].Az.data(), 2) + std::to_string(table[0].Poz) + " |";
  for (int i = 1; i < kTableSize; ++i) {
    shown += ' ';
    if (i <= table[0].Poz) shown += Text(table[i].Az.data(), 2) + ':';
    shown += std::to_string(table[i].Poz);
  }
  return shown;
}

// The records of a data file, "id=info" a slot.
inline std::string DataShown(const std::string& bytes) {
  std::string shown;
  for (std::size_t i = 0; i + 6 <= bytes.size(); i += 6) {
    if (!shown.empty()) shown += ' ';
    shown += Text(bytes.data() + i, 2) + '=' + Text(bytes.data() + i + 2, 4);
  }
  if (bytes.size() % 6 != 0) shown += " +" + std::to_string(bytes.size() % 6);
  return shown;
}

// An index file's bytes for the given live entries, in the order given, with
// the free slots after them.
inline std::string IndexFileBytes(const std::vector<std::pair<char, int>>& live,
                                  const std::vector<int>& free_slots) {
  IndexTable table = fresh_table();
  table[0].Poz = static_cast<std::int32_t>(live.size());
  int i = 1;
  for (const auto& [id, poz] : live) {
    table[i].Az = {id, '\0'};
    table[i++].Poz = poz;
  }
  for (int poz : free_slots) table[i++].Poz = poz;
  return std::string(reinterpret_cast<const char*>(&table), sizeof table);
}

using Records = std::map<char, std::string>;  // identifier -> information

// The menu as it waits for a key: the line break after it comes with the key.
inline const std::string kMenuLine = kMenu.substr(0, kMenu.size() - 1);

inline std::string Show(const Records& records) {
  std::string shown = "{";
  for (const auto& [id, info] : records) shown += std::string(" ") + id + "=" + info;
  return shown + " }";
}

// The records a listing shows: each live index row followed to its slot among
// the data rows, which must hold a record of the same identifier.
inline testing::AssertionResult Listed(const std::string& listing, Records& records) {
  const std::vector<std::string> lines = testing_support::lines_of(listing);
  auto header = std::find(lines.begin(), lines.end(), console::cp1250<u8"Ind Az-ó Poz">);
  auto data = std::find(lines.begin(), lines.end(), console::cp1250<u8"Ssz Az-ó Inf-ó">);
  if (header == lines.end() || data == lines.end() || data - header < 8) {
    return testing::AssertionFailure() << "not a listing: " << listing;
  }
  // Rows are "i.  X    N": the identifier at column 4, the number from column 9.
  std::vector<std::pair<char, int>> index;
  for (auto row = header + 1; row != header + 7; ++row) {
    if (row->size() < 10) return testing::AssertionFailure() << "index row: " << *row;
    index.emplace_back((*row)[4], std::atoi(row->c_str() + 9));
  }
  std::vector<std::pair<char, std::string>> slots;
  for (auto row = data + 1; row != lines.end() && !row->empty(); ++row) {
    if (row->size() < 9) return testing::AssertionFailure() << "data row: " << *row;
    slots.emplace_back((*row)[4], row->substr(9));
  }
  int n = index[0].second;
  if (listing.find(console::cp1250<u8"Elemek száma:"> + std::to_string(n) + "\n") ==
      std::string::npos) {
    return testing::AssertionFailure() << "count " << n << " not repeated: " << listing;
  }
  records.clear();
  for (int i = 1; i <= n; ++i) {
    auto [id, slot] = index[i];
    if (slot < 0 || slot >= static_cast<int>(slots.size()) || slots[slot].first != id) {
      return testing::AssertionFailure() << "entry " << id << " points at slot " << slot
                                         << ", which does not hold it: " << listing;
    }
    records[id] = slots[slot].second;
  }
  return testing::AssertionSuccess();
}

}  // namespace store_test
