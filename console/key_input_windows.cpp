// Windows: keys from the console through the C runtime's own _getch, and from
// standard input as a script when that is a pipe or a file.
#include <conio.h>
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "console/console_windows.hpp"
#include "console/key_decoder.hpp"
#include "console/key_input.hpp"
#include "console/key_input_platform.hpp"

namespace console {
namespace {

constexpr int kCtrlC = 3;

// Set for good by end_waits, which may run on the thread Windows starts for
// a console event; a console wait in progress is woken by the event.
std::atomic<bool> g_waits_ended{false};
const HANDLE g_wake = CreateEventW(nullptr, TRUE, FALSE, nullptr);

// Opened before any handler may need it: the null device, to be put over
// standard input by end_waits.
int open_null_input() {
  HANDLE nul = CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                           OPEN_EXISTING, 0, nullptr);
  if (nul == INVALID_HANDLE_VALUE) return -1;
  int fd = _open_osfhandle(reinterpret_cast<std::intptr_t>(nul), _O_RDONLY);
  if (fd < 0) CloseHandle(nul);
  return fd;
}
const int g_null_input = open_null_input();

// Standard input's handle when it is a console, nullptr otherwise.
HANDLE console_input() {
  HANDLE in = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stdin)));
  DWORD mode = 0;
  return in != INVALID_HANDLE_VALUE && GetConsoleMode(in, &mode) ? in : nullptr;
}

// Key-down events that never give _getch a code: the modifier and lock keys.
bool gives_no_code(const KEY_EVENT_RECORD& key) {
  switch (key.wVirtualKeyCode) {
    case VK_SHIFT:
    case VK_CONTROL:
    case VK_MENU:
    case VK_CAPITAL:
    case VK_NUMLOCK:
    case VK_SCROLL:
    case VK_LWIN:
    case VK_RWIN: return true;
    default: return false;
  }
}

// Waits until a key press heads the console's input, dropping the events
// before it that _getch would drop too (key releases, modifier keys, mouse,
// focus). The wait is here rather than in _getch so that end_waits can break
// it off. False when it did.
//
// The input is looked at again every kRecheckMs even when its handle stays
// unsignalled: wine's console was seen to leave it so while events waited in
// the input, and keys typed then never woke the wait.
bool key_press_ready(HANDLE in) {
  if (g_wake == nullptr) return true;  // _getch alone waits, unbreakably
  constexpr DWORD kRecheckMs = 50;
  const HANDLE handles[2]{g_wake, in};
  for (;;) {
    const DWORD woken = WaitForMultipleObjects(2, handles, FALSE, kRecheckMs);
    if (woken != WAIT_OBJECT_0 + 1 && woken != WAIT_TIMEOUT) return false;
    INPUT_RECORD record;
    DWORD count = 0;
    if (!PeekConsoleInputW(in, &record, 1, &count)) return false;
    if (count == 0) continue;
    if (record.EventType == KEY_EVENT && record.Event.KeyEvent.bKeyDown &&
        !gives_no_code(record.Event.KeyEvent)) {
      return true;
    }
    ReadConsoleInputW(in, &record, 1, &count);
  }
}

// The C runtime's own _getch, the one console::_getch below is built on:
// named apart, so that no call in this file can mean the other.
int runtime_getch() { return ::_getch(); }

// One key from the runtime's _getch, decoded.
int conio_key() {
  int first = runtime_getch();
  int second = kNoByte;
  if (first == 0 || first == 224) {
    // The runtime keeps a key's second code ready for the next call. Whether
    // it holds one tells a prefix from the character 224: _ungetch refuses to
    // put a code back while one is waiting.
    if (::_ungetch(kPrefix) == EOF) {
      second = runtime_getch();
    } else {
      runtime_getch();  // takes the probe back
    }
  }
  return decode_conio(first, second);
}

// One key from the console; kNoKey when end_waits broke the wait off.
// Ctrl-C is a key for the whole wait, as it is inside the runtime's _getch.
// As a console event it could come after the wait has seen a key press and
// before _getch turns the console's handling off; if that press was one
// _getch passes over, _getch would then wait on past the event's end_waits.
// The mode is put back before a Ctrl-C is acted on.
int console_key(HANDLE in) {
  DWORD mode = 0;
  const bool mode_changed = GetConsoleMode(in, &mode) && (mode & ENABLE_PROCESSED_INPUT) != 0 &&
                            SetConsoleMode(in, mode & ~static_cast<DWORD>(ENABLE_PROCESSED_INPUT));
  int code = kNoKey;
  if (key_press_ready(in) && !g_waits_ended) code = conio_key();
  if (mode_changed) SetConsoleMode(in, mode);
  return code;
}

// The runtime reads a key with the console's own handling of Ctrl-C off, so
// Ctrl-C arrives as the code 3, not as a signal. It does here what the signal
// would do: nothing when the program ignores it; the program's handler when
// it has one, after which the wait gives no key, as at a terminal; otherwise
// it ends the program as Ctrl-C does. True when the wait ends.
bool ctrl_c_ends_wait() {
  auto action = std::signal(SIGINT, SIG_IGN);
  std::signal(SIGINT, action);
  if (action == SIG_IGN || action == SIG_ERR) return false;
  if (action == SIG_DFL) end_as_ctrl_c();
  std::raise(SIGINT);
  return true;
}

}  // namespace

bool waits_ended() { return g_waits_ended; }

int wait_for_key() {
  HANDLE in = console_input();
  if (in == nullptr) return decode_stdin();
  for (;;) {
    const int code = console_key(in);
    if (code != kCtrlC && code != kNoKey) return code;
    if (code == kNoKey || ctrl_c_ends_wait()) break;
  }
  drop_pending();
  return kNoKey;
}

// Windows runs a signal handler on a thread of its own for a console event,
// or within raise on the waiting thread, never in the middle of another call
// on the same thread: _dup2 may take the runtime's locks here. A line being
// read from the console is ended by the Ctrl-C itself; the lock a read holds
// is then free at once.
void end_waits() {
  int saved_errno = errno;
  g_waits_ended = true;
  if (g_wake != nullptr) SetEvent(g_wake);
  if (g_null_input >= 0) _dup2(g_null_input, _fileno(stdin));
  errno = saved_errno;
}

}  // namespace console
