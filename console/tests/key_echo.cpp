// Prints each code _getch returns, one a line, until 'q' or no key can come.
// Arguments, in any order:
//   answer     first reads a number, as a dialogue would;
//   end        SIGTERM ends the waits through console::end_waits, from a
//              handler that restarts interrupted reads, instead of ending the
//              program; the program then ends by itself with status 0;
//   end-now    ends the waits at once, before any read, through that handler;
//   end-after  ends them after the first key;
//   cp1250     starts as a Windows-1250 program does.
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>

#include "console/answer_input.hpp"
#include "console/key_input.hpp"
#include "console/program.hpp"

namespace {

extern "C" void end_the_waits(int) { console::end_waits(); }

bool has(int argc, char** argv, const char* option) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], option) == 0) return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (has(argc, argv, "cp1250")) console::start_program(console::Encoding::cp1250);
  if (has(argc, argv, "end")) {
    struct sigaction sa {};
    sa.sa_handler = end_the_waits;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;  // the hardest case: a read the signal broke off starts again
    sigaction(SIGTERM, &sa, nullptr);
  }
  if (has(argc, argv, "end-now")) raise(SIGTERM);
  if (has(argc, argv, "answer")) {
    int number = 0;
    if (!console::ask_int(number, INT_MIN, INT_MAX, "n:")) return 0;
    std::printf("n=%d\n", number);
  }
  for (int keys = 0;; ++keys) {
    if (keys == 1 && has(argc, argv, "end-after")) raise(SIGTERM);
    std::fputs("key?", stdout);
    int code = console::_getch();
    std::printf("%d\n", code);
    if (code == console::kNoKey || code == 'q') return 0;
  }
}
