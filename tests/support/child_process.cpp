#include "tests/support/child_process.hpp"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <stdexcept>

#include <fcntl.h>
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

#include "tests/support/judged_build.hpp"

namespace testing_support {

namespace {

using Clock = std::chrono::steady_clock;

int ms_left(Clock::time_point deadline) {
  auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
  return left.count() < 0 ? 0 : static_cast<int>(std::min<long long>(left.count(), 1'000'000));
}

// The command as execvp takes it, made before forking: the child calls
// nothing that allocates.
std::vector<char*> argv_of(const Launch& launch) {
  if (launch.command.empty()) throw std::invalid_argument("no command to start");
  std::vector<char*> argv;
  for (const auto& word : launch.command) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);
  return argv;
}

// In the forked child: the signals as the launch says, the folder, then the
// program. An ignored signal stays ignored across exec, and so does the
// mask, so both are set here; a caught one is reset by exec itself.
[[noreturn]] void become(const Launch& launch, char* const* argv) {
  struct sigaction action {};
  sigemptyset(&action.sa_mask);
  action.sa_handler = SIG_DFL;
  for (int sig = 1; sig < NSIG; ++sig) {
    if (sig != SIGKILL && sig != SIGSTOP) sigaction(sig, &action, nullptr);
  }
  action.sa_handler = SIG_IGN;
  for (int sig : launch.ignored) sigaction(sig, &action, nullptr);
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
  if (!launch.workdir.empty() && chdir(launch.workdir.c_str()) != 0) _exit(127);
  // The tests are one thread, so the environment may be changed here.
  if (!launch.locale.empty()) setenv("LC_ALL", launch.locale.c_str(), 1);
  execvp(argv[0], argv);
  _exit(127);
}

// Written to without ever blocking, so that a program that stops reading
// cannot hold the test past its limit; read only once poll says so.
void set_close_on_exec(int fd) { fcntl(fd, F_SETFD, FD_CLOEXEC); }
void set_non_blocking(int fd) { fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK); }

}  // namespace

Child::Child(const Launch& launch, Through through) : through_(through) {
  std::vector<char*> argv = argv_of(launch);
  // Writing to a program that has ended fails with EPIPE instead of ending
  // the test.
  std::signal(SIGPIPE, SIG_IGN);
  if (through == Through::terminal) {
    winsize size{};
    size.ws_row = 24;
    size.ws_col = 80;
    int master = -1;
    pid_ = forkpty(&master, nullptr, nullptr, &size);
    if (pid_ < 0) throw std::runtime_error("forkpty failed");
    if (pid_ == 0) become(launch, argv.data());
    set_close_on_exec(master);
    set_non_blocking(master);
    terminal_ = in_ = out_fd_ = master;
    return;
  }
  // All close-on-exec, so that no other program a test starts holds them.
  int ends[6] = {-1, -1, -1, -1, -1, -1};
  if (pipe(ends) != 0 || pipe(ends + 2) != 0 || pipe(ends + 4) != 0) {
    for (int fd : ends) {
      if (fd >= 0) close(fd);
    }
    throw std::runtime_error("pipe failed");
  }
  for (int fd : ends) set_close_on_exec(fd);
  pid_ = fork();
  if (pid_ < 0) {
    for (int fd : ends) close(fd);
    throw std::runtime_error("fork failed");
  }
  if (pid_ == 0) {
    // dup2 clears close-on-exec on the copies, so only these three stay open.
    dup2(ends[0], STDIN_FILENO);
    dup2(ends[3], STDOUT_FILENO);
    dup2(ends[5], STDERR_FILENO);
    setsid();
    become(launch, argv.data());
  }
  close(ends[0]);
  close(ends[3]);
  close(ends[5]);
  in_ = ends[1];
  out_fd_ = ends[2];
  err_fd_ = ends[4];
  set_non_blocking(in_);
}

Child::~Child() {
  if (!reaped_) {
    kill(pid_, SIGKILL);
    reap(true);
  }
  if (through_ == Through::terminal) {
    close(terminal_);
  } else {
    for (int fd : {in_, out_fd_, err_fd_}) {
      if (fd >= 0) close(fd);
    }
  }
}

void Child::close_fd(int& fd) {
  // The terminal is one descriptor for input and output, closed only at the end.
  if (fd >= 0 && through_ == Through::pipes) close(fd);
  fd = -1;
}

void Child::close_input() {
  if (through_ == Through::pipes) close_fd(in_);
}

void Child::take(int fd, const char* bytes, std::size_t count) {
  const bool error_output = fd == err_fd_;
  std::string& text = error_output ? err_ : out_;
  if (through_ == Through::terminal || !judged_build().crlf) {
    text.append(bytes, count);
    return;
  }
  std::string& raw = error_output ? raw_err_ : raw_out_;
  raw.append(bytes, count);
  // All of it folded again, so that a CR LF split between two reads is
  // folded, and folded once.
  text = read_in_text_mode(raw);
}

