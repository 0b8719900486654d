// Quicksort without recursion: pending ranges wait on a small fixed stack.
#pragma once

#include "numbers.hpp"
#include "range_stack.hpp"

// Sorting the smaller part of every split first keeps at most floor(log2 n) + 1
// ranges on the stack, so its 4 entries serve up to 15 numbers.
static_assert(kSzamDb < (1 << kVeremMeret), "the range stack is too shallow for the numbers");

// Sorts positions 0 to n - 1 in place into non-decreasing order; n is at most kSzamDb.
void GyorsRend(Szamok& a, int n);

// The same, also telling the most entries the range stack held at once.
void GyorsRend(Szamok& a, int n, int& legmelyebb);
