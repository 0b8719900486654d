#include <cstdio>

#include "console/cp1250.hpp"
#include "kilepes.hpp"
#include "parancsok.hpp"
#include "rekord.hpp"

using console::cp1250;

void Felvetel(IndexTabla& tabla, std::int32_t& n, const Fajl& adat) {
  if (n == kMaxElem) {
    std::fputs(cp1250<u8"Nem vehetö fel több elem!">, stdout);
    return;
  }
  Rekord rek{};
  bool tul_hosszu = false;
  std::printf(cp1250<u8"Azonosító (max %d karakter):">, kMaxAz);
  if (!Beolvas(rek.Az, tul_hosszu)) return;
  if (tul_hosszu) {
    std::fputs(cp1250<u8"Túl hosszú azonosító!">, stdout);
    return;
  }
  int pos = 0;
  if (BinKer(rek.Az.data(), tabla, n, pos) == 1) {
    std::fputs(cp1250<u8"Van már ilyen azonosítójú rekord!">, stdout);
    return;
  }
  std::printf(cp1250<u8"Információ (max %d karakter):">, kMaxInf);
  if (!Beolvas(rek.Inf, tul_hosszu)) return;
  if (tul_hosszu) {
    std::fputs(cp1250<u8"Túl hosszú információ!">, stdout);
    return;
  }
  // The slot is a free one in the index on the disk too, so whatever becomes
  // of this write, no record that index lists is touched.
  std::int32_t s = tabla[n + 1].Poz;
  if (!Pozicional(adat, std::int64_t{sizeof(Rekord)} * s) || !Ir(adat, &rek, sizeof rek) ||
      !Lemezre(adat)) {
    std::printf(cp1250<u8"A rekord nem került be: az adatfájl (%s) nem írható!">, afnev);
    return;
  }
  IndexElem uj{};
  uj.Az = rek.Az;
  uj.Poz = s;
  Beszur(uj, tabla, pos, n);
}
