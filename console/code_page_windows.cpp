// Built into every program on Windows, with the code page of the program's
// texts as SUITE_CODE_PAGE: 1250 (Windows-1250) or 65001 (UTF-8). The console
// is taken before main, so that the first prompt already shows right.
#include "console/console_windows.hpp"

#ifndef SUITE_CODE_PAGE
#error "SUITE_CODE_PAGE: the code page of the program's texts"
#endif

namespace {

struct TakenConsole {
  TakenConsole() { console::take_console(SUITE_CODE_PAGE); }
};

const TakenConsole g_taken_console;

}  // namespace
