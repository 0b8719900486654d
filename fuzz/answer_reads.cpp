// The answer reads on arbitrary input: never out of their buffers, always at
// an end in bounded steps, and what each read returns is what it took from
// the stream: an int's digits, a real's text, the word or the line itself; an
// answer refused is dropped up to the end of its word or line.
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "console/answer_input.hpp"
#include "fuzz/stdin_bytes.hpp"

namespace {

bool is_blank(int c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The next byte, left unread.
int peek() {
  int c = std::getchar();
  if (c != EOF) std::ungetc(c, stdin);
  return c;
}

// A property that fails names its line before the fuzzer reports the input.
void check(bool holds, unsigned line = __builtin_LINE()) {
  if (holds) return;
  std::fprintf(stderr, "property of line %u does not hold\n", line);
  __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  // The first byte picks the order of the reads, two bits a read.
  const unsigned plan = data[0];
  const char* text = reinterpret_cast<const char*>(data + 1);
  if (!feed_stdin(data + 1, size - 1)) return 0;
  std::array<char, 8> word{};
  std::array<char, 101> line{};
  // Positions in the stream count from here (an empty stream starts past its
  // one placeholder byte).
  const long start = std::ftell(stdin);
  long at = start;
  int int_value = 0;
  float real_value = 0;
  for (std::size_t step = 0; step < 4 * size + 8; ++step) {
    console::Scan scan = console::Scan::end;
    const int kind = (plan >> (2 * (step % 4))) & 3;
    switch (kind) {
      case 0: {
        int value = 12345;
        scan = console::scan_int(value, -10, 10);
        if (scan == console::Scan::ok) check(value >= -10 && value <= 10);
        if (scan == console::Scan::out_of_range) check(value == -10 || value == 10);
        if (scan != console::Scan::ok && scan != console::Scan::out_of_range) check(value == 12345);
        int_value = value;
        break;
      }
      case 1: {
        float value = 12345;
        scan = console::scan_real(value);
        if (scan != console::Scan::ok) check(value == 12345);
        real_value = value;
        break;
      }
      case 2:
        word.fill('#');
        scan = console::scan_word(word);
        check(std::memchr(word.data(), '\0', word.size()) != nullptr);
        break;
      case 3:
        line.fill('#');
        scan = console::scan_line(line);
        check(std::memchr(line.data(), '\0', line.size()) != nullptr);
        break;
    }
    const long now = std::ftell(stdin);
    check(now >= at);
    // What the read took, leading blanks left out where the read skips them.
    std::string taken(text + (at - start), static_cast<std::size_t>(now - at));
    if (kind != 3) taken.erase(0, taken.find_first_not_of(" \t\n\v\f\r"));
    const int next = peek();

    if (scan == console::Scan::ok) {
      switch (kind) {
        case 0:
          // All the digits, nothing more: the value they spell.
          check(!taken.empty() && taken.find_first_not_of("+-0123456789") == std::string::npos);
          check(next < '0' || next > '9');
          check(std::strtol(taken.c_str(), nullptr, 10) == int_value);
          break;
        case 1: {
          // The text taken is the real, rounded once to single precision.
          const float expected = std::strtof(taken.c_str(), nullptr);
          check(std::isnan(expected) ? std::isnan(real_value)
                                     : std::memcmp(&expected, &real_value, sizeof expected) == 0);
          break;
        }
        case 2:
          check(!taken.empty() && taken.size() < word.size());
          check(std::memcmp(word.data(), taken.data(), taken.size()) == 0);
          check(word[taken.size()] == '\0');
          check(next == EOF || is_blank(next));
          break;
        case 3:
          check(taken.size() < line.size());
          check(std::memcmp(line.data(), taken.data(), taken.size()) == 0);
          check(line[taken.size()] == '\0');
          check(next == EOF || next == '\n');
          break;
      }
    } else if (scan == console::Scan::bad || scan == console::Scan::out_of_range ||
               scan == console::Scan::too_long) {
      // The refused answer went whole, up to the blank after it.
      if (kind == 3) {
        check(taken.size() >= line.size() && line[0] == '\0');
        check(taken.back() == '\n' || next == EOF);
      } else {
        check(!taken.empty() && (next == EOF || is_blank(next)));
      }
      if (kind == 2) check(taken.size() >= word.size() && word[0] == '\0');
    } else {
      check(next == EOF);
    }
    if (kind == 3) {
      // A line read leaves its line break, as a dialogue's next read would skip it.
      if (next == '\n') std::getchar();
    }
    const long after = std::ftell(stdin);
    // Every read but the last takes at least a byte.
    if (scan == console::Scan::end) return 0;
    check(after > at);
    at = after;
  }
  __builtin_trap();  // every read takes at least a byte or ends: this cannot be reached
}
