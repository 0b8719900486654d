/*
 * Judges programs that draw random numbers. run_drawing runs one, and read_drawing splits its
 * four-line output into drawn and sorted numbers. draws_after_seeding replays the judged build's
 * rand, so check_seeded_with_the_time can match a drawing to a seed read from the clock.
 * check_random_fill drives a fill over many counts and checks the positions it writes and the
 * values that appear.
 */
#include "tests/support/drawn_numbers.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>

#include "tests/support/judged_build.hpp"
#include "tests/support/lines.hpp"
#include "tests/support/program_run.hpp"

namespace testing_support {

bool parse_numbers(const std::string& line, std::vector<int>& numbers) {
  // Cleared first, so a failed parse leaves only the numbers read before the failure, and an empty
  // line gives true with no numbers.
  numbers.clear();
  std::size_t at = 0;
  while (at < line.size()) {
    const std::size_t start = at;
    while (at < line.size() && line[at] >= '0' && line[at] <= '9') ++at;
    // Every number needs a blank after it, so "3 14 " gives {3, 14}. "3 14" fails at its end, and
    // "3  14" fails on the empty number between the blanks.
    if (at == start || at - start > 2 || at == line.size() || line[at] != ' ') return false;
    numbers.push_back(std::stoi(line.substr(start, at - start)));
    ++at;
  }
  return true;
}

void run_drawing(const std::string& program, const std::string& input, const std::string& before,
                 const std::string& after, std::size_t count, int largest, DrawnAndSorted& run) {
  read_drawing(run_program(program, input), before, after, count, largest, run);
}

void read_drawing(const RunResult& result, const std::string& before, const std::string& after,
                  std::size_t count, int largest, DrawnAndSorted& run) {
  // The ASSERTs here leave only this function, so a caller sees the fatal failure through
  // something like the ASSERT_NO_FATAL_FAILURE in check_seeded_with_the_time.
  ASSERT_TRUE(result.exited);
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err, "");
  ASSERT_FALSE(result.out.empty());
  ASSERT_EQ(result.out.back(), '\n');
  const auto lines = lines_of(result.out);
  ASSERT_EQ(lines.size(), 4u) << result.out;
  EXPECT_EQ(lines[0], before);
  EXPECT_EQ(lines[2], after);
  ASSERT_TRUE(parse_numbers(lines[1], run.drawn)) << lines[1];
  ASSERT_TRUE(parse_numbers(lines[3], run.sorted)) << lines[3];
  // Only the drawn count and upper bound are checked here; the sorted line's length and order are
  // left to the caller.
  ASSERT_EQ(run.drawn.size(), count);
  for (int v : run.drawn) EXPECT_LE(v, largest);
}

std::vector<int> draws_after_seeding(unsigned seed, int count, int modulus) {
  std::vector<int> numbers;
  if (judging_windows_build()) {
    // The Microsoft C runtime's rand: a linear congruential generator whose
    // values are bits 16 to 30 of its state.
    std::uint32_t state = seed;
    for (int i = 0; i < count; ++i) {
      // With seed 1 the state becomes 214013 + 2531011 = 2745024, and 2745024 >> 16 gives 41, the
      // first value.
      state = state * 214013u + 2531011u;
      numbers.push_back(static_cast<int>((state >> 16) & 0x7FFF) % modulus);
    }
    return numbers;
  }
  if (judging_web_build()) {
    // musl's rand: a 64-bit linear congruential generator, whose values are
    // the top 31 bits of its state; srand(s) sets the state to s - 1.
    std::uint64_t state = seed - 1u;
    for (int i = 0; i < count; ++i) {
      state = state * 6364136223846793005u + 1u;
      // Shifting by 33 leaves 31 bits, so the value fits an int and is never negative before the
      // modulus.
      numbers.push_back(static_cast<int>(state >> 33) % modulus);
    }
    return numbers;
  }
  // Otherwise this process's own rand is reseeded, which also changes what any later rand call in
  // the tests returns.
  std::srand(seed);
  for (int i = 0; i < count; ++i) numbers.push_back(std::rand() % modulus);
  return numbers;
}

void check_seeded_with_the_time(const std::function<void(DrawnAndSorted&)>& run, int count,
                                int modulus) {
  const std::time_t before = std::time(nullptr);
  DrawnAndSorted drawing;
  ASSERT_NO_FATAL_FAILURE(run(drawing));
  const std::time_t after = std::time(nullptr);
  bool seeded_with_the_time = false;
  // The program read the clock somewhere between the two readings taken here, so every whole
  // second in that span is tried; a run that crosses a second boundary gives two candidates.
  for (std::time_t t = before; t <= after; ++t) {
    if (draws_after_seeding(static_cast<unsigned>(t), count, modulus) == drawing.drawn) {
      seeded_with_the_time = true;
    }
  }
  EXPECT_TRUE(seeded_with_the_time) << "drawn: " << ::testing::PrintToString(drawing.drawn);
}

void check_random_fill(int capacity, int first, int largest,
                       const std::function<std::vector<int>(int n)>& fill) {
  // Seeding this process's rand makes the rounds repeat the same draws whenever fill draws with
  // it.
  std::srand(12345);
  std::vector<int> seen(largest + 1);
  for (int round = 0; round < 200; ++round) {
    // Counts cycle through 0 to capacity; with capacity 9, each count comes up 20 times in the 200
    // rounds.
    const int n = round % (capacity + 1);
    const std::vector<int> a = fill(n);
    for (int i = 0; i < static_cast<int>(a.size()); ++i) {
      // With first 1 and n 3, only positions 1 to 3 may hold draws, and position 0 and positions 4
      // onward must still hold -1.
      if (i >= first && i < first + n) {
        ASSERT_GE(a[i], 0) << "position " << i << ", count " << n;
        ASSERT_LE(a[i], largest) << "position " << i << ", count " << n;
        // The two assertions above keep a[i] within the largest + 1 slots of seen.
        ++seen[a[i]];
      } else {
        EXPECT_EQ(a[i], -1) << "position " << i << " is not to be written, count " << n;
      }
    }
  }
  // About a thousand draws: every remainder turns up.
  for (int v = 0; v <= largest; ++v) EXPECT_GT(seen[v], 0) << v;
}

}  // namespace testing_support
