// Ten random numbers from 0 to 20, printed before and after a quicksort.
#include <cstdlib>
#include <ctime>

#include "console/program.hpp"
#include "quick_sort.hpp"

int main() {
  console::start_program(console::Encoding::utf8);
  std::srand(static_cast<unsigned>(std::time(nullptr)));
  Szamok a{};
  General(a, kSzamDb);
  Kiiras("Rendezés előtt", a, kSzamDb);
  GyorsRend(a, kSzamDb);
  Kiiras("Rendezés után", a, kSzamDb);
  return 0;
}
