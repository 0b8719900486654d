/*
 * Holds the leaving flag that signals and end of input raise, and reads prompted words that give
 * up once it is raised.
 */
#include "kilepes.hpp"

#include <cstdio>

#include "console/answer_input.hpp"
#include "console/key_input.hpp"

volatile std::sig_atomic_t g_leaving = 0;

extern "C" void on_ending_signal(int) {
  g_leaving = 1;
  console::end_waits();
}

bool read_word(std::span<char> buffer, bool& too_long) {
  too_long = false;
  if (g_leaving) return false;
  std::fflush(stdout);  // the prompt is on the screen before the wait
  console::Scan result = console::scan_word(buffer);
  // A signal during the wait also ends it, so the flag is checked again here.
  if (g_leaving || result == console::Scan::end) {
    g_leaving = 1;
    return false;
  }
  too_long = result == console::Scan::too_long;
  return true;
}

std::FILE* fault_output() {
  std::fflush(stdout);
  return stderr;
}
