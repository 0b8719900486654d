// The exact debt: quantities times unit prices added up beyond the 32-bit
// and the 64-bit range.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "exact_sum.hpp"

namespace {

// One table row: a label shown on failure, the items as quantity and unit price added in order to
// an empty sum, and the exact decimal text Szovegge must give.
struct Case {
  const char* what;
  std::vector<std::pair<int, int>> tetelek;  // quantity, unit price
  std::string expected;
};

// INT_MIN times INT_MIN is 2^62, the largest product one item can give, so two of them make 2^63 =
// 9223372036854775808, one past the largest 64-bit value.
constexpr int kMin = INT_MIN;
constexpr int kMax = INT_MAX;

TEST(Osszeg, AddsEveryProductExactly) {
  // The cases around a billion check how Milliard and Maradek combine: 5×10^9 then −1 must print
  // 4999999999, and 10^10 must print its rest of 0 as nine zeros after the billions.
  const std::vector<Case> cases = {
      {"nothing added", {}, "0"},
      {"the worked example's first shop", {{3, 120}, {5, 80}}, "760"},
      {"a negative price", {{4, -5}, {2, 3}}, "-14"},
      {"beyond the 32-bit range", {{2, kMax}}, "4294967294"},
      {"below the 32-bit range", {{3, kMin}}, "-6442450944"},
      {"exactly one billion", {{1'000'000'000, 1}}, "1000000000"},
      {"minus one billion", {{-1'000'000'000, 1}}, "-1000000000"},
      {"exactly two billion", {{2, 1'000'000'000}}, "2000000000"},
      {"minus two billion", {{-2, 1'000'000'000}}, "-2000000000"},
      {"a multiple of a billion, with zeros to carry",
       {{7, 1'000'000'000}, {3, 1'000'000'000}},
       "10000000000"},
      {"a negative multiple of a billion, past 32 bits",
       {{kMin, 1'000'000'000}},
       "-2147483648000000000"},
      {"billions with a negative rest", {{5, 1'000'000'000}, {-1, 1}}, "4999999999"},
      {"minus billions with a positive rest", {{-1, 1'000'000'000}, {1, 1}}, "-999999999"},
      {"the rests carry into the billions", {{1'999'999'999, 1}, {1'999'999'999, 1}}, "3999999998"},
      {"one past the 64-bit range", {{kMin, kMin}, {kMin, kMin}}, "9223372036854775808"},
      {"three of the largest products",
       {{kMin, kMin}, {kMin, kMin}, {kMin, kMin}},
       "13835058055282163712"},
      {"ten of the largest products", std::vector<std::pair<int, int>>(10, {kMin, kMin}),
       "46116860184273879040"},
      {"ten of the most negative products", std::vector<std::pair<int, int>>(10, {kMin, kMax}),
       "-46116860162799042560"},
      {"up past 64 bits and back down", {{kMin, kMin}, {kMin, kMax}}, "2147483648"},
      {"a positive sum with a large negative part",
       {{kMin, kMin}, {kMin, kMin}, {kMax, kMin}},
       "4611686020574871552"},
  };
  // Each case builds a fresh default sum, so nothing carries from one case into the next.
  for (const auto& c : cases) {
    Osszeg osszeg;
    for (const auto& [mennyiseg, egysegar] : c.tetelek) Hozzaad(osszeg, mennyiseg, egysegar);
    // Zeroed each time, and read back only up to its first zero byte by the std::string
    // constructor.
    std::array<char, kOsszegSzoveg> szoveg{};
    Szovegge(osszeg, szoveg);
    EXPECT_EQ(std::string(szoveg.data()), c.expected) << c.what;
  }
}

}  // namespace
