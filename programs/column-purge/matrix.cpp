/*
 * Purges constant columns in place and prints the matrix. Torol scans columns from the left,
 * asking Allando whether every row equals row 0 in that column. A constant column is overwritten
 * by shifting each later column left and the count shrinks, so the same index is tested again;
 * each verdict and removal is reported as a step.
 */
#include "matrix.hpp"

#include <cstdio>

#include "console/steps.hpp"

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
      REPORT_STEP(column, c, 1, oszlopok);
      for (int k = c + 1; k < oszlopok; ++k) {
        for (int r = 0; r < sorok; ++r) matrix[r][k - 1] = matrix[r][k];
      }
      --oszlopok;
      REPORT_STEP(removed, c, oszlopok, 0);
      // The column just moved into position c is examined next.
    } else {
      REPORT_STEP(column, c, 0, oszlopok);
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
