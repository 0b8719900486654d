// The test build's steps replayed on an array of its own: the numbers drawn,
// the heap built and emptied must end as the program printed them.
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

std::vector<int> positions(const std::array<int, kCount + 1>& a, int last) {
  return std::vector<int>(a.begin() + 1, a.begin() + last + 1);
}

bool is_min_heap(const std::array<int, kCount + 1>& a, int last) {
  for (int k = 2; k <= last; ++k) {
    if (a[k / 2] > a[k]) return false;
  }
  return true;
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

    // The replay: the array, the heap's last place, the sifts seen so far.
    std::array<int, kCount + 1> a{};
    int last = kCount;
    int sifts = 0;
    bool sorting = false;  // past the building of the heap
    for (const WrittenStep& step : steps) {
      switch (step.kind) {
        case StepKind::set:
          ASSERT_TRUE(step.a >= 1 && step.a <= last) << "set at " << step.a;
          a[step.a] = step.b;
          break;
        case StepKind::swap:
          // The top goes to the heap's end, which the sorted tail then starts.
          ASSERT_EQ(step.a, 1);
          ASSERT_EQ(step.b, last);
          if (!sorting) {
            EXPECT_TRUE(is_min_heap(a, last)) << "the heap built";
            sorting = true;
          }
          std::swap(a[1], a[last]);
          --last;
          break;
        case StepKind::sift:
          if (sifts == 0) {
            EXPECT_EQ(positions(a, kCount), drawn) << "the numbers drawn";
          }
          ++sifts;
          // Built from the last parent up, then sifted from the top each time.
          EXPECT_EQ(step.a, sorting ? 1 : kCount / 2 + 1 - sifts);
          EXPECT_EQ(step.b, last);
          EXPECT_EQ(step.c, a[step.a]) << "the value that sinks is the one there";
          break;
        default: ADD_FAILURE() << "a step heap-sort does not take: " << static_cast<int>(step.kind);
      }
    }
    EXPECT_EQ(sifts, kCount / 2 + kCount - 1);
    EXPECT_EQ(last, 1);
    EXPECT_EQ(positions(a, kCount), sorted) << "the numbers sorted";
  }
}

}  // namespace
