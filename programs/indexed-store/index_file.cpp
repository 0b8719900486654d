#include "index_file.hpp"

#include <array>
#include <cstring>

#include "store_files.hpp"

namespace {

bool Lezart(const Azonosito& az) { return std::memchr(az.data(), '\0', az.size()) != nullptr; }

}  // namespace

IndexHiba Ellenoriz(const IndexTabla& tabla) {
  int n = tabla[0].Poz;
  if (n < 0 || n > kMaxElem) return IndexHiba::elemszam;
  std::array<bool, kMaxElem> foglalt{};
  for (int i = 1; i < kTablaMeret; ++i) {
    int s = tabla[i].Poz;
    if (s < 0 || s >= kMaxElem || foglalt[s]) return IndexHiba::pozicio;
    foglalt[s] = true;
  }
  for (int i = 1; i <= n; ++i) {
    if (!Lezart(tabla[i].Az)) return IndexHiba::azonosito;
    // Both are terminated, so the byte-string order decides.
    if (i > 1 && std::strcmp(tabla[i - 1].Az.data(), tabla[i].Az.data()) >= 0) {
      return IndexHiba::azonosito;
    }
  }
  return IndexHiba::nincs;
}

IndexHiba IndexBetoltes(std::span<const unsigned char> bajtok, IndexTabla& tabla) {
  if (bajtok.size() != sizeof(IndexTabla)) return IndexHiba::hossz;
  IndexTabla olvasott{};
  std::memcpy(&olvasott, bajtok.data(), sizeof olvasott);
  IndexHiba hiba = Ellenoriz(olvasott);
  if (hiba == IndexHiba::nincs) tabla = olvasott;
  return hiba;
}

IndexHiba IndexOlvasas(const char* nev, IndexTabla& tabla) {
  Fajl f;
  if (Megnyit(nev, Mod::olvasas, f) != Nyitas::kesz) return IndexHiba::nem_nyithato;
  // One byte more than a table, so that a longer file shows as one.
  std::array<unsigned char, sizeof(IndexTabla) + 1> bajtok{};
  std::size_t hossz = 0;
  bool olvashato = Olvas(f, bajtok.data(), bajtok.size(), hossz);
  olvashato = Bezar(f) && olvashato;
  if (!olvashato) return IndexHiba::nem_olvashato;
  return IndexBetoltes(std::span(bajtok).first(hossz), tabla);
}
