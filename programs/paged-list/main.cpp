// Reads up to ten integers and a page size, then shows them a window at a
// time, moved with the navigation keys until Esc.
#include <climits>

#include "console/answer_input.hpp"
#include "console/program.hpp"
#include "list_window.hpp"

int main() {
  console::start_program(console::Encoding::utf8);
  Adatok adatok{};
  int n = 0;
  int p = 0;
  if (!console::ask_int(n, 0, kMaxAdat, "Adatok száma (0-%d):", kMaxAdat)) {
    return console::leave_at_end_of_input();
  }
  for (int i = 1; i <= n; ++i) {
    if (!console::ask_int(adatok[i - 1], INT_MIN, INT_MAX, "%d. adat:", i)) {
      return console::leave_at_end_of_input();
    }
  }
  if (!console::ask_int(p, 1, INT_MAX, "Egy képernyőn lévő adatok száma (1-%d):", kMaxAdat)) {
    return console::leave_at_end_of_input();
  }
  Kiir(adatok, n, p);
  return 0;
}
