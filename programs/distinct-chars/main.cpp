// Counts the distinct characters of a line of 7-bit characters.
#include <array>
#include <cstdio>

#include "console/answer_input.hpp"
#include "distinct_chars_db.hpp"
#include "jo_sztring.hpp"

namespace {

constexpr std::size_t kLineCapacity = 101;  // 100 bytes and the zero byte

}  // namespace

int main() {
  std::array<char, kLineCapacity> line{};

  // End of input counts as the empty line.
  if (!console::ask_line(line, console::kCp1250Messages, "A sztring:")) line[0] = '\0';

  if (JoSztring(line.data()) == 1) {
    std::printf("A különböző karakterek száma:%d\n", DistinctCharsDb(line.data()));
  } else {
    std::printf("Nem megfelelő sztring!\n");
  }
  return 0;
}
