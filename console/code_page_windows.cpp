// Built into every program on Windows, with the code page of the program's
// texts as SUITE_CODE_PAGE: 1250 (Windows-1250) or 65001 (UTF-8).
//
// A console starts in an OEM code page (852 in Hungary, 437 elsewhere), which
// shows neither encoding's accents. While the program runs, the console shows
// and reads its texts' code page, so that accents show and a typed letter
// reaches the program in its encoding; the console's own code pages are put
// back on every way out. Pipes and files carry the same bytes either way, so
// nothing is changed unless a standard stream is the console.
//
// The console's input mode is put back on every way out too: the C runtime's
// _getch switches it off while it reads a key, and a program ended in the
// middle of that read would leave the console without line editing and echo.
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <cstdlib>

#ifndef SUITE_CODE_PAGE
#error "SUITE_CODE_PAGE: the code page of the program's texts"
#endif

namespace {

constexpr UINT kCodePage = SUITE_CODE_PAGE;

HANDLE console_of(std::FILE* stream, DWORD& mode) {
  HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
  return handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) ? handle : nullptr;
}

// What the console had, 0 or nullptr where the program leaves it alone. Set
// before the handler below is in place, only read after.
UINT g_saved_output = 0;
UINT g_saved_input = 0;
HANDLE g_input = nullptr;
DWORD g_input_mode = 0;

void put_back() {
  if (g_saved_output != 0) SetConsoleOutputCP(g_saved_output);
  if (g_saved_input != 0) SetConsoleCP(g_saved_input);
  if (g_input != nullptr) SetConsoleMode(g_input, g_input_mode);
}

// Ctrl-C, Ctrl-Break, closing the window, logging off: put the console back
// and let the next handler, or the system's default, decide what happens.
// Windows runs this on a thread of its own, which is why it only reads what
// was set before it was installed.
BOOL WINAPI on_console_event(DWORD) {
  put_back();
  return FALSE;
}

struct CodePages {
  CodePages() {
    DWORD mode = 0;
    if (console_of(stdout, mode) != nullptr || console_of(stderr, mode) != nullptr) {
      UINT own = GetConsoleOutputCP();
      if (own != kCodePage && SetConsoleOutputCP(kCodePage)) g_saved_output = own;
    }
    HANDLE input = console_of(stdin, mode);
    if (input != nullptr) {
      g_input_mode = mode;
      g_input = input;
      UINT own = GetConsoleCP();
      if (own != kCodePage && SetConsoleCP(kCodePage)) g_saved_input = own;
    }
    if (g_saved_output != 0 || g_input != nullptr) {
      std::atexit(put_back);
      SetConsoleCtrlHandler(on_console_event, TRUE);
    }
  }
};

const CodePages g_code_pages;

}  // namespace
