// The random fill, the range stack, and the sort with the depth it takes of
// the stack, called directly; what the sort does with its stack is read from
// the steps it reports.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "quick_sort.hpp"
#include "tests/support/drawn_numbers.hpp"
#include "tests/support/step_recorder.hpp"

namespace {

constexpr int kUnused = -99;  // positions past the numbers given

Szamok numbers_from(const std::vector<int>& values) {
  Szamok a;
  a.fill(kUnused);
  std::copy(values.begin(), values.end(), a.begin());
  return a;
}

TEST(General, FillsOnlyTheFirstCountPositionsWithNumbersUpToTwenty) {
  // The positions General may write: 0 to n - 1.
  testing_support::check_random_fill(kSzamDb, 0, 20, [](int n) {
    Szamok a;
    a.fill(-1);
    General(a, n);
    return std::vector<int>(a.begin(), a.end());
  });
}

TEST(RangeStack, GivesTheRangesBackLastInFirstOut) {
  Verem verem{};
  int teto = -1;
  Verembe(verem, teto, 0, 9);
  Verembe(verem, teto, 5, -1);
  Verembe(verem, teto, 3, 3);
  Verembe(verem, teto, 7, 8);
  EXPECT_EQ(teto, 3) << "four entries fill the stack";

  struct Popped {
    int also;
    int felso;
    int teto_after;
  };
  for (const Popped& want :
       {Popped{7, 8, 2}, Popped{3, 3, 1}, Popped{5, -1, 0}, Popped{0, 9, -1}}) {
    int also = -99;
    int felso = -99;
    Verembol(verem, teto, also, felso);
    EXPECT_EQ(also, want.also);
    EXPECT_EQ(felso, want.felso);
    EXPECT_EQ(teto, want.teto_after);
  }
}

using Ranges = std::vector<std::pair<int, int>>;

// What one sort did with its range stack, from its steps: every range pushed,
// in order, the pushes in all and the most entries it held at once.
struct StackUse {
  Ranges pushes;
  int push_count = 0;
  int deepest = 0;
};

// Sorts the first n numbers of `a`, recording its steps. Pushes are counted
// without being kept when `keep` is false: the exhaustive tests sort a million
// arrays.
StackUse sort_recorded(Szamok& a, int n, bool keep = true) {
  testing_support::forget_steps();
  GyorsRend(a, n);
  StackUse use;
  for (const console::Step& step : testing_support::recorded_steps()) {
    if (step.kind != console::StepKind::push) continue;
    if (keep) use.pushes.emplace_back(step.a, step.b);
    ++use.push_count;
    use.deepest = std::max(use.deepest, step.c + 1);
  }
  EXPECT_EQ(testing_support::steps_dropped(), 0);
  return use;
}

// Small arrays followed push by push: each split pushes (lo, j) and (i, hi),
// the smaller last so that it is sorted next, the left one last on a tie.
TEST(GyorsRend, PushesThePartsOfTheTracedCasesInOrder) {
  struct Case {
    const char* what;
    std::vector<int> before;
    int n;
    std::vector<int> after;
    Ranges pushes;
  };
  const std::vector<Case> cases = {
      {"3 1 2: j 0, i 1, the one-element left part last; then a tie, (1, 1) last",
       {3, 1, 2},
       3,
       {1, 2, 3},
       {{0, 2}, {1, 2}, {0, 0}, {2, 2}, {1, 1}}},
      {"1 3 2: the larger left part waits below the smaller right one",
       {1, 3, 2},
       3,
       {1, 2, 3},
       {{0, 2}, {0, 1}, {2, 2}, {1, 1}, {0, -1}}},
      {"2 2 2: both scans stop on equal numbers, j 0 and i 2, the array stays",
       {2, 2, 2},
       3,
       {2, 2, 2},
       {{0, 2}, {2, 2}, {0, 0}}},
      {"1 2: j -1 and i 1, the empty left part pushed last",
       {1, 2},
       2,
       {1, 2},
       {{0, 1}, {1, 1}, {0, -1}}},
      {"count 1: one range pushed and dropped", {5, 1}, 1, {5, 1}, {{0, 0}}},
      {"count 0: the empty range pushed and dropped", {5, 1}, 0, {5, 1}, {{0, -1}}},
  };
  for (const auto& c : cases) {
    Szamok a = numbers_from(c.before);
    const StackUse use = sort_recorded(a, c.n);
    EXPECT_EQ(a, numbers_from(c.after)) << c.what;
    EXPECT_EQ(use.pushes, c.pushes) << c.what;
  }
}

TEST(GyorsRend, SortsTenNumbers) {
  struct Case {
    const char* what;
    std::vector<int> before;
    std::vector<int> after;
    int depth;  // the most ranges on the stack at once
  };
  const std::vector<Case> cases = {
      {"drawn numbers with a pair",
       {7, 0, 20, 13, 5, 5, 18, 2, 9, 11},
       {0, 2, 5, 5, 7, 9, 11, 13, 18, 20},
       3},
      {"increasing", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 3},
      // Split 5 + 5, then 2 + 2 under the waiting right half, then 1 + 1.
      {"decreasing", {10, 9, 8, 7, 6, 5, 4, 3, 2, 1}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 4},
      {"ten equal numbers, halved each time",
       {4, 4, 4, 4, 4, 4, 4, 4, 4, 4},
       {4, 4, 4, 4, 4, 4, 4, 4, 4, 4},
       4},
      {"negative numbers too",
       {0, -5, 3, -5, 20, -1, 7, 7, -20, 1},
       {-20, -5, -5, -1, 0, 1, 3, 7, 7, 20},
       3},
  };
  for (const auto& c : cases) {
    Szamok a = numbers_from(c.before);
    const StackUse use = sort_recorded(a, kSzamDb);
    EXPECT_EQ(a, numbers_from(c.after)) << c.what;
    EXPECT_EQ(use.deepest, c.depth) << c.what;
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
// deeper than floor(log2 n) + 1 entries and at most n - 1 splits. Kept free of
// allocation, since the exhaustive tests call it a million times.
bool sorts_soundly(const Szamok& before, int n, int& depth) {
  Szamok a = before;
  const StackUse use = sort_recorded(a, n, false);
  depth = use.deepest;
  return std::is_sorted(a.begin(), a.begin() + n) &&
         std::is_permutation(a.begin(), a.begin() + n, before.begin()) &&
         std::equal(a.begin() + n, a.end(), before.begin() + n) &&
         depth <= std::max(1, floor_log2(n) + 1) && depth <= kVeremMeret &&
         use.push_count <= std::max(1, 2 * n - 1);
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
