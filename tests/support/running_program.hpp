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
  // Starts `program` in `workdir`, with its standard input, output and error
  // as pipes, no controlling terminal and every signal at its default action
  // but those `ignored` (as nohup starts a program with SIGHUP ignored).
  // A program of the suite may be another build's, as run_program says.
  RunningProgram(const std::string& program, const std::string& workdir,
                 const std::vector<int>& ignored = {});
  // Kills it if it still runs.
  ~RunningProgram();
  RunningProgram(const RunningProgram&) = delete;
  RunningProgram& operator=(const RunningProgram&) = delete;

  // Writes `bytes` to its standard input, which stays open.
  void send(const std::string& bytes);
  void close_input();

  // What it has written so far to its standard output and error (CR LF as
  // LF where run_program reads them so).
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
  bool crlf_ = false;
  std::string out_;
  std::string err_;
  bool ended_ = false;
  bool exited_ = false;
  int status_ = -1;
  int signal_ = 0;
};

}  // namespace testing_support
