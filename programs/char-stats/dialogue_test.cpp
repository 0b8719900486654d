// Whole runs of char-stats through a pipe, compared byte for byte; its texts
// are Windows-1250.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/cp1250.hpp"
#include "tests/support/dialogue_case.hpp"

namespace {

const std::string kPrompt = "A sztring:";
// cp1250 gives the UTF-8 literal as the Windows-1250 bytes the program writes, so each accented
// letter is one byte.
const std::string kHeading = console::cp1250<u8"A különböző jelek és darabszámuk:\n">;
const std::string kTooLong = console::cp1250<u8"Túl hosszú adat!\n">;

TEST(Dialogue, ListsTheBytesUnderTheHeading) {
  using Case = testing_support::DialogueCase;
  // Each entry is printed with "%c%4d db", the byte and then its count right-aligned in four
  // columns, as in "a   2 db" and "x 100 db". The UTF-8 é is the bytes C3 A9, listed apart with A9
  // first. After a 101-byte line, the too-long message and the prompt come again and the next line
  // is used. An empty first line, or no input, prints only the heading.
  const std::vector<Case> cases = {
      {"the worked example", "alma\n", kPrompt + kHeading + "a   2 db\nl   1 db\nm   1 db\n"},
      {"only the first line is read", "aA\nzzz\n", kPrompt + kHeading + "A   1 db\na   1 db\n"},
      {"leading blanks are kept", "  b a\n", kPrompt + kHeading + "    3 db\na   1 db\nb   1 db\n"},
      {"an accented byte comes last", console::cp1250<u8"kés\n">,
       kPrompt + kHeading + console::cp1250<u8"k   1 db\ns   1 db\né   1 db\n">},
      {"an accented letter in UTF-8 is two bytes, listed apart", "k\xC3\xA9s\n",
       kPrompt + kHeading + "k   1 db\ns   1 db\n\xA9   1 db\n\xC3   1 db\n"},
      {"a line of exactly 100 bytes", std::string(100, 'x') + "\n",
       kPrompt + kHeading + "x 100 db\n"},
      {"no line break at the end", "mama", kPrompt + kHeading + "a   2 db\nm   2 db\n"},
      {"a line of 101 bytes is asked again", std::string(101, 'x') + "\naA\n",
       kPrompt + kTooLong + kPrompt + kHeading + "A   1 db\na   1 db\n"},
      {"an empty line lists nothing", "\nabc\n", kPrompt + kHeading},
      {"no input at all is the empty line", "", kPrompt + kHeading},
      {"input ends after an over-long line", std::string(5000, 'y') + "\n",
       kPrompt + kTooLong + kPrompt + kHeading},
  };
  testing_support::check_dialogues(PROGRAM_PATH, cases);
}

}  // namespace
