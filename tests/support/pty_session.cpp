#include "tests/support/pty_session.hpp"

#include <algorithm>
#include <csignal>
#include <stdexcept>

#include <langinfo.h>
#include <locale.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#if defined(__APPLE__)
#include <xlocale.h>
#endif

#include "tests/support/child_process.hpp"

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
  std::vector<std::string> command{program};
  command.insert(command.end(), args.begin(), args.end());
  pid_ = start_in_terminal({command, workdir, {}, locale}, master_);
}

PtySession::~PtySession() {
  if (!ended_) kill_and_reap(pid_);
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
