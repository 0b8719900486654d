#include "kilepes.hpp"

#include <cstdio>

#include "console/answer_input.hpp"
#include "console/key_input.hpp"

volatile std::sig_atomic_t g_kilepes = 0;

extern "C" void Jelzes(int) {
  g_kilepes = 1;
  console::end_waits();
}

bool Beolvas(std::span<char> buffer, bool& tul_hosszu) {
  tul_hosszu = false;
  if (g_kilepes) return false;
  std::fflush(stdout);  // the prompt is on the screen before the wait
  console::Scan eredmeny = console::scan_word(buffer);
  if (g_kilepes || eredmeny == console::Scan::end) {
    g_kilepes = 1;
    return false;
  }
  tul_hosszu = eredmeny == console::Scan::too_long;
  return true;
}

std::FILE* HibaKimenet() {
  std::fflush(stdout);
  return stderr;
}
