#pragma once

// The one way the tests start a program, whether through pipes or under a
// pseudo-terminal: forked, handed its signals as a shell hands them over,
// then executed.

#include <string>
#include <vector>

#include <sys/types.h>

namespace testing_support {

// What to start: the command (a program, found on the PATH unless it names
// a path, then its arguments), the folder it starts in (empty: this one),
// and the signals it starts with ignored, as nohup starts a program with
// SIGHUP ignored. Every other signal is at its default action and none is
// blocked, whatever the test runner has set. With a `locale`, it runs in
// that locale (as LC_ALL), whatever the tests run in.
struct Launch {
  std::vector<std::string> command;
  std::string workdir;
  std::vector<int> ignored;
  std::string locale;
};

// A program whose standard input, output and error are pipes: `in` is the
// end to write to, `out` and `err` the ends to read from, all three
// close-on-exec, so that no other program a test starts holds them. It has
// no controlling terminal: its standard input is only the pipe. Writing to
// it after it has ended fails with EPIPE instead of ending the test.
struct PipedChild {
  pid_t pid = -1;
  int in = -1;
  int out = -1;
  int err = -1;
};
PipedChild start_piped(const Launch& launch);

// A program under a new pseudo-terminal of 24 rows and 80 columns, its
// controlling terminal; `master` is set to the terminal's other side.
pid_t start_in_terminal(const Launch& launch, int& master);

// How a child ended, from its waitpid status: `exited` with `status`, or
// killed by `signal`; the fields of a way it did not end are left as they are.
void take_ending(int wait_status, bool& exited, int& status, int& signal);

// Kills a child and waits for it, so that none outlives its test.
void kill_and_reap(pid_t pid);

}  // namespace testing_support
