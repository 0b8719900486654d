// Whole runs of digit-expr through a pipe, compared byte for byte.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/dialogue_case.hpp"

namespace {

const std::string kPrompt = "A kiértékelendő kifejezés:";
const std::string kBad = "Hibás kifejezés!\n";

std::string Good(const std::string& value) { return "Helyes kifejezés, értéke:" + value + "\n"; }

std::string Nines(char sign, int pairs) {
  std::string word = "9";
  for (int i = 0; i < pairs; ++i) {
    word += sign;
    word += '9';
  }
  return word;
}

TEST(DigitExprDialogue, WritesTheValueOrTheRejection) {
  using Case = testing_support::DialogueCase;
  const std::vector<Case> cases = {
      {"a valid expression", "3+4-2\n", Good("5")},
      {"a negative value", "1-2-3\n", Good("-4")},
      {"blanks end the word", "3 + 4\n", Good("3")},
      {"white space in front is skipped", " \t\n\n  8-1\n", Good("7")},
      {"no line break at the end", "9", Good("9")},
      {"the longest expression that fits", Nines('-', 49) + "\n", Good("-432")},
      {"a number of two digits", "12\n", kBad},
      {"an operator other than + and -", "1*2\n", kBad},
      {"an accented byte in an odd-length word", "1+\xE9\n", kBad},
      {"a well-formed word of 101 characters is too long", Nines('+', 50) + "\n", kBad},
      {"a word of 10,000 bytes", std::string(10000, '7') + "\n", kBad},
      {"no word before the end of input", " \n\t\n", kBad},
      {"no input at all", "", kBad},
  };
  for (const auto& c : cases) {
    testing_support::check_dialogue(PROGRAM_PATH, {c.what, c.input, kPrompt + c.expected});
  }
}

}  // namespace
