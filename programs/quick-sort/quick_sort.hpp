// The ten numbers of the demonstration, drawn at random, printed, and sorted
// by a quicksort without recursion: pending ranges wait on a small fixed stack.
#pragma once

#include <array>

constexpr int kSzamDb = 10;

using Szamok = std::array<int, kSzamDb>;

// Sets positions 0 to n - 1 to pseudo-random numbers from 0 to 20, in position order.
void General(Szamok& a, int n);

// Writes the heading as one line and positions 0 to n - 1, each followed by a blank, on the next.
void Kiiras(const char* fejlec, const Szamok& a, int n);

// The stack of index ranges still to be sorted, in place of recursion.
constexpr int kVeremMeret = 4;

// A part of the array still to be sorted: its lower and upper index. A part
// with Also >= Felso has at most one element.
struct Tartomany {
  int Also;
  int Felso;
};

using Verem = std::array<Tartomany, kVeremMeret>;

// Pushes (also, felso): the top, -1 when the stack is empty, first moves up.
// The capacity is not tested; the caller keeps the stack shallow enough.
void Verembe(Verem& verem, int& teto, int also, int felso);

// Pops the topmost entry into also and felso. Call only while teto >= 0.
void Verembol(const Verem& verem, int& teto, int& also, int& felso);

// Sorting the smaller part of every split first keeps at most floor(log2 n) + 1
// ranges on the stack, so its 4 entries serve up to 15 numbers.
static_assert(kSzamDb < (1 << kVeremMeret), "the range stack is too shallow for the numbers");

// Sorts positions 0 to n - 1 in place into non-decreasing order; n is at most kSzamDb.
void GyorsRend(Szamok& a, int n);
