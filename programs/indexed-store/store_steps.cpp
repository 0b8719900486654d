#include "store_steps.hpp"

#include <cerrno>

#include "fault_point.hpp"

bool Hibazik(const char* lepes, const char* nev) {
  int hiba = HibaPont(lepes, nev);
  if (hiba != 0) errno = hiba;
  return hiba != 0;
}

bool Lepes(const char* lepes, const char* nev, bool sikerult) {
  int hiba = errno;
  LepesVolt(lepes, nev, sikerult);
  errno = hiba;
  return sikerult;
}
