/*
 * Checks a word of single digits and signs and evaluates it. A first pass needs odd length, then
 * checks each byte's class by position and stops at the first misfit. Only a valid word reaches
 * the second pass, which starts from the first digit and adds or takes away each later digit by
 * the sign before it.
 */
#include "expression.hpp"

#include <cstring>

#include "console/steps.hpp"

namespace {

// Taken as unsigned, so that a byte of 128 or more is never a digit or a sign.
bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }
bool IsSign(unsigned char c) { return c == '+' || c == '-'; }

}  // namespace

void Ertekel(const char* word, int& valid, int& value) {
  const std::size_t length = std::strlen(word);
  valid = length % 2 == 1 ? 1 : 0;
  REPORT_STEP(check, static_cast<int>(length), valid, 0);

  for (std::size_t i = 0; i < length && valid == 1; ++i) {
    const auto c = static_cast<unsigned char>(word[i]);
    const bool fits = i % 2 == 0 ? IsDigit(c) : IsSign(c);
    REPORT_STEP(check, static_cast<int>(i), fits ? 1 : 0, c);
    if (!fits) valid = 0;
  }
  if (valid == 0) return;

  // A valid word has odd length, so word[0] is a digit: "3+4-2" gives 3, then 7, then 5.
  value = word[0] - '0';
  REPORT_STEP(set, 0, value, 0);
  for (std::size_t j = 2; j < length; j += 2) {
    const int digit = word[j] - '0';
    if (word[j - 1] == '+') {
      value += digit;
    } else {
      value -= digit;
    }
    REPORT_STEP(set, static_cast<int>(j), value, 0);
  }
}
