// Keys decoded from piped bytes: every code 0..255, and no key can come at
// the end, after at most two codes a byte.
#include "console/key_input.hpp"
#include "fuzz/stdin_bytes.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (!feed_stdin(data, size)) return 0;
  for (std::size_t calls = 0; calls <= 2 * size + 2; ++calls) {
    int code = console::_getch();
    if (code == console::kNoKey) return 0;
    if (code < 0 || code > 255) __builtin_trap();
  }
  __builtin_trap();
}
