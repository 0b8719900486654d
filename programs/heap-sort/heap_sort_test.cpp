// The random fill, the sift-down and the heap sort, called directly.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "heap_sort.hpp"
#include "tests/support/drawn_numbers.hpp"

namespace {

// A value that General and the sorts never write, so any stray write shows when whole arrays are
// compared.
constexpr int kUnused = -99;  // position 0 and positions past the numbers given

// Puts values[i] at position i + 1; position 0 and the places past the values keep kUnused, so {5,
// 3} gives -99, 5, 3, -99, and so on.
Szamok numbers_from(const std::vector<int>& values) {
  Szamok a;
  a.fill(kUnused);
  for (std::size_t i = 0; i < values.size(); ++i) a[i + 1] = values[i];
  return a;
}

TEST(General, FillsOnlyPositionsOneToCountWithNumbersUpToTwenty) {
  // The positions General may write: 1 to n; position 0 never.
  testing_support::check_random_fill(kSzamDb, 1, 20, [](int n) {
    Szamok a;
    // -1 lies outside 0 to 20, so any position left unwritten stands out.
    a.fill(-1);
    General(a, n);
    return std::vector<int>(a.begin(), a.end());
  });
}

TEST(Sullyeszt, SiftsDownAsTheMinHeapAsks) {
  struct Case {
    const char* what;
    std::vector<int> before;  // positions 1, 2, ...
    int k;
    int m;
    std::vector<int> after;
  };
  // Traced on the first case: k = 1 has children 3 and 3, the left one at 2 is taken, 3 < 5 so it
  // moves up, and 5 lands at 2; in "nothing past m", with m = 2 the right child at 3 is never
  // compared.
  const std::vector<Case> cases = {
      {"the left child is taken on a tie", {5, 3, 3}, 1, 3, {3, 5, 3}},
      {"an equal child stops the sift", {4, 4, 6}, 1, 3, {4, 4, 6}},
      // Below a heap the stop cannot be told from moving the equal child up;
      // with a smaller number under it, it can.
      {"an equal child stops the sift before anything below it",
       {4, 4, 6, 1, 9},
       1,
       5,
       {4, 4, 6, 1, 9}},
      {"a tie below the top goes left as well", {9, 2, 2, 3, 4, 2, 6}, 1, 7, {2, 3, 2, 9, 4, 2, 6}},
      {"the smaller right child moves up", {7, 4, 1, 5, 6}, 1, 5, {1, 4, 7, 5, 6}},
      {"nothing past m is looked at", {9, 5, 1}, 1, 2, {5, 9, 1}},
      {"from an inner position, the part above untouched", {0, 8, 1, 3, 2}, 2, 5, {0, 2, 1, 3, 8}},
      {"a heap of one", {3, 1}, 1, 1, {3, 1}},
  };
  for (const auto& c : cases) {
    Szamok a = numbers_from(c.before);
    Sullyeszt(a, c.k, c.m);
    // Whole arrays are compared, so the kUnused places must be unchanged too.
    EXPECT_EQ(a, numbers_from(c.after)) << c.what;
  }
}

TEST(KupacRend, LeavesTheNumbersFromTheLargestToTheSmallest) {
  struct Case {
    const char* what;
    std::vector<int> before;
    int n;
    std::vector<int> after;
  };
  // For count 2 with {3, 8}, 3 is already a heap, then the top is swapped to position 2, which
  // gives {8, 3}.
  const std::vector<Case> cases = {
      {"increasing", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 10, {10, 9, 8, 7, 6, 5, 4, 3, 2, 1}},
      {"decreasing", {10, 9, 8, 7, 6, 5, 4, 3, 2, 1}, 10, {10, 9, 8, 7, 6, 5, 4, 3, 2, 1}},
      {"ten equal numbers", {6, 6, 6, 6, 6, 6, 6, 6, 6, 6}, 10, {6, 6, 6, 6, 6, 6, 6, 6, 6, 6}},
      {"drawn numbers with a pair",
       {7, 0, 20, 13, 5, 5, 18, 2, 9, 11},
       10,
       {20, 18, 13, 11, 9, 7, 5, 5, 2, 0}},
      {"negative numbers too", {-3, 4, -8, 0}, 4, {4, 0, -3, -8}},
      {"count 0 changes nothing", {5, 1}, 0, {5, 1}},
      {"count 1 changes nothing", {5, 1, 9}, 1, {5, 1, 9}},
      {"count 2, smaller first", {3, 8}, 2, {8, 3}},
      {"count 2, larger first", {8, 3}, 2, {8, 3}},
      {"count 2, the rest untouched", {1, 2, 9}, 2, {2, 1, 9}},
  };
  for (const auto& c : cases) {
    Szamok a = numbers_from(c.before);
    KupacRend(a, c.n);
    EXPECT_EQ(a, numbers_from(c.after)) << c.what;
  }
}

// The sorted numbers are the given ones, in non-increasing order, and nothing
// outside positions 1 to n is touched.
void expect_sorted(const std::vector<int>& values, int n) {
  Szamok a = numbers_from(values);
  KupacRend(a, n);
  // The first n values sorted from the largest to the smallest, followed by the untouched rest.
  std::vector<int> expected(values.begin(), values.begin() + n);
  std::sort(expected.begin(), expected.end(), std::greater<int>());
  expected.insert(expected.end(), values.begin() + n, values.end());
  ASSERT_EQ(a, numbers_from(expected)) << "count " << n;
}

TEST(KupacRend, SortsEveryArrangementOfTenFromThreeValues) {
  std::vector<int> values(kSzamDb);
  int arrangements = 1;
  // 3 to the tenth power: 59049 arrangements.
  for (int i = 0; i < kSzamDb; ++i) arrangements *= 3;
  for (int code = 0; code < arrangements; ++code) {
    // Reads code in base 3, lowest digit first, so code 5, which is 12 in base 3, gives 2, 1 and
    // then zeros.
    for (int i = 0, rest = code; i < kSzamDb; ++i, rest /= 3) values[i] = rest % 3;
    expect_sorted(values, kSzamDb);
  }
}

TEST(KupacRend, SortsEveryPermutationOfEightDistinctNumbers) {
  // Only the first 8 are permuted; 40 and 50 lie past the count and must stay in place. The sorted
  // start lets next_permutation go through all 40320 orders.
  std::vector<int> values = {1, 2, 3, 4, 5, 6, 7, 8, 40, 50};
  do {
    expect_sorted(values, 8);
  } while (std::next_permutation(values.begin(), values.begin() + 8));
}

}  // namespace
