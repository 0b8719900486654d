// Whole runs of the program, as a person starts it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "tests/support/program_run.hpp"

namespace {

// The numbers of a line in which every number is followed by exactly one blank;
// false when the line has any other shape.
bool parse_numbers(const std::string& line, std::vector<int>& numbers) {
  numbers.clear();
  std::size_t at = 0;
  while (at < line.size()) {
    const std::size_t start = at;
    while (at < line.size() && line[at] >= '0' && line[at] <= '9') ++at;
    if (at == start || at - start > 2 || at == line.size() || line[at] != ' ') return false;
    numbers.push_back(std::stoi(line.substr(start, at - start)));
    ++at;
  }
  return true;
}

std::vector<std::string> lines_of(const std::string& out) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  std::size_t end;
  while ((end = out.find('\n', at)) != std::string::npos) {
    lines.push_back(out.substr(at, end - at));
    at = end + 1;
  }
  if (at < out.size()) lines.push_back(out.substr(at));  // an unterminated last line
  return lines;
}

// One run's output, taken apart: the two number lines, after checking
// the four-line shape and the headings.
struct Numbers {
  std::vector<int> drawn;
  std::vector<int> sorted;
};

void run_once(const std::string& input, Numbers& run) {
  auto result = testing_support::run_program(PROGRAM_PATH, input);
  ASSERT_TRUE(result.exited);
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err, "");
  ASSERT_FALSE(result.out.empty());
  ASSERT_EQ(result.out.back(), '\n');
  const auto lines = lines_of(result.out);
  ASSERT_EQ(lines.size(), 4u) << result.out;
  EXPECT_EQ(lines[0], "Rendez\xc3\xa9s el\xc5\x91tt");
  EXPECT_EQ(lines[2], "Rendez\xc3\xa9s ut\xc3\xa1n");
  ASSERT_TRUE(parse_numbers(lines[1], run.drawn)) << lines[1];
  ASSERT_TRUE(parse_numbers(lines[3], run.sorted)) << lines[3];
  ASSERT_EQ(run.drawn.size(), 10u);
  for (int v : run.drawn) EXPECT_LE(v, 20);
}

TEST(Run, PrintsTheDrawnNumbersThenThemFromTheSmallestToTheLargest) {
  // Anything typed is ignored: the program reads nothing.
  for (const std::string input : {"", "5\n3 4\n"}) {
    Numbers run;
    ASSERT_NO_FATAL_FAILURE(run_once(input, run));
    std::vector<int> drawn = run.drawn;
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(run.sorted, drawn);
  }
}

// The numbers a run seeded with `seed` draws: the generator's next ten values,
// each reduced modulo 21, in position order.
std::vector<int> draws_after_seeding(unsigned seed) {
  std::srand(seed);
  std::vector<int> numbers;
  for (int i = 0; i < 10; ++i) numbers.push_back(std::rand() % 21);
  return numbers;
}

TEST(Run, DrawsTheFirstTenValuesAfterSeedingWithTheTimeInSeconds) {
  const std::time_t before = std::time(nullptr);
  Numbers run;
  ASSERT_NO_FATAL_FAILURE(run_once("", run));
  const std::time_t after = std::time(nullptr);
  bool seeded_with_the_time = false;
  for (std::time_t t = before; t <= after; ++t) {
    if (draws_after_seeding(static_cast<unsigned>(t)) == run.drawn) seeded_with_the_time = true;
  }
  EXPECT_TRUE(seeded_with_the_time) << "drawn: " << ::testing::PrintToString(run.drawn);
}

}  // namespace
