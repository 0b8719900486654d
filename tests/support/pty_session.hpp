#pragma once

#include <chrono>
#include <string>
#include <vector>

#include <sys/types.h>
#include <termios.h>

namespace testing_support {

// A locale whose character set is UTF-8, as a terminal's user may have, or
// "" where the system has none.
std::string utf8_locale();

// A program started under a pseudo-terminal, as a person would run it: send
// it key bytes, read what it shows on the screen. It is started as it is
// named, with every signal at its default action (child_process.hpp), in
// `locale` (as LC_ALL), the C locale unless asked otherwise, whatever the
// tests run in: what a terminal shows depends on the system's console too, so
// another build is judged through pipes only.
class PtySession {
 public:
  explicit PtySession(const std::string& program, const std::string& workdir = "",
                      const std::vector<std::string>& args = {}, const std::string& locale = "C");
  ~PtySession();
  PtySession(const PtySession&) = delete;
  PtySession& operator=(const PtySession&) = delete;

  void send(const std::string& bytes);
  void interrupt();              // Ctrl-C, as the terminal's keyboard sends it
  void signal_program(int sig);  // as `kill` would send it

  // Everything shown so far. The read functions add what arrived to it.
  const std::string& screen() const { return screen_; }
  // Reads until `text` has appeared after position `from` of the screen; false on time-out.
  bool wait_for(const std::string& text, std::size_t from = 0,
                std::chrono::milliseconds limit = std::chrono::seconds(5));
  // Reads until nothing has arrived for `quiet`; returns what arrived.
  std::string read_quiet(std::chrono::milliseconds quiet = std::chrono::milliseconds(300),
                         std::chrono::milliseconds limit = std::chrono::seconds(5));

  // Waits until the program waits for a single key (the terminal is out of
  // canonical mode), so that a key sent next is not echoed by the terminal.
  bool wait_key_wait(std::chrono::milliseconds limit = std::chrono::seconds(5));

  // The terminal's mode as the program leaves it (echo, canonical input, ...).
  termios mode() const;

  // Waits for the program to end; true when it did within `limit`. Reads the
  // rest of the screen meanwhile.
  bool wait_exit(std::chrono::milliseconds limit = std::chrono::seconds(5));
  bool exited() const { return exited_; }
  int status() const { return status_; }  // exit status, or -1
  int signal() const { return signal_; }  // ending signal, or 0

 private:
  bool read_some(int wait_ms);

  int master_ = -1;
  pid_t pid_ = -1;
  std::string screen_;
  bool ended_ = false;
  bool exited_ = false;
  int status_ = -1;
  int signal_ = 0;
};

}  // namespace testing_support
