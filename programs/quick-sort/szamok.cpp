/*
 * Draws the first n numbers as std::rand() % 21, each from 0 to 20, and prints them under a
 * heading line.
 */
#include "szamok.hpp"

#include <cstdio>
#include <cstdlib>

void General(Szamok& a, int n) {
  for (int i = 0; i < n; ++i) a[i] = std::rand() % 21;
}

void Kiiras(const char* fejlec, const Szamok& a, int n) {
  std::printf("%s\n", fejlec);
  for (int i = 0; i < n; ++i) std::printf("%d ", a[i]);
  std::printf("\n");
}
