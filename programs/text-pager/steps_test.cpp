// The test build's steps replayed as windows over the file: each window is a
// page the pager showed before a pause, as lines of the whole file, and the
// last one ends with the file's last line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_support.hpp"
#include "tests/support/judged_build.hpp"
#include "tests/support/lines.hpp"
#include "tests/support/program_run.hpp"
#include "tests/support/step_log.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

using console::StepKind;
using testing_support::WrittenStep;

// Lines first to last of `text`, each with its line break where it has one.
std::string lines_between(const std::vector<std::string>& lines, const std::string& text, int first,
                          int last) {
  std::string shown;
  for (int i = first; i <= last; ++i) {
    shown += lines.at(i);
    if (i + 1 < static_cast<int>(lines.size()) || text.ends_with("\n")) shown += "\n";
  }
  return shown;
}

// Expects `steps` to be windows over `text`, one page of 20 lines after
// another, the last one ending with its last line, and `pages` (where given)
// to be what each window shows.
void expect_windows(const std::vector<WrittenStep>& steps, const std::string& text,
                    const std::vector<std::string>& pages) {
  testing_support::expect_steps_where_reported(steps);
  const std::vector<std::string> lines = testing_support::lines_of(text);
  const int count = static_cast<int>(lines.size());
  if (count == 0) {
    EXPECT_TRUE(steps.empty()) << "no window over an empty file";
    return;
  }
  ASSERT_FALSE(steps.empty());
  int next = 0;  // the first line not yet shown
  for (std::size_t k = 0; k < steps.size(); ++k) {
    const WrittenStep& step = steps[k];
    ASSERT_EQ(step.kind, StepKind::window);
    EXPECT_EQ(step.a, next) << "page " << k << " follows the one before";
    const bool last = k + 1 == steps.size();
    if (!last) {
      EXPECT_EQ(step.b, step.a + 19) << "a page of 20 lines";
    }
    ASSERT_TRUE(step.a <= step.b && step.b < count) << step.a << ".." << step.b;
    EXPECT_EQ(step.c, step.b + 1) << "the lines listed so far";
    if (k < pages.size() && !pages[k].empty()) {
      EXPECT_EQ(lines_between(lines, text, step.a, step.b), pages[k]) << "page " << k;
    }
    next = step.b + 1;
  }
  EXPECT_EQ(next, count) << "the last window ends with the last line";
}

TEST(Steps, ReplayedTheyAreThePagesShown) {
  for (const pager_test::Case& c : pager_test::cases()) {
    SCOPED_TRACE(c.what);
    testing_support::TempDir dir;
    testing_support::write_file(dir.file(pager_test::kName), c.file);
    std::vector<WrittenStep> steps;
    const testing_support::RunResult run =
        testing_support::run_with_steps(STEPS_PROGRAM_PATH, "", dir.path(), steps);
    ASSERT_TRUE(run.exited && run.status == 0) << run.err;
    // Read in text mode: a Windows build reads the file's CR LF as LF.
    const std::string text = testing_support::read_in_text_mode(c.file);
    ASSERT_EQ(run.out, text);
    expect_windows(steps, text, c.pages);
  }
}

TEST(Steps, ReplayedTheyAreThePagesOfItsOwnSource) {
  std::vector<WrittenStep> steps;
  const testing_support::RunResult run =
      testing_support::run_with_steps(STEPS_PROGRAM_PATH, "", PROGRAM_SOURCE_DIR, steps);
  ASSERT_TRUE(run.exited && run.status == 0) << run.err;
  const std::string source =
      testing_support::read_file(std::string(PROGRAM_SOURCE_DIR) + "/" + pager_test::kName);
  ASSERT_EQ(run.out, source);
  expect_windows(steps, source, {});
}

}  // namespace
