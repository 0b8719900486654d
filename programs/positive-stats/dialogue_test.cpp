// Whole runs of positive-stats through a pipe, compared byte for byte.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/dialogue_case.hpp"

namespace {

// Printed once before the count is read and again after each rejected count.
const std::string kCountPrompt = "Adatok száma:";
const std::string kBad = "Hibás adat!\n";
const std::string kNone = "Nem volt pozitív adat!\n";

// The two result lines as the program prints them, with its digits given as text.
std::string results(const std::string& maximum, const std::string& average) {
  return "A pozitív adatok maximuma:" + maximum + "\nA pozitív adatok átlaga:" + average + "\n";
}

using Case = testing_support::DialogueCase;
using testing_support::value_prompts;

// Runs the program on the case's input and compares the whole output with the expected text.
void check(const Case& c) { testing_support::check_dialogue(PROGRAM_PATH, c); }

TEST(Dialogue, WritesMaximumAndAverageOfThePositives) {
  const Case cases[] = {
      {"zero and negatives passed over", "4\n-1\n2.5\n0\n4\n",
       kCountPrompt + value_prompts(1, 4) + results("4.00", "3.25")},
      {"answers on one line", "3 -5 5 -5\n",
       kCountPrompt + value_prompts(1, 3) + results("5.00", "5.00")},
      {"the maximum first", "3\n9\n1\n2\n",
       kCountPrompt + value_prompts(1, 3) + results("9.00", "4.00")},
      {"0.1 prints as 0.10", "1\n0.1\n",
       kCountPrompt + value_prompts(1, 1) + results("0.10", "0.10")},
      {"a tiny positive value still counts", "2\n0.001\n-3\n",
       kCountPrompt + value_prompts(1, 2) + results("0.00", "0.00")},
  };
  for (const auto& c : cases) check(c);
}

// Each of these prints other digits if a value is read into a double, or if
// the sum is not rounded to single precision after every addition.
TEST(Dialogue, DigitsFollowSinglePrecision) {
  const Case cases[] = {
      // As doubles they lie just below and just above the midpoints, and print
      // 0.04 and 0.06.
      {"0.045 held as a float just above it", "1\n0.045\n",
       kCountPrompt + value_prompts(1, 1) + results("0.05", "0.05")},
      {"0.055 held as a float just below it", "1\n0.055\n",
       kCountPrompt + value_prompts(1, 1) + results("0.05", "0.05")},
      {"2^24 + 1 is stored as 2^24", "2\n16777216\n1\n",
       kCountPrompt + value_prompts(1, 2) + results("16777216.00", "8388608.00")},
      {"each addition rounded, not only the total", "3\n16777216\n1\n1\n",
       kCountPrompt + value_prompts(1, 3) + results("16777216.00", "5592405.50")},
      {"a sum beyond the float range", "2\n3e38\n3e38\n",
       kCountPrompt + value_prompts(1, 2) +
           results("300000000549775575777803994281145270272.00", "inf")},
  };
  for (const auto& c : cases) check(c);
}

TEST(Dialogue, NoPositiveValue) {
  const Case cases[] = {
      {"zero is not positive", "3\n0\n-2\n-0.5\n", kCountPrompt + value_prompts(1, 3) + kNone},
      {"a count of 0 reads nothing", "0\n", kCountPrompt + kNone},
      {"a negative count reads nothing", "-4\n", kCountPrompt + kNone},
  };
  for (const auto& c : cases) check(c);
}

TEST(Dialogue, AsksAgainForAnAnswerThatIsNotANumber) {
  const Case cases[] = {
      {"the count", "három\n1\n2\n",
       kCountPrompt + kBad + kCountPrompt + value_prompts(1, 1) + results("2.00", "2.00")},
      {"a value", "2\n1\n.\n-\n3\n",
       kCountPrompt + value_prompts(1, 2) + kBad + "2. adat:" + kBad +
           "2. adat:" + results("3.00", "2.00")},
  };
  for (const auto& c : cases) check(c);
}

// When input ends, the last prompt is followed only by a newline; a final "x" with no newline is
// still rejected and asked again first.
TEST(Dialogue, EndOfInputWritesNoResult) {
  const Case cases[] = {
      {"no input at all", "", kCountPrompt + "\n"},
      {"values missing", "3\n5\n", kCountPrompt + value_prompts(1, 2) + "\n"},
      {"a bad last answer", "1\nx", kCountPrompt + value_prompts(1, 1) + kBad + "1. adat:\n"},
  };
  for (const auto& c : cases) check(c);
}

}  // namespace
