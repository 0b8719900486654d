// The programs in the console this test runs in, typed at through the
// console's input buffer as a keyboard types: the code pages each sets while
// it runs and puts back on every way out, the navigation keys and Esc,
// Ctrl-C and Ctrl-Break, accents typed. Runs on Windows, and under wine in a
// pseudo-terminal, where wine's console is one (script -qec 'wine ...').
//
//   console_test           runs every case
//   console_test CASE...   runs these
//   console_test --list    lists the cases
//
// The programs are taken from the bin folder beside this test's own folder.
// The report goes to standard error, which may be a file while the console is
// the terminal's.
#include <windows.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "console/cp1250.hpp"
#include "tests/support/program_list.hpp"

namespace {

constexpr UINT kOwnCodePage = 852;  // a Hungarian console's OEM code page
// Ended by Ctrl-C or Ctrl-Break as the system ends a program: with the status
// STATUS_CONTROL_C_EXIT, which wine 8's default handler gives as 0.
constexpr DWORD kEndedByTheEvent = 0xFFFFFFFE;
constexpr int kSkipped = 77;
constexpr DWORD kLimitMs = 15000;
constexpr DWORD kNoEvent = 0xFFFFFFFF;

// Typed keys: text as it stands, '\r' Enter, '\x1b' Esc, '\x03' Ctrl-C,
// '\x1a' Ctrl-Z, and these for the keys without a character, whose value
// above 0xE000 is the key's scan code.
const std::wstring kHome = L"\xE047";
const std::wstring kUp = L"\xE048";
const std::wstring kPageUp = L"\xE049";
const std::wstring kLeft = L"\xE04B";
const std::wstring kEnd = L"\xE04F";
const std::wstring kDown = L"\xE050";
const std::wstring kPageDown = L"\xE051";

struct Case {
  const char* name;
  const char* program;
  bool output_console;  // standard output and error the console too, not pipes
  std::wstring typed;   // at once, once the program runs
  const char* shown;    // then, once this is on the screen or in the output,
  std::wstring later;   // this is typed
  DWORD event;          // and this console event is sent
  DWORD status;         // the program's exit status
  const char* output;   // what it writes through the pipe, if that is checked
  int records = -1;     // the records in the store's index after it, if that is checked
  // The event breaks off a line being read from the console, and the program
  // lives on. wine's console reads on instead, and no line after: skipped there.
  bool breaks_a_line_off = false;
  // The console's own handling of Ctrl-C is off, as it is while the runtime's
  // _getch reads a key: Ctrl-C is a key, the code 3.
  bool ctrl_c_a_key = false;
};

// The programs' texts: UTF-8 ones as they read, Windows-1250 ones through
// cp1250<>.
#define PAGED_PROMPTS                                                           \
  "Adatok száma (0-10):1. adat:2. adat:3. adat:Egy képernyőn lévő adatok " \
  "száma (1-10):"
#define PAGED_WINDOW(first, second) "\r\nSsz. Elem\r\n" first second
#define STORE_MENU u8"\r\nFelvétel:1 Törlés:2 Kiírás:3 Kilépés:0"

// A dialogue's bytes as keys typed: a line break is Enter, the byte 0 and the
// code after it a key without a character, any other byte its character.
std::wstring typed_keys(const std::string& bytes) {
  std::wstring keys;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    if (b == '\n') {
      keys += L'\r';
    } else if (b == 0 && i + 1 < bytes.size()) {
      keys += static_cast<wchar_t>(0xE000 + static_cast<unsigned char>(bytes[++i]));
    } else {
      keys += static_cast<wchar_t>(b);
    }
  }
  return keys;
}

// Every program through its short dialogue, typed at once. On a terminal's
// keys (ESC [ ...) a program here sees Esc and then characters, as a console
// gives them: each dialogue still ends its program.
std::vector<Case> code_page_cases() {
  std::vector<Case> cases;
  for (const auto& p : program_list::programs()) {
    cases.push_back({p.name.c_str(), p.name.c_str(), true,
                     typed_keys(program_list::joined(p.dialogue)), nullptr, L"", kNoEvent, 0,
                     nullptr});
  }
  return cases;
}

