// Solves the Chinese rings puzzle for up to nine rings, showing every state
// from all rings on to all rings off, one key press a state.
#include <climits>
#include <cstdio>

#include "console/answer_input.hpp"
#include "console/program.hpp"
#include "console/steps.hpp"
#include "rings.hpp"

namespace {

// Reads the ring count into `n`, as "%d" reads it: what follows the digits
// stays unread. More rings than `Gyuruk` holds are asked for again. An answer
// that is not a number, or none, leaves `n` at 0, and so does a count below
// the 32-bit range: like any count below 1, it means no rings.
void GyuruSzam() {
  for (;;) {
    std::printf("A gyűrűk száma (1-%d):", kMaxGyuru);
    std::fflush(stdout);
    int ertek = 0;
    switch (console::scan_int(ertek)) {
      case console::Scan::ok:
        if (ertek <= kMaxGyuru) {
          n = ertek;
          return;
        }
        break;
      case console::Scan::out_of_range:
        if (ertek == INT_MIN) return;
        break;
      default: return;
    }
    std::fputs(console::messages().bad_number, stdout);
  }
}

}  // namespace

int main() {
  console::start_program(console::Encoding::utf8);
  GyuruSzam();
  for (int i = 0; i < n; ++i) {
    Gyuruk[i] = 1;
    REPORT_STEP(ring, i, 1, 0);
  }
  Kiir();
  // With no ring on there is nothing to take off (and n - 1 could overflow).
  if (n > 0) BalraLe(n - 1);
  return 0;
}
