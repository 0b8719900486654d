// Heap sort on a min-heap: the smallest number is parked at the far end first,
// so the numbers end up from the largest to the smallest.
#pragma once

#include "szamok.hpp"

// Sifts the element at position k down the heap of positions 1 to m. The
// subtrees below k must be min-heaps already; afterwards the one at k is.
void Sullyeszt(Szamok& a, int k, int m);

// Sorts positions 1 to n in place into non-increasing order.
void KupacRend(Szamok& a, int n);
