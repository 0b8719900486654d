// Reads an integer matrix, prints it, deletes its constant columns and prints
// what remains.
#include <climits>
#include <cstdio>

#include "console/answer_input.hpp"
#include "console/program.hpp"
#include "console/steps.hpp"
#include "matrix.hpp"

int main() {
  console::start_program(console::Encoding::utf8);
  Matrix matrix{};
  int sorok = 0;
  int oszlopok = 0;

  // Input that ends before the matrix is complete leaves nothing to print.
  if (!console::ask_int(sorok, INT_MIN, kMaxSor, "Sorok száma (1-%d):", kMaxSor) ||
      !console::ask_int(oszlopok, INT_MIN, kMaxOszlop, "Oszlopok száma (1-%d):", kMaxOszlop)) {
    return console::leave_at_end_of_input();
  }
  REPORT_STEP(table, sorok, oszlopok, 0);
  for (int i = 1; i <= sorok; ++i) {
    for (int j = 1; j <= oszlopok; ++j) {
      if (!console::ask_int(matrix[i - 1][j - 1], INT_MIN, INT_MAX, "%d. sor %d. elem:", i, j)) {
        return console::leave_at_end_of_input();
      }
      REPORT_STEP(cell, i - 1, j - 1, matrix[i - 1][j - 1]);
    }
  }

  std::puts("A megadott mátrix");
  Kiir(matrix, sorok, oszlopok);
  Torol(matrix, sorok, oszlopok);
  std::puts("Az eredmény mátrix");
  Kiir(matrix, sorok, oszlopok);
  return 0;
}
