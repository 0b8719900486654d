#pragma once

// The unit tests' sink (console/steps.hpp): the steps of the routines a test
// calls, kept in memory in the order reported.

#include <span>

#include "console/steps.hpp"

namespace testing_support {

// The steps reported since the last forget_steps(), the first
// kRecordedSteps of them; steps_dropped() counts those past it.
inline constexpr int kRecordedSteps = 4096;
std::span<const console::Step> recorded_steps();
int steps_dropped();
void forget_steps();

}  // namespace testing_support
