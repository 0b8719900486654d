// Whole runs of mean-deviation through a pipe, compared byte for byte.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/dialogue_case.hpp"

namespace {

// The count prompt has no line break: the answer follows it on the same line, and piped input is
// not echoed.
const std::string kCountPrompt = "Adatok száma (1-10):";
// A refusal ends its own line, unlike the prompts, so the next prompt starts at the line's
// beginning.
const std::string kBad = "Hibás adat!\n";

// Both results print with two decimals; the space after Átlag lines its colon up with that of
// Szórás, both labels being six characters.
std::string results(const std::string& mean, const std::string& deviation) {
  return "Átlag :" + mean + "\nSzórás:" + deviation + "\n";
}

using Case = testing_support::DialogueCase;
using testing_support::value_prompts;

// Runs the program under test on one case's input and compares its output with the case's expected
// text.
void check(const Case& c) { testing_support::check_dialogue(PROGRAM_PATH, c); }

TEST(Dialogue, WritesMeanAndDeviation) {
  // Deviation divides by the count: for the eight values the mean is 40/8 = 5, the squared
  // differences add to 32, 32/8 = 4 and its root is 2.00; for 1 to 4 it is the root of 5/4, about
  // 1.12.
  const Case cases[] = {
      {"eight values", "8\n2\n4\n4\n4\n5\n5\n7\n9\n",
       kCountPrompt + value_prompts(1, 8) + results("5.00", "2.00")},
      {"answers on one line", "4 1 2 3 4\n",
       kCountPrompt + value_prompts(1, 4) + results("2.50", "1.12")},
      {"thirds", "3\n1\n2\n2\n", kCountPrompt + value_prompts(1, 3) + results("1.67", "0.47")},
      {"one to ten", "10\n1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n",
       kCountPrompt + value_prompts(1, 10) + results("5.50", "2.87")},
      {"a single value", "1\n-42\n",
       kCountPrompt + value_prompts(1, 1) + results("-42.00", "0.00")},
      {"equal values", "3\n7 7 7\n", kCountPrompt + value_prompts(1, 3) + results("7.00", "0.00")},
      {"negative values", "2\n-3\n3\n",
       kCountPrompt + value_prompts(1, 2) + results("0.00", "3.00")},
  };
  for (const auto& c : cases) check(c);
}

// Each of these prints other digits if one of the roundings to single
// precision is left out or done elsewhere.
TEST(Dialogue, DigitsFollowTheSinglePrecisionSums) {
  // A float holds every integer only up to 2^24, so 16777217 becomes 16777216 in the sums; the
  // single-value deviation of 1.00 shows the difference is taken from the value as read.
  const Case cases[] = {
      {"a sum above 2^24 is stored as 2^24", "1\n16777217\n",
       kCountPrompt + value_prompts(1, 1) + results("16777216.00", "1.00")},
      {"the running sum drops the ones and twos", "3\n100000000\n100000001\n100000002\n",
       kCountPrompt + value_prompts(1, 3) + results("100000000.00", "1.29")},
      {"each addition rounded, not only the total", "3\n16777216\n1\n1\n",
       kCountPrompt + value_prompts(1, 3) + results("5592405.50", "7908855.00")},
      {"the differences from the float mean", "3\n1\n5\n-999998\n",
       kCountPrompt + value_prompts(1, 3) + results("-333330.66", "471405.00")},
      {"each value added exactly, not rounded first", "2\n1\n16777217\n",
       kCountPrompt + value_prompts(1, 2) + results("8388609.00", "8388608.00")},
      {"the sum of squares rounded after each addition", "3\n1285\n564\n1744\n",
       kCountPrompt + value_prompts(1, 3) + results("1197.67", "485.67")},
      {"the mean square rounded to double, not to single", "3\n2006\n2081\n442\n",
       kCountPrompt + value_prompts(1, 3) + results("1509.67", "755.57")},
      {"the 32-bit extremes", "3\n2147483647\n2147483647\n-2147483648\n",
       kCountPrompt + value_prompts(1, 3) + results("715827904.00", "2024667008.00")},
  };
  for (const auto& c : cases) check(c);
}

TEST(Dialogue, AsksAgainForAnUnusableAnswer) {
  // A bad count repeats the count prompt; a bad value repeats only its own numbered prompt, and
  // 2147483648 is one past the largest 32-bit int.
  const Case cases[] = {
      {"counts outside 1 to 10, then one inside", "0\n11\n-1\n1\n5\n",
       kCountPrompt + kBad + kCountPrompt + kBad + kCountPrompt + kBad + kCountPrompt +
           value_prompts(1, 1) + results("5.00", "0.00")},
      {"a count that is not a number", "sok\n1\n5\n",
       kCountPrompt + kBad + kCountPrompt + value_prompts(1, 1) + results("5.00", "0.00")},
      {"a value that is not a number, or beyond 32 bits", "2\n1\nx\n2147483648\n3\n",
       kCountPrompt + value_prompts(1, 2) + kBad + "2. adat:" + kBad +
           "2. adat:" + results("2.00", "1.00")},
      // The answer is the whole word: 2.5 is no integer, not 2 followed by junk.
      {"a fraction as a value", "2\n2.5\n4\n6\n",
       kCountPrompt + "1. adat:" + kBad + value_prompts(1, 2) + results("5.00", "1.00")},
      {"digits with letters after them", "2\n12abc\n4\n6\n",
       kCountPrompt + "1. adat:" + kBad + value_prompts(1, 2) + results("5.00", "1.00")},
  };
  for (const auto& c : cases) check(c);
}

TEST(Dialogue, EndOfInputWritesNoResult) {
  // At end of input the program writes a lone line break instead of results; with values missing,
  // every prompt up to the unanswered one has been written.
  const Case cases[] = {
      {"no input at all", "", kCountPrompt + "\n"},
      {"only bad counts", "12\n", kCountPrompt + kBad + kCountPrompt + "\n"},
      {"values missing", "3\n1\n2\n", kCountPrompt + value_prompts(1, 3) + "\n"},
  };
  for (const auto& c : cases) check(c);
}

}  // namespace
