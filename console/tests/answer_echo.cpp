// Performs the reads its arguments name, in order, and prints each result:
//   d          scan_int over the 32-bit range     dLO:HI  scan_int in [LO, HI]
//   f          scan_real                          wN / lN scan_word / scan_line, N-byte buffer
//   A          ask_int in [0, 10], prompt "n?"
//   R          ask_real, prompt "r?"
//   L          ask_line, 6-byte buffer, prompt "line?"
//   C          start_program in Windows-1250 (without it the complaints of
//              the asks above are UTF-8, as a program started in UTF-8 has them)
#include <array>
#include <cstdio>
#include <cstdlib>

#include "console/answer_input.hpp"
#include "console/program.hpp"

namespace {

const char* name(console::Scan scan) {
  switch (scan) {
    case console::Scan::ok: return "ok";
    case console::Scan::bad: return "bad";
    case console::Scan::out_of_range: return "out_of_range";
    case console::Scan::too_long: return "too_long";
    case console::Scan::end: return "end";
  }
  return "?";
}

}  // namespace

int main(int argc, char** argv) {
  std::array<char, 64> buffer{};
  for (int i = 1; i < argc; ++i) {
    const char* read = argv[i];
    int number = -777;
    float real = -777.0f;
    buffer.fill('#');
    std::span<char> text(buffer.data(), std::strtoul(read + 1, nullptr, 10) % buffer.size());
    console::Scan scan = console::Scan::ok;
    switch (read[0]) {
      case 'd': {
        int lo = INT_MIN, hi = INT_MAX;
        if (read[1] != '\0') std::sscanf(read + 1, "%d:%d", &lo, &hi);
        scan = console::scan_int(number, lo, hi);
        std::printf("d %s %d\n", name(scan), number);
        break;
      }
      case 'f':
        scan = console::scan_real(real);
        std::printf("f %s %.9g\n", name(scan), static_cast<double>(real));
        break;
      case 'w':
      case 'l':
        scan = read[0] == 'w' ? console::scan_word(text) : console::scan_line(text);
        std::printf("%c %s [%s]\n", read[0], name(scan), buffer.data());
        break;
      case 'A': {
        bool got = console::ask_int(number, 0, 10, "n?");
        std::printf("\nA %s %d\n", got ? "ok" : "end", number);
        break;
      }
      case 'R': {
        bool got = console::ask_real(real, "r?");
        std::printf("\nR %s %.9g\n", got ? "ok" : "end", static_cast<double>(real));
        break;
      }
      case 'L': {
        std::span<char> line(buffer.data(), 6);
        bool got = console::ask_line(line, "line?");
        std::printf("\nL %s [%s]\n", got ? "ok" : "end", got ? buffer.data() : "");
        break;
      }
      case 'C': console::start_program(console::Encoding::cp1250); break;
      default: return 2;
    }
  }
  return 0;
}
