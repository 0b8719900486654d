// Whole runs of the dialogue through a pipe, compared byte for byte.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/dialogue_case.hpp"

namespace {

using Case = testing_support::DialogueCase;

// Each vector of cases goes to the same program, so every test names only inputs and expected
// outputs.
void check(const std::vector<Case>& cases) {
  testing_support::check_dialogues(PROGRAM_PATH, cases);
}

const std::string kRows = "Sorok száma (1-10):";
const std::string kColumns = "Oszlopok száma (1-10):";
// The answers come through a pipe and are not echoed, so when both counts are accepted at once the
// two prompts stand back to back.
const std::string kCounts = kRows + kColumns;
const std::string kGiven = "A megadott mátrix\n";
const std::string kResult = "Az eredmény mátrix\n";
const std::string kBad = "Hibás adat!\n";

// The element prompts, row by row.
std::string elements(int rows, int columns) {
  std::string prompts;
  for (int i = 1; i <= rows; ++i) {
    for (int j = 1; j <= columns; ++j) {
      // Indices start at 1, as the program prints them: elements(1, 2) gives "1. sor 1. elem:1.
      // sor 2. elem:".
      prompts += std::to_string(i) + ". sor " + std::to_string(j) + ". elem:";
    }
  }
  return prompts;
}

// Each number is right-aligned in six characters with no separator, so wider ones run together. An
// empty result still prints one newline per row: the one-row case ends with one newline and the
// two-row all-constant case with two.
TEST(Dialogue, Matrices) {
  // No column of this matrix is constant, so it is printed the same under both headings.
  const std::string plain = "     1     2     3\n     4     5     6\n";
  check({
      {"worked example", "3 4\n1 2 3 4\n1 5 3 6\n1 7 3 8\n",
       kCounts + elements(3, 4) + kGiven +
           "     1     2     3     4\n     1     5     3     6\n     1     7     3     8\n" +
           kResult + "     2     4\n     5     6\n     7     8\n"},
      {"one row: every column goes", "1 3 4 5 6",
       kCounts + elements(1, 3) + kGiven + "     4     5     6\n" + kResult + "\n"},
      {"all columns constant, with different values", "2 2\n7 8\n7 8\n",
       kCounts + elements(2, 2) + kGiven + "     7     8\n     7     8\n" + kResult + "\n\n"},
      {"adjacent constant columns and a constant last column", "2 5\n0 4 4 1 3\n0 4 4 2 3\n",
       kCounts + elements(2, 5) + kGiven +
           "     0     4     4     1     3\n     0     4     4     2     3\n" + kResult +
           "     1\n     2\n"},
      {"no constant column: written twice alike", "2 3 1 2 3 4 5 6",
       kCounts + elements(2, 3) + kGiven + plain + kResult + plain},
      {"numbers wider than six characters run together", "2 3 -100000 1234567 5 1 1234567 6",
       kCounts + elements(2, 3) + kGiven + "-1000001234567     5\n     11234567     6\n" + kResult +
           "-100000     5\n     1     6\n"},
  });
}

// The counts are read with INT_MIN as the lower bound, so zero and negatives are taken without
// asking again and no element is asked for. Two or three rows with no columns still print one
// empty line each under both headings, while no rows print nothing.
TEST(Dialogue, CountsOfZeroOrBelow) {
  check({
      {"no column: an empty line a row", "2 0", kCounts + kGiven + "\n\n" + kResult + "\n\n"},
      {"a negative column count", "3 -4", kCounts + kGiven + "\n\n\n" + kResult + "\n\n\n"},
      {"no row: nothing under either heading", "0 3", kCounts + kGiven + kResult},
      {"a negative row count", "-2 5", kCounts + kGiven + kResult},
  });
}

// The input and both expected printouts are built in one loop. Column 1 is constant and goes.
// Every other value lies between 10 and 99 and differs by row, so it keeps four spaces before its
// two digits.
TEST(Dialogue, FullMatrix) {
  // Column 1 holds 5 everywhere; column j > 1 holds 10 * (j - 1) + row index.
  std::string input = "10 10";
  std::string given;
  std::string result;
  for (int r = 0; r < 10; ++r) {
    input += " 5";
    given += "     5";
    for (int j = 2; j <= 10; ++j) {
      const std::string number = std::to_string(10 * (j - 1) + r);
      input += " " + number;
      given += "    " + number;
      result += "    " + number;
    }
    given += "\n";
    result += "\n";
  }
  check({{"ten rows and ten columns", input,
          kCounts + elements(10, 10) + kGiven + given + kResult + result}});
}

// Counts are bounded above by 10, so 11 and a non-number each bring Hibás adat! and the same
// prompt again. A bad element is asked for again alone. 2147483648 exceeds INT_MAX and is refused,
// while -2147483648 is INT_MIN and is accepted. The one-row matrix then leaves an empty result
// line.
TEST(Dialogue, AsksAgain) {
  check({
      {"counts above 10 or no number, and an element that is no number", "11 x 2 11 2 1 y 2 3 4 5",
       kRows + kBad + kRows + kBad + kRows + kColumns + kBad + kColumns +
           "1. sor 1. elem:1. sor 2. elem:" + kBad +
           "1. sor 2. elem:2. sor 1. elem:2. sor 2. elem:" + kGiven +
           "     1     2\n     3     4\n" + kResult + "     1     2\n     3     4\n"},
      {"an element beyond the 32-bit range", "1 1 2147483648 -2147483648",
       kCounts + "1. sor 1. elem:" + kBad + "1. sor 1. elem:" + kGiven + "-2147483648\n" + kResult +
           "\n"},
  });
}

// Whenever input runs out, the output ends with one newline after the last prompt, and neither
// matrix is printed.
TEST(Dialogue, InputEndsEarly) {
  check({
      {"no input at all", "", kRows + "\n"},
      {"after the row count", "2", kCounts + "\n"},
      {"inside the matrix", "2 2 1 2 3", kCounts + elements(2, 2) + "\n"},
  });
}

}  // namespace
