// Quicksort without recursion: pending ranges wait on a small fixed stack.
#pragma once

#include <array>

#include "szamok.hpp"
#include "verem.hpp"

// Sorting the smaller part of every split first keeps at most floor(log2 n) + 1
// ranges on the stack, so its 4 entries serve up to 15 numbers.
static_assert(kSzamDb < (1 << kVeremMeret), "the range stack is too shallow for the numbers");

// What a sort did with its range stack: every range pushed, in order, and the
// most entries it held at once. Each split pushes two ranges and there are at
// most n - 1 splits, so 2 * kSzamDb entries hold every push of kSzamDb numbers.
struct VeremNaplo {
  std::array<Tartomany, 2 * kSzamDb> Betett{};
  int BetettDb = 0;  // pushes in all, also those past the end of Betett
  int Legmelyebb = 0;
};

// Sorts positions 0 to n - 1 in place into non-decreasing order; n is at most kSzamDb.
void GyorsRend(Szamok& a, int n);

// The same, also telling what happened on the range stack.
void GyorsRend(Szamok& a, int n, VeremNaplo& naplo);
