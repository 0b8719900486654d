// Whole runs of base-convert through a pipe, compared byte for byte.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/dialogue_case.hpp"

namespace {

// The prompts end without a line break, so each expected output runs the prompts, the error lines
// and the result together; where input ends, the last prompt is followed by a lone line break.
const std::string kNumber = "A konvertálandó pozitív egész szám:";
const std::string kBase = "A számrendszer alapszáma (2-16):";
const std::string kBad = "Hibás adat!\n";

TEST(Dialogue, WritesTheDigitsAlone) {
  using Case = testing_support::DialogueCase;
  // A rejected answer drops only itself, not its line: after "abc", the 10 on the same line
  // becomes the number. The 10,000 nines are rejected like 2147483648, so 64 becomes the number
  // and 16 the base, and 64 = 4·16 + 0 prints 40.
  const std::vector<Case> cases = {
      {"one answer a line", "255\n16\n", kNumber + kBase + "FF\n"},
      {"both answers on one line", "1000 16", kNumber + kBase + "3E8\n"},
      {"the longest result", "2147483647\n2\n", kNumber + kBase + std::string(31, '1') + "\n"},
      {"zero", "0\n9\n", kNumber + kBase + "0\n"},
      {"a negative number is asked again", "-1\n5\n2\n",
       kNumber + kBad + kNumber + kBase + "101\n"},
      {"a number beyond 32 bits is asked again", "2147483648\n7\n8\n",
       kNumber + kBad + kNumber + kBase + "7\n"},
      {"a number of 10,000 digits is asked again", std::string(10000, '9') + "\n64\n16\n",
       kNumber + kBad + kNumber + kBase + "40\n"},
      {"not a number, then bases outside 2 to 16", "abc 10\n1\n17\n0\n16\n",
       kNumber + kBad + kNumber + kBase + kBad + kBase + kBad + kBase + kBad + kBase + "A\n"},
      {"input ends before the number", "", kNumber + "\n"},
      {"input ends after a wrong number", "x\n", kNumber + kBad + kNumber + "\n"},
      {"input ends before the base", "42\n", kNumber + kBase + "\n"},
  };
  testing_support::check_dialogues(PROGRAM_PATH, cases);
}

}  // namespace
