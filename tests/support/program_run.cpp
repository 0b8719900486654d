#include "tests/support/program_run.hpp"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <stdexcept>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testing_support {

namespace {

std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? "" : value;
}

// CR LF as LF, the line end of a Windows build's text output.
void as_lf(std::string& text) {
  std::string::size_type to = 0;
  for (std::string::size_type from = 0; from < text.size(); ++from) {
    if (text[from] == '\r' && from + 1 < text.size() && text[from + 1] == '\n') continue;
    text[to++] = text[from];
  }
  text.resize(to);
}

}  // namespace

void take_ending(int wait_status, bool& exited, int& status, int& signal) {
  if (WIFEXITED(wait_status)) {
    exited = true;
    status = WEXITSTATUS(wait_status);
  } else if (WIFSIGNALED(wait_status)) {
    signal = WTERMSIG(wait_status);
  }
}

LocaleOfPrograms::LocaleOfPrograms(const std::string& locale) {
  const char* old = std::getenv("LC_ALL");
  had_ = old != nullptr;
  if (had_) old_ = old;
  setenv("LC_ALL", locale.c_str(), 1);
}

LocaleOfPrograms::~LocaleOfPrograms() {
  if (had_) {
    setenv("LC_ALL", old_.c_str(), 1);
  } else {
    unsetenv("LC_ALL");
  }
}

bool judging_another_build() { return !environment("SUITE_PROGRAM_DIR").empty(); }

bool judging_windows_build() {
  return judging_another_build() && !environment("SUITE_WINDOWS").empty();
}

bool judging_web_build() { return judging_another_build() && !environment("SUITE_WEB").empty(); }

std::string read_in_text_mode(std::string bytes) {
  if (!environment("SUITE_CRLF").empty()) as_lf(bytes);
  return bytes;
}

std::vector<std::string> program_command(const std::string& program) {
  std::vector<std::string> command;
  const std::string bin_dir = SUITE_BIN_DIR "/";
  const std::string other_dir = environment("SUITE_PROGRAM_DIR");
  if (other_dir.empty() || program.compare(0, bin_dir.size(), bin_dir) != 0) return {program};
  std::istringstream launcher(environment("SUITE_LAUNCHER"));
  for (std::string word; launcher >> word;) command.push_back(word);
  command.push_back(other_dir + "/" + program.substr(bin_dir.size()) +
                    environment("SUITE_PROGRAM_SUFFIX"));
  return command;
}

RunResult run_program(const std::string& program, const std::string& input,
                      const std::string& workdir, std::chrono::milliseconds limit,
                      const std::vector<std::string>& args) {
  std::vector<std::string> command = program_command(program);
  command.insert(command.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& word : command) argv.push_back(word.data());
  argv.push_back(nullptr);
  int in_pipe[2], out_pipe[2], err_pipe[2];
  if (pipe(in_pipe) != 0 || pipe(out_pipe) != 0 || pipe(err_pipe) != 0) {
    throw std::runtime_error("pipe failed");
  }
  signal(SIGPIPE, SIG_IGN);  // a program may end before reading all its input
  pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    dup2(in_pipe[0], STDIN_FILENO);
    dup2(out_pipe[1], STDOUT_FILENO);
    dup2(err_pipe[1], STDERR_FILENO);
    for (int fd : {in_pipe[0], in_pipe[1], out_pipe[0], out_pipe[1], err_pipe[0], err_pipe[1]}) {
      close(fd);
    }
    setsid();                  // no controlling terminal: standard input is only the pipe
    signal(SIGPIPE, SIG_DFL);  // as a shell starts it, not as this process ignores it
    if (!workdir.empty() && chdir(workdir.c_str()) != 0) _exit(127);
    execvp(argv[0], argv.data());
    _exit(127);
  }
  close(in_pipe[0]);
  close(out_pipe[1]);
  close(err_pipe[1]);
  fcntl(in_pipe[1], F_SETFL, O_NONBLOCK);

  RunResult result;
  std::size_t written = 0;
  int to_child = in_pipe[1];
  if (input.empty()) {
    close(to_child);
    to_child = -1;
  }
  int from_out = out_pipe[0], from_err = err_pipe[0];
  auto deadline = std::chrono::steady_clock::now() + limit;
  while (from_out >= 0 || from_err >= 0) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      result.timed_out = true;
      kill(pid, SIGKILL);
      break;
    }
    pollfd fds[3] = {{from_out, POLLIN, 0}, {from_err, POLLIN, 0}, {to_child, POLLOUT, 0}};
    if (poll(fds, 3, static_cast<int>(left.count())) < 0 && errno != EINTR) break;
    char buffer[4096];
    for (int i = 0; i < 2; ++i) {
      int& fd = i == 0 ? from_out : from_err;
      if (fd >= 0 && (fds[i].revents & (POLLIN | POLLHUP | POLLERR))) {
        ssize_t got = read(fd, buffer, sizeof buffer);
        if (got > 0) {
          (i == 0 ? result.out : result.err).append(buffer, static_cast<std::size_t>(got));
        } else {
          close(fd);
          fd = -1;
        }
      }
    }
    if (to_child >= 0 && (fds[2].revents & (POLLOUT | POLLERR | POLLHUP))) {
      ssize_t put = write(to_child, input.data() + written, input.size() - written);
      if (put > 0) written += static_cast<std::size_t>(put);
      if (put < 0 && errno != EAGAIN) written = input.size();
      if (written == input.size()) {
        close(to_child);
        to_child = -1;
      }
    }
  }
  for (int fd : {to_child, from_out, from_err}) {
    if (fd >= 0) close(fd);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  take_ending(status, result.exited, result.status, result.signal);
  if (!environment("SUITE_CRLF").empty()) {
    as_lf(result.out);
    as_lf(result.err);
  }
  return result;
}

}  // namespace testing_support
