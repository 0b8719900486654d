#include "exact_sum.hpp"

#include <cstdio>

namespace {

constexpr long long kMilliard = 1'000'000'000;

}  // namespace

void Hozzaad(Osszeg& osszeg, int mennyiseg, int egysegar) {
  const long long tetel = static_cast<long long>(mennyiseg) * egysegar;
  osszeg.Milliard += tetel / kMilliard;
  osszeg.Maradek += tetel % kMilliard;
  // Carry at once, so that the remainder never grows past one billion.
  osszeg.Milliard += osszeg.Maradek / kMilliard;
  osszeg.Maradek %= kMilliard;
}

void Szovegge(const Osszeg& osszeg, std::array<char, kOsszegSzoveg>& szoveg) {
  long long milliard = osszeg.Milliard;
  long long maradek = osszeg.Maradek;
  // Give both parts the sign of the whole, so that they can be written side by side.
  if (milliard > 0 && maradek < 0) {
    --milliard;
    maradek += kMilliard;
  } else if (milliard < 0 && maradek > 0) {
    ++milliard;
    maradek -= kMilliard;
  }
  if (milliard == 0) {
    std::snprintf(szoveg.data(), szoveg.size(), "%lld", maradek);
  } else {
    std::snprintf(szoveg.data(), szoveg.size(), "%lld%09lld", milliard,
                  maradek < 0 ? -maradek : maradek);
  }
}
