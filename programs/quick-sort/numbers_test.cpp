// The random fill, called directly.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>

#include "numbers.hpp"

namespace {

TEST(General, FillsOnlyTheFirstCountPositionsWithNumbersUpToTwenty) {
  std::srand(12345);
  std::array<int, 21> seen{};
  for (int round = 0; round < 200; ++round) {
    Szamok a;
    a.fill(-1);
    const int n = round % (kSzamDb + 1);
    General(a, n);
    for (int i = 0; i < n; ++i) {
      ASSERT_GE(a[i], 0);
      ASSERT_LE(a[i], 20);
      ++seen[a[i]];
    }
    for (int i = n; i < kSzamDb; ++i) EXPECT_EQ(a[i], -1) << "count " << n;
  }
  // About a thousand draws: every remainder from 0 to 20 turns up.
  for (int v = 0; v <= 20; ++v) EXPECT_GT(seen[v], 0) << v;
}

}  // namespace
