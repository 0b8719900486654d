// The test build's steps replayed on rings of their own: every state the
// program prints is the replayed rings after one move, each move one the
// puzzle allows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/lines.hpp"
#include "tests/support/step_log.hpp"

namespace {

using console::StepKind;
using testing_support::WrittenStep;

const std::string kPrompt = "A gyűrűk száma (1-9):";

std::string shown(const std::vector<int>& rings) {
  std::string text;
  for (int ring : rings) text += static_cast<char>('0' + ring);
  return text;
}

// Ring i moves only alone (i = 0) or with ring i - 1 on and every ring below it off.
bool may_move(const std::vector<int>& rings, int i) {
  if (i == 0) return true;
  if (rings[i - 1] != 1) return false;
  for (int below = 0; below < i - 1; ++below) {
    if (rings[below] != 0) return false;
  }
  return true;
}

TEST(Steps, ReplayedTheyShowEveryPrintedState) {
  struct Run {
    const char* answers;
    int rings;
  };
  for (const Run& r :
       {Run{"0\n", 0}, Run{"1\nx", 1}, Run{"3\n", 3}, Run{"4\nabc", 4}, Run{"9\n", 9}}) {
    SCOPED_TRACE(r.answers);
    std::vector<WrittenStep> steps;
    const testing_support::RunResult run =
        testing_support::run_with_steps(STEPS_PROGRAM_PATH, r.answers, "", steps);
    ASSERT_TRUE(run.exited && run.status == 0) << run.err;
    ASSERT_EQ(run.out.rfind(kPrompt, 0), 0u) << run.out;
    const std::vector<std::string> lines =
        testing_support::lines_of(run.out.substr(kPrompt.size()));
    testing_support::expect_steps_where_reported(steps);
    // The states, each under its heading.
    std::vector<std::string> states;
    for (std::size_t i = 1; i < lines.size(); i += 2) states.push_back(lines[i]);

    // The rings are put on one by one, from ring 0, before the first state.
    ASSERT_GE(static_cast<int>(steps.size()), r.rings);
    std::vector<int> rings(r.rings, 0);
    for (int i = 0; i < r.rings; ++i) {
      ASSERT_EQ(steps[i].kind, StepKind::ring);
      EXPECT_EQ(steps[i].a, i);
      EXPECT_EQ(steps[i].b, 1);
      rings[i] = 1;
    }
    ASSERT_FALSE(states.empty());
    EXPECT_EQ(states[0], shown(rings)) << "the first state";
    std::size_t state = 1;
    for (std::size_t s = r.rings; s < steps.size(); ++s) {
      const WrittenStep& step = steps[s];
      ASSERT_EQ(step.kind, StepKind::ring);
      ASSERT_TRUE(step.a >= 0 && step.a < r.rings) << "ring " << step.a;
      EXPECT_EQ(step.b, 1 - rings[step.a]) << "a ring moved is turned over";
      EXPECT_TRUE(may_move(rings, step.a)) << "ring " << step.a << " at " << shown(rings);
      rings[step.a] = step.b;
      ASSERT_LT(state, states.size()) << "a move the program never printed";
      EXPECT_EQ(states[state], shown(rings)) << "after move " << state;
      ++state;
    }
    EXPECT_EQ(state, states.size()) << "a state printed with no move reported";
    EXPECT_EQ(rings, std::vector<int>(r.rings, 0)) << "every ring off at the end";
  }
}

}  // namespace