std::vector<Case> all_cases() {
  std::vector<Case> cases = code_page_cases();
  const std::wstring three = L"3\r10\r20\r30\r1\r";
  const std::vector<Case> more = {
      {"keys", "paged-list", false,
       three + kDown + kLeft + kDown + kUp + kHome + kEnd + kPageUp + L"\x1b", nullptr, L"",
       kNoEvent, 0,
       PAGED_PROMPTS PAGED_WINDOW("  1. 10\r\n", "") PAGED_WINDOW("  2. 20\r\n", "") PAGED_WINDOW(
           "  3. 30\r\n", "") PAGED_WINDOW("  2. 20\r\n", "") PAGED_WINDOW("  1. 10\r\n", "")
           PAGED_WINDOW("  3. 30\r\n", "") PAGED_WINDOW("  2. 20\r\n", "")},
      {"esc-at-once", "paged-list", false, three, "Ssz. Elem", L"\x1b", kNoEvent, 0,
       PAGED_PROMPTS PAGED_WINDOW("  1. 10\r\n", "")},
      {"page-keys", "paged-list", false, L"3\r10\r20\r30\r2\r" + kPageDown + kPageUp + L"\x1b",
       nullptr, L"", kNoEvent, 0,
       PAGED_PROMPTS PAGED_WINDOW("  1. 10\r\n", "  2. 20\r\n")
           PAGED_WINDOW("  2. 20\r\n", "  3. 30\r\n") PAGED_WINDOW("  1. 10\r\n", "  2. 20\r\n")},
      {"ctrl-c-at-a-key", "paged-list", true, three, "Ssz. Elem", L"\x03", kNoEvent,
       kEndedByTheEvent, nullptr},
      {"ctrl-break-at-an-answer", "mean-deviation", true, L"", "(1-10)", L"", CTRL_BREAK_EVENT,
       kEndedByTheEvent, nullptr},
      {"ctrl-break-at-a-key", "ring-puzzle", true, L"2\r", "llapot", L"", CTRL_BREAK_EVENT,
       kEndedByTheEvent, nullptr},
      {"store-ctrl-c-at-the-menu", "indexed-store", false, L"1a\rabc\r", "karakter):\r\nFelv",
       L"\x03", kNoEvent, 0,
       console::cp1250<STORE_MENU u8"\r\nAzonosító (max 1 karakter):Információ (max 3 "
                                  u8"karakter):" STORE_MENU u8"\r\n">,
       1},
      {"accents-typed", "char-stats", false, L"\x00E9\x0151\x00E9 \r", nullptr, L"", kNoEvent, 0,
       console::cp1250<u8"A sztring:A különböző jelek és darabszámuk:\r\n"
                       u8"    1 db\r\né   2 db\r\nő   1 db\r\n">},
      {"ctrl-c-as-a-key", "paged-list", true, three, "Ssz. Elem", L"\x03", kNoEvent,
       STATUS_CONTROL_C_EXIT, nullptr, -1, false, true},
      {"store-ctrl-c-as-a-key", "indexed-store", false, L"1a\rabc\r", "karakter):\r\nFelv", L"\x03",
       kNoEvent, 0,
       console::cp1250<STORE_MENU u8"\r\nAzonosító (max 1 karakter):Információ (max 3 "
                                  u8"karakter):" STORE_MENU u8"\r\n">,
       1, false, true},
      {"store-ctrl-c-at-an-answer", "indexed-store", false, L"1", "(max 1", L"", CTRL_C_EVENT, 0,
       console::cp1250<STORE_MENU u8"\r\nAzonosító (max 1 karakter):\r\n">, 0, true},
      // Last: under wine the program ends with its line read still pending
      // in the console, and that read would take the next case's first line.
      {"ctrl-c-at-an-answer", "circle-metrics", true, L"", "sugara", L"", CTRL_C_EVENT,
       kEndedByTheEvent, nullptr},
  };
  cases.insert(cases.end(), more.begin(), more.end());
  return cases;
}

// ---- the console ----

HANDLE g_in = INVALID_HANDLE_VALUE;
HANDLE g_out = INVALID_HANDLE_VALUE;

