#include "console/answer_input.hpp"

#include <array>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace console {
namespace {

// The blanks of scanf in the C locale.
bool is_blank(int c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool is_digit(int c) { return c >= '0' && c <= '9'; }

bool is_hex_digit(int c) { return is_digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

int lower(int c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; }

int skip_blanks() {
  int c;
  do {
    c = std::getchar();
  } while (is_blank(c));
  return c;
}

// Drops the rest of the current word; the blank after it stays unread.
void drop_word(int c) {
  while (c != EOF && !is_blank(c)) c = std::getchar();
  if (c != EOF) std::ungetc(c, stdin);
}

// An answer to a number question is a whole word: "12abc" or "1,5" is no
// number, though the pattern alone would take 12 or 1 and leave the rest for
// the next question. Such a word is dropped whole. A control byte ends the
// number as a blank does: it is a key a script sent right after the answer.
bool rest_of_word_dropped() {
  int c = std::getchar();
  if (c == EOF || is_blank(c) || c < 0x20 || c == 0x7F) {
    if (c != EOF) std::ungetc(c, stdin);
    return false;
  }
  drop_word(c);
  return true;
}

// The text of a real, collected byte by byte as scanf does: one byte of look-ahead.
struct RealText {
  std::array<char, 512> text{};
  std::size_t length = 0;
  bool overflow = false;
  int c = EOF;  // the byte under examination

  void take() {
    if (length + 1 < text.size()) {
      text[length++] = static_cast<char>(c);
    } else {
      overflow = true;
    }
    c = std::getchar();
  }
  int take_digits(bool (*is_wanted)(int) = is_digit) {
    int count = 0;
    while (is_wanted(c)) {
      take();
      ++count;
    }
    return count;
  }
  // Digits with an optional point among them, then an optional exponent.
  bool take_mantissa(bool (*is_wanted)(int), int exponent_mark, int digits) {
    digits += take_digits(is_wanted);
    if (c == '.') {
      take();
      digits += take_digits(is_wanted);
    }
    if (digits == 0) return false;
    if (lower(c) == exponent_mark) {
      take();
      if (c == '+' || c == '-') take();
      if (take_digits() == 0) return false;
    }
    return true;
  }
  // Takes the letters of `word` while they match; true when all matched.
  bool take_word(const char* word) {
    for (; *word != '\0'; ++word) {
      if (lower(c) != *word) return false;
      take();
    }
    return true;
  }
  bool take_number() {
    if (c == '+' || c == '-') take();
    if (lower(c) == 'i') {
      if (!take_word("inf")) return false;
      if (lower(c) != 'i') return true;
      return take_word("inity");
    }
    if (lower(c) == 'n') return take_word("nan");
    if (c != '0') return take_mantissa(is_digit, 'e', 0);
    take();
    if (lower(c) != 'x') return take_mantissa(is_digit, 'e', 1);
    take();  // a hexadecimal real, such as 0x1.8p3
    return take_mantissa(is_hex_digit, 'p', 0);
  }
};

bool ask(const char* prompt, va_list args, auto scan) {
  for (;;) {
    va_list copy;
    va_copy(copy, args);
    std::vprintf(prompt, copy);
    va_end(copy);
    std::fflush(stdout);
    switch (scan()) {
      case Scan::ok: return true;
      case Scan::end: return false;
      case Scan::bad:
      case Scan::out_of_range: std::fputs(messages().bad_number, stdout); break;
      case Scan::too_long: std::fputs(messages().too_long, stdout); break;
    }
  }
}

}  // namespace

Scan scan_int(int& value, int lo, int hi) {
  int c = skip_blanks();
  if (c == EOF) return Scan::end;
  bool negative = false;
  if (c == '+' || c == '-') {
    negative = c == '-';
    c = std::getchar();
  }
  if (!is_digit(c)) {
    drop_word(c);
    return Scan::bad;
  }
  // Saturates far above the 32-bit range, so no length of digits can wrap it.
  long long magnitude = 0;
  while (is_digit(c)) {
    if (magnitude < 10'000'000'000LL) magnitude = magnitude * 10 + (c - '0');
    c = std::getchar();
  }
  long long number = negative ? -magnitude : magnitude;
  if (number < lo || number > hi) {
    drop_word(c);
    value = number < lo ? lo : hi;
    return Scan::out_of_range;
  }
  if (c != EOF) std::ungetc(c, stdin);
  value = static_cast<int>(number);
  return Scan::ok;
}

Scan scan_real(float& value) {
  RealText real;
  real.c = skip_blanks();
  if (real.c == EOF) return Scan::end;
  bool complete = real.take_number();
  if (!complete || real.overflow) {
    drop_word(real.c);
    return complete ? Scan::too_long : Scan::bad;
  }
  if (real.c != EOF) std::ungetc(real.c, stdin);
  real.text[real.length] = '\0';
  // One rounding, from the text straight to single precision, as "%f" does:
  // no double in between that could round a second time.
  value = std::strtof(real.text.data(), nullptr);
  return Scan::ok;
}

Scan scan_word(std::span<char> buffer) {
  if (!buffer.empty()) buffer[0] = '\0';
  int c = skip_blanks();
  if (c == EOF) return Scan::end;
  std::size_t length = 0;
  bool overflow = false;
  while (c != EOF && !is_blank(c)) {
    if (length + 1 < buffer.size()) {
      buffer[length++] = static_cast<char>(c);
    } else {
      overflow = true;
    }
    c = std::getchar();
  }
  if (c != EOF) std::ungetc(c, stdin);
  if (!buffer.empty()) buffer[overflow ? 0 : length] = '\0';
  return overflow ? Scan::too_long : Scan::ok;
}

Scan scan_line(std::span<char> buffer) {
  int c = std::getchar();
  if (c == EOF) {
    if (!buffer.empty()) buffer[0] = '\0';
    return Scan::end;
  }
  std::size_t length = 0;
  bool overflow = false;
  while (c != EOF && c != '\n') {
    if (length + 1 < buffer.size()) {
      buffer[length++] = static_cast<char>(c);
    } else {
      overflow = true;
    }
    c = std::getchar();
  }
  if (!buffer.empty()) buffer[overflow ? 0 : length] = '\0';
  // An over-long line goes with its line break, so that asking again reads
  // the next line rather than the empty rest of this one.
  if (c == '\n' && !overflow) std::ungetc(c, stdin);
  return overflow ? Scan::too_long : Scan::ok;
}

bool ask_int(int& value, int lo, int hi, const char* prompt, ...) {
  va_list args;
  va_start(args, prompt);
  bool got = ask(prompt, args, [&] {
    int number = 0;
    Scan scan = scan_int(number, lo, hi);
    if (scan == Scan::ok && rest_of_word_dropped()) return Scan::bad;
    if (scan == Scan::ok) value = number;
    return scan;
  });
  va_end(args);
  return got;
}

bool ask_real(float& value, const char* prompt, ...) {
  va_list args;
  va_start(args, prompt);
  bool got = ask(prompt, args, [&] {
    float number = 0.0f;
    Scan scan = scan_real(number);
    if (scan == Scan::ok && rest_of_word_dropped()) return Scan::bad;
    if (scan == Scan::ok) value = number;
    return scan;
  });
  va_end(args);
  return got;
}

bool ask_word(std::span<char> buffer, const char* prompt, ...) {
  va_list args;
  va_start(args, prompt);
  bool got = ask(prompt, args, [&] { return scan_word(buffer); });
  va_end(args);
  return got;
}

bool ask_line(std::span<char> buffer, const char* prompt, ...) {
  va_list args;
  va_start(args, prompt);
  bool got = ask(prompt, args, [&] { return scan_line(buffer); });
  va_end(args);
  return got;
}

int leave_at_end_of_input() {
  std::putchar('\n');
  return 0;
}

}  // namespace console
