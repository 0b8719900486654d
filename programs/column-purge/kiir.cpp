/*
 * Prints the matrix row by row, each element right-aligned with %6d and no separator, so numbers
 * wider than six characters run together.
 */
#include "kiir.hpp"

#include <cstdio>

void Kiir(const Matrix& matrix, int sorok, int oszlopok) {
  for (int r = 0; r < sorok; ++r) {
    for (int c = 0; c < oszlopok; ++c) std::printf("%6d", matrix[r][c]);
    std::putchar('\n');
  }
}
