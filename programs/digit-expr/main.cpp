// Checks and evaluates one expression of single digits joined by + and -.
#include <array>
#include <cstdio>

#include "console/answer_input.hpp"
#include "console/program.hpp"
#include "expression.hpp"

namespace {

constexpr std::size_t kWordCapacity = 101;  // 100 characters and the zero byte

}  // namespace

int main() {
  console::start_program(console::Encoding::utf8);
  std::array<char, kWordCapacity> word{};
  int valid = 0;
  int value = 0;

  std::printf("A kiértékelendő kifejezés:");
  std::fflush(stdout);
  // A word too long for the buffer, or no word at all, is ill formed just
  // like the empty word; there is no second attempt.
  if (console::scan_word(word) != console::Scan::ok) word[0] = '\0';

  Ertekel(word.data(), valid, value);

  if (valid == 1) {
    std::printf("Helyes kifejezés, értéke:%d\n", value);
  } else {
    std::printf("Hibás kifejezés!\n");
  }
  return 0;
}
