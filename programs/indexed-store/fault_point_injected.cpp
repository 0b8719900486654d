// The test build's fault point: fails the one step whose number (counted from
// 1 over the whole run) is STORE_FAULT_AT, with the error number
// STORE_FAULT_ERRNO, and writes every step, one a line, to the file
// STORE_FAULT_LOG: "N step file", with " failed" after the one it failed and
// " refused" after one whose system call failed by itself. A step is written
// when its call has returned, so a step whose call is not made is missing.
#include <cstdio>
#include <cstdlib>

#include "fault_point.hpp"

namespace {

long Szam(const char* nev) {
  const char* ertek = std::getenv(nev);
  return ertek != nullptr ? std::strtol(ertek, nullptr, 10) : 0;
}

long g_lepesek = 0;

void Naplo(const char* lepes, const char* nev, const char* megjegyzes) {
  if (const char* naplo = std::getenv("STORE_FAULT_LOG")) {
    if (std::FILE* f = std::fopen(naplo, "a")) {
      std::fprintf(f, "%ld %s %s%s\n", g_lepesek, lepes, nev != nullptr ? nev : "-", megjegyzes);
      std::fclose(f);
    }
  }
}

}  // namespace

int HibaPont(const char* lepes, const char* nev) {
  static const long hibas = Szam("STORE_FAULT_AT");
  static const int hiba = static_cast<int>(Szam("STORE_FAULT_ERRNO"));
  if (++g_lepesek != hibas) return 0;
  Naplo(lepes, nev, " failed");
  return hiba;
}

void LepesVolt(const char* lepes, const char* nev, bool sikerult) {
  Naplo(lepes, nev, sikerult ? "" : " refused");
}
