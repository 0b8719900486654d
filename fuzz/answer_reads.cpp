// The answer reads on arbitrary input: never out of their buffers, never a
// value outside the asked range, and always at an end in bounded steps.
#include <array>
#include <cstring>

#include "console/answer_input.hpp"
#include "fuzz/stdin_bytes.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  // The first byte picks the order of the reads, two bits a read.
  const unsigned plan = data[0];
  if (!feed_stdin(data + 1, size - 1)) return 0;
  std::array<char, 8> word{};
  std::array<char, 101> line{};
  for (std::size_t step = 0; step < 4 * size + 8; ++step) {
    console::Scan scan = console::Scan::end;
    switch ((plan >> (2 * (step % 4))) & 3) {
      case 0: {
        int value = 12345;
        scan = console::scan_int(value, -10, 10);
        if (scan == console::Scan::ok && (value < -10 || value > 10)) __builtin_trap();
        if (scan != console::Scan::ok && value != 12345) __builtin_trap();
        break;
      }
      case 1: {
        float value = 0;
        scan = console::scan_real(value);
        break;
      }
      case 2:
        word.fill('#');
        scan = console::scan_word(word);
        if (std::memchr(word.data(), '\0', word.size()) == nullptr) __builtin_trap();
        break;
      case 3:
        line.fill('#');
        scan = console::scan_line(line);
        if (std::memchr(line.data(), '\0', line.size()) == nullptr) __builtin_trap();
        // A line read leaves its line break, as a dialogue's next read would skip it.
        if (int c = std::getchar(); c != '\n' && c != EOF) std::ungetc(c, stdin);
        break;
    }
    if (scan == console::Scan::end && std::feof(stdin)) return 0;
  }
  __builtin_trap();  // every read takes at least a byte or ends: this cannot be reached
}
