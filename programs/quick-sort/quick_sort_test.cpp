// The sort and the depth of its range stack, called directly.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "quick_sort.hpp"

namespace {

constexpr int kUnused = -99;  // positions past the numbers given

Szamok numbers_from(const std::vector<int>& values) {
  Szamok a;
  a.fill(kUnused);
  std::copy(values.begin(), values.end(), a.begin());
  return a;
}

TEST(GyorsRend, SortsTheTracedCases) {
  struct Case {
    const char* what;
    std::vector<int> before;
    int n;
    std::vector<int> after;
    int depth;  // the most ranges on the stack at once
  };
  const std::vector<Case> cases = {
      {"3 1 2: two splits, each pushing two parts", {3, 1, 2}, 3, {1, 2, 3}, 2},
      {"2 2 2: equal numbers are exchanged, the array stays", {2, 2, 2}, 3, {2, 2, 2}, 2},
      {"1 2: an empty left part is pushed and dropped", {1, 2}, 2, {1, 2}, 2},
      {"count 1: one range pushed and dropped", {5, 1}, 1, {5, 1}, 1},
      {"count 0: the empty range pushed and dropped", {5, 1}, 0, {5, 1}, 1},
      {"drawn numbers with a pair",
       {7, 0, 20, 13, 5, 5, 18, 2, 9, 11},
       10,
       {0, 2, 5, 5, 7, 9, 11, 13, 18, 20},
       3},
      {"increasing", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 10, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 3},
      // Split 5 + 5, then 2 + 2 under the waiting right half, then 1 + 1.
      {"decreasing", {10, 9, 8, 7, 6, 5, 4, 3, 2, 1}, 10, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 4},
      {"ten equal numbers, halved each time",
       {4, 4, 4, 4, 4, 4, 4, 4, 4, 4},
       10,
       {4, 4, 4, 4, 4, 4, 4, 4, 4, 4},
       4},
      {"negative numbers too", {0, -5, 3, -5}, 4, {-5, -5, 0, 3}, 2},
  };
  for (const auto& c : cases) {
    Szamok a = numbers_from(c.before);
    int depth = -1;
    GyorsRend(a, c.n, depth);
    EXPECT_EQ(a, numbers_from(c.after)) << c.what;
    EXPECT_EQ(depth, c.depth) << c.what;
  }
}

int floor_log2(int n) {
  int bits = 0;
  while (n > 1) {
    n /= 2;
    ++bits;
  }
  return bits;
}

std::string shown(const Szamok& a, int n) {
  std::string text = "count " + std::to_string(n) + ":";
  for (int i = 0; i < n; ++i) text += " " + std::to_string(a[i]);
  return text;
}

// Sorts the first n numbers of `before`. Sound when they come out the same
// numbers in non-decreasing order, the rest untouched, with the stack never
// deeper than floor(log2 n) + 1 entries. Kept free of allocation, since the
// exhaustive tests call it a million times.
bool sorts_soundly(const Szamok& before, int n, int& depth) {
  Szamok a = before;
  depth = -1;
  GyorsRend(a, n, depth);
  return std::is_sorted(a.begin(), a.begin() + n) &&
         std::is_permutation(a.begin(), a.begin() + n, before.begin()) &&
         std::equal(a.begin() + n, a.end(), before.begin() + n) &&
         depth <= std::max(1, floor_log2(n) + 1) && depth <= kVeremMeret;
}

TEST(GyorsRend, SortsEveryArrangementOfTenFromFourValuesWithinFourEntries) {
  constexpr int kValues = 4;
  Szamok values{};
  int deepest = 0;
  bool more = true;
  while (more) {
    int depth = 0;
    if (!sorts_soundly(values, kSzamDb, depth)) {
      ADD_FAILURE() << shown(values, kSzamDb) << " (depth " << depth << ")";
      break;
    }
    deepest = std::max(deepest, depth);
    // The next arrangement, counting in base kValues.
    more = false;
    for (int i = 0; i < kSzamDb && !more; ++i) {
      if (++values[i] < kValues)
        more = true;
      else
        values[i] = 0;
    }
  }
  EXPECT_EQ(deepest, kVeremMeret) << "the stack is used to its full depth";
}

TEST(GyorsRend, SortsEveryPermutationOfUpToNineDistinctNumbers) {
  for (int n = 0; n <= 9; ++n) {
    Szamok values = {3, 14, 15, 92, 65, 35, 89, 79, 32, 38};
    std::sort(values.begin(), values.begin() + n);
    bool sound = true;
    do {
      int depth = 0;
      sound = sorts_soundly(values, n, depth);
      if (!sound) ADD_FAILURE() << shown(values, n) << " (depth " << depth << ")";
    } while (sound && std::next_permutation(values.begin(), values.begin() + n));
  }
}

}  // namespace
