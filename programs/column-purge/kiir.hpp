#pragma once

#include "matrix.hpp"

// Writes the first `sorok` rows and `oszlopok` columns, six characters a number
// at least, one line a row.
void Kiir(const Matrix& matrix, int sorok, int oszlopok);
