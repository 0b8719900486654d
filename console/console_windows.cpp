// A console starts in an OEM code page (852 in Hungary, 437 elsewhere), which
// shows neither UTF-8 nor Windows-1250 accents. Pipes and files carry the same
// bytes whatever the console's code pages, so only a console is changed.
//
// The console's input mode is put back as well: the C runtime's _getch
// switches it off while it reads a key, and a program ended in the middle of
// that read would leave the console without line editing and echo.
#include "console/console_windows.hpp"

#include <conio.h>
#include <io.h>
#include <windows.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <iterator>

namespace console {
namespace {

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
HANDLE g_output = nullptr;
std::atomic<bool> g_ended_by_event{false};

void put_back() {
  if (g_saved_output != 0) SetConsoleOutputCP(g_saved_output);
  if (g_saved_input != 0) SetConsoleCP(g_saved_input);
  if (g_input != nullptr) SetConsoleMode(g_input, g_input_mode);
}

// Started from Explorer, the program has a console window of its own, which
// closes as it ends: what it wrote last is kept on the screen until a key.
void keep_window_open() {
  DWORD processes[2];
  if (g_input == nullptr || g_output == nullptr || GetConsoleProcessList(processes, 2) != 1) {
    return;
  }
  const wchar_t text[] = L"\nAz ablak bez\u00e1r\u00e1s\u00e1hoz nyomjon le egy billenty\u0171t.";
  DWORD written = 0;
  WriteConsoleW(g_output, text, static_cast<DWORD>(std::size(text) - 1), &written, nullptr);
  FlushConsoleInputBuffer(g_input);
  _getch();
}

void at_exit() {
  if (!g_ended_by_event) keep_window_open();
  put_back();
}

// Ctrl-C, Ctrl-Break, closing the window, logging off: put the console back
// and let the next handler, or the system's default, decide what happens.
// Windows runs this on a thread of its own, which is why it only reads what
// was set before it was installed.
BOOL WINAPI on_console_event(DWORD) {
  g_ended_by_event = true;
  put_back();
  return FALSE;
}

}  // namespace

void take_console(unsigned code_page) {
  DWORD mode = 0;
  g_output = console_of(stdout, mode);
  if (g_output == nullptr) g_output = console_of(stderr, mode);
  if (g_output != nullptr) {
    UINT own = GetConsoleOutputCP();
    if (own != code_page && SetConsoleOutputCP(code_page)) g_saved_output = own;
  }
  g_input = console_of(stdin, mode);
  if (g_input != nullptr) {
    // A handle of its own: end_waits puts the null device over standard
    // input, which closes the runtime's handle before the mode is put back.
    HANDLE own_input =
        CreateFileW(L"CONIN$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_EXISTING, 0, nullptr);
    if (own_input != INVALID_HANDLE_VALUE) g_input = own_input;
    g_input_mode = mode;
    UINT own = GetConsoleCP();
    if (own != code_page && SetConsoleCP(code_page)) g_saved_input = own;
  }
  if (g_output != nullptr || g_input != nullptr) {
    std::atexit(at_exit);
    SetConsoleCtrlHandler(on_console_event, TRUE);
  }
}

void end_as_ctrl_c() {
  put_back();
  std::fflush(stdout);
  ExitProcess(STATUS_CONTROL_C_EXIT);
}

}  // namespace console
