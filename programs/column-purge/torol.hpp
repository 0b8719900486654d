#pragma once

#include "matrix.hpp"

// Deletes every column whose elements are all equal, moving the later columns
// left, and decreases `oszlopok` by one for each. With one row or none every
// column counts as constant.
void Torol(Matrix& matrix, int sorok, int& oszlopok);
