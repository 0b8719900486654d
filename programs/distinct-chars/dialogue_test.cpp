// Whole runs of distinct-chars through a pipe, compared byte for byte; its
// texts are Windows-1250.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/cp1250.hpp"
#include "tests/support/dialogue_case.hpp"

namespace {

// The prompt is plain 7-bit text, so it is compared as written, with no Windows-1250 conversion.
const std::string kPrompt = "A sztring:";
// The refusal texts go through cp1250 so that they hold the same bytes the program writes.
const std::string kTooLong = console::cp1250<u8"Túl hosszú adat!\n">;
const std::string kRefused = console::cp1250<u8"Nem megfelelő sztring!\n">;

// The success line with `count` spliced in as decimal text, where main prints the number with %d.
std::string Count(const std::string& count) {
  return console::cp1250<u8"A különböző karakterek száma:"> + count + "\n";
}

TEST(Dialogue, CountsOrRefusesTheLine) {
  using Case = testing_support::DialogueCase;
  // Each case is a name, the bytes fed in, and the whole output expected; for example "  Aa" has a
  // blank, A and a, so 3, and 100 q's followed by é is over the 100-byte line, so it is answered
  // as too long and asked again, and the next line "Aa" counts 2.
  const std::vector<Case> cases = {
      {"the worked example", "alma\n", kPrompt + Count("3")},
      {"a blank counts", "a a\n", kPrompt + Count("2")},
      {"leading blanks are kept", "  Aa\n", kPrompt + Count("3")},
      {"digits and punctuation", "1+1=2", kPrompt + Count("4")},
      {"only the first line is read", "aaaa\nbcd\n", kPrompt + Count("1")},
      {"a line of exactly 100 bytes", std::string(100, 'q') + "\n", kPrompt + Count("1")},
      {"e acute as the last byte", console::cp1250<u8"kalé\n">, kPrompt + kRefused},
      {"an accented letter in UTF-8", "k\xC3\xA9s\n", kPrompt + kRefused},
      {"a line of 101 bytes is asked again", std::string(100, 'q') + console::cp1250<u8"é\nAa\n">,
       kPrompt + kTooLong + kPrompt + Count("2")},
      {"an empty line counts 0", "\nabc\n", kPrompt + Count("0")},
      {"no input at all is the empty line", "", kPrompt + Count("0")},
      {"input ends after an over-long line", std::string(5000, 'y'),
       kPrompt + kTooLong + kPrompt + Count("0")},
  };
  testing_support::check_dialogues(PROGRAM_PATH, cases);
}

}  // namespace
