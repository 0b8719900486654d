#include "tests/support/running_program.hpp"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/support/program_run.hpp"

namespace testing_support {

RunningProgram::RunningProgram(const std::string& program, const std::string& workdir,
                               const std::vector<int>& ignored) {
  std::vector<std::string> command = program_command(program);
  std::vector<char*> argv;
  for (auto& word : command) argv.push_back(word.data());
  argv.push_back(nullptr);
  crlf_ = std::getenv("SUITE_CRLF") != nullptr;
  int in[2], out[2], err[2];
  if (pipe(in) != 0 || pipe(out) != 0 || pipe(err) != 0) throw std::runtime_error("pipe failed");
  // Close-on-exec, so that no other program a test starts holds these ends.
  for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) fcntl(fd, F_SETFD, FD_CLOEXEC);
  ::signal(SIGPIPE, SIG_IGN);  // it may end before reading what it was sent
  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error("fork failed");
  if (pid_ == 0) {
    dup2(in[0], STDIN_FILENO);
    dup2(out[1], STDOUT_FILENO);
    dup2(err[1], STDERR_FILENO);
    for (int s : {SIGINT, SIGTERM, SIGHUP, SIGPIPE}) ::signal(s, SIG_DFL);
    for (int s : ignored) ::signal(s, SIG_IGN);
    setsid();  // no controlling terminal: standard input is only the pipe
    if (chdir(workdir.c_str()) != 0) _exit(127);
    execvp(argv[0], argv.data());
    _exit(127);
  }
  close(in[0]);
  close(out[1]);
  close(err[1]);
  in_ = in[1];
  out_fd_ = out[0];
  err_fd_ = err[0];
}

RunningProgram::~RunningProgram() {
  if (!ended_) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  for (int fd : {in_, out_fd_, err_fd_}) {
    if (fd >= 0) close(fd);
  }
}

void RunningProgram::send(const std::string& bytes) {
  std::size_t written = 0;
  while (in_ >= 0 && written < bytes.size()) {
    ssize_t put = write(in_, bytes.data() + written, bytes.size() - written);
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
  if (poll(fds, 2, wait_ms) <= 0) return true;
  char buffer[4096];
  for (int i = 0; i < 2; ++i) {
    int& fd = i == 0 ? out_fd_ : err_fd_;
    if (fd < 0 || (fds[i].revents & (POLLIN | POLLHUP | POLLERR)) == 0) continue;
    ssize_t got = read(fd, buffer, sizeof buffer);
    if (got > 0) {
      std::string& text = i == 0 ? out_ : err_;
      text.append(buffer, static_cast<std::size_t>(got));
      // All of it is searched again, so a CR LF split between two reads is found.
      if (crlf_) {
        std::size_t at = 0;
        while ((at = text.find("\r\n", at)) != std::string::npos) text.erase(at, 1);
      }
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
  return std::chrono::steady_clock::now() <= deadline;
}

}  // namespace testing_support
