// The test build's step: the circle, its radius as read and its area and
// circumference as the program printed them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/support/step_log.hpp"

namespace {

using console::StepKind;
using testing_support::two_decimals;
using testing_support::WrittenStep;

// Each element is centred on the float the program printed, so the expected text is rebuilt from
// the step values and not recomputed.
const std::string kPrompt = "A kör sugara:";

TEST(Steps, ReplayedItGivesTheCirclePrinted) {
  // The list covers 0, a negative radius, and radii such as 4.5 and 12345.678 whose printed digits
  // depend on single-precision rounding.
  for (const std::string radius : {"1", "0.5", "4.5", "12345.678", "0", "-1"}) {
    SCOPED_TRACE(radius);
    std::vector<WrittenStep> steps;
    const testing_support::RunResult run =
        testing_support::run_with_steps(STEPS_PROGRAM_PATH, radius + "\n", "", steps);
    ASSERT_TRUE(run.exited && run.status == 0) << run.err;
    testing_support::expect_steps_where_reported(steps);

    // main reports the circle once, after the radius is read, so each run yields exactly one step.
    ASSERT_EQ(steps.size(), 1u);
    const WrittenStep& circle = steps[0];
    ASSERT_EQ(circle.kind, StepKind::circle);
    // Exact equality holds because the program keeps the radius as a float, which is what strtof
    // gives for the same text.
    EXPECT_EQ(testing_support::real_of(circle.a), std::strtof(radius.c_str(), nullptr));
    // The output is rebuilt from the step's area and circumference, so the step must carry the
    // very floats that were printed.
    EXPECT_EQ(run.out, kPrompt + "Terület:" + two_decimals(circle.b) +
                           "\nKerület:" + two_decimals(circle.c) + "\n");
  }
}

}  // namespace
