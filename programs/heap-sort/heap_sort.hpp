// The ten numbers of the demonstration, drawn at random, printed, and sorted
// by a heap sort on a min-heap: the smallest number is parked at the far end
// first, so the numbers end up from the largest to the smallest.
#pragma once

#include <array>

constexpr int kSzamDb = 10;

// Used from position 1, so that the children of position k are 2k and 2k + 1;
// position 0 is never touched.
using Szamok = std::array<int, kSzamDb + 1>;

// Sets positions 1 to n to pseudo-random numbers from 0 to 20, in position order.
void General(Szamok& a, int n);

// Writes the heading as one line and positions 1 to n, each followed by a blank, on the next.
void Kiiras(const char* fejlec, const Szamok& a, int n);

// Sifts the element at position k down the heap of positions 1 to m. The
// subtrees below k must be min-heaps already; afterwards the one at k is.
void Sullyeszt(Szamok& a, int k, int m);

// Sorts positions 1 to n in place into non-increasing order.
void KupacRend(Szamok& a, int n);
