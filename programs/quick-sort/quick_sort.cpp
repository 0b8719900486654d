#include "quick_sort.hpp"

#include <utility>

namespace {

void Betesz(Verem& verem, int& teto, int also, int felso, int& legmelyebb) {
  Verembe(verem, teto, also, felso);
  if (teto + 1 > legmelyebb) legmelyebb = teto + 1;
}

}  // namespace

void GyorsRend(Szamok& a, int n) {
  int legmelyebb = 0;
  GyorsRend(a, n, legmelyebb);
}

void GyorsRend(Szamok& a, int n, int& legmelyebb) {
  Verem verem{};
  int teto = -1;
  legmelyebb = 0;
  Betesz(verem, teto, 0, n - 1, legmelyebb);
  while (teto >= 0) {
    int lo = 0;
    int hi = 0;
    Verembol(verem, teto, lo, hi);
    if (lo >= hi) continue;  // at most one element: nothing to sort

    int i = lo;
    int j = hi;
    // The pivot is a value: elements move past its position freely.
    const int x = a[(lo + hi) / 2];
    while (i <= j) {
      while (a[i] < x) ++i;
      while (a[j] > x) --j;
      // Elements equal to the pivot are exchanged too, so a run of equal
      // numbers is split at its middle instead of peeled one by one.
      if (i <= j) {
        std::swap(a[i], a[j]);
        ++i;
        --j;
      }
    }

    // The smaller part goes on last, so it is sorted next; on a tie the left one.
    if (j - lo > hi - i) {
      Betesz(verem, teto, lo, j, legmelyebb);
      Betesz(verem, teto, i, hi, legmelyebb);
    } else {
      Betesz(verem, teto, i, hi, legmelyebb);
      Betesz(verem, teto, lo, j, legmelyebb);
    }
  }
}
