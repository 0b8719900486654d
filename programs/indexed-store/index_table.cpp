#include "index_table.hpp"

#include <cstring>

#include "console/steps.hpp"

namespace {

// Byte-string order, bytes unsigned, a prefix first; never reads past the field.
int compare_key(const char* key, const Identifier& id) {
  return std::strncmp(key, id.data(), id.size());
}

}  // namespace

IndexTable fresh_table() {
  IndexTable table{};
  for (int i = 0; i < kTableSize; ++i) table[i].Az = UresAz;
  table[0].Poz = 0;
  for (int i = 1; i < kTableSize; ++i) table[i].Poz = i - 1;
  return table;
}

int BinKer(const char* key, const IndexTable& table, int n, int& pos) {
  // A count outside the table would send the search out of it.
  if (n < 0) n = 0;
  if (n > kMaxRecords) n = kMaxRecords;
  int lo = 1;
  int hi = n;
  int mid = 0;
  bool found = false;
  while (lo <= hi && !found) {
    mid = (lo + hi) / 2;
    REPORT_STEP(bounds, lo, hi, mid);
    int order = compare_key(key, table[mid].Az);
    if (order == 0) {
      found = true;
    } else if (order < 0) {
      hi = mid - 1;
    } else {
      lo = mid + 1;
    }
  }
  pos = found ? mid : lo;
  return found ? 1 : 0;
}

void Beszur(const IndexElem& entry, IndexTable& table, int pos, std::int32_t& n) {
  if (n < 0 || n >= kMaxRecords || pos < 1 || pos > n + 1) return;  // no room, or no such place
  for (int i = n; i >= pos; --i) table[i + 1] = table[i];
  table[pos] = entry;
  REPORT_STEP(insert, pos, entry.Poz, key_byte(entry));
  ++n;
}

void Torol(IndexTable& table, int pos, std::int32_t& n) {
  if (n < 1 || n > kMaxRecords || pos < 1 || pos > n) return;  // nothing live there
  IndexElem removed = table[pos];
  for (int i = pos + 1; i <= n; ++i) table[i - 1] = table[i];
  table[n] = removed;
  REPORT_STEP(freed, pos, removed.Poz, 0);
  --n;
  // An empty store starts handing out slots from 0 again.
  if (n == 0) {
    for (int i = 1; i < kTableSize; ++i) {
      table[i].Poz = i - 1;
      REPORT_STEP(renumber, i, i - 1, 0);
    }
  }
}
