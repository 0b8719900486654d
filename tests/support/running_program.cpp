/*
 * Keeps a program running behind three pipes. send writes its input, and read_some polls its
 * output and error and keeps raw and text-mode copies of each. wait_for and wait_exit loop on
 * read_some until text appears or both pipes close. A descriptor of -1 marks a closed pipe; ended_
 * marks the process as reaped, after which signal and the destructor leave it alone.
 */
#include "tests/support/running_program.hpp"

#include <cerrno>
#include <csignal>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/support/child_process.hpp"
#include "tests/support/judged_build.hpp"

namespace testing_support {

RunningProgram::RunningProgram(const std::string& program, const std::string& workdir,
                               const std::vector<int>& ignored) {
  const PipedChild child = start_piped({program_command(program), workdir, ignored});
  pid_ = child.pid;
  in_ = child.in;
  out_fd_ = child.out;
  err_fd_ = child.err;
}

RunningProgram::~RunningProgram() {
  if (!ended_) kill_and_reap(pid_);
  for (int fd : {in_, out_fd_, err_fd_}) {
    if (fd >= 0) close(fd);
  }
}

void RunningProgram::send(const std::string& bytes) {
  std::size_t written = 0;
  while (in_ >= 0 && written < bytes.size()) {
    ssize_t put = write(in_, bytes.data() + written, bytes.size() - written);
    // An interrupted write is retried, and a partial write goes on from where it stopped.
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) break;  // it has closed its input: the rest cannot matter
    written += static_cast<std::size_t>(put);
  }
}

void RunningProgram::close_input() {
  if (in_ >= 0) close(in_);
  in_ = -1;
}

bool RunningProgram::read_some(int wait_ms) {
  if (out_fd_ < 0 && err_fd_ < 0) return false;
  pollfd fds[2] = {{out_fd_, POLLIN, 0}, {err_fd_, POLLIN, 0}};
  // A timeout or a failed poll still reports open pipes, so callers stop only on their own
  // deadline.
  if (poll(fds, 2, wait_ms) <= 0) return true;
  char buffer[4096];
  for (int i = 0; i < 2; ++i) {
    int& fd = i == 0 ? out_fd_ : err_fd_;
    if (fd < 0 || (fds[i].revents & (POLLIN | POLLHUP | POLLERR)) == 0) continue;
    ssize_t got = read(fd, buffer, sizeof buffer);
    if (got > 0) {
      std::string& raw = i == 0 ? raw_out_ : raw_err_;
      raw.append(buffer, static_cast<std::size_t>(got));
      // All of it read again, so that a CR LF split between two reads is
      // folded, and folded once.
      (i == 0 ? out_ : err_) = read_in_text_mode(raw);
    } else if (got == 0 || errno != EINTR) {
      close(fd);
      fd = -1;
    }
  }
  return true;
}

bool RunningProgram::wait_for(const std::string& text, std::size_t from,
                              std::chrono::milliseconds limit) {
  auto deadline = std::chrono::steady_clock::now() + limit;
  while (out_.find(text, from) == std::string::npos) {
    if (std::chrono::steady_clock::now() > deadline || !read_some(10)) return false;
  }
  return true;
}

void RunningProgram::signal(int sig) {
  if (!ended_) kill(pid_, sig);
}

bool RunningProgram::wait_exit(std::chrono::milliseconds limit) {
  if (ended_) return true;
  auto deadline = std::chrono::steady_clock::now() + limit;
  // Output is drained while waiting so the program never blocks on a full pipe; read_some returns
  // false once both pipes are closed.
  while (read_some(10)) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid_, SIGKILL);
      break;
    }
  }
  int status = 0;
  waitpid(pid_, &status, 0);
  ended_ = true;
  take_ending(status, exited_, status_, signal_);
  // waitpid blocks without a limit, after the SIGKILL if one was sent; the result is false when
  // the deadline had already passed.
  return std::chrono::steady_clock::now() <= deadline;
}

}  // namespace testing_support
