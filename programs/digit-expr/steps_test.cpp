// The test build's steps replayed on the word typed: the length checked, then
// each byte from the left until one does not fit, then the running value from
// left to right, whose last one is the value printed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/step_log.hpp"

namespace {

using console::StepKind;
using testing_support::WrittenStep;

const std::string kPrompt = "A kiértékelendő kifejezés:";
const std::string kValid = "Helyes kifejezés, értéke:";
const std::string kInvalid = "Hibás kifejezés!\n";

TEST(Steps, ReplayedTheyGiveTheValueOrTheFailedCheck) {
  struct Run {
    std::string word;  // typed, then a line break
    int fails_at;      // the place of the check that fails, -1 for none
  };
  std::string longest = "9";  // 99 characters
  for (int k = 0; k < 49; ++k) longest += k % 2 == 0 ? "-9" : "+9";
  const std::vector<Run> runs = {
      {"3+4-2", -1}, {"7", -1},  {"1-2-3", -1},  // strictly left to right: -4
      {longest, -1}, {"12", 2},                  // even: the length fails, at the closing zero byte
      {"123", 1},                                // a digit where a sign must stand
      {"+1+", 0},    {"1+*", 2}, {"1+\xe9", 2},  // a byte of 128 or more is no digit
      {"", 0},                                   // nothing typed: the empty word
  };
  for (const Run& r : runs) {
    SCOPED_TRACE("\"" + r.word + "\"");
    std::vector<WrittenStep> steps;
    const testing_support::RunResult run =
        testing_support::run_with_steps(STEPS_PROGRAM_PATH, r.word + "\n", "", steps);
    ASSERT_TRUE(run.exited && run.status == 0) << run.err;
    ASSERT_EQ(run.out.rfind(kPrompt, 0), 0u) << run.out;
    const std::string said = run.out.substr(kPrompt.size());
    testing_support::expect_steps_where_reported(steps);

    const int length = static_cast<int>(r.word.size());
    ASSERT_FALSE(steps.empty());
    const std::vector<WrittenStep> checks = testing_support::steps_of(steps, {StepKind::check});
    const std::vector<WrittenStep> values = testing_support::steps_of(steps, {StepKind::set});
    ASSERT_EQ(checks.size() + values.size(), steps.size()) << "only checks and values";

    // The length first, at the closing zero byte; then the bytes from the left.
    EXPECT_EQ(checks[0].a, length);
    EXPECT_EQ(checks[0].b, length % 2);
    EXPECT_EQ(checks[0].c, 0);
    for (std::size_t k = 1; k < checks.size(); ++k) {
      const int place = static_cast<int>(k) - 1;
      EXPECT_EQ(checks[k].a, place);
      ASSERT_LT(place, length);
      EXPECT_EQ(checks[k].c, static_cast<unsigned char>(r.word[place]));
      EXPECT_EQ(checks[k].b, place == r.fails_at ? 0 : 1) << "at " << place;
    }
    const WrittenStep& last_check = checks.back();
    if (r.fails_at >= 0) {
      EXPECT_EQ(last_check.a, r.fails_at) << "the scan ends where a check fails";
      EXPECT_EQ(last_check.b, 0);
      EXPECT_TRUE(values.empty()) << "no value for an ill-formed word";
      EXPECT_EQ(said, kInvalid);
      continue;
    }
    EXPECT_EQ(checks.size(), static_cast<std::size_t>(length) + 1) << "every byte checked";

    // The running value: the first digit, then each next one added or taken away.
    ASSERT_EQ(values.size(), static_cast<std::size_t>(length / 2 + 1));
    ASSERT_EQ(values[0].a, 0);
    EXPECT_EQ(values[0].b, r.word[0] - '0');
    for (std::size_t k = 1; k < values.size(); ++k) {
      const int place = static_cast<int>(2 * k);
      ASSERT_EQ(values[k].a, place) << "left to right";
      const int digit = r.word[place] - '0';
      EXPECT_EQ(values[k].b - values[k - 1].b, r.word[place - 1] == '+' ? digit : -digit)
          << "at " << place;
    }
    EXPECT_EQ(said, kValid + std::to_string(values.back().b) + "\n");
    // Every check comes before the first value.
    EXPECT_EQ(steps[checks.size()].kind, StepKind::set);
  }
}

}  // namespace
