// The test build's steps replayed on an array and a stack of their own: the
// numbers drawn, split and exchanged must end as the program printed them,
// and the ranges pushed follow the split they come from.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/step_log.hpp"

namespace {

using console::StepKind;
using testing_support::WrittenStep;

const std::string kBefore = "Rendezés előtt";
const std::string kAfter = "Rendezés után";
constexpr int kCount = 10;
constexpr int kLargest = 20;  // drawn from 0 to 20
constexpr int kStackSize = 4;

struct Range {
  int lo;
  int hi;
  bool operator==(const Range&) const = default;
};

// A split of lo..hi around the pivot's value, its steps replayed so far.
struct Split {
  Range range{0, -1};
  int pivot = 0;
  int pushes = 0;  // of its two parts
  Range first{0, -1};
};

// The two parts a split of `range` leaves: (lo, j) and (i, hi), the parts
// apart, every number of the left one at most the pivot and of the right one
// at least it; the smaller part pushed last, the left one on a tie.
void expect_parts(const Split& split, const Range& second, const std::array<int, kCount>& a) {
  const Range& r = split.range;
  const bool left_first = split.first.lo == r.lo;
  const Range left = left_first ? split.first : second;
  const Range right = left_first ? second : split.first;
  ASSERT_EQ(left.lo, r.lo) << "the left part starts the range";
  ASSERT_EQ(right.hi, r.hi) << "the right part ends it";
  EXPECT_LT(left.hi, right.lo) << "the parts are apart";
  EXPECT_GE(right.lo - left.hi, 1);
  EXPECT_LE(right.lo - left.hi, 2) << "at most the pivot's value between them";
  for (int p = left.lo; p <= left.hi; ++p) EXPECT_LE(a[p], split.pivot) << "left at " << p;
  for (int p = right.lo; p <= right.hi; ++p) EXPECT_GE(a[p], split.pivot) << "right at " << p;
  for (int p = left.hi + 1; p < right.lo; ++p) EXPECT_EQ(a[p], split.pivot) << "between, " << p;
  const int left_size = left.hi - left.lo;
  const int right_size = right.hi - right.lo;
  const Range& later = left_size <= right_size ? left : right;
  EXPECT_EQ(second, later) << "the smaller part pushed last, the left one on a tie";
}

TEST(Steps, ReplayedTheyEndAsPrinted) {
  // The program reads nothing: what is typed makes no difference.
  for (const std::string input : {"", "5\n3 4\n"}) {
    SCOPED_TRACE("input \"" + input + "\"");
    std::vector<WrittenStep> steps;
    testing_support::DrawnAndSorted run;
    ASSERT_NO_FATAL_FAILURE(testing_support::run_drawing_with_steps(
        STEPS_PROGRAM_PATH, input, kBefore, kAfter, kCount, kLargest, steps, run));
    const std::vector<int>& drawn = run.drawn;
    const std::vector<int>& sorted = run.sorted;

    std::array<int, kCount> a{};
    std::vector<Range> stack;
    Split split;
    int filled = 0;
    int pushes = 0;
    for (const WrittenStep& step : steps) {
      switch (step.kind) {
        case StepKind::set:
          ASSERT_EQ(step.a, filled) << "the numbers are drawn in order, before the sort";
          a[filled++] = step.b;
          break;
        case StepKind::push: {
          if (pushes++ == 0) {
            EXPECT_EQ(std::vector<int>(a.begin(), a.end()), drawn) << "the numbers drawn";
          }
          const Range pushed{step.a, step.b};
          stack.push_back(pushed);
          ASSERT_LE(static_cast<int>(stack.size()), kStackSize) << "the stack's four entries";
          EXPECT_EQ(step.c, static_cast<int>(stack.size()) - 1) << "the top";
          if (split.range.hi >= 0) {
            if (++split.pushes == 1) {
              split.first = pushed;
            } else {
              expect_parts(split, pushed, a);
              split = Split{};
            }
          }
          break;
        }
        case StepKind::pop:
          ASSERT_FALSE(stack.empty()) << "a pop of an empty stack";
          EXPECT_EQ((Range{step.a, step.b}), stack.back()) << "last in, first out";
          stack.pop_back();
          EXPECT_EQ(step.c, static_cast<int>(stack.size()) - 1) << "the top";
          break;
        case StepKind::range:
          split = Split{};
          split.range = Range{step.a, step.b};
          break;
        case StepKind::pivot:
          EXPECT_GE(step.a, split.range.lo);
          EXPECT_LE(step.a, split.range.hi);
          EXPECT_EQ(step.b, a[step.a]) << "the pivot's value is taken from its place";
          split.pivot = step.b;
          break;
        case StepKind::scan:
          // Each scan stops at a number not beyond the pivot, inside the range.
          EXPECT_GE(a[step.a], split.pivot);
          EXPECT_LE(a[step.b], split.pivot);
          break;
        case StepKind::swap: std::swap(a[step.a], a[step.b]); break;
        default:
          ADD_FAILURE() << "a step quick-sort does not take: " << static_cast<int>(step.kind);
      }
    }
    EXPECT_TRUE(stack.empty());
    EXPECT_EQ(std::vector<int>(a.begin(), a.end()), sorted) << "the numbers sorted";
  }
}

}  // namespace