// This test outlives every console event it sends to the program.
BOOL WINAPI survive(DWORD) { return TRUE; }

bool take_console() {
  if (GetConsoleCP() == 0 && !AllocConsole()) return false;
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  g_in = CreateFileW(L"CONIN$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                     &inherit, OPEN_EXISTING, 0, nullptr);
  g_out = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                      &inherit, OPEN_EXISTING, 0, nullptr);
  // Ctrl-C handled, and not ignored: the program inherits that.
  SetConsoleCtrlHandler(nullptr, FALSE);
  SetConsoleCtrlHandler(survive, TRUE);
  return g_in != INVALID_HANDLE_VALUE && g_out != INVALID_HANDLE_VALUE &&
         SetConsoleCP(kOwnCodePage) && SetConsoleOutputCP(kOwnCodePage);
}

void type(const std::wstring& keys) {
  for (wchar_t key : keys) {
    INPUT_RECORD press[2]{};
    for (int i = 0; i < 2; ++i) {
      press[i].EventType = KEY_EVENT;
      KEY_EVENT_RECORD& k = press[i].Event.KeyEvent;
      k.bKeyDown = i == 0;
      k.wRepeatCount = 1;
      if (key >= 0xE000) {
        k.wVirtualScanCode = static_cast<WORD>(key - 0xE000);
        k.dwControlKeyState = ENHANCED_KEY;
        switch (k.wVirtualScanCode) {
          case 0x47: k.wVirtualKeyCode = VK_HOME; break;
          case 0x48: k.wVirtualKeyCode = VK_UP; break;
          case 0x49: k.wVirtualKeyCode = VK_PRIOR; break;
          case 0x4B: k.wVirtualKeyCode = VK_LEFT; break;
          case 0x4F: k.wVirtualKeyCode = VK_END; break;
          case 0x50: k.wVirtualKeyCode = VK_DOWN; break;
          case 0x51: k.wVirtualKeyCode = VK_NEXT; break;
        }
        continue;
      }
      k.uChar.UnicodeChar = key;
      switch (key) {
        case L'\r': k.wVirtualKeyCode = VK_RETURN, k.wVirtualScanCode = 0x1C; break;
        case L'\x1b': k.wVirtualKeyCode = VK_ESCAPE, k.wVirtualScanCode = 0x01; break;
        case L'\x03':
          k.wVirtualKeyCode = 'C', k.wVirtualScanCode = 0x2E;
          k.dwControlKeyState = LEFT_CTRL_PRESSED;
          break;
        case L'\x1a':
          k.wVirtualKeyCode = 'Z', k.wVirtualScanCode = 0x2C;
          k.dwControlKeyState = LEFT_CTRL_PRESSED;
          break;
        default:
          if (key >= L'0' && key <= L'9') k.wVirtualKeyCode = key;
          if (key >= L'a' && key <= L'z') k.wVirtualKeyCode = static_cast<WORD>(key - L'a' + L'A');
      }
    }
    DWORD written = 0;
    WriteConsoleInputW(g_in, press, 2, &written);
  }
}

// What the screen shows, its characters outside ASCII as '?'.
std::string screen() {
  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (!GetConsoleScreenBufferInfo(g_out, &info)) return "";
  const DWORD cells = static_cast<DWORD>(info.dwSize.X) * static_cast<DWORD>(info.dwSize.Y);
  std::wstring wide(cells, L' ');
  DWORD read = 0;
  ReadConsoleOutputCharacterW(g_out, wide.data(), cells, COORD{0, 0}, &read);
  std::string text;
  for (DWORD i = 0; i < read; ++i) text += wide[i] < 128 ? static_cast<char>(wide[i]) : '?';
  return text;
}

// ---- the program ----

struct Run {
  PROCESS_INFORMATION process{};
  HANDLE output = nullptr;  // the reading end of its pipe, if it has one
  std::string out;
};

// Collects what the program has written so far.
void collect(Run& run) {
  DWORD ready = 0;
  while (run.output != nullptr && PeekNamedPipe(run.output, nullptr, 0, nullptr, &ready, nullptr) &&
         ready > 0) {
    std::array<char, 4096> buffer;
    DWORD got = 0;
    if (!ReadFile(run.output, buffer.data(), static_cast<DWORD>(buffer.size()), &got, nullptr) ||
        got == 0)
      break;
    run.out.append(buffer.data(), got);
  }
}

