// POSIX: keys from the terminal in non-canonical mode, restored on every way
// out of a wait, and from standard input as a script when that is a pipe or a
// file.
#include "console/key_input.hpp"

#include <array>
#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <sys/select.h>
#include <termios.h>
#include <unistd.h>

#include "console/cp1250_utf8.hpp"
#include "console/key_decoder.hpp"
#include "console/key_input_platform.hpp"
#include "console/utf8_terminal_posix.hpp"

namespace console {
namespace {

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

// ---- the terminal's bytes ----

bool g_interrupted = false;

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
    if (ready <= 0) return kNoByte;
  }
  unsigned char byte = 0;
  ssize_t got = read(STDIN_FILENO, &byte, 1);
  if (got == 1) return byte;
  if (got < 0 && errno == EINTR) g_interrupted = true;
  return kNoByte;
}

// ---- characters typed as UTF-8 ----

// At a terminal that speaks UTF-8, a Windows-1250 program's key is one
// character, however many bytes it takes: they arrive together, and become
// its one byte.
constexpr int kCharacterRestWaitMs = 50;
Utf8Decoder g_typed;
int g_byte_read_ahead = kNoByte;  // one that cut a character short, and starts the next

int typed_byte(int wait_ms) {
  if (!keys_come_as_utf8()) return terminal_byte(wait_ms);
  for (;;) {
    int byte = g_byte_read_ahead;
    g_byte_read_ahead = kNoByte;
    if (byte == kNoByte) byte = terminal_byte(wait_ms);
    if (byte == kNoByte) {
      int cut = utf8_cut_short(g_typed);
      return cut == kCharacterUnderWay ? kNoByte : cut;
    }
    bool taken = true;
    int code = utf8_to_cp1250(g_typed, static_cast<unsigned char>(byte), taken);
    if (!taken) g_byte_read_ahead = byte;
    if (code != kCharacterUnderWay) return code;
    wait_ms = kCharacterRestWaitMs;
  }
}

void forget_typed() {
  g_typed = Utf8Decoder{};
  g_byte_read_ahead = kNoByte;
}

// A byte read while looking for a sequence, but not part of it, is the next key.
constexpr ByteSource kTerminal{typed_byte, queue_code, false};

}  // namespace

bool waits_ended() { return g_waits_ended != 0; }

int wait_for_key() {
  if (!isatty(STDIN_FILENO)) return decode_stdin();

  if (g_terminal < 0) g_terminal = fcntl(STDIN_FILENO, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
  if (g_terminal < 0 || tcgetattr(g_terminal, &g_saved) != 0) return kNoKey;
  g_interrupted = false;
  WaitGuard guard;
  const int code = decode_bytes(kTerminal);
  if (g_interrupted || g_waits_ended) {
    drop_pending();
    forget_typed();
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
