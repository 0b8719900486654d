#include "heap_sort.hpp"

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "console/steps.hpp"

void General(Szamok& a, int n) {
  for (int i = 1; i <= n; ++i) {
    a[i] = std::rand() % 21;
    REPORT_STEP(set, i, a[i], 0);
  }
}

void Kiiras(const char* fejlec, const Szamok& a, int n) {
  std::printf("%s\n", fejlec);
  for (int i = 1; i <= n; ++i) std::printf("%d ", a[i]);
  std::printf("\n");
}

void Sullyeszt(Szamok& a, int k, int m) {
  const int x = a[k];
  int lyuk = k;
  int c = 2 * k;
  REPORT_STEP(sift, k, m, x);
  while (c <= m) {
    // Of two equal children the left one is taken.
    if (c < m && a[c + 1] < a[c]) ++c;
    // A child equal to the moving value stays where it is.
    if (!(a[c] < x)) break;
    a[lyuk] = a[c];
    REPORT_STEP(set, lyuk, a[lyuk], 0);
    lyuk = c;
    c = 2 * lyuk;
  }
  a[lyuk] = x;
  REPORT_STEP(set, lyuk, x, 0);
}

void KupacRend(Szamok& a, int n) {
  int k = n / 2 + 1;
  int m = n;
  while (k > 1) {
    --k;
    Sullyeszt(a, k, m);
  }
  while (m > 1) {
    std::swap(a[1], a[m]);
    REPORT_STEP(swap, 1, m, 0);
    --m;
    Sullyeszt(a, 1, m);
  }
}
