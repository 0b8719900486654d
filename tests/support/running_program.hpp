#pragma once

// A program kept running while a test talks to it through pipes: fed a piece
// at a time, read as it writes, and stopped by any signal at any moment, such
// as SIGKILL in the middle of a command.

#include <chrono>
#include <string>
#include <vector>

#include <sys/types.h>

namespace testing_support {

class RunningProgram {
 public:
  // Starts `program` in `workdir` through pipes, with the signals `ignored`
  // ignored and every other at its default action (child_process.hpp). A
  // program of the suite is the judged build's (judged_build.hpp).
  RunningProgram(const std::string& program, const std::string& workdir,
                 const std::vector<int>& ignored = {});
  // Kills it if it still runs.
  ~RunningProgram();
  RunningProgram(const RunningProgram&) = delete;
  RunningProgram& operator=(const RunningProgram&) = delete;

  // Writes `bytes` to its standard input, which stays open.
  void send(const std::string& bytes);
  void close_input();

  // What it has written so far to its standard output and error, read in
  // text mode.
  const std::string& out() const { return out_; }
  const std::string& err() const { return err_; }

  // Reads until `text` has appeared in the output at or after `from`; false
  // when the output ended or `limit` passed first.
  bool wait_for(const std::string& text, std::size_t from = 0,
                std::chrono::milliseconds limit = std::chrono::seconds(5));

  void signal(int sig);

  // Reads the rest of its output and waits for it to end; false when it had
  // not ended within `limit` (it is killed then).
  bool wait_exit(std::chrono::milliseconds limit = std::chrono::seconds(5));
  bool exited() const { return exited_; }     // ended by itself, with status()
  int status() const { return status_; }      // exit status, or -1
  int end_signal() const { return signal_; }  // the signal that ended it, or 0

 private:
  // Reads what arrives within `wait_ms`; false once both outputs are closed.
  bool read_some(int wait_ms);

  pid_t pid_ = -1;
  int in_ = -1;
  int out_fd_ = -1;
  int err_fd_ = -1;
  std::string raw_out_;
  std::string raw_err_;
  std::string out_;
  std::string err_;
  bool ended_ = false;
  bool exited_ = false;
  int status_ = -1;
  int signal_ = 0;
};

}  // namespace testing_support
