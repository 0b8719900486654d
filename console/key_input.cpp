#include "console/key_input.hpp"

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>

#include <fcntl.h>
#include <sys/select.h>
#include <termios.h>
#include <unistd.h>

namespace console {
namespace {

constexpr int kEscWaitMs = 100;  // a lone Esc: nothing follows within this
constexpr int kSeqWaitMs = 50;   // the rest of a sequence arrives at once
constexpr int kNone = -1;

// ---- raw mode, restored on every way out of a wait ----

// The mode is switched and restored through a descriptor of the terminal of
// our own, so that it can still be put back once end_waits has put standard
// input elsewhere. Taken at the first wait on a terminal, kept to the end.
volatile sig_atomic_t g_terminal = -1;
termios g_saved{};
volatile sig_atomic_t g_raw = 0;

void enable_raw() {
  termios raw = g_saved;
  raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);  // ISIG stays: Ctrl-C works
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  // Marked first: a signal that comes the moment the mode is switched must
  // still find it to restore. Restoring a mode not yet left is harmless.
  g_raw = 1;
  // TCSANOW: keys typed ahead must not be thrown away.
  tcsetattr(g_terminal, TCSANOW, &raw);
}

void disable_raw() {
  if (g_raw) {
    tcsetattr(g_terminal, TCSANOW, &g_saved);
    g_raw = 0;
  }
}

// Ctrl-\ ends the program from the keyboard too, so it restores the mode as well.
constexpr std::array<int, 4> kEndingSignals{SIGINT, SIGTERM, SIGHUP, SIGQUIT};

// A handler runs with its own signal blocked: raised again at its default
// action, the signal must be let through at once.
void raise_default(int sig) {
  signal(sig, SIG_DFL);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, sig);
  sigprocmask(SIG_UNBLOCK, &only, nullptr);
  raise(sig);
}

void on_ending_signal(int sig) {
  disable_raw();
  raise_default(sig);
}

void install(int sig, void (*handler)(int));

void on_stop_signal(int) {
  int saved_errno = errno;
  disable_raw();
  raise_default(SIGTSTP);  // stops here until the shell resumes us
  // Resumed: the wait goes on in raw mode.
  install(SIGTSTP, on_stop_signal);
  enable_raw();
  errno = saved_errno;
}

void install(int sig, void (*handler)(int)) {
  struct sigaction sa {};
  sa.sa_handler = handler;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART;  // only a handler of the program's own interrupts
  sigaction(sig, &sa, nullptr);
}

// Our handlers are set only where the program left the default action, so a
// program that handles a signal itself sees its wait interrupted instead.
struct WaitGuard {
  std::array<bool, kEndingSignals.size()> ours{};
  bool ours_stop = false;

  WaitGuard() {
    for (std::size_t i = 0; i < kEndingSignals.size(); ++i) {
      ours[i] = take_if_default(kEndingSignals[i], on_ending_signal);
    }
    ours_stop = take_if_default(SIGTSTP, on_stop_signal);
    enable_raw();
  }
  ~WaitGuard() {
    disable_raw();
    for (std::size_t i = 0; i < kEndingSignals.size(); ++i) {
      if (ours[i]) signal(kEndingSignals[i], SIG_DFL);
    }
    if (ours_stop) signal(SIGTSTP, SIG_DFL);
  }
  WaitGuard(const WaitGuard&) = delete;
  WaitGuard& operator=(const WaitGuard&) = delete;

  static bool take_if_default(int sig, void (*handler)(int)) {
    struct sigaction old {};
    if (sigaction(sig, nullptr, &old) != 0 || old.sa_handler != SIG_DFL) return false;
    install(sig, handler);
    return true;
  }
};

// ---- ending the waits ----

volatile sig_atomic_t g_waits_ended = 0;

