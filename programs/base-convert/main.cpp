// Writes a non-negative integer in a base from 2 to 16.
#include <climits>
#include <cstdio>

#include "base_conversion.hpp"
#include "console/answer_input.hpp"
#include "console/program.hpp"

namespace {

constexpr int kMinBase = 2;
constexpr int kMaxBase = 16;

}  // namespace

int main() {
  console::start_program(console::Encoding::utf8);
  DigitBuffer digits{};
  int number = 0;
  int base = 0;

  // Only these ranges keep every remainder inside the digit table and every
  // digit string inside the buffer, so anything else is asked again.
  if (!console::ask_int(number, 0, INT_MAX, "A konvertálandó pozitív egész szám:") ||
      !console::ask_int(base, kMinBase, kMaxBase, "A számrendszer alapszáma (2-16):")) {
    return console::leave_at_end_of_input();
  }

  Konvertal(number, base, digits);
  std::printf("%s\n", digits.data());
  return 0;
}
