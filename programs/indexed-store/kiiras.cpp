#include <cstdio>

#include "console/cp1250.hpp"
#include "kilepes.hpp"
#include "parancsok.hpp"
#include "rekord.hpp"

using console::cp1250;

// Texts are printed no further than their fields: a damaged data file may hold
// a field without its zero byte.
void Kiiras(const IndexTabla& tabla, const Fajl& adat) {
  int n = tabla[0].Poz;
  std::puts(cp1250<u8"\nIndextábla">);
  std::puts(cp1250<u8"Ind Az-ó Poz">);
  for (int i = 0; i < kTablaMeret; ++i) {
    const Azonosito& az = i <= n ? tabla[i].Az : UresAz;
    std::printf("%d.  ", i);
    std::printf("%.*s    ", static_cast<int>(az.size()), az.data());
    std::printf("%d\n", tabla[i].Poz);
  }
  std::putchar('\n');
  std::puts(cp1250<u8"Adatfájl">);
  std::puts(cp1250<u8"Ssz Az-ó Inf-ó">);
  bool olvashato = Pozicional(adat, 0);
  for (int ssz = 0; olvashato; ++ssz) {
    Rekord rek{};
    std::size_t kapott = 0;
    olvashato = Olvas(adat, &rek, sizeof rek, kapott);
    if (!olvashato || kapott < sizeof rek) break;
    std::printf("%d.  %.*s    %.*s\n", ssz, static_cast<int>(rek.Az.size()), rek.Az.data(),
                static_cast<int>(rek.Inf.size()), rek.Inf.data());
  }
  if (!olvashato) std::fprintf(HibaKimenet(), cp1250<u8"Az adatfájl (%s) nem olvasható!\n">, afnev);
  std::printf(cp1250<u8"\nElemek száma:%d\n">, n);
}
