#include "quick_sort.hpp"

#include <cstdio>
#include <cstdlib>
#include <utility>

void General(Szamok& a, int n) {
  for (int i = 0; i < n; ++i) a[i] = std::rand() % 21;
}

void Kiiras(const char* fejlec, const Szamok& a, int n) {
  std::printf("%s\n", fejlec);
  for (int i = 0; i < n; ++i) std::printf("%d ", a[i]);
  std::printf("\n");
}

void Verembe(Verem& verem, int& teto, int also, int felso) {
  ++teto;
  verem[teto] = Tartomany{also, felso};
}

void Verembol(const Verem& verem, int& teto, int& also, int& felso) {
  also = verem[teto].Also;
  felso = verem[teto].Felso;
  --teto;
}

namespace {

void Betesz(Verem& verem, int& teto, int also, int felso, VeremNaplo& naplo) {
  Verembe(verem, teto, also, felso);
  if (naplo.BetettDb < static_cast<int>(naplo.Betett.size())) {
    naplo.Betett[naplo.BetettDb] = Tartomany{also, felso};
  }
  ++naplo.BetettDb;
  if (teto + 1 > naplo.Legmelyebb) naplo.Legmelyebb = teto + 1;
}

}  // namespace

void GyorsRend(Szamok& a, int n) {
  VeremNaplo naplo;
  GyorsRend(a, n, naplo);
}

void GyorsRend(Szamok& a, int n, VeremNaplo& naplo) {
  Verem verem{};
  int teto = -1;
  naplo = VeremNaplo{};
  Betesz(verem, teto, 0, n - 1, naplo);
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
      Betesz(verem, teto, lo, j, naplo);
      Betesz(verem, teto, i, hi, naplo);
    } else {
      Betesz(verem, teto, i, hi, naplo);
      Betesz(verem, teto, lo, j, naplo);
    }
  }
}
