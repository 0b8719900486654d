#pragma once

#include <chrono>
#include <string>
#include <vector>

#include <termios.h>

#include "tests/support/child_process.hpp"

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
class PtySession : public Child {
 public:
  explicit PtySession(const std::string& program, const std::string& workdir = "",
                      const std::vector<std::string>& args = {}, const std::string& locale = "C");

  // Everything shown so far; the waits add what arrived to it.
  const std::string& screen() const { return out(); }

  void interrupt() { send("\x03"); }  // Ctrl-C, as the terminal's keyboard sends it

  // Waits until the program waits for a single key (the terminal is out of
  // canonical mode), so that a key sent next is not echoed by the terminal.
  bool wait_key_wait(std::chrono::milliseconds limit = std::chrono::seconds(5));

  // The terminal's mode as the program leaves it (echo, canonical input, ...).
  termios mode() const;
};

}  // namespace testing_support
