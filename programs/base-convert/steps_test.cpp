// The test build's steps replayed on a digit buffer of their own: each
// division writes its remainder as the next digit, the swaps turn the digits
// round, and the digits read upwards are the line the program printed.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/support/step_log.hpp"

namespace {

using console::StepKind;
using testing_support::WrittenStep;

const std::string kDigitTable = "0123456789ABCDEF";

TEST(Steps, ReplayedTheyGiveTheDigitsPrinted) {
  struct Run {
    const char* answers;
    int number;
    int base;
  };
  const std::vector<Run> runs = {
      {"255\n16\n", 255, 16},
      {"100\n7\n", 100, 7},
      {"0\n9\n", 0, 9},  // one division, no swap
      {"16\n16\n", 16, 16},
      {"2147483647\n2\n", 2147483647, 2},  // the longest, 31 digits
      {"-1\n10\n1\n17\n2\n", 10, 2},       // answers out of range asked again
  };
  for (const Run& r : runs) {
    SCOPED_TRACE(r.answers);
    std::vector<WrittenStep> steps;
    const testing_support::RunResult run =
        testing_support::run_with_steps(STEPS_PROGRAM_PATH, r.answers, "", steps);
    ASSERT_TRUE(run.exited && run.status == 0) << run.err;
    ASSERT_TRUE(run.out.size() >= 2 && run.out.back() == '\n') << run.out;
    const std::size_t colon = run.out.rfind(':');
    ASSERT_NE(colon, std::string::npos) << run.out;
    const std::string printed = run.out.substr(colon + 1, run.out.size() - colon - 2);
    testing_support::expect_steps_where_reported(steps);

    std::string digits;
    int next = r.number;  // the number the next division divides
    bool turning = false;
    for (const WrittenStep& step : steps) {
      switch (step.kind) {
        case StepKind::divide:
          ASSERT_FALSE(turning) << "a division after the digits were turned";
          ASSERT_GE(next, 0) << "a division after the quotient 0";
          EXPECT_EQ(step.a, next) << "the quotient before is divided";
          ASSERT_EQ(step.b, r.base);
          ASSERT_TRUE(0 <= step.c && step.c < r.base) << "remainder " << step.c;
          EXPECT_EQ(step.a % step.b, step.c);
          digits += kDigitTable[step.c];
          next = step.a / step.b > 0 ? step.a / step.b : -1;
          break;
        case StepKind::swap: {
          turning = true;
          // From both ends inwards, the rightmost digit the one divided out first.
          const int last = static_cast<int>(digits.size()) - 1;
          ASSERT_TRUE(0 <= step.a && step.a < step.b && step.b <= last) << step.a << ", " << step.b;
          EXPECT_EQ(step.a + step.b, last);
          std::swap(digits[step.a], digits[step.b]);
          break;
        }
        default:
          ADD_FAILURE() << "a step base-convert does not take: " << static_cast<int>(step.kind);
      }
    }
    EXPECT_EQ(next, -1) << "divided until the quotient is 0";
    EXPECT_EQ(digits, printed);
  }
}

}  // namespace
