// Runs a program as the foreground job of its terminal, as an interactive
// shell does, so that Ctrl-Z really stops it (a program alone in its session
// is an orphan, and the terminal's stop signals would pass it by). Leaves the
// terminal's mode alone: what the screen shows while the job is stopped is the
// job's own doing. Prints "[stopped]" when the job stops and continues it
// after a line; prints "[exit N]" or "[signal N]" when it ends.
#include <array>
#include <csignal>
#include <cstdio>

#include <sys/wait.h>
#include <unistd.h>

namespace {
constexpr std::array<int, 5> kJobSignals{SIGTTOU, SIGTTIN, SIGTSTP, SIGINT, SIGQUIT};
}

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  for (int sig : kJobSignals) std::signal(sig, SIG_IGN);
  pid_t job = fork();
  if (job < 0) return 1;
  if (job == 0) {
    setpgid(0, 0);
    tcsetpgrp(STDIN_FILENO, getpid());
    for (int sig : kJobSignals) std::signal(sig, SIG_DFL);
    execv(argv[1], argv + 1);
    _exit(127);
  }
  setpgid(job, job);
  tcsetpgrp(STDIN_FILENO, job);
  for (;;) {
    int status = 0;
    if (waitpid(job, &status, WUNTRACED) < 0) return 1;
    if (WIFSTOPPED(status)) {
      tcsetpgrp(STDIN_FILENO, getpgrp());
      std::printf("[stopped]\n");
      std::fflush(stdout);
      int c;
      do {
        c = std::getchar();
      } while (c != EOF && c != '\n');
      tcsetpgrp(STDIN_FILENO, job);
      kill(-job, SIGCONT);
      continue;
    }
    if (WIFEXITED(status)) std::printf("[exit %d]\n", WEXITSTATUS(status));
    if (WIFSIGNALED(status)) std::printf("[signal %d]\n", WTERMSIG(status));
    return 0;
  }
}