// Opened before any handler may need it: the null device, to be put over
// standard input. It is kept clear of the standard descriptors, so that one
// the program was started without stays closed.
int open_null_input() {
  int fd = open("/dev/null", O_RDONLY | O_CLOEXEC);
  if (fd >= 0 && fd <= STDERR_FILENO) {
    int high = fcntl(fd, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
    close(fd);
    fd = high;
  }
  return fd;
}
const int g_null_input = open_null_input();

// ---- byte sources ----

// Codes decoded but not yet delivered: the second code of a pair, or on a
// terminal a byte read while looking for a sequence.
std::array<int, 4> g_pending{};
int g_pending_count = 0;
bool g_interrupted = false;

void push_pending(int code) {
  if (g_pending_count < static_cast<int>(g_pending.size())) g_pending[g_pending_count++] = code;
}

int pop_pending() {
  int code = g_pending[0];
  for (int i = 1; i < g_pending_count; ++i) g_pending[i - 1] = g_pending[i];
  --g_pending_count;
  return code;
}

// A terminal byte; wait_ms < 0 waits as long as it takes. Bytes are read
// from standard input itself, so that end_waits ends a read that is about to
// start as surely as one in progress: it finds the null device.
int terminal_byte(int wait_ms) {
  if (wait_ms >= 0) {
    // select, not poll: macOS's poll does not take terminals.
    int ready;
    do {
      fd_set readable;
      FD_ZERO(&readable);
      FD_SET(STDIN_FILENO, &readable);
      timeval limit{wait_ms / 1000, (wait_ms % 1000) * 1000};
      ready = select(STDIN_FILENO + 1, &readable, nullptr, nullptr, &limit);
    } while (ready < 0 && errno == EINTR && !g_interrupted && !g_waits_ended);
    if (ready <= 0) return kNone;
  }
  unsigned char byte = 0;
  ssize_t got = read(STDIN_FILENO, &byte, 1);
  if (got == 1) return byte;
  if (got < 0 && errno == EINTR) g_interrupted = true;
  return kNone;
}

struct Source {
  bool terminal;

  int first() const { return terminal ? terminal_byte(-1) : std::getchar(); }
  int next(int wait_ms) const {
    if (terminal) return terminal_byte(wait_ms);
    int c = std::getchar();
    return c == EOF ? kNone : c;
  }
  void unread(int byte) const {
    if (terminal) {
      push_pending(byte);
    } else {
      std::ungetc(byte, stdin);
    }
  }
};

// ---- escape sequences ----

int navigation_code(int final_byte, int first_param) {
  switch (final_byte) {
    case 'A': return kUp;
    case 'B': return kDown;
    case 'H': return kHome;
    case 'F': return kEnd;
    case '~':
      switch (first_param) {
        case 1:
        case 7: return kHome;
        case 4:
        case 8: return kEnd;
        case 5: return kPageUp;
        case 6: return kPageDown;
        default: return kOtherKey;
      }
    default: return kOtherKey;
  }
}

// After ESC and its introducer '[' or 'O': parameter bytes, intermediate
// bytes, one final byte. Returns the second code of the pair; a byte that
// broke the sequence off is left in `stray`.
int read_sequence(const Source& src, int introducer, int& stray) {
  int first_param = 0;
  bool in_first_param = true;
  int c = src.next(kSeqWaitMs);
  if (introducer == '[' && c == '[') {
    // The Linux console's F1 to F5 send ESC [ [ and a letter: one byte more.
    c = src.next(kSeqWaitMs);
    if (c < 0x40 || c > 0x7E) stray = c;
    return kOtherKey;
  }
  while (c >= 0x30 && c <= 0x3F) {
    if (in_first_param && c >= '0' && c <= '9') {
      if (first_param < 1000) first_param = first_param * 10 + (c - '0');
    } else {
      in_first_param = false;
    }
    c = src.next(kSeqWaitMs);
  }
  while (c >= 0x20 && c <= 0x2F) c = src.next(kSeqWaitMs);
  if (c >= 0x40 && c <= 0x7E) return navigation_code(c, first_param);
  stray = c;  // not part of a sequence: a key of its own
  return kOtherKey;
}

int decode(const Source& src) {
  int c;
  if (src.terminal) {
    c = src.first();
  } else {
    // Line breaks separate answers, as on a terminal, where the line break
    // that ends an answer is never a key.
    do {
      c = src.first();
    } while (c == '\n' || c == '\r');
  }
  if (c == EOF || c == kNone) return kNoKey;
  if (c == kPrefix && !src.terminal) {
    // A NUL byte and the byte after it are a pair as they stand, as a script
    // writes a navigation key: the second byte is neither skipped nor decoded.
    int second = src.next(0);
    if (second != kNone) push_pending(second);
    return kPrefix;
  }
  if (c != kEsc) return c;

  int introducer = src.next(kEscWaitMs);
  if (introducer == '[' || introducer == 'O') {
    int stray = kNone;
    push_pending(read_sequence(src, introducer, stray));
    if (stray != kNone) src.unread(stray);
    return kPrefix;
  }
  if (introducer != kNone) src.unread(introducer);
  return kEsc;
}

}  // namespace

int _getch() {
  std::fflush(stdout);
  if (g_waits_ended) return kNoKey;
  if (g_pending_count > 0) return pop_pending();

  if (!isatty(STDIN_FILENO)) return decode(Source{false});

  if (g_terminal < 0) g_terminal = fcntl(STDIN_FILENO, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
  if (g_terminal < 0 || tcgetattr(g_terminal, &g_saved) != 0) return kNoKey;
  g_interrupted = false;
  WaitGuard guard;
  int code = decode(Source{true});
  if (g_interrupted || g_waits_ended) {
    g_pending_count = 0;
    return kNoKey;
  }
  return code;
}

// Only async-signal-safe calls. A read already blocked on the terminal is
// interrupted by the signal itself and, if the handler restarts it, finds the
// null device; one that starts later finds it too.
void end_waits() {
  int saved_errno = errno;
  g_waits_ended = 1;
  int fd = g_null_input >= 0 ? g_null_input : open("/dev/null", O_RDONLY | O_CLOEXEC);
  if (fd >= 0) dup2(fd, STDIN_FILENO);
  if (fd >= 0 && fd != g_null_input) close(fd);
  errno = saved_errno;
}

}  // namespace console
