#pragma once

// The Chinese rings: ring 0 may always be moved; ring i only while ring i - 1
// is on and every ring below it is off.

#include <array>

constexpr int kMaxGyuru = 9;

// Ring i is on while its element is 1. Ring 0 is printed leftmost.
extern std::array<int, kMaxGyuru> Gyuruk;
// The number of rings in play.
extern int n;
// The number of states printed so far.
extern int l;

// Prints the current state under its heading, counts it, waits for a key.
void Kiir();
// Takes off the rings k, k - 1, ..., 0.
void BalraLe(int k);
// Takes ring i off, with every move this needs.
void Le(int i);
// Puts ring i on, with every move this needs.
void Fel(int i);
