// Lists this very source file, found by its bare name in the working folder,
// pausing for a key after every twenty lines and once more at the end.
#include <array>
#include <cstdio>

#include "console/key_input.hpp"
#include "console/program.hpp"
#include "console/steps.hpp"

constexpr const char* kFajl = "text-pager.cpp";
constexpr int kLapSorai = 20;
constexpr std::size_t kBlokk = 4096;
// A line's place in the whole file as a step's int, which wraps past its range.
int Hely(long long sor) { return static_cast<int>(sor); }

int main() {
  console::start_program(console::Encoding::utf8);
  // Only the place on the page matters, so even a huge file cannot overflow it.
  int sor = 0;
  long long elso = 0;   // the page's first line in the whole file, for the steps
  bool csonka = false;  // whether the last line written lacks its line break
  std::FILE* f = std::fopen(kFajl, "r");
  if (f == nullptr) {
    std::fprintf(stderr,
                 "A(z) %s fájl nem nyitható meg: a programot abban a mappában indítsa el, "
                 "ahol ez a fájl van.\n",
                 kFajl);
    return 0;
  }
  // Read and written a block at a time rather than byte by byte, which would
  // cost more than all the rest; a block is cut only where a page ends.
  std::array<char, kBlokk> blokk;
  std::size_t hossz;
  do {
    // A short block is the end of the file, or a read error, which ends the listing alike.
    hossz = std::fread(blokk.data(), 1, blokk.size(), f);
    std::size_t kiirva = 0;
    for (std::size_t i = 0; i < hossz; ++i) {
      if (blokk[i] != '\n') continue;
      sor = (sor + 1) % kLapSorai;
      if (sor == 0) {
        std::fwrite(blokk.data() + kiirva, 1, i + 1 - kiirva, stdout);
        kiirva = i + 1;
        REPORT_STEP(window, Hely(elso), Hely(elso + kLapSorai - 1), Hely(elso + kLapSorai));
        elso += kLapSorai;
        console::_getch();
      }
    }
    std::fwrite(blokk.data() + kiirva, 1, hossz - kiirva, stdout);
    if (hossz > 0) csonka = blokk[hossz - 1] != '\n';
  } while (hossz == blokk.size());
  const int maradek = sor + (csonka ? 1 : 0);  // after the last page, an unended line too
  if (maradek > 0) {
    REPORT_STEP(window, Hely(elso), Hely(elso + maradek - 1), Hely(elso + maradek));
  }
  if (sor != 0) console::_getch();
  std::fclose(f);
  return 0;
}
