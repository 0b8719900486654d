// Konvertal on the worked examples and the edges of its ranges.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base_conversion.hpp"

namespace {

// The buffer as handed over: every byte marked, to see what was written.
DigitBuffer Marked() {
  DigitBuffer digits;
  digits.fill('#');
  return digits;
}

// The digit string, checking that nothing past its zero byte was touched.
std::string Written(const DigitBuffer& digits) {
  std::string text(digits.data());
  for (std::size_t i = text.size() + 1; i < digits.size(); ++i) {
    EXPECT_EQ(digits[i], '#') << "byte " << i << " after " << text;
  }
  return text;
}

TEST(Konvertal, WritesTheDigitsMostSignificantFirst) {
  struct Case {
    int number;
    int base;
    std::string digits;
  };
  const std::vector<Case> cases = {
      {255, 16, "FF"},
      {15, 16, "F"},
      {10, 2, "1010"},
      {1000, 16, "3E8"},
      {100, 7, "202"},
      {11259375, 16, "ABCDEF"},
      {16, 16, "10"},
      {8, 2, "1000"},
      {256, 16, "100"},
      {49, 7, "100"},
      {1162261467, 3, "1" + std::string(19, '0')},  // 3 to the 19th
      {1, 2, "1"},
      {907, 10, "907"},
      {2147483647, 10, "2147483647"},
      {2147483647, 16, "7FFFFFFF"},
      {2147483647, 2, std::string(31, '1')},
      {2147483647, 8, "17777777777"},
  };
  for (const auto& c : cases) {
    DigitBuffer digits = Marked();
    Konvertal(c.number, c.base, digits);
    EXPECT_EQ(Written(digits), c.digits) << c.number << " in base " << c.base;
  }
}

TEST(Konvertal, ZeroIsTheSingleDigitZeroInEveryBase) {
  for (int base = 2; base <= 16; ++base) {
    DigitBuffer digits = Marked();
    Konvertal(0, base, digits);
    EXPECT_EQ(Written(digits), "0") << "base " << base;
  }
}

TEST(Konvertal, PowersOfTheBaseAndTheNumbersJustBelowThem) {
  const std::string table = "0123456789ABCDEF";
  for (int base = 2; base <= 16; ++base) {
    // base^k is 1 and k zeros; base^k - 1 is k times the highest digit.
    long long power = base;
    for (int k = 1; power <= 2147483647; ++k, power *= base) {
      DigitBuffer digits = Marked();
      Konvertal(static_cast<int>(power), base, digits);
      EXPECT_EQ(Written(digits), "1" + std::string(k, '0')) << base << "^" << k;

      digits = Marked();
      Konvertal(static_cast<int>(power - 1), base, digits);
      EXPECT_EQ(Written(digits), std::string(k, table[base - 1])) << base << "^" << k << " - 1";
    }
  }
}

}  // namespace
