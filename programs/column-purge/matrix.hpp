#pragma once

#include <array>

constexpr int kMaxSor = 10;
constexpr int kMaxOszlop = 10;

// Row after row: the element in row r and column c is Matrix[r][c].
using Matrix = std::array<std::array<int, kMaxOszlop>, kMaxSor>;
