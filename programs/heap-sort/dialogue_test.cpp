// Whole runs of the program, as a person starts it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/drawn_numbers.hpp"

namespace {

const std::string kBefore = "Rendezés előtt";
const std::string kAfter = "Rendezés után";

// One run's output, taken apart: the two number lines, after checking
// the four-line shape and the headings.
using Numbers = testing_support::DrawnAndSorted;

void run_once(const std::string& input, Numbers& run) {
  testing_support::run_drawing(PROGRAM_PATH, input, kBefore, kAfter, 10, 20, run);
}

TEST(Dialogue, PrintsTheDrawnNumbersThenThemFromTheLargestToTheSmallest) {
  // Anything typed is ignored: the program reads nothing.
  for (const std::string input : {"", "5\n3 4\n"}) {
    Numbers run;
    ASSERT_NO_FATAL_FAILURE(run_once(input, run));
    std::vector<int> drawn = run.drawn;
    std::sort(drawn.begin(), drawn.end(), std::greater<int>());
    EXPECT_EQ(run.sorted, drawn);
  }
}

TEST(Dialogue, DrawsTheFirstTenValuesAfterSeedingWithTheTimeInSeconds) {
  // The generator's next ten values, each reduced modulo 21.
  testing_support::check_seeded_with_the_time([](Numbers& run) { run_once("", run); }, 10, 21);
}

}  // namespace
