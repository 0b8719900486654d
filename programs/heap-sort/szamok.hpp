// The ten numbers of the demonstration: drawn at random and printed.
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
