// Torol on matrices given directly.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "matrix.hpp"

namespace {

using Rows = std::vector<std::vector<int>>;

// One Torol call: its input counts and rows, and the column count and rows it must leave behind.
struct Case {
  const char* what;
  int sorok;
  int oszlopok;
  Rows given;  // the first `sorok` rows, `oszlopok` elements each
  int expected_oszlopok;
  Rows expected;  // the first `sorok` rows, `expected_oszlopok` elements each
};

// The rows are copied into the top-left corner of a zeroed Matrix; elements not given stay 0.
Matrix fill(const Rows& rows) {
  Matrix matrix{};
  for (std::size_t r = 0; r < rows.size(); ++r) {
    for (std::size_t c = 0; c < rows[r].size(); ++c) matrix[r][c] = rows[r][c];
  }
  return matrix;
}

// A negative column count is clamped to zero here, so each row comes back empty instead of as a
// negative range.
Rows take(const Matrix& matrix, int sorok, int oszlopok) {
  Rows rows;
  const int shown = oszlopok > 0 ? oszlopok : 0;
  for (int r = 0; r < sorok; ++r) rows.emplace_back(matrix[r].begin(), matrix[r].begin() + shown);
  return rows;
}

// ASSERT_EQ returns from check at the first wrong column count, before take would read rows of the
// wrong width, and the later cases do not run.
void check(const std::vector<Case>& cases) {
  for (const auto& c : cases) {
    Matrix matrix = fill(c.given);
    int oszlopok = c.oszlopok;
    Torol(matrix, c.sorok, oszlopok);
    ASSERT_EQ(oszlopok, c.expected_oszlopok) << c.what;
    EXPECT_EQ(take(matrix, c.sorok, oszlopok), c.expected) << c.what;
  }
}

TEST(Torol, DeletesEveryConstantColumn) {
  check({
      {"the first and the third column",
       3,
       4,
       {{1, 2, 3, 4}, {1, 5, 3, 6}, {1, 7, 3, 8}},
       2,
       {{2, 4}, {5, 6}, {7, 8}}},
      {"adjacent constant columns and a constant last column",
       2,
       5,
       {{0, 4, 4, 1, 3}, {0, 4, 4, 2, 3}},
       1,
       {{1}, {2}}},
      {"constant columns between others",
       2,
       6,
       {{1, 5, 1, 6, 7, 7}, {2, 5, 3, 5, 7, 8}},
       4,
       {{1, 1, 6, 7}, {2, 3, 5, 8}}},
      {"every column constant, each with its own value",
       3,
       3,
       {{7, 8, 9}, {7, 8, 9}, {7, 8, 9}},
       0,
       {{}, {}, {}}},
      {"no constant column", 2, 3, {{1, 2, 3}, {4, 5, 6}}, 3, {{1, 2, 3}, {4, 5, 6}}},
      {"a column differing only in a middle row",
       3,
       2,
       {{1, 4}, {2, 4}, {1, 4}},
       1,
       {{1}, {2}, {1}}},
      {"exact equality at the 32-bit limits",
       2,
       3,
       {{INT_MIN, INT_MAX, INT_MAX}, {INT_MIN, INT_MIN, INT_MAX - 1}},
       2,
       {{INT_MAX, INT_MAX}, {INT_MIN, INT_MAX - 1}}},
  });
}

// Torol compares rows 1 to sorok-1 only. With sorok at 1, 0 or -1, every column passes as constant
// and the count drops to 0. With a column count of 0 or below, the loop never starts and the count
// is kept.
TEST(Torol, FewRowsOrColumns) {
  check({
      {"one row: every column counts as constant", 1, 3, {{4, 5, 6}}, 0, {{}}},
      {"no row: every column counts as constant", 0, 3, {}, 0, {}},
      {"a negative row count likewise", -1, 2, {}, 0, {}},
      {"no column", 2, 0, {{}, {}}, 0, {{}, {}}},
      {"a negative column count is left alone", 2, -3, {{}, {}}, -3, {{}, {}}},
  });
}

TEST(Torol, FullMatrix) {
  // Ten rows and ten columns: every column constant except column 4, which
  // differs from row 0 only in the last row.
  Rows given(10, std::vector<int>(10));
  Rows expected(10, std::vector<int>(1, 0));
  for (int r = 0; r < 10; ++r) {
    for (int c = 0; c < 10; ++c) given[r][c] = c;
    // Row 9 holds -4 where the others hold 4, so column 4 differs only in the last row; this shows
    // Allando compares up to row sorok-1.
    given[r][4] = r == 9 ? -4 : 4;
    // The single column expected is column 4 as given.
    expected[r][0] = given[r][4];
  }
  check({{"only the column differing in the last row stays", 10, 10, given, 1, expected}});
}

}  // namespace
