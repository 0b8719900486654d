// Whole runs through a pipe: the ring count, then a key for every pause.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/dialogue_case.hpp"
#include "tests/support/program_run.hpp"

namespace {

// The prompt is followed by no line break, so every expected output starts with it directly before
// the first state or kBad.
const std::string kPrompt = "A gyűrűk száma (1-9):";
const std::string kBad = "Hibás adat!\n";
// No rings: the starting heading over an empty ring line, with no move after it.
const std::string kEmpty = "Kezdőállapot\n\n";

// Three rings take five moves, six states in all, each state a line of ring digits with ring 0
// first.
const std::string kThree =
    "Kezdőállapot\n111\n"
    "1. lépés\n011\n"
    "2. lépés\n010\n"
    "3. lépés\n110\n"
    "4. lépés\n100\n"
    "5. lépés\n000\n";

using Case = testing_support::DialogueCase;

using namespace std::string_literals;

// Hands every case to testing_support::check_dialogues, together with the program under test.
void check(const std::vector<Case>& cases) {
  testing_support::check_dialogues(PROGRAM_PATH, cases);
}

// The characters after the count only pass pauses and never change the states shown.
TEST(Dialogue, EveryStateAfterTheCount) {
  check({
      {"one ring", "1\nab", kPrompt + "Kezdőállapot\n1\n1. lépés\n0\n"},
      {"two rings", "2\nabc", kPrompt + "Kezdőállapot\n11\n1. lépés\n10\n2. lépés\n00\n"},
      {"three rings, a key for every pause", "3\nabcdef", kPrompt + kThree},
      {"three rings, keys as sequences and pairs", "3\n\x1b[A\0P\x1b"s, kPrompt + kThree},
      {"three rings, no keys: every pause passes", "3\n", kPrompt + kThree},
      {"count on a line with blanks", "  \t3  \n", kPrompt + kThree},
      {"count with a plus sign", "+3\n", kPrompt + kThree},
  });
}

// Nine rings take 341 moves, so the output must begin with all nine on, end with all off at step
// 341 and contain no step 342.
TEST(Dialogue, NineRingsEndAfterStep341) {
  auto result = testing_support::run_program(PROGRAM_PATH, "9\n");
  ASSERT_TRUE(result.exited);
  const std::string tail = "341. lépés\n000000000\n";
  ASSERT_GE(result.out.size(), tail.size());
  EXPECT_EQ(result.out.substr(result.out.size() - tail.size()), tail);
  EXPECT_EQ(result.out.find("342. lépés"), std::string::npos);
  EXPECT_EQ(result.out.rfind(kPrompt + "Kezdőállapot\n111111111\n1. lépés\n", 0), 0u);
}

// Any count below 1, an answer that is not a number, or no answer at all gives the starting state
// alone.
TEST(Dialogue, NoRingsShowTheEmptyState) {
  check({
      {"0 rings", "0\nx", kPrompt + kEmpty},
      {"a negative count", "-5\n", kPrompt + kEmpty},
      {"the smallest count", "-2147483648\n", kPrompt + kEmpty},
      {"a count below the 32-bit range", "-99999999999\n", kPrompt + kEmpty},
      {"not a number", "abc\n", kPrompt + kEmpty},
      {"a sign alone", "-\n", kPrompt + kEmpty},
      {"a plus sign alone", "+\n", kPrompt + kEmpty},
      {"a plus sign apart from its digit", "+ 3\n", kPrompt + kEmpty},
      {"two signs", "++3\n", kPrompt + kEmpty},
      {"no answer at all", "", kPrompt + kEmpty},
  });
}

// A count above kMaxGyuru, even one too big for an int, prints kBad and repeats the prompt; the
// next answer is then treated like a first one.
TEST(Dialogue, MoreRingsThanFitAreAskedAgain) {
  check({
      {"10 rings, then 1", "10\n1\n", kPrompt + kBad + kPrompt + "Kezdőállapot\n1\n1. lépés\n0\n"},
      {"a number too big to hold, then 3", "99999999999\n3\n", kPrompt + kBad + kPrompt + kThree},
      {"too many with a plus sign, then 3", "+12\n3\n", kPrompt + kBad + kPrompt + kThree},
      {"too big to hold with a plus sign, then 3", "+99999999999\n3\n",
       kPrompt + kBad + kPrompt + kThree},
      {"too many, then no answer", "12\n", kPrompt + kBad + kPrompt + kEmpty},
      {"too many, then not a number", "12 x\n", kPrompt + kBad + kPrompt + kEmpty},
      // The count is read as "%d" reads it: the letters are the next answer.
      {"too many with letters after the digits", "12abc\n3\n", kPrompt + kBad + kPrompt + kEmpty},
  });
}

}  // namespace
