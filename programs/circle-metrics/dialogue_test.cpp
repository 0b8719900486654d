// Whole runs of circle-metrics through a pipe, compared byte for byte.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/dialogue_case.hpp"

namespace {

const std::string kPrompt = "A kör sugara:";
const std::string kBad = "Hibás adat!\n";

std::string results(const std::string& area, const std::string& circumference) {
  return "Terület:" + area + "\nKerület:" + circumference + "\n";
}

using Case = testing_support::DialogueCase;

void check(const Case& c) { testing_support::check_dialogue(PROGRAM_PATH, c); }

TEST(Dialogue, WritesAreaAndCircumference) {
  const Case cases[] = {
      {"radius 1", "1\n", kPrompt + results("3.14", "6.28")},
      {"radius 2", "2\n", kPrompt + results("12.56", "12.56")},
      {"radius 0.5", "0.5\n", kPrompt + results("0.79", "3.14")},
      {"radius 10", "10\n", kPrompt + results("314.00", "62.80")},
      {"radius 0", "0\n", kPrompt + results("0.00", "0.00")},
      {"a negative radius is used unchanged", "-1\n", kPrompt + results("3.14", "-6.28")},
  };
  for (const auto& c : cases) check(c);
}

// Each of these prints other digits with the float nearest to 3.14, with the
// square or the products formed in less than extended precision, or without
// the final rounding to single precision.
TEST(Dialogue, DigitsFollowTheRoundingToSinglePrecision) {
  const Case cases[] = {
      // 63.585000000000002... is stored as 63.58499908447265625.
      {"radius 4.5", "4.5\n", kPrompt + results("63.58", "28.26")},
      // Held as 12345.677734375; the float area keeps about seven digits.
      {"radius 12345.678", "12345.678\n", kPrompt + results("478585472.00", "77530.86")},
      // 3705625 * 3.14 is 11635662.5 and a hair, since the double 3.14 lies
      // above 3.14. Extended precision keeps the hair, so the float rounds up;
      // a double product, or pi as the long double 3.14L, lands on the tie
      // and rounds to the even 11635662.
      {"radius 1925", "1925\n", kPrompt + results("11635663.00", "12089.00")},
      // Held as 22.770000457763672; its exact square times 3.14 is
      // 1628.00497..., stored as 1628.0050048828125. The square rounded to a
      // float first (518.472900390625) gives 1628.0048828125 and prints 1628.00.
      {"radius 22.77", "22.77\n", kPrompt + results("1628.01", "143.00")},
      // 131126.4 is stored as 131126.40625, a sixty-fourth apart.
      {"radius 20880", "20880\n", kPrompt + results("1368959616.00", "131126.41")},
      {"an area beyond the float range", "1e20\n",
       kPrompt + results("inf", "628000016807795621888.00")},
  };
  for (const auto& c : cases) check(c);
}

TEST(Dialogue, AnswerThatIsNotANumber) {
  const Case cases[] = {
      {"asked again", "r\n.5\n", kPrompt + kBad + kPrompt + results("0.79", "3.14")},
      {"then input ends", "egy\n", kPrompt + kBad + kPrompt + "\n"},
      {"no input at all", "", kPrompt + "\n"},
  };
  for (const auto& c : cases) check(c);
}

}  // namespace
