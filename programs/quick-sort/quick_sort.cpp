#include "quick_sort.hpp"

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "console/steps.hpp"

void General(Szamok& a, int n) {
  for (int i = 0; i < n; ++i) {
    a[i] = std::rand() % 21;
    REPORT_STEP(set, i, a[i], 0);
  }
}

void Kiiras(const char* fejlec, const Szamok& a, int n) {
  std::printf("%s\n", fejlec);
  for (int i = 0; i < n; ++i) std::printf("%d ", a[i]);
  std::printf("\n");
}

void Verembe(Verem& verem, int& teto, int also, int felso) {
  ++teto;
  verem[teto] = Tartomany{also, felso};
  REPORT_STEP(push, also, felso, teto);
}

void Verembol(const Verem& verem, int& teto, int& also, int& felso) {
  also = verem[teto].Also;
  felso = verem[teto].Felso;
  --teto;
  REPORT_STEP(pop, also, felso, teto);
}

void GyorsRend(Szamok& a, int n) {
  Verem verem{};
  int teto = -1;
  Verembe(verem, teto, 0, n - 1);
  while (teto >= 0) {
    int lo = 0;
    int hi = 0;
    Verembol(verem, teto, lo, hi);
    if (lo >= hi) continue;  // at most one element: nothing to sort
    REPORT_STEP(range, lo, hi, 0);

    int i = lo;
    int j = hi;
    // The pivot is a value: elements move past its position freely.
    const int x = a[(lo + hi) / 2];
    REPORT_STEP(pivot, (lo + hi) / 2, x, 0);
    while (i <= j) {
      while (a[i] < x) ++i;
      while (a[j] > x) --j;
      REPORT_STEP(scan, i, j, 0);
      // Elements equal to the pivot are exchanged too, so a run of equal
      // numbers is split at its middle instead of peeled one by one.
      if (i <= j) {
        std::swap(a[i], a[j]);
        REPORT_STEP(swap, i, j, 0);
        ++i;
        --j;
      }
    }

    // The smaller part goes on last, so it is sorted next; on a tie the left one.
    if (j - lo > hi - i) {
      Verembe(verem, teto, lo, j);
      Verembe(verem, teto, i, hi);
    } else {
      Verembe(verem, teto, i, hi);
      Verembe(verem, teto, lo, j);
    }
  }
}
