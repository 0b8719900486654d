// The test build's fault point: fails the one step whose number (counted from
// 1 over the whole run) is STORE_FAULT_AT, with the error number
// STORE_FAULT_ERRNO, and writes every step, one a line, to the file
// STORE_FAULT_LOG: "N step file", with " failed" after the one it failed.
#include <cstdio>
#include <cstdlib>

#include "fault_point.hpp"

namespace {

long Szam(const char* nev) {
  const char* ertek = std::getenv(nev);
  return ertek != nullptr ? std::strtol(ertek, nullptr, 10) : 0;
}

}  // namespace

int HibaPont(const char* lepes, const char* nev) {
  static long lepesek = 0;
  static const long hibas = Szam("STORE_FAULT_AT");
  static const int hiba = static_cast<int>(Szam("STORE_FAULT_ERRNO"));
  const bool hibazik = ++lepesek == hibas;
  if (const char* naplo = std::getenv("STORE_FAULT_LOG")) {
    if (std::FILE* f = std::fopen(naplo, "a")) {
      std::fprintf(f, "%ld %s %s%s\n", lepesek, lepes, nev != nullptr ? nev : "-",
                   hibazik ? " failed" : "");
      std::fclose(f);
    }
  }
  return hibazik ? hiba : 0;
}