// The program beside this test's folder: bin\NAME.exe, or in a build of many
// configurations bin\CONFIG\NAME.exe, CONFIG being this test's own folder.
std::wstring program_path(const char* name) {
  std::array<wchar_t, MAX_PATH> self{};
  GetModuleFileNameW(nullptr, self.data(), MAX_PATH);
  std::wstring folder = self.data();
  folder.resize(folder.find_last_of(L"\\/"));
  const std::wstring config = folder.substr(folder.find_last_of(L"\\/") + 1);
  std::wstring file;
  for (const char* p = name; *p != '\0'; ++p) file += static_cast<wchar_t>(*p);
  file += L".exe";
  for (int up = 1; up <= 2; ++up) {
    folder.resize(folder.find_last_of(L"\\/"));
    std::wstring path = folder + L"\\bin\\" + (up == 2 ? config + L"\\" : L"") + file;
    if (GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES) return path;
  }
  return file;
}

bool start(const Case& c, const std::wstring& folder, Run& run) {
  const std::wstring exe = program_path(c.program);

  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = g_in;
  startup.hStdOutput = g_out;
  startup.hStdError = g_out;
  HANDLE write_end = nullptr;
  if (!c.output_console) {
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    if (!CreatePipe(&run.output, &write_end, &inherit, 0)) return false;
    SetHandleInformation(run.output, HANDLE_FLAG_INHERIT, 0);
    startup.hStdOutput = write_end;
    startup.hStdError = write_end;
  }
  std::wstring command = L"\"" + exe + L"\"";
  bool started = CreateProcessW(exe.c_str(), command.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                folder.c_str(), &startup, &run.process);
  if (write_end != nullptr) CloseHandle(write_end);
  if (!started) std::fprintf(stderr, "cannot start %ls (error %lu)\n", exe.c_str(), GetLastError());
  return started;
}

// Waits until `ready` holds, collecting output, while the program runs.
template <typename Ready>
bool wait_until(Run& run, Ready ready) {
  for (DWORD waited = 0; waited < kLimitMs; waited += 10) {
    collect(run);
    if (ready()) return true;
    if (WaitForSingleObject(run.process.hProcess, 10) == WAIT_OBJECT_0) {
      collect(run);
      return ready();
    }
  }
  return false;
}

std::string shown_bytes(const std::string& bytes) {
  std::string text;
  for (unsigned char b : bytes) {
    if (b >= 32 && b < 127 && b != '\\') {
      text += static_cast<char>(b);
    } else {
      std::array<char, 8> hex{};
      std::snprintf(hex.data(), hex.size(), "\\x%02X", b);
      text += hex.data();
    }
  }
  return text;
}

// ---- one case ----

std::wstring new_folder() {
  std::array<wchar_t, MAX_PATH> temp{};
  GetTempPathW(MAX_PATH, temp.data());
  std::wstring base =
      std::wstring(temp.data()) + L"console-test-" + std::to_wstring(GetCurrentProcessId()) + L"-";
  for (int i = 0;; ++i) {
    std::wstring folder = base + std::to_wstring(i);
    if (CreateDirectoryW(folder.c_str(), nullptr)) return folder;
    if (GetLastError() != ERROR_ALREADY_EXISTS) return L"";
  }
}

std::wstring wide(const std::string& ascii) {
  std::wstring text;
  for (char ch : ascii) text += static_cast<wchar_t>(static_cast<unsigned char>(ch));
  return text;
}

// The files a program makes in its folder, and those it reads there.
void remove_folder(const std::wstring& folder, const program_list::Program* p) {
  if (p != nullptr) {
    for (const auto* files : {&p->creates, &p->reads}) {
      for (const auto& name : *files) DeleteFileW((folder + L"\\" + wide(name)).c_str());
    }
  }
  RemoveDirectoryW(folder.c_str());
}

