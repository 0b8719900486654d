// Counts the distinct characters of a line of 7-bit characters.
#include <array>
#include <cstdio>

#include "console/answer_input.hpp"
#include "console/cp1250.hpp"
#include "console/program.hpp"
#include "distinct_chars.hpp"

namespace {

constexpr std::size_t kLineCapacity = 101;  // 100 bytes and the zero byte

using console::cp1250;

}  // namespace

int main() {
  console::start_program(console::Encoding::cp1250);
  std::array<char, kLineCapacity> line{};

  // End of input counts as the empty line.
  if (!console::ask_line(line, "%s", cp1250<u8"A sztring:">)) {
    line[0] = '\0';
  }

  if (JoSztring(line.data()) == 1) {
    std::printf(cp1250<u8"A különböző karakterek száma:%d\n">, DistinctCharsDb(line.data()));
  } else {
    std::fputs(cp1250<u8"Nem megfelelő sztring!\n">, stdout);
  }
  return 0;
}
