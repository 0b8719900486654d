// Debts of shops: products with unit prices, the quantities each shop
// received, and what each shop owes.
#include <array>
#include <climits>
#include <cstdio>

#include "console/answer_input.hpp"
#include "console/program.hpp"
#include "console/steps.hpp"
#include "exact_sum.hpp"

namespace {

// These limits size the arrays and are passed to ask_int as the upper bounds of the counts; a
// count of zero or less makes every loop below run zero times.
constexpr int kMaxTermek = 10;
constexpr int kMaxUzlet = 20;
constexpr int kNevHossz = 32;  // a name of at most 31 bytes and its zero byte

struct Termek {
  std::array<char, kNevHossz> Nev;
  int Egysegar;
};

// One shop: the quantity it received of each product, indexed like termekek, and the debt summed
// from them.
struct Uzlet {
  std::array<int, kMaxTermek> Mennyiseg;
  Osszeg Tartozas;
};

}  // namespace

int main() {
  console::start_program(console::Encoding::utf8);
  // Value-initialised, so entries past the counts read are all zero.
  std::array<Termek, kMaxTermek> termekek{};
  std::array<Uzlet, kMaxUzlet> uzletek{};
  int termek_szam = 0;
  int uzlet_szam = 0;

  // Input that ends before the dialogue is complete leaves no debts to write.
  if (!console::ask_int(termek_szam, INT_MIN, kMaxTermek, "Termékek száma (1-%d):", kMaxTermek)) {
    return console::leave_at_end_of_input();
  }
  if (!console::ask_int(uzlet_szam, INT_MIN, kMaxUzlet, "Üzletek száma (1-%d):", kMaxUzlet)) {
    return console::leave_at_end_of_input();
  }
  // Reported before any price: shops, then products. The steps test requires this to be the first
  // step.
  REPORT_STEP(table, uzlet_szam, termek_szam, 0);

  for (int k = 1; k <= termek_szam; ++k) {
    Termek& termek = termekek[k - 1];
    std::printf("%d. termék\n", k);
    if (!console::ask_word(termek.Nev, "Neve:")) return console::leave_at_end_of_input();
    if (!console::ask_int(termek.Egysegar, INT_MIN, INT_MAX, "Egységára:")) {
      return console::leave_at_end_of_input();
    }
    REPORT_STEP(set, k - 1, termek.Egysegar, 0);
  }

  for (int s = 1; s <= uzlet_szam; ++s) {
    Uzlet& uzlet = uzletek[s - 1];
    std::printf("%d. üzletnek szállított mennyiségek\n", s);
    for (int k = 1; k <= termek_szam; ++k) {
      // The product's name is the prompt, which is why every name is read before any quantity.
      if (!console::ask_int(uzlet.Mennyiseg[k - 1], INT_MIN, INT_MAX,
                            "%s:", termekek[k - 1].Nev.data())) {
        return console::leave_at_end_of_input();
      }
      REPORT_STEP(cell, s - 1, k - 1, uzlet.Mennyiseg[k - 1]);
    }
  }

  // Debts are summed only after all input is read, so input that ends early leaves through an
  // earlier return before any sum is made.
  for (int s = 1; s <= uzlet_szam; ++s) {
    Uzlet& uzlet = uzletek[s - 1];
    // Each shop's debt starts again from zero before its products are added.
    uzlet.Tartozas = Osszeg{};
    for (int k = 1; k <= termek_szam; ++k) {
      Hozzaad(uzlet.Tartozas, uzlet.Mennyiseg[k - 1], termekek[k - 1].Egysegar);
      REPORT_STEP(add, s - 1, k - 1, 0);
    }
  }

  std::puts("Tartozások");
  // One buffer of kOsszegSzoveg bytes, reused for every shop's text.
  std::array<char, kOsszegSzoveg> szoveg{};
  for (int s = 1; s <= uzlet_szam; ++s) {
    Szovegge(uzletek[s - 1].Tartozas, szoveg);
    std::printf("%d. üzlet:%s\n", s, szoveg.data());
  }
  return 0;
}
