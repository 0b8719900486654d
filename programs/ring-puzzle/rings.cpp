/*
 * Keeps the puzzle in globals and solves it recursively: BalraLe takes rings off from k down to 0,
 * while Le and Fel first set the rings below so that the move is allowed. Each single move prints
 * its state through Kiir, which counts it in l and waits for a key.
 */
#include "rings.hpp"

#include <cstdio>

#include "console/key_input.hpp"
#include "console/steps.hpp"

std::array<int, kMaxGyuru> Gyuruk{};
int n = 0;
int l = 0;

void Kiir() {
  if (l == 0) {
    std::puts("Kezdőállapot");
  } else {
    std::printf("%d. lépés\n", l);
  }
  for (int i = 0; i < n; ++i) std::printf("%d", Gyuruk[i]);
  std::putchar('\n');
  ++l;
  console::_getch();
}

void BalraLe(int k) {
  for (int i = k; i >= 0; --i) Le(i);
}

void Le(int i) {
  if (Gyuruk[i] == 0) return;
  // Ring i moves only with ring i - 1 on and all below it off.
  if (i > 0) Fel(i - 1);
  if (i > 1) BalraLe(i - 2);
  Gyuruk[i] = 0;
  REPORT_STEP(ring, i, 0, 0);
  Kiir();
}

void Fel(int i) {
  if (Gyuruk[i] == 1) return;
  if (i > 0) Fel(i - 1);
  if (i > 1) BalraLe(i - 2);
  Gyuruk[i] = 1;
  REPORT_STEP(ring, i, 1, 0);
  Kiir();
}
