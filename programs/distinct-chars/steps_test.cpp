// The test build's steps replayed on the line typed: its bytes checked from
// the left until one of 128 or more, then for an accepted line each byte seen
// for the first time, as many as the count printed.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "console/cp1250.hpp"
#include "tests/support/step_log.hpp"

namespace {

using console::StepKind;
using testing_support::WrittenStep;

const std::string kPrompt = "A sztring:";
const std::string kCount = console::cp1250<u8"A különböző karakterek száma:">;
const std::string kRefused = console::cp1250<u8"Nem megfelelő sztring!\n">;

TEST(Steps, ReplayedTheyGiveTheCountOrTheRefusal) {
  struct Run {
    std::string line;
    int refused_at;  // the place of the first byte of 128 or more, -1 for none
  };
  const std::vector<Run> runs = {
      {"alma", -1},
      {"a a", -1},
      {"1+1=2", -1},
      {std::string(100, 'x'), -1},
      {"", -1},
      {"ab\xe9", 2},  // the last byte refused
      {console::cp1250<u8"ékezet">, 0},
      {"ab\x80z\xff", 2},  // the scan stops at the first
  };
  for (const Run& r : runs) {
    SCOPED_TRACE("\"" + r.line + "\"");
    std::vector<WrittenStep> steps;
    const testing_support::RunResult run =
        testing_support::run_with_steps(STEPS_PROGRAM_PATH, r.line + "\n", "", steps);
    ASSERT_TRUE(run.exited && run.status == 0) << run.err;
    ASSERT_EQ(run.out.rfind(kPrompt, 0), 0u) << run.out;
    const std::string said = run.out.substr(kPrompt.size());
    testing_support::expect_steps_where_reported(steps);

    const std::vector<WrittenStep> checks = testing_support::steps_of(steps, {StepKind::check});
    const std::vector<WrittenStep> seen = testing_support::steps_of(steps, {StepKind::tally});
    ASSERT_EQ(checks.size() + seen.size(), steps.size()) << "only checks and bytes seen";
    const std::size_t checked = r.refused_at >= 0 ? r.refused_at + 1 : r.line.size();
    ASSERT_EQ(checks.size(), checked) << "from the left, up to the first byte refused";
    for (std::size_t k = 0; k < checks.size(); ++k) {
      EXPECT_EQ(checks[k].a, static_cast<int>(k));
      EXPECT_EQ(checks[k].b, static_cast<int>(k) == r.refused_at ? 0 : 1) << "at " << k;
      EXPECT_EQ(checks[k].c, static_cast<unsigned char>(r.line[k]));
    }
    if (r.refused_at >= 0) {
      EXPECT_TRUE(seen.empty()) << "a refused line is not counted";
      EXPECT_EQ(said, kRefused);
      continue;
    }
    for (std::size_t k = 0; k < checks.size(); ++k) {
      ASSERT_EQ(steps[k].kind, StepKind::check) << "the line checked whole before it is counted";
    }

    // Each byte where it first occurs, in the line's order.
    std::array<bool, 256> known{};
    int place = -1;
    for (const WrittenStep& step : seen) {
      ASSERT_GT(step.c, place) << "the line's order";
      place = step.c;
      ASSERT_LT(place, static_cast<int>(r.line.size()));
      EXPECT_EQ(step.a, static_cast<unsigned char>(r.line[place]));
      EXPECT_EQ(step.b, 1) << "now seen";
      EXPECT_EQ(r.line.find(r.line[place]), static_cast<std::size_t>(place))
          << "first occurs there";
      ASSERT_TRUE(0 < step.a && step.a < 128);
      EXPECT_FALSE(known[step.a]) << "seen twice: " << step.a;
      known[step.a] = true;
    }
    for (char byte : r.line) EXPECT_TRUE(known[static_cast<unsigned char>(byte)]) << byte;
    EXPECT_EQ(said, kCount + std::to_string(seen.size()) + "\n");
  }
}

}  // namespace
