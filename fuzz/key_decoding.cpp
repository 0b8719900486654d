// Keys decoded from piped bytes: every code 0..255, at most one code a byte,
// and no key can come at the end. A line break is never a key, except as the
// byte after a NUL: a NUL and the byte after it are a pair as they stand.
// Bytes without ESC are the keys themselves; an ESC followed by [ or O is the
// prefix 0 and a second code of a key, any other ESC is Esc alone and leaves
// the byte after it unread.
#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

#include "console/key_input.hpp"
#include "fuzz/stdin_bytes.hpp"

namespace {

// A property that fails names its line before the fuzzer reports the input.
void check(bool holds, unsigned line = __builtin_LINE()) {
  if (holds) return;
  std::fprintf(stderr, "property of line %u does not hold\n", line);
  __builtin_trap();
}

bool is_line_break(std::uint8_t byte) { return byte == '\n' || byte == '\r'; }

constexpr std::array<int, 7> kSecondCodes{console::kHome,    console::kUp,   console::kPageUp,
                                          console::kEnd,     console::kDown, console::kPageDown,
                                          console::kOtherKey};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (!feed_stdin(data, size)) return 0;
  const long start = std::ftell(stdin);
  const bool has_esc = std::find(data, data + size, console::kEsc) != data + size;

  std::vector<int> codes;
  bool second_of_sequence = false;
  int second_of_nul = -1;  // the byte a NUL pair delivers next
  long at = start;
  for (;;) {
    const int code = console::_getch();
    const long now = std::ftell(stdin);
    check(now >= at);
    if (code == console::kNoKey) {
      check(!second_of_sequence && second_of_nul < 0);
      check(std::getchar() == EOF);
      break;
    }
    check(code >= 0 && code <= 255);
    codes.push_back(code);
    check(codes.size() <= size);

    if (second_of_nul >= 0) {
      check(code == second_of_nul && now == at);
      second_of_nul = -1;
    } else if (second_of_sequence) {
      check(std::find(kSecondCodes.begin(), kSecondCodes.end(), code) != kSecondCodes.end());
      second_of_sequence = false;
    } else {
      // The bytes this key took, line breaks in front of it left out.
      std::size_t from = static_cast<std::size_t>(at - start);
      const std::size_t to = static_cast<std::size_t>(now - start);
      while (from < to && is_line_break(data[from])) ++from;
      check(from < to && !is_line_break(data[from]));
      if (data[from] == console::kPrefix) {
        check(code == console::kPrefix && to - from <= 2);
        if (to - from == 2) second_of_nul = data[from + 1];
      } else if (data[from] == console::kEsc) {
        const bool introduced = to - from >= 2 && (data[from + 1] == '[' || data[from + 1] == 'O');
        if (code == console::kPrefix) {
          check(introduced);
          second_of_sequence = true;
        } else {
          check(code == console::kEsc && to - from == 1);
        }
      } else {
        check(code == data[from] && to - from == 1);
      }
    }
    at = now;
  }

  if (!has_esc) {
    std::vector<int> expected;
    for (std::size_t i = 0; i < size; ++i) {
      if (data[i] == console::kPrefix && i + 1 < size) {
        expected.push_back(data[i]);
        expected.push_back(data[++i]);
      } else if (!is_line_break(data[i])) {
        expected.push_back(data[i]);
      }
    }
    check(codes == expected);
  }
  return 0;
}
