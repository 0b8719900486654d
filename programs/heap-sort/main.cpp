// Ten random numbers from 0 to 20, printed before and after a heap sort.
#include <cstdlib>
#include <ctime>

#include "console/program.hpp"
#include "heap_sort.hpp"

int main() {
  console::start_program(console::Encoding::utf8);
  std::srand(static_cast<unsigned>(std::time(nullptr)));
  Szamok a{};
  General(a, kSzamDb);
  Kiiras("Rendezés előtt", a, kSzamDb);
  KupacRend(a, kSzamDb);
  Kiiras("Rendezés után", a, kSzamDb);
  return 0;
}
