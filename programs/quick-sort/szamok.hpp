// The ten numbers of the demonstration: drawn at random and printed.
#pragma once

#include <array>

constexpr int kSzamDb = 10;

using Szamok = std::array<int, kSzamDb>;

// Sets positions 0 to n - 1 to pseudo-random numbers from 0 to 20, in position order.
void General(Szamok& a, int n);

// Writes the heading as one line and positions 0 to n - 1, each followed by a blank, on the next.
void Kiiras(const char* fejlec, const Szamok& a, int n);
