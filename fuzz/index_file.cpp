// The index file check on arbitrary bytes: it never reads outside them, and a
// table it accepts keeps its invariant under search, insertion and removal.
#include <array>
#include <cstdint>
#include <cstring>
#include <span>

#include "programs/indexed-store/index_file.hpp"
#include "programs/indexed-store/index_table.hpp"

namespace {

void require(bool holds) {
  if (!holds) __builtin_trap();
}

// Every live key is found where it stands; every other one-byte key (and the
// empty one) is placed between its neighbours.
void search_holds(const IndexTable& table) {
  const int n = table[0].Poz;
  for (int i = 1; i <= n; ++i) {
    int pos = -1;
    require(BinKer(table[i].Az.data(), table, n, pos) == 1 && pos == i);
  }
  for (int c = 0; c < 256; ++c) {
    const char key[2] = {static_cast<char>(c), '\0'};
    int pos = -1;
    if (BinKer(key, table, n, pos) == 1) {
      require(pos >= 1 && pos <= n && std::strcmp(table[pos].Az.data(), key) == 0);
      continue;
    }
    require(pos >= 1 && pos <= n + 1);
    if (pos > 1) require(std::strcmp(table[pos - 1].Az.data(), key) < 0);
    if (pos <= n) require(std::strcmp(table[pos].Az.data(), key) > 0);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  IndexTable table = fresh_table();
  const IndexTable fresh = table;
  IndexFault fault = index_from_bytes(std::span(data, size), table);
  if (fault != IndexFault::none) {
    // Refused bytes leave the table as it was.
    require(std::memcmp(&table, &fresh, sizeof table) == 0);
    require(size != sizeof(IndexTable) || fault != IndexFault::length);
    return 0;
  }
  require(size == sizeof(IndexTable) && std::memcmp(&table, data, size) == 0);
  std::int32_t& n = table[0].Poz;
  require(n >= 0 && n <= kMaxRecords);
  search_holds(table);

  // The filler bytes mean nothing to the check, so they steer a run of
  // operations: high bit set removes, clear inserts the key of the low bits.
  for (int i = 0; i < kTableSize; ++i) {
    for (int k = 2; k < 4; ++k) {
      const std::uint8_t step = data[8 * i + k];
      if (step & 0x80) {
        if (n == 0) continue;
        const int pos = 1 + step % n;
        const IndexElem removed = table[pos];
        Torol(table, pos, n);
        int where = -1;
        require(BinKer(removed.Az.data(), table, n, where) == 0);
        if (n == 0) {
          for (int j = 1; j < kTableSize; ++j) require(table[j].Poz == j - 1);
        } else {
          // Last freed, first reused.
          require(table[n + 1].Poz == removed.Poz);
        }
      } else {
        const char key[2] = {static_cast<char>(step & 0x7F), '\0'};
        int pos = -1;
        if (n == kMaxRecords || BinKer(key, table, n, pos) == 1) continue;
        IndexElem entry{};
        entry.Az = {key[0], '\0'};
        entry.Poz = table[n + 1].Poz;
        Beszur(entry, table, pos, n);
        int where = -1;
        require(BinKer(key, table, n, where) == 1 && where == pos && table[pos].Poz == entry.Poz);
      }
      require(check_index(table) == IndexFault::none);
      search_holds(table);
    }
  }
  return 0;
}
