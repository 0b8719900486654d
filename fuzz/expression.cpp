// Ertekel against a separate state-machine evaluation: the same verdict on any
// word, the same value on every well-formed one, and the value left alone on a
// rejected one.
#include <array>
#include <cstddef>
#include <cstdint>

#include "programs/digit-expr/expression.hpp"

namespace {

constexpr int kUntouched = 0x5A5A5A5A;
constexpr std::size_t kMaxWord = 511;

struct Verdict {
  bool valid;
  int value;
};

// A digit is wanted first and after every sign, a sign after every digit; the
// word must end having just taken a digit.
Verdict Expected(const char* word) {
  bool want_digit = true;
  int sign = 1;
  int value = 0;
  for (const char* p = word; *p != '\0'; ++p) {
    const char c = *p;
    if (want_digit) {
      if (c < '0' || c > '9') return {false, 0};
      value += sign * (c - '0');
    } else if (c == '+' || c == '-') {
      sign = c == '+' ? 1 : -1;
    } else {
      return {false, 0};
    }
    want_digit = !want_digit;
  }
  return {!want_digit, value};
}

// Builds a well-formed word from the bytes: each byte gives a digit (its value
// modulo 10) and, after the first, the sign before it (its top bit).
std::size_t WellFormed(const std::uint8_t* data, std::size_t size,
                       std::array<char, kMaxWord + 1>& word) {
  std::size_t length = 0;
  for (std::size_t i = 0; i < size && length + 2 <= kMaxWord; ++i) {
    if (i > 0) word[length++] = data[i] >= 128 ? '-' : '+';
    word[length++] = static_cast<char>('0' + data[i] % 10);
  }
  word[length] = '\0';
  return length;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const unsigned mode = data[0] % 3;
  ++data;
  --size;

  std::array<char, kMaxWord + 1> word{};
  if (mode == 0) {
    // The bytes as they come, up to the first zero byte.
    std::size_t length = 0;
    while (length < size && length < kMaxWord) {
      word[length] = static_cast<char>(data[length]);
      ++length;
    }
    word[length] = '\0';
  } else if (mode == 1) {
    if (size == 0) return 0;
    const std::size_t length = WellFormed(data, size, word);
    if (length == 0) return 0;
    // Every word built this way is well formed, so the verdict must be yes.
    int valid = 0;
    int value = kUntouched;
    Ertekel(word.data(), valid, value);
    if (valid != 1) __builtin_trap();
  } else {
    // A well-formed word with one byte replaced: the first two bytes choose
    // the position and the new byte.
    if (size < 3) return 0;
    const std::size_t length = WellFormed(data + 2, size - 2, word);
    if (length == 0) return 0;
    word[data[0] % length] = static_cast<char>(data[1]);
  }

  const Verdict expected = Expected(word.data());
  int valid = expected.valid ? 0 : 1;  // the opposite, so a missed write shows
  int value = kUntouched;
  Ertekel(word.data(), valid, value);
  if (valid != (expected.valid ? 1 : 0)) __builtin_trap();
  if (expected.valid && value != expected.value) __builtin_trap();
  if (!expected.valid && value != kUntouched) __builtin_trap();
  return 0;
}
