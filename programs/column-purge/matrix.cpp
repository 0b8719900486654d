#include "matrix.hpp"

#include <cstdio>

namespace {

bool Allando(const Matrix& matrix, int sorok, int c) {
  for (int r = 1; r < sorok; ++r) {
    if (matrix[r][c] != matrix[0][c]) return false;
  }
  return true;
}

}  // namespace

void Torol(Matrix& matrix, int sorok, int& oszlopok) {
  int c = 0;
  while (c < oszlopok) {
    if (Allando(matrix, sorok, c)) {
      for (int k = c + 1; k < oszlopok; ++k) {
        for (int r = 0; r < sorok; ++r) matrix[r][k - 1] = matrix[r][k];
      }
      --oszlopok;
      // The column just moved into position c is examined next.
    } else {
      ++c;
    }
  }
}

void Kiir(const Matrix& matrix, int sorok, int oszlopok) {
  for (int r = 0; r < sorok; ++r) {
    for (int c = 0; c < oszlopok; ++c) std::printf("%6d", matrix[r][c]);
    std::putchar('\n');
  }
}
