// Reads up to ten integers and a page size, then shows them a window at a
// time, moved with the navigation keys until Esc.
#include <climits>
#include <cstdio>

#include "console/answer_input.hpp"
#include "lapozo.hpp"

int main() {
  const auto& uzenetek = console::kUtf8Messages;
  Adatok adatok{};
  int n = 0;
  int p = 0;
  if (!console::ask_int(n, 0, kMaxAdat, uzenetek, "Adatok száma (0-%d):", kMaxAdat)) {
    std::putchar('\n');
    return 0;
  }
  for (int i = 1; i <= n; ++i) {
    if (!console::ask_int(adatok[i - 1], INT_MIN, INT_MAX, uzenetek, "%d. adat:", i)) {
      std::putchar('\n');
      return 0;
    }
  }
  if (!console::ask_int(p, 1, INT_MAX, uzenetek,
                        "Egy képernyőn lévő adatok száma (1-%d):", kMaxAdat)) {
    std::putchar('\n');
    return 0;
  }
  Kiir(adatok, n, p);
  return 0;
}
