// The test build's steps replayed as a window of their own over the list:
// each window reported is the one the program then shows, the last one last.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/support/step_log.hpp"

namespace {

using console::StepKind;
using testing_support::WrittenStep;

// Each occurrence of this heading in the output opens one window; the newline before it keeps a
// match from starting in the middle of a line.
const std::string kHeading = "\nSsz. Elem\n";

// The windows the output shows, as their first and last places.
struct Window {
  // Zero-based places of the window's first and last rows, or -1 for both when no row follows the
  // heading.
  int first;
  int last;
  bool operator==(const Window&) const = default;
};

// Reads, after each heading, rows of the form "%3d. %d" until one fails to parse, and turns their
// one-based serials into places. For example, "  2. 22\n  3. 33\n" gives {1, 2}. Each value read
// is checked against the list at that place.
std::vector<Window> windows_shown(const std::string& out, const std::vector<int>& values) {
  std::vector<Window> windows;
  for (std::size_t at = out.find(kHeading); at != std::string::npos;
       at = out.find(kHeading, at + 1)) {
    std::size_t row = at + kHeading.size();
    Window window{-1, -1};
    int serial = 0;
    int value = 0;
    int length = 0;
    // %n is reached only once both numbers have matched, so a length still 0 means the row was not
    // complete.
    while (std::sscanf(out.c_str() + row, "%3d. %d\n%n", &serial, &value, &length) == 2 &&
           length > 0) {
      if (window.first < 0) window.first = serial - 1;
      window.last = serial - 1;
      EXPECT_EQ(value, values.at(serial - 1)) << "row " << serial;
      row += length;
      // Reset so that a later row whose %n is not reached cannot advance by the previous row's
      // length.
      length = 0;
    }
    windows.push_back(window);
  }
  return windows;
}

// Each run types the count, the values and the page size, then the keys. The last run's string
// literal keeps its NUL bytes, which a plain char array would cut off.
TEST(Steps, ReplayedTheyAreTheWindowsShown) {
  struct Run {
    const char* what;
    std::vector<int> values;
    int page;
    std::string keys;
  };
  using namespace std::string_literals;
  const std::vector<int> ten = {7, -2, 15, 0, 42, -100, 3, 8, 11, -5};
  const std::vector<Run> runs = {
      {"page down past the end, up, down, home, end, page up", ten, 3,
       "\x1b[6~\x1b[6~\x1b[6~\x1b[A\x1b[B\x1b[H\x1b[F\x1b[5~\x1b"},
      {"keys not enabled at the start are passed over", ten, 4, "\x1b[A\x1b[H\x1b[B\x1b"},
      {"a page longer than the list", {5, 6}, 5, "\x1b[6~\x1b"},
      {"no keys: the first window, then as Esc", ten, 2, ""},
      {"the last window reached by Down, one at a time", {1, 2, 3}, 1, "\0P\0P\0P\0P\x1b"s},
  };
  for (const Run& r : runs) {
    SCOPED_TRACE(r.what);
    std::string answers = std::to_string(r.values.size()) + "\n";
    for (int v : r.values) answers += std::to_string(v) + "\n";
    answers += std::to_string(r.page) + "\n";
    std::vector<WrittenStep> steps;
    const testing_support::RunResult run =
        testing_support::run_with_steps(STEPS_PROGRAM_PATH, answers + r.keys, "", steps);
    ASSERT_TRUE(run.exited && run.status == 0) << run.err;
    testing_support::expect_steps_where_reported(steps);

    const int count = static_cast<int>(r.values.size());
    std::vector<Window> replayed;
    // A window step carries the first place in a, the last in b and the list's length in c.
    for (const WrittenStep& step : steps) {
      ASSERT_EQ(step.kind, StepKind::window);
      EXPECT_EQ(step.c, count);
      EXPECT_TRUE(0 <= step.a && step.a <= step.b && step.b < count) << step.a << ".." << step.b;
      replayed.push_back(Window{step.a, step.b});
    }
    const std::vector<Window> shown = windows_shown(run.out, r.values);
    // The windows must agree in number and order, not only in content.
    EXPECT_EQ(replayed, shown);
    ASSERT_FALSE(replayed.empty());
    EXPECT_EQ(replayed.back(), shown.back()) << "the last window";
  }
}

// A count of 0 with page size 1 prints the message and reports no window at all.
TEST(Steps, AnEmptyListHasNoWindow) {
  std::vector<WrittenStep> steps;
  const testing_support::RunResult run =
      testing_support::run_with_steps(STEPS_PROGRAM_PATH, "0\n1\n", "", steps);
  ASSERT_TRUE(run.exited && run.status == 0) << run.err;
  EXPECT_NE(run.out.find("Nincsenek elemek!"), std::string::npos) << run.out;
  EXPECT_TRUE(steps.empty());
}

}  // namespace
