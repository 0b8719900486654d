/*
 * Windows side of a program's start and end: closed standard streams are reopened on NUL, the
 * console takes the texts' code page, and SIGINT and SIGTERM reach the program's handler unless
 * they were ignored at start.
 */
#include <io.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>

#include "console/console_windows.hpp"
#include "console/program_platform.hpp"

namespace console {
namespace {

bool is_open(std::FILE* stream) {
  int fd = _fileno(stream);
  return fd >= 0 && _get_osfhandle(fd) != -1;
}

}  // namespace

void open_missing_standard_streams() {
  if (!is_open(stdin)) std::freopen("NUL", "r", stdin);
  if (!is_open(stdout)) std::freopen("NUL", "w", stdout);
  if (!is_open(stderr)) std::freopen("NUL", "w", stderr);
}

void take_console_for(Encoding texts) { take_console(texts == Encoding::cp1250 ? 1250 : 65001); }

void catch_ending_signals(void (*on_end)(int)) {
  for (int sig : {SIGINT, SIGTERM}) {
    // signal returns the former action, so a signal found ignored gets SIG_IGN back at once.
    if (std::signal(sig, on_end) == SIG_IGN) std::signal(sig, SIG_IGN);
  }
}

// Windows has no SIGPIPE: a write to a reader that went away simply fails.
bool reader_went_away() { return false; }

void end_as_reader_gone() { std::_Exit(1); }

}  // namespace console
