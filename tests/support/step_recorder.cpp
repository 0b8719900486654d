#include "tests/support/step_recorder.hpp"

#include <array>

namespace {

std::array<console::Step, testing_support::kRecordedSteps> g_steps;
int g_count = 0;    // steps kept
int g_dropped = 0;  // steps past the end of g_steps

}  // namespace

namespace console {

void report_step(const Step& step) {
  if (g_count < testing_support::kRecordedSteps) {
    g_steps[g_count++] = step;
  } else {
    ++g_dropped;
  }
}

}  // namespace console

namespace testing_support {

std::span<const console::Step> recorded_steps() {
  return std::span<const console::Step>(g_steps.data(), g_count);
}

int steps_dropped() { return g_dropped; }

void forget_steps() {
  g_count = 0;
  g_dropped = 0;
}

}  // namespace testing_support
