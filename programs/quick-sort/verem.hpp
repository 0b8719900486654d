// The stack of index ranges still to be sorted, in place of recursion.
#pragma once

#include <array>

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
