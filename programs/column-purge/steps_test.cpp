// The test build's steps replayed on a matrix of their own: the elements read
// are the matrix printed first; each column examined is marked constant or
// not, a constant one deleted, and what remains is the matrix printed last.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/support/step_log.hpp"

namespace {

using console::StepKind;
using testing_support::WrittenStep;
using Rows = std::vector<std::vector<int>>;

const std::string kGiven = "A megadott mátrix\n";
const std::string kResult = "Az eredmény mátrix\n";

// The rows printed under `heading`, up to the next heading or the end.
Rows rows_printed(const std::string& out, const std::string& heading) {
  Rows rows;
  std::size_t at = out.find(heading);
  EXPECT_NE(at, std::string::npos) << out;
  if (at == std::string::npos) return rows;
  std::istringstream text(out.substr(at + heading.size()));
  // Lines are read up to the result heading, so under kGiven only the first matrix is taken. An
  // empty printed row becomes an empty vector, matching a row with no columns.
  for (std::string line; std::getline(text, line) && line + "\n" != kResult;) {
    std::istringstream numbers(line);
    rows.emplace_back();
    for (int value; numbers >> value;) rows.back().push_back(value);
  }
  return rows;
}

// A column is constant when every row equals row 0 in it; with no rows the loop body never runs
// and true comes back.
bool constant(const Rows& m, int column) {
  for (const std::vector<int>& row : m) {
    if (row[column] != m[0][column]) return false;
  }
  return true;
}

TEST(Steps, ReplayedTheyGiveTheMatricesPrinted) {
  struct Run {
    const char* what;
    int rows;
    int columns;
    std::vector<int> elements;  // row after row
  };
  // The runs cover constant columns at both ends and side by side, none constant, a single row
  // where every column goes, and no columns at all.
  const std::vector<Run> runs = {
      {"the first and the third constant", 3, 4, {1, 2, 3, 4, 1, 5, 3, 6, 1, 7, 3, 8}},
      {"adjacent ones and the last one", 2, 5, {5, 5, 1, 9, 7, 5, 5, 2, 9, 7}},
      {"none constant", 2, 2, {1, 2, 3, 4}},
      {"one row: every column", 1, 3, {4, -4, 0}},
      {"no columns", 2, 0, {}},
  };
  for (const Run& r : runs) {
    SCOPED_TRACE(r.what);
    // One answer per line, in the order the program asks: rows, columns, then the elements row by
    // row.
    std::string answers = std::to_string(r.rows) + "\n" + std::to_string(r.columns) + "\n";
    for (int v : r.elements) answers += std::to_string(v) + "\n";
    std::vector<WrittenStep> steps;
    const testing_support::RunResult run =
        testing_support::run_with_steps(STEPS_PROGRAM_PATH, answers, "", steps);
    ASSERT_TRUE(run.exited && run.status == 0) << run.err;
    testing_support::expect_steps_where_reported(steps);

    ASSERT_FALSE(steps.empty());
    ASSERT_EQ(steps[0].kind, StepKind::table) << "the size first";
    EXPECT_EQ(steps[0].a, r.rows);
    EXPECT_EQ(steps[0].b, r.columns);
    // m is rebuilt from the cell steps alone, then purged by replaying the column and removed
    // steps, so it must end equal to what the program printed.
    Rows m(r.rows, std::vector<int>(r.columns));
    int columns = r.columns;
    int read = 0;          // elements read so far
    int examined = 0;      // the column to be examined next
    bool purging = false;  // past the reading
    for (std::size_t s = 1; s < steps.size(); ++s) {
      const WrittenStep& step = steps[s];
      switch (step.kind) {
        case StepKind::cell:
          ASSERT_FALSE(purging) << "an element read while purging";
          // The read count gives the expected place: with 4 columns, read 5 is row 1, column 1.
          ASSERT_EQ(step.a, read / r.columns) << "row by row";
          ASSERT_EQ(step.b, read % r.columns);
          m[step.a][step.b] = step.c;
          ++read;
          break;
        case StepKind::column:
          // The first column step marks the end of reading; the given matrix has been printed by
          // then and must equal the cells replayed.
          if (!purging) {
            EXPECT_EQ(m, rows_printed(run.out, kGiven)) << "the matrix given";
            purging = true;
          }
          // After a removal examined stays put, since Torol looks again at the column moved into
          // that place.
          ASSERT_EQ(step.a, examined) << "from the left, a moved column examined again";
          ASSERT_EQ(step.c, columns);
          ASSERT_LT(step.a, columns);
          // The program's verdict, carried in b, must agree with constancy recomputed on the
          // replayed matrix.
          EXPECT_EQ(step.b, constant(m, step.a) ? 1 : 0) << "column " << step.a;
          if (step.b == 0) ++examined;
          break;
        case StepKind::removed:
          // A removal must directly follow a column step marked constant.
          ASSERT_TRUE(steps[s - 1].kind == StepKind::column && steps[s - 1].b == 1)
              << "only a column marked constant is deleted";
          ASSERT_EQ(step.a, examined);
          // Erasing at step.a mirrors Torol shifting the later columns left by one.
          for (std::vector<int>& row : m) row.erase(row.begin() + step.a);
          --columns;
          EXPECT_EQ(step.b, columns);
          break;
        default:
          ADD_FAILURE() << "a step column-purge does not take: " << static_cast<int>(step.kind);
      }
    }
    EXPECT_EQ(read, r.rows * r.columns) << "every element read";
    // With no column step at all, as with no columns, the given matrix is compared here instead.
    if (!purging) {
      EXPECT_EQ(m, rows_printed(run.out, kGiven)) << "the matrix given";
    }
    // Each kept column moved examined on by one, so at the end it equals the number of columns
    // left.
    EXPECT_EQ(examined, columns) << "every column examined";
    EXPECT_EQ(m, rows_printed(run.out, kResult)) << "the matrix left";
  }
}

}  // namespace
