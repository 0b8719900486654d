// Ertekel on well-formed and ill-formed words.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "expression.hpp"
#include "tests/support/dialogue_case.hpp"

namespace {

using testing_support::repeat;

constexpr int kUntouched = -12345;

TEST(Ertekel, EvaluatesFromLeftToRight) {
  struct Case {
    std::string word;
    int value;
  };
  const std::vector<Case> cases = {
      {"7", 7},
      {"0", 0},
      {"3+4-2", 5},
      {"1-2-3", -4},
      {"9-9-9", -9},
      {"0-9", -9},
      {"5-5", 0},
      {"1+2+3+4+5", 15},
      {"0+0-0", 0},
      {"9" + repeat("-9", 49), -432},  // the longest word that fits, 99 characters
      {"9" + repeat("+9", 49), 450},
  };
  for (const auto& c : cases) {
    int valid = 0;
    int value = kUntouched;
    Ertekel(c.word.c_str(), valid, value);
    EXPECT_EQ(valid, 1) << c.word;
    EXPECT_EQ(value, c.value) << c.word;
  }
}

TEST(Ertekel, RejectsIllFormedWordsWithoutTouchingTheValue) {
  const std::vector<std::string> words = {
      "",        // empty
      "12",      // even length
      "123",     // a digit where a sign must stand
      "1+",      // even length, ends with a sign
      "+1+",     // starts with a sign
      "1++",     // a sign where a digit must stand
      "1*2",     // another operator
      "1/2",     // likewise
      "a",       // a letter
      "1 2",     // a blank
      "\xE9",    // é in Windows-1250
      "1+\xC3",  // first byte of an accented letter in UTF-8
      "1+\xB9",  // 0xB9 would be '9' with its top bit dropped
      "1\xAB"
      "1",        // 0xAB would be '+' with its top bit dropped
      "3+4-2+",   // even length, all bytes otherwise fine
      "3+4-2+x",  // the fault at the very end
  };
  for (const auto& word : words) {
    int valid = 1;
    int value = kUntouched;
    Ertekel(word.c_str(), valid, value);
    EXPECT_EQ(valid, 0) << word;
    EXPECT_EQ(value, kUntouched) << word;
  }
}

}  // namespace