bool under_wine() {
  HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
  return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

// unseen: the program ended before the console's code pages could be looked
// at (heap-sort and quick-sort wait for nothing); the case is run again.
enum class Result { passed, failed, skipped, unseen };

Result run_case(const Case& c) {
  if (c.breaks_a_line_off && under_wine()) {
    std::fprintf(stderr, "%s: skipped: wine's console does not end a line at Ctrl-C\n", c.name);
    return Result::skipped;
  }
  // Not started at all: ended from outside in the middle of reading a line,
  // a program leaves wine's console a read that takes the next case's line.
  if (c.event == CTRL_BREAK_EVENT && under_wine()) {
    std::fprintf(stderr, "%s: skipped: wine sends no Ctrl-Break\n", c.name);
    return Result::skipped;
  }
  bool ok = true;
  auto fail = [&](const char* what) {
    std::fprintf(stderr, "%s: %s\n", c.name, what);
    ok = false;
  };
  const program_list::Program* program = program_list::find(c.program);
  if (program == nullptr) {
    fail("no folder of programs/ declares it");
    return Result::failed;
  }
  if (!take_console()) {
    fail("no console to run in");
    return Result::failed;
  }
  const std::wstring folder = new_folder();
  if (folder.empty()) {
    fail("no folder to run in");
    return Result::failed;
  }
  for (const auto& name : program->reads) {
    // A text of two lines for each file it reads: the pager pauses once, at its end.
    HANDLE text = CreateFileW((folder + L"\\" + wide(name)).c_str(), GENERIC_WRITE, 0, nullptr,
                              CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD written = 0;
    WriteFile(text, "one\ntwo\n", 8, &written, nullptr);
    CloseHandle(text);
  }

  DWORD console_mode = 0;
  GetConsoleMode(g_in, &console_mode);
  DWORD own_mode = console_mode;
  if (c.ctrl_c_a_key) {
    own_mode &= ~static_cast<DWORD>(ENABLE_PROCESSED_INPUT);
    SetConsoleMode(g_in, own_mode);
  }
  Run run;
  FlushConsoleInputBuffer(g_in);
  if (!start(c, folder, run)) {
    SetConsoleMode(g_in, console_mode);
    remove_folder(folder, program);
    return Result::failed;
  }
  // The program's code pages, those of its texts, are set before main: the
  // console reads them while it runs; its output code page only when its
  // output is the console.
  const UINT code_page = program->encoding == "cp1250" ? 1250 : 65001;
  const UINT output_code_page = c.output_console ? code_page : kOwnCodePage;
  bool unseen = false;
  if (!wait_until(run, [&] {
        return GetConsoleCP() == code_page && GetConsoleOutputCP() == output_code_page;
      })) {
    if (WaitForSingleObject(run.process.hProcess, 0) == WAIT_OBJECT_0) {
      unseen = true;
    } else {
      fail("the console's code pages were not the program's while it ran");
    }
  }
  type(c.typed);
  if (c.shown != nullptr) {
    if (!wait_until(run, [&] {
          return run.out.find(c.shown) != std::string::npos ||
                 screen().find(c.shown) != std::string::npos;
        })) {
      fail("what it was to show did not come");
    }
    // What comes later is typed at a key wait. While a program waits for a
    // key, Ctrl-C is a key: it turns the console's own handling off. Typed
    // before that, a Ctrl-C would be a console event in the middle of the
    // program's output instead.
    if (!c.later.empty() && !c.ctrl_c_a_key && !wait_until(run, [&] {
          DWORD mode = 0;
          return GetConsoleMode(g_in, &mode) && (mode & ENABLE_PROCESSED_INPUT) == 0;
        })) {
      fail("it did not come to a key wait with Ctrl-C a key");
    }
    type(c.later);
    if (c.event != kNoEvent && !GenerateConsoleCtrlEvent(c.event, 0)) {
      // wine 8 sends Ctrl-C but not Ctrl-Break.
      std::fprintf(stderr, "%s: skipped: this console does not send the event (error %lu)\n",
                   c.name, GetLastError());
      TerminateProcess(run.process.hProcess, 1);
      WaitForSingleObject(run.process.hProcess, INFINITE);
      SetConsoleMode(g_in, console_mode);
      remove_folder(folder, program);
      return Result::skipped;
    }
  }

  if (!wait_until(run,
                  [&] { return WaitForSingleObject(run.process.hProcess, 0) == WAIT_OBJECT_0; })) {
    fail("it did not end");
    TerminateProcess(run.process.hProcess, 1);
    WaitForSingleObject(run.process.hProcess, INFINITE);
  }
  collect(run);
  DWORD status = 0;
  GetExitCodeProcess(run.process.hProcess, &status);
  bool status_ok = status == c.status;
  if (c.status == kEndedByTheEvent) {
    status_ok = status == STATUS_CONTROL_C_EXIT || (status == 0 && under_wine());
  }
  if (!status_ok) {
    std::fprintf(stderr, "%s: exit status 0x%lX\n", c.name, status);
    ok = false;
  }
  if (GetConsoleCP() != kOwnCodePage || GetConsoleOutputCP() != kOwnCodePage) {
    std::fprintf(stderr, "%s: the console's code pages are %u and %u after it, not %u\n", c.name,
                 GetConsoleCP(), GetConsoleOutputCP(), kOwnCodePage);
    ok = false;
  }
  DWORD mode = 0;
  GetConsoleMode(g_in, &mode);
  if (mode != own_mode) {
    std::fprintf(stderr, "%s: the console's input mode is 0x%lX after it, not 0x%lX\n", c.name,
                 mode, own_mode);
    ok = false;
  }
  SetConsoleMode(g_in, console_mode);
  if (c.output != nullptr && run.out != c.output) {
    std::fprintf(stderr, "%s: it wrote\n  %s\nnot\n  %s\n", c.name, shown_bytes(run.out).c_str(),
                 shown_bytes(c.output).c_str());
    ok = false;
  }
  if (c.records >= 0) {
    // Whatever ended it, what was added before is in the index.
    HANDLE index = CreateFileW((folder + L"\\adatc.ind").c_str(), GENERIC_READ, FILE_SHARE_READ,
                               nullptr, OPEN_EXISTING, 0, nullptr);
    std::array<unsigned char, 48> bytes{};
    DWORD got = 0;
    ReadFile(index, bytes.data(), static_cast<DWORD>(bytes.size()), &got, nullptr);
    CloseHandle(index);
    if (got != 48 || bytes[4] != c.records) fail("the index does not hold what was added");
  }
  CloseHandle(run.process.hProcess);
  CloseHandle(run.process.hThread);
  if (run.output != nullptr) CloseHandle(run.output);
  remove_folder(folder, program);
  if (ok && unseen) return Result::unseen;
  return ok ? Result::passed : Result::failed;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<Case> cases = all_cases();
  if (argc == 2 && std::strcmp(argv[1], "--list") == 0) {
    for (const auto& c : cases) std::printf("%s\n", c.name);
    return 0;
  }
  std::vector<const Case*> chosen;
  for (int i = 1; i < argc; ++i) {
    const Case* named = nullptr;
    for (const auto& c : cases) {
      if (std::strcmp(c.name, argv[i]) == 0) named = &c;
    }
    if (named == nullptr) {
      std::fprintf(stderr, "no case named %s\n", argv[i]);
      return 2;
    }
    chosen.push_back(named);
  }
  if (chosen.empty()) {
    for (const auto& c : cases) chosen.push_back(&c);
  }
  int failed = 0;
  int skipped = 0;
  for (const Case* c : chosen) {
    Result result = run_case(*c);
    for (int again = 0; again < 4 && result == Result::unseen; ++again) result = run_case(*c);
    if (result == Result::unseen) {
      std::fprintf(stderr, "%s: it always ended before its code pages could be seen\n", c->name);
      result = Result::failed;
    }
    if (result == Result::failed) ++failed;
    if (result == Result::skipped) ++skipped;
    std::fprintf(stderr, "%s: %s\n", c->name,
                 result == Result::passed   ? "passed"
                 : result == Result::failed ? "FAILED"
                                            : "skipped");
  }
  std::fprintf(stderr, "%zu cases: %d failed, %d skipped\n", chosen.size(), failed, skipped);
  if (failed > 0) return 1;
  return skipped == static_cast<int>(chosen.size()) ? kSkipped : 0;
}
