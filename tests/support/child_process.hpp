#pragma once

// The one way the tests run a program, whether through pipes or under a
// pseudo-terminal: forked, handed its signals as a shell hands them over,
// executed, then fed, read and waited for by one driver. A signal that the
// test itself catches never loses a byte or a wait, a wait that runs out
// kills the program, and no descriptor or process outlives the driver.

#include <chrono>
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

// Through pipes: its standard input, output and error are pipes, and it has
// no controlling terminal. What it writes is read in text mode, as the judged
// build writes it (judged_build.hpp). Under a terminal: a new
// pseudo-terminal of 24 rows and 80 columns is its controlling terminal, and
// what it shows there is kept as it came.
enum class Through { pipes, terminal };

class Child {
 public:
  Child(const Launch& launch, Through through);
  // Kills it and waits for it if it still runs.
  ~Child();
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  // Writes all of `bytes` to its input, reading what it writes meanwhile, so
  // that neither side waits for the other. False when not all of them went
  // in: its input is closed (it ended, or closed it) or `limit` passed.
  bool send(const std::string& bytes, std::chrono::milliseconds limit = std::chrono::seconds(10));
  // Through pipes, the end of its input; under a terminal, nothing.
  void close_input();

  // What it has written so far: its standard output, or all the terminal
  // showed; its standard error, through pipes.
  const std::string& out() const { return out_; }
  const std::string& err() const { return err_; }

  // Reads until `text` has appeared in out() at or after `from`; false when
  // its output ended or `limit` passed first.
  bool wait_for(const std::string& text, std::size_t from = 0,
                std::chrono::milliseconds limit = std::chrono::seconds(5));
  // Reads until nothing has arrived for `quiet`; returns what arrived.
  std::string read_quiet(std::chrono::milliseconds quiet = std::chrono::milliseconds(300),
                         std::chrono::milliseconds limit = std::chrono::seconds(5));
  // Sends it `sig`, as `kill` would, while it runs.
  void signal(int sig);

  // Reads the rest of its output and waits for it to end; false when it had
  // not ended within `limit`, and then it is killed and waited for.
  bool wait_exit(std::chrono::milliseconds limit = std::chrono::seconds(5));
  // The same, but a program still running at `limit` is left running: for a
  // test that expects it to wait.
  bool ends_within(std::chrono::milliseconds limit);

  bool ended() const { return reaped_; }
  bool exited() const { return exited_; }        // ended by itself, with status()
  int status() const { return status_; }         // exit status, or -1
  int end_signal() const { return signal_; }     // the signal that ended it, or 0
  bool timed_out() const { return timed_out_; }  // a wait_exit ran out

  // The pseudo-terminal's side the test holds; -1 through pipes.
  int terminal() const { return terminal_; }

 private:
  // One wait of at most `wait_ms` for its outputs and, with `input`, for
  // room to write the rest of it from `*written`: reads what is there,
  // writes what fits. Returns how many bytes arrived.
  std::size_t pump(int wait_ms, const std::string* input = nullptr, std::size_t* written = nullptr);
  // Collects its ending if it has ended; with `block`, waits for it.
  bool reap(bool block);
  void take(int fd, const char* bytes, std::size_t count);
  void close_fd(int& fd);

  Through through_;
  pid_t pid_ = -1;
  int in_ = -1;        // where its input is written
  int out_fd_ = -1;    // its output, or the terminal
  int err_fd_ = -1;    // its standard error, through pipes
  int terminal_ = -1;  // the terminal, kept for its mode after it is no longer read
  std::string raw_out_;
  std::string raw_err_;
  std::string out_;
  std::string err_;
  bool reaped_ = false;
  bool exited_ = false;
  int status_ = -1;
  int signal_ = 0;
  bool timed_out_ = false;
};

}  // namespace testing_support
