// The index file check on arbitrary bytes: it never reads outside them, and a
// table it accepts keeps its invariant under search, insertion and removal.
#include <array>
#include <cstdint>
#include <cstring>
#include <span>

#include "programs/indexed-store/index_file.hpp"
#include "programs/indexed-store/index_table.hpp"

namespace {

void Kell(bool feltetel) {
  if (!feltetel) __builtin_trap();
}

// Every live key is found where it stands; every other one-byte key (and the
// empty one) is placed between its neighbours.
void KeresesRendben(const IndexTabla& tabla) {
  const int n = tabla[0].Poz;
  for (int i = 1; i <= n; ++i) {
    int pos = -1;
    Kell(BinKer(tabla[i].Az.data(), tabla, n, pos) == 1 && pos == i);
  }
  for (int c = 0; c < 256; ++c) {
    const char kulcs[2] = {static_cast<char>(c), '\0'};
    int pos = -1;
    if (BinKer(kulcs, tabla, n, pos) == 1) {
      Kell(pos >= 1 && pos <= n && std::strcmp(tabla[pos].Az.data(), kulcs) == 0);
      continue;
    }
    Kell(pos >= 1 && pos <= n + 1);
    if (pos > 1) Kell(std::strcmp(tabla[pos - 1].Az.data(), kulcs) < 0);
    if (pos <= n) Kell(std::strcmp(tabla[pos].Az.data(), kulcs) > 0);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  IndexTabla tabla = UjTabla();
  const IndexTabla friss = tabla;
  IndexHiba hiba = IndexBetoltes(std::span(data, size), tabla);
  if (hiba != IndexHiba::nincs) {
    // Refused bytes leave the table as it was.
    Kell(std::memcmp(&tabla, &friss, sizeof tabla) == 0);
    Kell(size != sizeof(IndexTabla) || hiba != IndexHiba::hossz);
    return 0;
  }
  Kell(size == sizeof(IndexTabla) && std::memcmp(&tabla, data, size) == 0);
  std::int32_t& n = tabla[0].Poz;
  Kell(n >= 0 && n <= kMaxElem);
  KeresesRendben(tabla);

  // The filler bytes mean nothing to the check, so they steer a run of
  // operations: high bit set removes, clear inserts the key of the low bits.
  for (int i = 0; i < kTablaMeret; ++i) {
    for (int k = 2; k < 4; ++k) {
      const std::uint8_t lepes = data[8 * i + k];
      if (lepes & 0x80) {
        if (n == 0) continue;
        const int pos = 1 + lepes % n;
        const IndexElem torolt = tabla[pos];
        Torol(tabla, pos, n);
        int hol = -1;
        Kell(BinKer(torolt.Az.data(), tabla, n, hol) == 0);
        if (n == 0) {
          for (int j = 1; j < kTablaMeret; ++j) Kell(tabla[j].Poz == j - 1);
        } else {
          // Last freed, first reused.
          Kell(tabla[n + 1].Poz == torolt.Poz);
        }
      } else {
        const char kulcs[2] = {static_cast<char>(lepes & 0x7F), '\0'};
        int pos = -1;
        if (n == kMaxElem || BinKer(kulcs, tabla, n, pos) == 1) continue;
        IndexElem uj{};
        uj.Az = {kulcs[0], '\0'};
        uj.Poz = tabla[n + 1].Poz;
        Beszur(uj, tabla, pos, n);
        int hol = -1;
        Kell(BinKer(kulcs, tabla, n, hol) == 1 && hol == pos && tabla[pos].Poz == uj.Poz);
      }
      Kell(Ellenoriz(tabla) == IndexHiba::nincs);
      KeresesRendben(tabla);
    }
  }
  return 0;
}
