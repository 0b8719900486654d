#include "base_conversion.hpp"

#include <utility>

#include "console/steps.hpp"

namespace {

constexpr char kDigitTable[] = "0123456789ABCDEF";

}  // namespace

void Konvertal(int number, int base, DigitBuffer& digits) {
  std::size_t p = 0;
  // At least once, so that 0 gives the digit 0.
  do {
    digits[p] = kDigitTable[number % base];
    REPORT_STEP(divide, number, base, number % base);
    ++p;
    number /= base;
  } while (number > 0);
  digits[p] = '\0';

  // The digits came least significant first.
  std::size_t left = 0;
  std::size_t right = p - 1;
  while (left < right) {
    std::swap(digits[left], digits[right]);
    REPORT_STEP(swap, static_cast<int>(left), static_cast<int>(right), 0);
    ++left;
    --right;
  }
}
