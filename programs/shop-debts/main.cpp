// Debts of shops: products with unit prices, the quantities each shop
// received, and what each shop owes.
#include <array>
#include <climits>
#include <cstdio>

#include "console/answer_input.hpp"
#include "debt_sum.hpp"

namespace {

constexpr int kMaxTermek = 10;
constexpr int kMaxUzlet = 20;
constexpr int kNevHossz = 32;  // a name of at most 31 bytes and its zero byte

struct Termek {
  std::array<char, kNevHossz> Nev;
  int Egysegar;
};

struct Uzlet {
  std::array<int, kMaxTermek> Mennyiseg;
  Osszeg Tartozas;
};

const console::Messages& kUzenetek = console::kUtf8Messages;

// Input ended before the dialogue was complete: no debts from missing answers.
int Megszakad() {
  std::putchar('\n');
  return 0;
}

}  // namespace

int main() {
  std::array<Termek, kMaxTermek> termekek{};
  std::array<Uzlet, kMaxUzlet> uzletek{};
  int termekSzam = 0;
  int uzletSzam = 0;

  if (!console::ask_int(termekSzam, INT_MIN, kMaxTermek, kUzenetek,
                        "Termékek száma (1-%d):", kMaxTermek)) {
    return Megszakad();
  }
  if (!console::ask_int(uzletSzam, INT_MIN, kMaxUzlet, kUzenetek,
                        "Üzletek száma (1-%d):", kMaxUzlet)) {
    return Megszakad();
  }

  for (int k = 1; k <= termekSzam; ++k) {
    Termek& termek = termekek[k - 1];
    std::printf("%d. termék\n", k);
    if (!console::ask_word(termek.Nev, kUzenetek, "Neve:")) return Megszakad();
    if (!console::ask_int(termek.Egysegar, INT_MIN, INT_MAX, kUzenetek, "Egységára:")) {
      return Megszakad();
    }
  }

  for (int s = 1; s <= uzletSzam; ++s) {
    Uzlet& uzlet = uzletek[s - 1];
    std::printf("%d. üzletnek szállított mennyiségek\n", s);
    for (int k = 1; k <= termekSzam; ++k) {
      if (!console::ask_int(uzlet.Mennyiseg[k - 1], INT_MIN, INT_MAX, kUzenetek,
                            "%s:", termekek[k - 1].Nev.data())) {
        return Megszakad();
      }
    }
  }

  for (int s = 1; s <= uzletSzam; ++s) {
    Uzlet& uzlet = uzletek[s - 1];
    uzlet.Tartozas = Osszeg{};
    for (int k = 1; k <= termekSzam; ++k) {
      Hozzaad(uzlet.Tartozas, uzlet.Mennyiseg[k - 1], termekek[k - 1].Egysegar);
    }
  }

  std::puts("Tartozások");
  std::array<char, kOsszegSzoveg> szoveg{};
  for (int s = 1; s <= uzletSzam; ++s) {
    Szovegge(uzletek[s - 1].Tartozas, szoveg);
    std::printf("%d. üzlet:%s\n", s, szoveg.data());
  }
  return 0;
}
