#include "tests/support/program_run.hpp"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <utility>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/support/child_process.hpp"
#include "tests/support/judged_build.hpp"

namespace testing_support {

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

RunResult run_program(const std::string& program, const std::string& input,
                      const std::string& workdir, std::chrono::milliseconds limit,
                      const std::vector<std::string>& args) {
  Launch launch{program_command(program), workdir, {}};
  launch.command.insert(launch.command.end(), args.begin(), args.end());
  const PipedChild child = start_piped(launch);
  fcntl(child.in, F_SETFL, O_NONBLOCK);

  RunResult result;
  std::size_t written = 0;
  int to_child = child.in;
  if (input.empty()) {
    close(to_child);
    to_child = -1;
  }
  int from_out = child.out, from_err = child.err;
  auto deadline = std::chrono::steady_clock::now() + limit;
  while (from_out >= 0 || from_err >= 0) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      result.timed_out = true;
      kill(child.pid, SIGKILL);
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
  waitpid(child.pid, &status, 0);
  take_ending(status, result.exited, result.status, result.signal);
  result.out = read_in_text_mode(std::move(result.out));
  result.err = read_in_text_mode(std::move(result.err));
  return result;
}

}  // namespace testing_support
