// The test build's steps replayed: the values read, then their mean and the
// deviation from it, which are the two results the program printed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/step_log.hpp"

namespace {

using console::StepKind;
using testing_support::WrittenStep;

// What follows `label` up to the end of its line.
std::string printed_after(const std::string& out, const std::string& label) {
  const std::size_t at = out.find(label);
  if (at == std::string::npos) return "(no " + label + ")";
  const std::size_t from = at + label.size();
  return out.substr(from, out.find('\n', from) - from);
}

TEST(Steps, ReplayedTheyGiveTheResultsPrinted) {
  struct Run {
    std::string answers;
    std::vector<int> values;
  };
  const std::vector<Run> runs = {
      {"8\n2\n4\n4\n4\n5\n5\n7\n9\n", {2, 4, 4, 4, 5, 5, 7, 9}},
      {"3\n1\n2\n2\n", {1, 2, 2}},
      {"1\n16777217\n", {16777217}},  // the sum rounded to 16777216
      {"3\n100000000\n100000001\n100000002\n", {100000000, 100000001, 100000002}},
      {"2\n-3\n3\n", {-3, 3}},
      {"11\n0\n1\n7\n", {7}},  // counts outside 1 to 10 asked again
  };
  for (const Run& r : runs) {
    SCOPED_TRACE(r.answers);
    std::vector<WrittenStep> steps;
    const testing_support::RunResult run =
        testing_support::run_with_steps(STEPS_PROGRAM_PATH, r.answers, "", steps);
    ASSERT_TRUE(run.exited && run.status == 0) << run.err;
    testing_support::expect_steps_where_reported(steps);

    const int count = static_cast<int>(r.values.size());
    ASSERT_EQ(static_cast<int>(steps.size()), count + 2) << "the values, the mean, the deviation";
    for (int k = 0; k < count; ++k) {
      ASSERT_EQ(steps[k].kind, StepKind::set);
      EXPECT_EQ(steps[k].a, k) << "in order";
      EXPECT_EQ(steps[k].b, r.values[k]);
    }
    const WrittenStep& mean = steps[count];
    const WrittenStep& deviation = steps[count + 1];
    ASSERT_EQ(mean.kind, StepKind::mean);
    EXPECT_EQ(mean.a, count);
    EXPECT_EQ(testing_support::two_decimals(mean.b), printed_after(run.out, "Átlag :"));
    ASSERT_EQ(deviation.kind, StepKind::deviation);
    EXPECT_EQ(testing_support::two_decimals(deviation.a), printed_after(run.out, "Szórás:"));
  }
}

}  // namespace