std::size_t Child::pump(int wait_ms, const std::string* input, std::size_t* written) {
  const bool writing = input != nullptr && in_ >= 0 && *written < input->size();
  pollfd fds[3] = {{out_fd_, POLLIN, 0}, {err_fd_, POLLIN, 0}, {writing ? in_ : -1, POLLOUT, 0}};
  // Interrupted, it reports nothing ready: the caller's loop polls again.
  if (poll(fds, 3, wait_ms) <= 0) return 0;
  std::size_t arrived = 0;
  char buffer[4096];
  for (int i = 0; i < 2; ++i) {
    int& fd = i == 0 ? out_fd_ : err_fd_;
    if (fd < 0 || (fds[i].revents & (POLLIN | POLLHUP | POLLERR)) == 0) continue;
    ssize_t got;
    do {
      got = read(fd, buffer, sizeof buffer);
    } while (got < 0 && errno == EINTR);
    if (got > 0) {
      take(fd, buffer, static_cast<std::size_t>(got));
      arrived += static_cast<std::size_t>(got);
    } else if (got == 0 || errno != EAGAIN) {
      // The end, or EIO once the program and its terminal are gone.
      close_fd(fd);
    }
  }
  if (writing && (fds[2].revents & (POLLOUT | POLLHUP | POLLERR)) != 0) {
    ssize_t put;
    do {
      put = write(in_, input->data() + *written, input->size() - *written);
    } while (put < 0 && errno == EINTR);
    if (put > 0) {
      *written += static_cast<std::size_t>(put);
    } else if (put < 0 && errno != EAGAIN) {
      close_fd(in_);  // it has closed its input: nothing more can go in
    }
  }
  return arrived;
}

bool Child::send(const std::string& bytes, std::chrono::milliseconds limit) {
  const auto deadline = Clock::now() + limit;
  std::size_t written = 0;
  while (written < bytes.size()) {
    if (in_ < 0 || ms_left(deadline) == 0) return false;
    pump(std::min(ms_left(deadline), 50), &bytes, &written);
  }
  return true;
}

bool Child::wait_for(const std::string& text, std::size_t from, std::chrono::milliseconds limit) {
  const auto deadline = Clock::now() + limit;
  while (out_.find(text, from) == std::string::npos) {
    if (out_fd_ < 0 || ms_left(deadline) == 0) return false;
    pump(std::min(ms_left(deadline), 50));
  }
  return true;
}

std::string Child::read_quiet(std::chrono::milliseconds quiet, std::chrono::milliseconds limit) {
  const std::size_t start = out_.size();
  const auto deadline = Clock::now() + limit;
  auto quiet_from = Clock::now() + quiet;
  while (ms_left(deadline) > 0 && ms_left(quiet_from) > 0 && (out_fd_ >= 0 || err_fd_ >= 0)) {
    if (pump(std::min(ms_left(deadline), ms_left(quiet_from))) > 0) {
      quiet_from = Clock::now() + quiet;
    }
  }
  return out_.substr(start);
}

void Child::signal(int sig) {
  // Once reaped, its process id may already be another's.
  if (!reaped_) kill(pid_, sig);
}

bool Child::reap(bool block) {
  int wait_status = 0;
  pid_t done;
  do {
    done = waitpid(pid_, &wait_status, block ? 0 : WNOHANG);
  } while (done < 0 && errno == EINTR);
  if (done == 0) return false;
  reaped_ = true;
  if (done == pid_ && WIFEXITED(wait_status)) {
    exited_ = true;
    status_ = WEXITSTATUS(wait_status);
  } else if (done == pid_ && WIFSIGNALED(wait_status)) {
    signal_ = WTERMSIG(wait_status);
  }
  return true;
}

bool Child::ends_within(std::chrono::milliseconds limit) {
  const auto deadline = Clock::now() + limit;
  int pause_ms = 1;
  for (;;) {
    if (reaped_ || reap(false)) {
      // Under a terminal, what it showed before it ended is all there is,
      // even while a program it started still holds the terminal; through
      // pipes, the output ends when the last writer closes it.
      if (through_ == Through::terminal) {
        while (out_fd_ >= 0 && pump(0) > 0) {
        }
        return true;
      }
      if (out_fd_ < 0 && err_fd_ < 0) return true;
    }
    if (ms_left(deadline) == 0) return false;
    if (out_fd_ >= 0 || err_fd_ >= 0) {
      pump(std::min(ms_left(deadline), 20));
    } else {
      // Its outputs are closed and it has not ended yet: usually a matter of
      // microseconds, looked at again after a pause that grows.
      poll(nullptr, 0, std::min(ms_left(deadline), pause_ms));
      pause_ms = std::min(pause_ms * 2, 20);
    }
  }
}

bool Child::wait_exit(std::chrono::milliseconds limit) {
  if (ends_within(limit)) return true;
  if (!reaped_) {
    kill(pid_, SIGKILL);
    reap(true);
  }
  timed_out_ = true;
  return false;
}

}  // namespace testing_support
