// The random fill, called directly.
#include <gtest/gtest.h>

#include <vector>

#include "szamok.hpp"
#include "tests/support/drawn_numbers.hpp"

namespace {

TEST(General, FillsOnlyPositionsOneToCountWithNumbersUpToTwenty) {
  // The positions General may write: 1 to n; position 0 never.
  testing_support::check_random_fill(kSzamDb, 1, 20, [](int n) {
    Szamok a;
    a.fill(-1);
    General(a, n);
    return std::vector<int>(a.begin(), a.end());
  });
}

}  // namespace
