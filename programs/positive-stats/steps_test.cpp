// The test build's steps replayed: the values read, each positive one counted
// with the running maximum, and their average; the last maximum and the
// average are what the program printed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/support/step_log.hpp"

namespace {

using console::StepKind;
using testing_support::real_of;
using testing_support::two_decimals;
using testing_support::WrittenStep;

const std::string kMaximum = "A pozitív adatok maximuma:";
const std::string kAverage = "A pozitív adatok átlaga:";
const std::string kNone = "Nem volt pozitív adat!\n";

// Each run is a list of typed values; its length becomes the count answer.
TEST(Steps, ReplayedTheyGiveTheMaximumAndTheAverage) {
  const std::vector<std::vector<std::string>> runs = {
      {"-1", "2.5", "0", "4"},  // the worked example: 4.00 and 3.25
      {"-5", "5", "-5"},
      {"3", "7.25", "7.25", "1e-3", "6"},  // a maximum met again does not replace it
      {"16777216", "1"},                   // the single-precision sum stays 16777216
      {"0.1"},
      {"0", "-2"},  // no positive value
      {},           // no value at all
  };
  for (const std::vector<std::string>& values : runs) {
    std::string answers = std::to_string(values.size()) + "\n";
    for (const std::string& value : values) answers += value + "\n";
    SCOPED_TRACE(answers);
    std::vector<WrittenStep> steps;
    const testing_support::RunResult run =
        testing_support::run_with_steps(STEPS_PROGRAM_PATH, answers, "", steps);
    ASSERT_TRUE(run.exited && run.status == 0) << run.err;
    testing_support::expect_steps_where_reported(steps);

    // The values in the order their real steps reported them.
    std::vector<float> read;
    int positives = 0;
    // The raw step field that real_of turns back into a float, passed on to two_decimals.
    int maximum = 0;  // as the last positive step carries it
    bool averaged = false;
    for (const WrittenStep& step : steps) {
      switch (step.kind) {
        // A read step gives the value's index in a and the value in b. It must come before the
        // mean, in index order, and equal the typed text parsed with strtof.
        case StepKind::real:
          ASSERT_FALSE(averaged);
          ASSERT_EQ(step.a, static_cast<int>(read.size())) << "in order";
          ASSERT_LT(read.size(), values.size());
          EXPECT_EQ(real_of(step.b), std::strtof(values[read.size()].c_str(), nullptr));
          read.push_back(real_of(step.b));
          break;
        case StepKind::positive: {
          ASSERT_EQ(step.a, static_cast<int>(read.size()) - 1) << "the value just read";
          EXPECT_GT(read.back(), 0.0f) << "only a positive value counts";
          EXPECT_EQ(step.b, ++positives);
          // Starting from the value just read, which is positive, makes the maximum over all
          // values read equal to the maximum over the positive ones alone.
          float largest = read.back();
          for (float value : read) largest = value > largest ? value : largest;
          EXPECT_EQ(real_of(step.c), largest) << "the maximum so far";
          maximum = step.c;
          break;
        }
        // The mean step gives the number of positives in a and the average in b. The printed tail
        // must show the last reported maximum and this average.
        case StepKind::mean:
          ASSERT_EQ(read.size(), values.size()) << "averaged once every value is read";
          EXPECT_EQ(step.a, positives);
          averaged = true;
          ASSERT_NE(run.out.find(kMaximum), std::string::npos) << run.out;
          EXPECT_EQ(
              run.out.substr(run.out.rfind(kMaximum)),
              kMaximum + two_decimals(maximum) + "\n" + kAverage + two_decimals(step.b) + "\n");
          break;
        default:
          // positive-stats reports only read, positive and mean steps.
          ADD_FAILURE() << "a step positive-stats does not take: " << static_cast<int>(step.kind);
      }
    }
    EXPECT_EQ(read.size(), values.size());
    int expected_positives = 0;
    for (float value : read) expected_positives += value > 0.0f ? 1 : 0;
    EXPECT_EQ(positives, expected_positives) << "every positive value counted";
    // A mean is reported exactly when there was at least one positive value; otherwise the output
    // ends with the "no positive value" line.
    EXPECT_EQ(averaged, positives > 0);
    if (positives == 0) {
      EXPECT_TRUE(run.out.ends_with(kNone)) << run.out;
    }
  }
}

}  // namespace
