// The moves of the rings, with the printed states caught in a file and no
// key to wait for.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include "rings.hpp"
#include "tests/support/lines.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

// One printed state: its heading line and the line of ring digits under it.
struct Step {
  std::string heading;
  std::string state;
};

// Solves the puzzle for `rings` as the program does and returns what it printed.
std::vector<Step> solve(int rings) {
  testing_support::TempDir dir;
  // Flushing before the switch keeps anything already buffered out of the file.
  std::fflush(stdout);
  // The original descriptors are copied first so that they can be put back after the run.
  int saved_out = dup(STDOUT_FILENO);
  int saved_in = dup(STDIN_FILENO);
  int out = open(dir.file("out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  int none = open("/dev/null", O_RDONLY);
  dup2(out, STDOUT_FILENO);
  dup2(none, STDIN_FILENO);  // every pause passes at once
  close(out);
  close(none);

  // The globals are reset as main would set them, since earlier calls and tests change them; l at
  // 0 makes the first heading the starting one.
  Gyuruk.fill(0);
  n = rings;
  l = 0;
  for (int i = 0; i < n; ++i) Gyuruk[i] = 1;
  Kiir();
  // For 0 or fewer rings this is BalraLe(-1) or lower, whose loop never runs, so only the starting
  // state is printed.
  BalraLe(n - 1);

  // Flushing before the restore keeps buffered states in the file rather than on the real stdout.
  std::fflush(stdout);
  dup2(saved_out, STDOUT_FILENO);
  dup2(saved_in, STDIN_FILENO);
  close(saved_out);
  close(saved_in);
  // Clears any flag stdin picked up while it was /dev/null, so that it does not carry over to
  // later tests.
  std::clearerr(stdin);

  const std::string text = testing_support::read_file(dir.file("out"));
  const std::vector<std::string> lines = testing_support::lines_of(text);
  // Each step is two whole lines.
  if (lines.size() % 2 != 0 || (!text.empty() && text.back() != '\n')) {
    ADD_FAILURE() << "unfinished step in: " << text;
  }
  std::vector<Step> steps;
  // A trailing odd line, already reported above, is dropped.
  for (std::size_t i = 0; i + 1 < lines.size(); i += 2) steps.push_back({lines[i], lines[i + 1]});
  return steps;
}

std::vector<std::string> states(const std::vector<Step>& steps) {
  std::vector<std::string> result;
  for (const auto& step : steps) result.push_back(step.state);
  return result;
}

// Ring `ring` may move while the ring before it is on and all below that are off.
bool legal(const std::string& state, std::size_t ring) {
  if (ring == 0) return true;
  if (state[ring - 1] != '1') return false;
  // Every ring below ring - 1 must be off; for ring 1 this loop does not run.
  for (std::size_t i = 0; i + 1 < ring; ++i) {
    if (state[i] != '0') return false;
  }
  return true;
}

TEST(Moves, ThreeAndFourRings) {
  EXPECT_EQ(states(solve(3)), (std::vector<std::string>{"111", "011", "010", "110", "100", "000"}));
  EXPECT_EQ(states(solve(4)),
            (std::vector<std::string>{"1111", "1011", "0011", "0010", "1010", "1110", "0110",
                                      "0100", "1100", "1000", "0000"}));
  EXPECT_EQ(states(solve(1)), (std::vector<std::string>{"1", "0"}));
  EXPECT_EQ(states(solve(2)), (std::vector<std::string>{"11", "10", "00"}));
}

TEST(Moves, EveryCountTakesTheLeastMovesOneLegalMoveAtATime) {
  // The least move counts for 1 to 9 rings: each is twice the one before, plus one when the count
  // is odd, e.g. 5 = 2 * 2 + 1 and 10 = 2 * 5.
  const int moves[] = {1, 2, 5, 10, 21, 42, 85, 170, 341};
  for (int rings = 1; rings <= 9; ++rings) {
    SCOPED_TRACE(rings);
    std::vector<Step> steps = solve(rings);
    // l counts the printed states, one more than the moves: 6 for three rings.
    EXPECT_EQ(l, moves[rings - 1] + 1);
    ASSERT_EQ(steps.size(), static_cast<std::size_t>(moves[rings - 1] + 1));
    EXPECT_EQ(steps.front().heading, "Kezdőállapot");
    EXPECT_EQ(steps.front().state, std::string(rings, '1'));
    EXPECT_EQ(steps.back().state, std::string(rings, '0'));
    for (std::size_t k = 1; k < steps.size(); ++k) {
      EXPECT_EQ(steps[k].heading, std::to_string(k) + ". lépés");
      const std::string& before = steps[k - 1].state;
      const std::string& after = steps[k].state;
      ASSERT_EQ(after.size(), before.size());
      std::vector<std::size_t> changed;
      for (std::size_t i = 0; i < after.size(); ++i) {
        if (after[i] != before[i]) changed.push_back(i);
      }
      // Each step changes exactly one ring, and that ring must be allowed to move in the state
      // before it.
      ASSERT_EQ(changed.size(), 1u) << before << " -> " << after;
      EXPECT_TRUE(legal(before, changed[0])) << before << " -> " << after;
    }
  }
}

// A count of 0 or below gives only the starting heading over an empty line.
TEST(Moves, NoRingsGiveTheEmptyStateOnly) {
  for (int rings : {0, -4}) {
    std::vector<Step> steps = solve(rings);
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0].heading, "Kezdőállapot");
    EXPECT_EQ(steps[0].state, "");
  }
}

// Rings already off are not taken off again, and rings already on are not put on again, so l stays
// at 5.
TEST(Moves, RingsAlreadyInPlaceAreNotMoved) {
  // Nothing to print, so no key is waited for either.
  Gyuruk.fill(0);
  n = 3;
  l = 5;
  BalraLe(2);
  Le(1);
  EXPECT_EQ(l, 5);
  // Fel(2) returns at once because ring 2 is on, before touching the rings below it.
  Gyuruk = {1, 1, 1};
  Fel(2);
  Fel(0);
  EXPECT_EQ(l, 5);
  EXPECT_EQ(Gyuruk[0] + Gyuruk[1] + Gyuruk[2], 3);
}

}  // namespace
