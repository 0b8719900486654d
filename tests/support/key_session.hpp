#pragma once

#include <string>

#include <termios.h>

#include "tests/support/pty_session.hpp"

namespace testing_support {

// Whether two terminal modes agree in all a program may change and must put
// back: the flags of input, output and the line discipline, and the wait
// settings VMIN and VTIME.
bool same_mode(const termios& a, const termios& b);

// Ctrl-C while the program waits for a key: the program ends by the signal,
// as its default action asks, and leaves the terminal in the mode `before`.
void expect_ctrl_c_ends(PtySession& session, const termios& before);

// A program under a pseudo-terminal, started and waited for until it shows
// `prompt`; `before` is the terminal's mode then, as it was handed over.
struct KeySession {
  KeySession(const std::string& program, const std::string& prompt);

  // Sends a key once the program waits for one; returns everything it made
  // the program write.
  std::string press(const std::string& key);

  PtySession session;
  termios before{};
};

}  // namespace testing_support
