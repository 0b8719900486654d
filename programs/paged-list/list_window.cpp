/*
 * Shows the first n values in a window of p rows and moves the window with keys until Esc. Each
 * round of Kiir gets the last shown index from Utolso, prints the rows, rebuilds two flag sets
 * with Engedelyez (codes read alone and codes read after the prefix), waits in BillBe for a key
 * from the matching set, and moves the start with Mozgat. The two sets live across rounds but are
 * rebuilt every time, so only Esc and keys that move the current window are accepted.
 */
#include "list_window.hpp"

#include <cstdio>

#include "console/key_input.hpp"
#include "console/steps.hpp"

void Ures(Billentyuk& halmaz) { halmaz.fill(0); }

void Bovit1(Billentyuk& halmaz, int kod) { halmaz[kod] = 1; }

int BillBe(const Billentyuk& normal, const Billentyuk& navigacios, int& elotagos) {
  for (;;) {
    int kod = console::_getch();
    const Billentyuk* halmaz = &normal;
    // Reset on every key read, so a dropped prefixed key does not leave the flag at 1.
    elotagos = 0;
    if (kod == console::kPrefix) {
      elotagos = 1;
      kod = console::_getch();
      halmaz = &navigacios;
    }
    // No key can come any more: leave as Esc would, never wait in vain.
    if (kod == console::kNoKey) {
      elotagos = 0;
      return console::kEsc;
    }
    // A code not enabled in its set is dropped and the next key is read.
    if ((*halmaz)[kod] != 0) return kod;
  }
}

int Utolso(int s, int n, int p) {
  int e = s + p - 1;
  // Cut at the last element: s 8, n 10, p 3 gives 10, cut to 9; with n 0 it gives -1 and no row is
  // printed.
  if (e > n - 1) e = n - 1;
  return e;
}

void Engedelyez(Billentyuk& normal, Billentyuk& navigacios, int s, int e, int n) {
  Ures(normal);
  Ures(navigacios);
  Bovit1(normal, console::kEsc);
  if (s > 0) {
    Bovit1(navigacios, console::kHome);
    Bovit1(navigacios, console::kUp);
    Bovit1(navigacios, console::kPageUp);
  }
  if (e < n - 1) {
    Bovit1(navigacios, console::kEnd);
    Bovit1(navigacios, console::kDown);
    Bovit1(navigacios, console::kPageDown);
  }
}

// s stays within 0 to n - p because only keys enabled for the window arrive: with n 10 and p 3,
// Page Down from s 3 (e 5) gives 6 since 7 > 5, and from s 6 (e 8) gives 7.
void Mozgat(int& s, int e, int n, int p, int kod) {
  switch (kod) {
    case console::kHome: s = 0; break;
    case console::kEnd: s = n - p; break;
    case console::kPageDown:
      if (n - p > e) {
        s = s + p;
      } else {
        s = n - p;
      }
      break;
    case console::kPageUp:
      if (s - p >= 0) {
        s = s - p;
      } else {
        s = 0;
      }
      break;
    case console::kDown: s = s + 1; break;
    case console::kUp: s = s - 1; break;
    default: break;  // Esc leaves the window where it is
  }
}

void Kiir(const Adatok& adatok, int n, int p) {
  if (n == 0) {
    std::puts("Nincsenek elemek!");
    // Any one key is read and discarded; a run whose input has ended goes on the same way.
    console::_getch();
    return;
  }
  Billentyuk normal;
  Billentyuk navigacios;
  int s = 0;
  int kod;
  do {
    int e = Utolso(s, n, p);
    REPORT_STEP(window, s, e, n);
    std::puts("\nSsz. Elem");
    for (int i = s; i <= e; ++i) std::printf("%3d. %d\n", i + 1, adatok[i]);
    Engedelyez(normal, navigacios, s, e, n);
    int elotagos;
    kod = BillBe(normal, navigacios, elotagos);
    Mozgat(s, e, n, p, kod);
  } while (kod != console::kEsc);
}
