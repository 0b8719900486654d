#include "tests/support/pty_session.hpp"

#include <csignal>
#include <cstring>
#include <stdexcept>

#include <langinfo.h>
#include <locale.h>
#include <poll.h>
#if defined(SUITE_HAVE_PTY_H)
#include <pty.h>
#elif defined(SUITE_HAVE_UTIL_H)
#include <util.h>
#else
#include <libutil.h>
#endif
#include <sys/wait.h>
#include <unistd.h>
#if defined(__APPLE__)
#include <xlocale.h>
#endif

#include "tests/support/program_run.hpp"

// Not declared by every system's headers.
extern char** environ;

namespace testing_support {

using Clock = std::chrono::steady_clock;

namespace {
int ms_left(Clock::time_point deadline) {
  auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
  return left.count() < 0 ? 0 : static_cast<int>(left.count());
}
}  // namespace

std::string utf8_locale() {
  for (const char* name : {"C.UTF-8", "C.utf8", "en_US.UTF-8"}) {
    locale_t found = newlocale(LC_CTYPE_MASK, name, static_cast<locale_t>(0));
    if (found == static_cast<locale_t>(0)) continue;
    std::string codeset = nl_langinfo_l(CODESET, found);
    freelocale(found);
    if (codeset == "UTF-8") return name;
  }
  return "";
}

PtySession::PtySession(const std::string& program, const std::string& workdir,
                       const std::vector<std::string>& args, const std::string& locale) {
  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  for (const auto& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  // The environment as it is, but for the locale, made before the fork.
  const std::string lc_all = "LC_ALL=" + locale;
  std::vector<char*> envp;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    if (std::strncmp(*entry, "LC_ALL=", 7) != 0) envp.push_back(*entry);
  }
  envp.push_back(const_cast<char*>(lc_all.c_str()));
  envp.push_back(nullptr);
  winsize size{};
  size.ws_row = 24;
  size.ws_col = 80;
  pid_ = forkpty(&master_, nullptr, nullptr, &size);
  if (pid_ < 0) throw std::runtime_error("forkpty failed");
  if (pid_ == 0) {
    if (!workdir.empty() && chdir(workdir.c_str()) != 0) _exit(127);
    // Signals at their default action, whatever the test runner set.
    for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGTSTP, SIGPIPE}) ::signal(sig, SIG_DFL);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    execve(program.c_str(), argv.data(), envp.data());
    _exit(127);
  }
}

PtySession::~PtySession() {
  if (!ended_) {
    kill(pid_, SIGKILL);
    int status = 0;
    waitpid(pid_, &status, 0);
  }
  close(master_);
}

void PtySession::send(const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t put = write(master_, bytes.data() + done, bytes.size() - done);
    if (put <= 0) break;
    done += static_cast<std::size_t>(put);
  }
}

void PtySession::interrupt() { send("\x03"); }

void PtySession::signal_program(int sig) {
  if (!ended_) kill(pid_, sig);
}

bool PtySession::read_some(int wait_ms) {
  pollfd pfd{master_, POLLIN, 0};
  if (poll(&pfd, 1, wait_ms) <= 0) return false;
  char buffer[4096];
  ssize_t got = read(master_, buffer, sizeof buffer);
  if (got <= 0) return false;  // EIO once the program and its terminal are gone
  screen_.append(buffer, static_cast<std::size_t>(got));
  return true;
}

bool PtySession::wait_for(const std::string& text, std::size_t from,
                          std::chrono::milliseconds limit) {
  auto deadline = Clock::now() + limit;
  while (screen_.find(text, from) == std::string::npos) {
    if (ms_left(deadline) == 0) return false;
    read_some(std::min(ms_left(deadline), 50));
  }
  return true;
}

std::string PtySession::read_quiet(std::chrono::milliseconds quiet,
                                   std::chrono::milliseconds limit) {
  std::size_t start = screen_.size();
  auto deadline = Clock::now() + limit;
  while (ms_left(deadline) > 0 &&
         read_some(std::min(ms_left(deadline), static_cast<int>(quiet.count())))) {
  }
  return screen_.substr(start);
}

bool PtySession::wait_key_wait(std::chrono::milliseconds limit) {
  auto deadline = Clock::now() + limit;
  while ((mode().c_lflag & ICANON) != 0) {
    if (ms_left(deadline) == 0) return false;
    read_some(std::min(ms_left(deadline), 5));
  }
  return true;
}

termios PtySession::mode() const {
  termios mode{};
  tcgetattr(master_, &mode);
  return mode;
}

bool PtySession::wait_exit(std::chrono::milliseconds limit) {
  auto deadline = Clock::now() + limit;
  while (!ended_) {
    int status = 0;
    pid_t done = waitpid(pid_, &status, WNOHANG);
    if (done == pid_) {
      ended_ = true;
      take_ending(status, exited_, status_, signal_);
      while (read_some(0)) {
      }
      break;
    }
    if (ms_left(deadline) == 0) return false;
    read_some(std::min(ms_left(deadline), 20));
  }
  return true;
}

}  // namespace testing_support
