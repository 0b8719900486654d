#include "tests/support/child_process.hpp"

#include <csignal>
#include <cstdlib>
#include <stdexcept>

#include <fcntl.h>
#if defined(SUITE_HAVE_PTY_H)
#include <pty.h>
#elif defined(SUITE_HAVE_UTIL_H)
#include <util.h>
#else
#include <libutil.h>
#endif
#include <sys/wait.h>
#include <unistd.h>

namespace testing_support {

namespace {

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

}  // namespace

PipedChild start_piped(const Launch& launch) {
  std::vector<char*> argv = argv_of(launch);
  int in[2], out[2], err[2];
  if (pipe(in) != 0 || pipe(out) != 0 || pipe(err) != 0) throw std::runtime_error("pipe failed");
  for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) fcntl(fd, F_SETFD, FD_CLOEXEC);
  signal(SIGPIPE, SIG_IGN);
  PipedChild child;
  child.pid = fork();
  if (child.pid < 0) throw std::runtime_error("fork failed");
  if (child.pid == 0) {
    // dup2 clears close-on-exec on the copies, so only these three stay open.
    dup2(in[0], STDIN_FILENO);
    dup2(out[1], STDOUT_FILENO);
    dup2(err[1], STDERR_FILENO);
    setsid();
    become(launch, argv.data());
  }
  close(in[0]);
  close(out[1]);
  close(err[1]);
  child.in = in[1];
  child.out = out[0];
  child.err = err[0];
  return child;
}

pid_t start_in_terminal(const Launch& launch, int& master) {
  std::vector<char*> argv = argv_of(launch);
  winsize size{};
  size.ws_row = 24;
  size.ws_col = 80;
  pid_t pid = forkpty(&master, nullptr, nullptr, &size);
  if (pid < 0) throw std::runtime_error("forkpty failed");
  if (pid == 0) become(launch, argv.data());
  fcntl(master, F_SETFD, FD_CLOEXEC);
  return pid;
}

void take_ending(int wait_status, bool& exited, int& status, int& signal) {
  if (WIFEXITED(wait_status)) {
    exited = true;
    status = WEXITSTATUS(wait_status);
  } else if (WIFSIGNALED(wait_status)) {
    signal = WTERMSIG(wait_status);
  }
}

void kill_and_reap(pid_t pid) {
  kill(pid, SIGKILL);
  int status = 0;
  waitpid(pid, &status, 0);
}

}  // namespace testing_support
