#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <initializer_list>

#include <fcntl.h>
#include <unistd.h>

#include "console/program_platform.hpp"
#include "console/utf8_terminal_posix.hpp"

namespace console {
namespace {

volatile sig_atomic_t g_reader_gone = 0;
void (*g_on_end)(int) = nullptr;

extern "C" void on_reader_gone(int sig) {
  g_reader_gone = 1;
  g_on_end(sig);
}

// Puts `handler` in place of the default action; a signal the program was
// started immune to stays ignored.
void catch_unless_ignored(int sig, void (*handler)(int)) {
  struct sigaction old {};
  if (sigaction(sig, nullptr, &old) != 0 || old.sa_handler == SIG_IGN) return;
  struct sigaction sa {};
  sa.sa_handler = handler;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART;
  sigaction(sig, &sa, nullptr);
}

}  // namespace

void open_missing_standard_streams() {
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    // The lowest free descriptor is this one, since those below it are open.
    int null = open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
    if (null >= 0 && null != fd) {
      dup2(null, fd);
      close(null);
    }
  }
}

// A terminal is left as it is; a Windows-1250 program's bytes are translated
// for one whose locale speaks UTF-8.
void take_console_for(Encoding texts) {
  if (texts == Encoding::cp1250) speak_utf8_at_terminals();
}

void catch_ending_signals(void (*on_end)(int)) {
  g_on_end = on_end;
  for (int sig : {SIGINT, SIGTERM, SIGHUP}) catch_unless_ignored(sig, on_end);
  // Writes to a reader that went away then fail, which the program sees.
  catch_unless_ignored(SIGPIPE, on_reader_gone);
}

bool reader_went_away() { return g_reader_gone != 0; }

void end_as_reader_gone() {
  std::signal(SIGPIPE, SIG_DFL);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, SIGPIPE);
  sigprocmask(SIG_UNBLOCK, &only, nullptr);
  raise(SIGPIPE);
  std::_Exit(1);
}

}  // namespace console
