// Lists the distinct bytes of a line with their counts.
#include <cstdint>
#include <cstdio>

#include "char_counts.hpp"
#include "console/answer_input.hpp"
#include "console/cp1250.hpp"
#include "console/program.hpp"

using console::cp1250;

int main() {
  console::start_program(console::Encoding::cp1250);
  Line line{};
  ParTabla pairs{};
  std::uint8_t pair_count = 0;

  // End of input counts as the empty line.
  if (!console::ask_line(line, "%s", cp1250<u8"A sztring:">)) {
    line[0] = '\0';
  }

  Statisztika(line, pairs, pair_count);

  std::fputs(cp1250<u8"A különböző jelek és darabszámuk:\n">, stdout);
  for (std::uint8_t k = 0; k < pair_count; ++k) {
    std::printf(cp1250<u8"%c%4d db\n">, pairs[k].Jel, pairs[k].Db);
  }
  return 0;
}
