// Whole runs of monotone-check through a pipe, compared byte for byte.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/dialogue_case.hpp"

namespace {

// Prompts carry no newline and the answers never appear in the output, so each expected text is
// the prompts run together with the messages.
const std::string kCountPrompt = "Adatok száma (>1):";
const std::string kBad = "Hibás adat!\n";
const std::string kYes = "Monoton növők!\n";
const std::string kNo = "Nem monoton növők!\n";

using Case = testing_support::DialogueCase;
using testing_support::value_prompts;

// The whole output of one run fed the case's input is compared with the text expected.
void check(const Case& c) { testing_support::check_dialogue(PROGRAM_PATH, c); }

// "4 -2 -1 0 2.5" shows that several answers may share a line. 1.00000002 and 1.00000001 both
// round to the float 1.0f and count as equal, while 1.0000002 and 1.0000001 stay two different
// floats and make a fall.
TEST(Dialogue, TellsWhetherTheSequenceNeverDecreases) {
  const Case cases[] = {
      {"equal neighbours", "3\n3\n3\n3\n", kCountPrompt + value_prompts(1, 3) + kYes},
      {"rising", "4 -2 -1 0 2.5\n", kCountPrompt + value_prompts(1, 4) + kYes},
      {"a fall at the end", "3\n1\n2\n1.5\n", kCountPrompt + value_prompts(1, 3) + kNo},
      {"a later rise does not undo a fall", "3\n1\n0\n5\n",
       kCountPrompt + value_prompts(1, 3) + kNo},
      {"every value asked for after a fall in the first pair", "5\n9\n1\n2\n3\n4\n",
       kCountPrompt + value_prompts(1, 5) + kNo},
      {"a fall smaller than a float step", "2\n1.00000002\n1.00000001\n",
       kCountPrompt + value_prompts(1, 2) + kYes},
      {"a fall a float can hold", "2\n1.0000002\n1.0000001\n",
       kCountPrompt + value_prompts(1, 2) + kNo},
  };
  for (const auto& c : cases) check(c);
}

// With a count of 1 or less the loop over further values never runs, so the verdict rests on the
// first value alone and is yes.
TEST(Dialogue, TheFirstValueIsAlwaysAskedFor) {
  const Case cases[] = {
      {"a count of 1", "1\n7\n", kCountPrompt + value_prompts(1, 1) + kYes},
      {"a count of 0", "0\n7\n", kCountPrompt + value_prompts(1, 1) + kYes},
      {"a negative count", "-3\n7\n", kCountPrompt + value_prompts(1, 1) + kYes},
  };
  for (const auto& c : cases) check(c);
}

// A rejected word does not throw away the rest of its line: the "2" after "kettő" becomes the
// count, and 1 followed by 0 is a fall.
TEST(Dialogue, AsksAgainForAnAnswerThatIsNotANumber) {
  const Case cases[] = {
      {"the count, a word", "kettő 2\n1\n0\n",
       kCountPrompt + kBad + kCountPrompt + value_prompts(1, 2) + kNo},
      {"a value", "2\n5\nöt\n6\n", kCountPrompt + value_prompts(1, 2) + kBad + "2. adat:" + kYes},
  };
  for (const auto& c : cases) check(c);
}

// Each run ends with a newline after the last prompt and no verdict, even when a fall has already
// been seen.
TEST(Dialogue, EndOfInputWritesNoResult) {
  const Case cases[] = {
      {"no input at all", "", kCountPrompt + "\n"},
      {"no first value", "3\n", kCountPrompt + value_prompts(1, 1) + "\n"},
      {"values missing after a fall", "4\n2\n1\n", kCountPrompt + value_prompts(1, 3) + "\n"},
  };
  for (const auto& c : cases) check(c);
}

}  // namespace
