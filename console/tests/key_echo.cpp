// Prints each code _getch returns, one a line, until 'q' or no key can come.
// With the argument "answer" it first reads a number, as a dialogue would.
#include <climits>
#include <cstdio>
#include <cstring>

#include "console/answer_input.hpp"
#include "console/key_input.hpp"

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "answer") == 0) {
    int number = 0;
    if (!console::ask_int(number, INT_MIN, INT_MAX, console::kUtf8Messages, "n:")) return 0;
    std::printf("n=%d\n", number);
  }
  for (;;) {
    std::fputs("key?", stdout);
    int code = console::_getch();
    std::printf("%d\n", code);
    if (code == console::kNoKey || code == 'q') return 0;
  }
}
