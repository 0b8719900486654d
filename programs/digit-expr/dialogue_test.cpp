// Whole runs of digit-expr through a pipe, compared byte for byte.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/dialogue_case.hpp"

namespace {

using testing_support::repeat;

const std::string kPrompt = "A kiértékelendő kifejezés:";
const std::string kBad = "Hibás kifejezés!\n";

// The value follows the text directly, with no space, then a newline.
std::string good(const std::string& value) { return "Helyes kifejezés, értéke:" + value + "\n"; }

// Only the part before the first blank is evaluated, so "3 + 4" yields 3. The buffer holds 100
// characters, so a well-formed 101-character word is refused. With no word before end of input the
// empty word is checked and refused.
TEST(Dialogue, WritesTheValueOrTheRejection) {
  using Case = testing_support::DialogueCase;
  const std::vector<Case> cases = {
      {"a valid expression", "3+4-2\n", good("5")},
      {"a negative value", "1-2-3\n", good("-4")},
      {"blanks end the word", "3 + 4\n", good("3")},
      {"white space in front is skipped", " \t\n\n  8-1\n", good("7")},
      {"no line break at the end", "9", good("9")},
      {"the longest expression that fits", "9" + repeat("-9", 49) + "\n", good("-432")},
      {"a number of two digits", "12\n", kBad},
      {"an operator other than + and -", "1*2\n", kBad},
      {"an accented byte in an odd-length word", "1+\xE9\n", kBad},
      {"a well-formed word of 101 characters is too long", "9" + repeat("+9", 50) + "\n", kBad},
      {"a word of 10,000 bytes", std::string(10000, '7') + "\n", kBad},
      {"no word before the end of input", " \n\t\n", kBad},
      {"no input at all", "", kBad},
  };
  // Each expected output starts with the prompt, which is printed before anything is read.
  for (const auto& c : cases) {
    testing_support::check_dialogue(PROGRAM_PATH, {c.what, c.input, kPrompt + c.expected});
  }
}

}  // namespace
