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
inline const std::string kAzKerdes = console::cp1250<u8"Azonosító (max 1 karakter):">;
inline const std::string kInfKerdes = console::cp1250<u8"Információ (max 3 karakter):">;
inline const std::string kTele = console::cp1250<u8"Nem vehetö fel több elem!">;
inline const std::string kVanMar = console::cp1250<u8"Van már ilyen azonosítójú rekord!">;
inline const std::string kUres = console::cp1250<u8"Nincs mit törölni!">;
inline const std::string kNincs = console::cp1250<u8"Nincs ilyen rekord!">;
inline const std::string kHosszuAz = console::cp1250<u8"Túl hosszú azonosító!">;
inline const std::string kHosszuInf = console::cp1250<u8"Túl hosszú információ!">;

// The list command's output: the six index rows as (identifier, number), the
// data rows as (identifier, information), then the count.
inline std::string Lista(const std::vector<std::pair<std::string, int>>& index,
                         const std::vector<std::pair<std::string, std::string>>& adat, int n) {
  std::string out = console::cp1250<u8"\nIndextábla\nInd Az-ó Poz\n">;
  for (std::size_t i = 0; i < index.size(); ++i) {
    out += std::to_string(i) + ".  " + index[i].first + "    " + std::to_string(index[i].second) +
           "\n";
  }
  out += console::cp1250<u8"\nAdatfájl\nSsz Az-ó Inf-ó\n">;
  for (std::size_t i = 0; i < adat.size(); ++i) {
    out += std::to_string(i) + ".  " + adat[i].first + "    " + adat[i].second + "\n";
  }
  return out + console::cp1250<u8"\nElemek száma:"> + std::to_string(n) + "\n";
}

// A text field up to its zero byte.
inline std::string Szoveg(const char* mezo, std::size_t meret) {
  return std::string(mezo, strnlen(mezo, meret));
}

// The meaningful bytes of an index file: "n | az:slot ..." over positions 1 to
// 5, the identifiers of live entries only; "size N" when it is not 48 bytes.
inline std::string IndexKep(const std::string& bajtok) {
  if (bajtok.size() != sizeof(IndexTabla)) return "size " + std::to_string(bajtok.size());
  IndexTabla tabla{};
  std::memcpy(&tabla, bajtok.data(), sizeof tabla);
  std::string kep = Szoveg(tabla[0].Az.data(), 2) + std::to_string(tabla[0].Poz) + " |";
  for (int i = 1; i < kTablaMeret; ++i) {
    kep += ' ';
    if (i <= tabla[0].Poz) kep += Szoveg(tabla[i].Az.data(), 2) + ':';
    kep += std::to_string(tabla[i].Poz);
  }
  return kep;
}

// The records of a data file, "az=inf" a slot.
inline std::string AdatKep(const std::string& bajtok) {
  std::string kep;
  for (std::size_t i = 0; i + 6 <= bajtok.size(); i += 6) {
    if (!kep.empty()) kep += ' ';
    kep += Szoveg(bajtok.data() + i, 2) + '=' + Szoveg(bajtok.data() + i + 2, 4);
  }
  if (bajtok.size() % 6 != 0) kep += " +" + std::to_string(bajtok.size() % 6);
  return kep;
}

// An index file's bytes for the given live entries, in the order given, with
// the free slots after them.
inline std::string IndexFajl(const std::vector<std::pair<char, int>>& elo,
                             const std::vector<int>& szabad) {
  IndexTabla tabla = UjTabla();
  tabla[0].Poz = static_cast<std::int32_t>(elo.size());
  int i = 1;
  for (const auto& [az, poz] : elo) {
    tabla[i].Az = {az, '\0'};
    tabla[i++].Poz = poz;
  }
  for (int poz : szabad) tabla[i++].Poz = poz;
  return std::string(reinterpret_cast<const char*>(&tabla), sizeof tabla);
}

using Records = std::map<char, std::string>;  // identifier -> information

// The menu as it waits for a key: the line break after it comes with the key.
inline const std::string kMenuSor = kMenu.substr(0, kMenu.size() - 1);

inline std::string Show(const Records& records) {
  std::string shown = "{";
  for (const auto& [az, inf] : records) shown += std::string(" ") + az + "=" + inf;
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
    auto [az, slot] = index[i];
    if (slot < 0 || slot >= static_cast<int>(slots.size()) || slots[slot].first != az) {
      return testing::AssertionFailure() << "entry " << az << " points at slot " << slot
                                         << ", which does not hold it: " << listing;
    }
    records[az] = slots[slot].second;
  }
  return testing::AssertionSuccess();
}

}  // namespace store_test
