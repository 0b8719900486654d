// The test build's steps replayed: the values read, in order, and each value
// below the one before it marked as a fall; the sequence printed as never
// decreasing exactly when no fall was marked.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/support/step_log.hpp"

namespace {

using console::StepKind;
using testing_support::real_of;
using testing_support::WrittenStep;

const std::string kMonotone = "Monoton növők!\n";
const std::string kNot = "Nem monoton növők!\n";

TEST(Steps, ReplayedTheyGiveTheFallsAndTheVerdict) {
  struct Run {
    int count;
    std::vector<std::string> values;
    std::vector<int> falls;  // the places of the values below the one before
  };
  const std::vector<Run> runs = {
      {3, {"3", "3", "3"}, {}},
      {3, {"1", "2", "1.5"}, {2}},
      {3, {"1", "0", "5"}, {1}},  // a later rise undoes nothing
      {4, {"5", "4", "4", "-3"}, {1, 3}},
      {2, {"1.00000002", "1.00000001"}, {}},  // equal as floats
      {3, {"-2", "-1", "0"}, {}},
      {1, {"7"}, {}},  // the first value is asked for whatever the count
      {-4, {"7"}, {}},
  };
  for (const Run& r : runs) {
    std::string answers = std::to_string(r.count) + "\n";
    for (const std::string& value : r.values) answers += value + "\n";
    SCOPED_TRACE(answers);
    std::vector<WrittenStep> steps;
    const testing_support::RunResult run =
        testing_support::run_with_steps(STEPS_PROGRAM_PATH, answers, "", steps);
    ASSERT_TRUE(run.exited && run.status == 0) << run.err;
    testing_support::expect_steps_where_reported(steps);

    std::vector<float> read;
    std::vector<int> falls;
    for (const WrittenStep& step : steps) {
      switch (step.kind) {
        case StepKind::real:
          ASSERT_EQ(step.a, static_cast<int>(read.size())) << "in order";
          ASSERT_LT(read.size(), r.values.size());
          EXPECT_EQ(real_of(step.b), std::strtof(r.values[read.size()].c_str(), nullptr));
          read.push_back(real_of(step.b));
          break;
        case StepKind::fall:
          ASSERT_EQ(step.a, static_cast<int>(read.size()) - 1) << "the value just read";
          ASSERT_GE(step.a, 1);
          EXPECT_LT(read[step.a], read[step.a - 1]) << "below the one before";
          falls.push_back(step.a);
          break;
        default:
          ADD_FAILURE() << "a step monotone-check does not take: " << static_cast<int>(step.kind);
      }
    }
    EXPECT_EQ(read.size(), r.values.size()) << "every value read";
    EXPECT_EQ(falls, r.falls);
    EXPECT_TRUE(run.out.ends_with(falls.empty() ? kMonotone : kNot)) << run.out;
  }
}

}  // namespace
