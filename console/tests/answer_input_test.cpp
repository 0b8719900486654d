// The answer reads, run in a fixture program on a real standard input stream.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/program_run.hpp"

namespace {

// One run of the answer_echo fixture: the arguments that name its reads, the bytes given to its
// standard input, and the whole standard output it must print.
struct Case {
  const char* what;
  // Each string is one argument of answer_echo: its first letter picks the read, and the rest is a
  // buffer size (w4, l10) or a range (d0:10).
  std::vector<std::string> reads;
  std::string input;
  // Includes the -777 that a number or real keeps when the read stores nothing, and the prompts
  // and complaints the ask reads print.
  std::string expected;
};

// Each case starts a process of its own, so each read begins on a fresh standard input; EXPECT
// rather than ASSERT lets every case run even after one fails.
void check(const std::vector<Case>& cases) {
  for (const auto& c : cases) {
    // The ten-second limit bounds a read that would wait for input forever.
    auto result = testing_support::run_program(ANSWER_ECHO_PATH, c.input, "",
                                               std::chrono::seconds(10), c.reads);
    EXPECT_TRUE(result.exited) << c.what;
    // answer_echo returns 2 for an unknown read letter, so status 0 also shows that every argument
    // named a known read.
    EXPECT_EQ(result.status, 0) << c.what;
    EXPECT_EQ(result.out, c.expected) << c.what;
  }
}

// Blanks, tabs and CR/LF before the number are skipped, and one sign is allowed. The number ends
// at the first non-digit, which stays for the next read: "12abc" gives d 12, then w10 reads "abc".
// When input ends before a digit, the result is end and the number stays -777.
TEST(ScanInt, FollowsTheDecimalPattern) {
  check({
      {"blanks and line breaks in front", {"d"}, " \t\n\r\n  42\n", "d ok 42\n"},
      {"several answers on one line", {"d", "d", "d"}, "1 -2 +3\n", "d ok 1\nd ok -2\nd ok 3\n"},
      {"letters after the digits stay unread", {"d", "w10"}, "12abc\n", "d ok 12\nw ok [abc]\n"},
      {"the 32-bit limits",
       {"d", "d"},
       "2147483647 -2147483648",
       "d ok 2147483647\nd ok -2147483648\n"},
      {"leading zeros", {"d"}, "0000000000000000000007", "d ok 7\n"},
      {"end of input", {"d"}, "  \n", "d end -777\n"},
      {"no input at all", {"d"}, "", "d end -777\n"},
      {"number right at end of input", {"d", "d"}, "5", "d ok 5\nd end -777\n"},
  });
}

// A word that starts no number is read up to the next blank and dropped, so the next read starts
// at what follows. For "+-5 7", the first d is bad and consumes "+-5", and the second gets 7.
TEST(ScanInt, DropsTheOffendingWord) {
  check({
      {"not a number", {"d", "d"}, "abc 7\n", "d bad -777\nd ok 7\n"},
      {"a sign alone", {"d", "d"}, "- 7", "d bad -777\nd ok 7\n"},
      {"two signs", {"d", "d"}, "+-5 7", "d bad -777\nd ok 7\n"},
      {"a NUL byte is not a number", {"d", "d"}, std::string("\0x 3", 4), "d bad -777\nd ok 3\n"},
      {"a sign at end of input", {"d", "d"}, "-", "d bad -777\nd end -777\n"},
  });
}

// A number outside the range is told apart from a word that is no number, and
// the bound it passed tells too small from too big.
TEST(ScanInt, TellsANumberOutOfRangeFromNoNumber) {
  // On out_of_range the bound that was passed is stored: 2147483648 stores INT_MAX, and 11 in [0,
  // 10] stores 10. "21474836470" has first ten digits 2147483647, which fit, so an overflow check
  // made only on those ten digits would let it through.
  check({
      {"just above the 32-bit range",
       {"d", "d"},
       "2147483648 7",
       "d out_of_range 2147483647\nd ok 7\n"},
      {"just below the 32-bit range",
       {"d", "d"},
       "-2147483649 7",
       "d out_of_range -2147483648\nd ok 7\n"},
      {"far beyond, with letters: the whole word goes",
       {"d", "d"},
       "99999999999999999999999999xyz 7",
       "d out_of_range 2147483647\nd ok 7\n"},
      {"far below, and far above with a plus sign",
       {"d", "d", "d"},
       "-99999999999 +99999999999 7",
       "d out_of_range -2147483648\nd out_of_range 2147483647\nd ok 7\n"},
      // The first ten digits fit: the eleventh must still count.
      {"eleven digits whose first ten fit",
       {"d", "d", "d"},
       "21474836470 -12345678901 7",
       "d out_of_range 2147483647\nd out_of_range -2147483648\nd ok 7\n"},
      {"outside the asked range",
       {"d0:10", "d0:10", "d0:10"},
       "-1 11 10",
       "d out_of_range 0\nd out_of_range 10\nd ok 10\n"},
      {"letters after a number out of range go with it",
       {"d0:9", "d0:9"},
       "12abc 3",
       "d out_of_range 9\nd ok 3\n"},
      {"a sign alone is no number, whatever the range", {"d0:9"}, "+ 3", "d bad -777\n"},
  });
}

// Results are printed with %.9g, enough digits to tell single-precision values apart. 16777217 is
// 2^24 + 1, which a float cannot hold, so it rounds to 16777216. Like the integer scan, the real
// scan stops before the first byte that cannot continue the number.
TEST(ScanReal, FollowsTheRealPattern) {
  check({
      {"integer and fraction", {"f", "f", "f"}, "3 -0.5 +.25", "f ok 3\nf ok -0.5\nf ok 0.25\n"},
      {"exponent", {"f", "f"}, "1e3 2.5E-1", "f ok 1000\nf ok 0.25\n"},
      {"signs and a bare fraction or integer part",
       {"f", "f", "f"},
       "-.5 +.25 7.",
       "f ok -0.5\nf ok 0.25\nf ok 7\n"},
      {"rounded to single precision", {"f", "f"}, "16777217 1.00000002", "f ok 16777216\nf ok 1\n"},
      // Just above the midpoint between 1 and the next float, but so close that
      // a double in between would land on the midpoint and round down to 1.
      {"rounded once, never through a double", {"f"}, "1.0000000596046448", "f ok 1.00000012\n"},
      {"hexadecimal",
       {"f", "f", "f", "f"},
       "0x1.8p1 0X1P-2 0x10 -0x.8",
       "f ok 3\nf ok 0.25\nf ok 16\nf ok -0.5\n"},
      {"beyond the single range", {"f"}, "1e39", "f ok inf\n"},
      {"infinity and nan", {"f", "f", "f"}, "inf -Infinity nan", "f ok inf\nf ok -inf\nf ok nan\n"},
      {"letters after the number stay unread", {"f", "w10"}, "2.5kg", "f ok 2.5\nw ok [kg]\n"},
      {"end of input", {"f"}, "\n\n", "f end -777\n"},
  });
}

// A malformed number is dropped up to the next blank. A digit run longer than the scan's buffer is
// reported as too_long, not bad, and is still consumed whole, so the following 4 is read.
TEST(ScanReal, DropsTheOffendingWord) {
  check({
      {"not a number", {"f", "f"}, "x1 4", "f bad -777\nf ok 4\n"},
      {"a point alone", {"f", "f"}, ". 4", "f bad -777\nf ok 4\n"},
      {"an exponent without digits", {"f", "f"}, "1e+x 4", "f bad -777\nf ok 4\n"},
      {"an exponent cut off by a blank", {"f", "f"}, "1e 4", "f bad -777\nf ok 4\n"},
      {"hexadecimal without digits", {"f", "f"}, "0x 4", "f bad -777\nf ok 4\n"},
      {"hexadecimal exponent without digits", {"f", "f"}, "0x1p 4", "f bad -777\nf ok 4\n"},
      {"infinity misspelt", {"f", "f"}, "infinit 4", "f bad -777\nf ok 4\n"},
      {"a number longer than any buffer",
       {"f", "f"},
       std::string(10000, '1') + " 4",
       "f too_long -777\nf ok 4\n"},
  });
}

// The buffer is filled with '#' before each read, so the text printed between brackets is what the
// read stored. w4 holds three bytes and a terminator. "abcd" is one byte over, so the read gives
// too_long, leaves an empty string, and drops the whole word.
TEST(ScanWord, ReadsOneBoundedWord) {
  check({
      {"blanks in front, rest of line unread",
       {"w4", "l10"},
       "\n  abc def\n",
       "w ok [abc]\nl ok [ def]\n"},
      {"exactly the capacity", {"w4"}, "abc", "w ok [abc]\n"},
      {"one byte over: the whole word goes", {"w4", "w4"}, "abcd xy", "w too_long []\nw ok [xy]\n"},
      {"a word of 10,000 bytes",
       {"w4", "w4"},
       std::string(10000, 'z') + "\nok",
       "w too_long []\nw ok [ok]\n"},
      {"bytes 128 to 255 are word bytes", {"w4"}, "\xe9\xff\x80", "w ok [\xe9\xff\x80]\n"},
      {"end of input", {"w4"}, " \n\t", "w end []\n"},
  });
}

// A line keeps its leading blanks and stops before the line break, which stays unread; that is why
// a second l10 on "  a b\nnext" gives the empty line. An over-long line is dropped together with
// its line break.
TEST(ScanLine, ReadsUpToTheLineBreak) {
  check({
      {"leading blanks kept, line break left",
       {"l10", "l10"},
       "  a b\nnext\n",
       "l ok [  a b]\nl ok []\n"},
      {"an empty line stores the empty string", {"l10"}, "\nrest", "l ok []\n"},
      {"exactly the capacity", {"l4"}, "abc\n", "l ok [abc]\n"},
      {"last line without a line break", {"l10"}, "abc", "l ok [abc]\n"},
      {"over-long line goes with its line break",
       {"l4", "l4"},
       "abcd\nxy\n",
       "l too_long []\nl ok [xy]\n"},
      {"end of input is the empty line", {"l4"}, "", "l end []\n"},
      {"the line after a number starts at its line break",
       {"d", "l10"},
       "5 x\n",
       "d ok 5\nl ok [ x]\n"},
  });
}

// Each complaint follows its prompt on the same line, and the prompt is then asked again. For "abc
// 11\n3\n", abc is no number, 11 is outside [0, 10], and 3 is taken. The echo prints "\n" before
// its result because the last prompt ends no line.
TEST(Ask, AsksAgainAfterAComplaint) {
  check({
      {"good answer at once", {"A"}, "7\n", "n?\nA ok 7\n"},
      {"not a number, then out of range, then good",
       {"A"},
       "abc 11\n3\n",
       "n?Hibás adat!\nn?Hibás adat!\nn?\nA ok 3\n"},
      {"input ends while asking", {"A"}, "x", "n?Hibás adat!\nn?\nA end -777\n"},
      {"a number followed by letters is dropped whole",
       {"A", "A"},
       "7abc 12x\n5 6",
       "n?Hibás adat!\nn?Hibás adat!\nn?\nA ok 5\nn?\nA ok 6\n"},
      {"a decimal fraction is no integer", {"A"}, "2.5 2", "n?Hibás adat!\nn?\nA ok 2\n"},
      {"an accented letter after the digits", {"A"}, "3\xc3\xa9 4", "n?Hibás adat!\nn?\nA ok 4\n"},
      {"a control byte ends the number and stays unread",
       {"A", "w4"},
       "3\x1b[A",
       "n?\nA ok 3\nw ok [\x1b[A]\n"},
      {"beyond 32 bits, never wrapped",
       {"A"},
       "4294967299 99999999999999999999 -4294967295 4",
       "n?Hibás adat!\nn?Hibás adat!\nn?Hibás adat!\nn?\nA ok 4\n"},
      {"the value stays as it was until an answer is good",
       {"A"},
       "9z",
       "n?Hibás adat!\nn?\nA end -777\n"},
      {"a real", {"R"}, "\n  -1.5e2\n", "r?\nR ok -150\n"},
      {"a decimal comma or a unit makes no real",
       {"R"},
       "1,5 2.5kg 0x1p-1",
       "r?Hibás adat!\nr?Hibás adat!\nr?\nR ok 0.5\n"},
      {"input ends after a bad real", {"R"}, "abc", "r?Hibás adat!\nr?\nR end -777\n"},
      // The complaints are in the encoding the program was started in.
      {"over-long line in a UTF-8 program",
       {"L"},
       "abcdef\nabc\n",
       "line?T\xc3\xbal hossz\xc3\xba adat!\nline?\nL ok [abc]\n"},
      {"over-long line in a Windows-1250 program",
       {"C", "L"},
       "abcdef\nabc\n",
       "line?T\xfal hossz\xfa adat!\nline?\nL ok [abc]\n"},
      {"a bad number in a Windows-1250 program",
       {"C", "A", "R"},
       "x 3 y 1",
       "n?Hib\xe1s adat!\nn?\nA ok 3\nr?Hib\xe1s adat!\nr?\nR ok 1\n"},
      {"input ends at a line question", {"L"}, "", "line?\nL end []\n"},
  });
}

}  // namespace
