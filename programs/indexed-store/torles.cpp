#include <cstdio>

#include "console/cp1250.hpp"
#include "kilepes.hpp"
#include "parancsok.hpp"

using console::cp1250;

void Torles(IndexTabla& tabla, std::int32_t& n) {
  if (n == 0) {
    std::fputs(cp1250<u8"Nincs mit törölni!">, stdout);
    return;
  }
  Azonosito az{};
  bool tul_hosszu = false;
  std::printf(cp1250<u8"Azonosító (max %d karakter):">, kMaxAz);
  if (!Beolvas(az, tul_hosszu)) return;
  int pos = 0;
  if (tul_hosszu || BinKer(az.data(), tabla, n, pos) == 0) {
    std::fputs("Nincs ilyen rekord!", stdout);
    return;
  }
  Torol(tabla, pos, n);
}
