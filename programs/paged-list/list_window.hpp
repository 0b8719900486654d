#pragma once

// The window of a paged list and the keys that move it.

#include <array>

constexpr int kMaxAdat = 10;
constexpr int kKodok = 256;

using Adatok = std::array<int, kMaxAdat>;
// One flag per key code; a code is enabled when its flag is not 0.
using Billentyuk = std::array<int, kKodok>;

// Sets every flag of the set to 0.
void Ures(Billentyuk& halmaz);
// Enables one code.
void Bovit1(Billentyuk& halmaz, int kod);

// Waits for an enabled key and returns its code; `elotagos` is 1 when the code
// followed the prefix 0 (a navigation key), otherwise 0.
int BillBe(const Billentyuk& normal, const Billentyuk& navigacios, int& elotagos);

// The last index of the window that starts at `s`.
int Utolso(int s, int n, int p);
// The keys accepted at the window s..e: Esc always, the keys backward while
// the window is not at the start, the keys forward while the last element is not shown.
void Engedelyez(Billentyuk& normal, Billentyuk& navigacios, int s, int e, int n);
// Moves the window start `s` as the key `kod` asks.
void Mozgat(int& s, int e, int n, int p, int kod);

// Shows the first n values p at a time until Esc.
void Kiir(const Adatok& adatok, int n, int p);
