#include "tests/support/key_session.hpp"

#include <gtest/gtest.h>

#include <csignal>

namespace testing_support {

bool same_mode(const termios& a, const termios& b) {
  return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_lflag == b.c_lflag &&
         a.c_cc[VMIN] == b.c_cc[VMIN] && a.c_cc[VTIME] == b.c_cc[VTIME];
}

void expect_ctrl_c_ends(PtySession& session, const termios& before) {
  ASSERT_TRUE(session.wait_key_wait());
  session.interrupt();
  ASSERT_TRUE(session.wait_exit());
  EXPECT_EQ(session.end_signal(), SIGINT);
  EXPECT_TRUE(same_mode(session.mode(), before));
}

KeySession::KeySession(const std::string& program, const std::string& prompt) : session(program) {
  EXPECT_TRUE(session.wait_for(prompt));
  before = session.mode();
}

std::string KeySession::press(const std::string& key) {
  // A key sent before the program waits for it would meet the terminal still
  // in its echoing line mode.
  EXPECT_TRUE(session.wait_key_wait());
  session.send(key);
  return session.read_quiet();
}

}  // namespace testing_support
