// Lists this very source file, found by its bare name in the working folder,
// pausing for a key after every twenty lines and once more at the end.
#include <cstdio>

#include "console/key_input.hpp"

constexpr const char* kFajl = "text-pager.cpp";
constexpr int kLapSorai = 20;

int main() {
  // Only the place on the page matters, so even a huge file cannot overflow it.
  int sor = 0;
  std::FILE* f = std::fopen(kFajl, "r");
  if (f == nullptr) {
    std::fprintf(stderr,
                 "A(z) %s fájl nem nyitható meg: a programot abban a mappában indítsa el, "
                 "ahol ez a fájl van.\n",
                 kFajl);
    return 0;
  }
  // A read error ends the listing as the end of the file does.
  int c;
  while ((c = std::fgetc(f)) != EOF) {
    std::putchar(c);
    if (c == '\n') {
      sor = (sor + 1) % kLapSorai;
      if (sor == 0) console::_getch();
    }
  }
  if (sor != 0) console::_getch();
  std::fclose(f);
  return 0;
}
