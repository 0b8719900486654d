#include "index_table.hpp"

#include <cstring>

namespace {

// Byte-string order, bytes unsigned, a prefix first; never reads past the field.
int Hasonlit(const char* kulcs, const Azonosito& az) {
  return std::strncmp(kulcs, az.data(), az.size());
}

}  // namespace

IndexTabla UjTabla() {
  IndexTabla tabla{};
  for (int i = 0; i < kTablaMeret; ++i) tabla[i].Az = UresAz;
  tabla[0].Poz = 0;
  for (int i = 1; i < kTablaMeret; ++i) tabla[i].Poz = i - 1;
  return tabla;
}

int BinKer(const char* kulcs, const IndexTabla& tabla, int n, int& pos) {
  // A count outside the table would send the search out of it.
  if (n < 0) n = 0;
  if (n > kMaxElem) n = kMaxElem;
  int lo = 1;
  int hi = n;
  int mid = 0;
  bool van = false;
  while (lo <= hi && !van) {
    mid = (lo + hi) / 2;
    int kul = Hasonlit(kulcs, tabla[mid].Az);
    if (kul == 0) {
      van = true;
    } else if (kul < 0) {
      hi = mid - 1;
    } else {
      lo = mid + 1;
    }
  }
  pos = van ? mid : lo;
  return van ? 1 : 0;
}

void Beszur(const IndexElem& elem, IndexTabla& tabla, int pos, std::int32_t& n) {
  if (n < 0 || n >= kMaxElem || pos < 1 || pos > n + 1) return;  // no room, or no such place
  for (int i = n; i >= pos; --i) tabla[i + 1] = tabla[i];
  tabla[pos] = elem;
  ++n;
}

void Torol(IndexTabla& tabla, int pos, std::int32_t& n) {
  if (n < 1 || n > kMaxElem || pos < 1 || pos > n) return;  // nothing live there
  IndexElem torolt = tabla[pos];
  for (int i = pos + 1; i <= n; ++i) tabla[i - 1] = tabla[i];
  tabla[n] = torolt;
  --n;
  // An empty store starts handing out slots from 0 again.
  if (n == 0) {
    for (int i = 1; i < kTablaMeret; ++i) tabla[i].Poz = i - 1;
  }
}
