// An integer matrix of up to 10 by 10: printed, and purged of its constant columns.
#pragma once

#include <array>

constexpr int kMaxSor = 10;
constexpr int kMaxOszlop = 10;

// Row after row: the element in row r and column c is Matrix[r][c].
using Matrix = std::array<std::array<int, kMaxOszlop>, kMaxSor>;

// Deletes every column whose elements are all equal, moving the later columns
// left, and decreases `oszlopok` by one for each. With one row or none every
// column counts as constant.
void Torol(Matrix& matrix, int sorok, int& oszlopok);

// Writes the first `sorok` rows and `oszlopok` columns, six characters a number
// at least, one line a row.
void Kiir(const Matrix& matrix, int sorok, int oszlopok);
