#pragma once

// A shop's debt, kept exactly. One quantity times one unit price needs up to
// 63 bits, and ten of them can add up to more than a 64-bit integer holds, so
// the sum is kept as whole billions and a remainder, both in 64 bits.

#include <array>

struct Osszeg {
  long long Milliard = 0;  // whole units of 10^9
  long long Maradek = 0;   // the rest, strictly between -10^9 and 10^9
};

// Adds quantity times unit price to the sum.
void Hozzaad(Osszeg& osszeg, int mennyiseg, int egysegar);

// A sign, at most 20 digits (ten products stay below 10^20) and the zero byte.
constexpr int kOsszegSzoveg = 24;

// The sum in decimal, with a leading minus sign when it is negative and no
// leading blanks or zeros.
void Szovegge(const Osszeg& osszeg, std::array<char, kOsszegSzoveg>& szoveg);
