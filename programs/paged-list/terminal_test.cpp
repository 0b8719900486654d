// The list viewer under a pseudo-terminal, as a person runs it.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/key_session.hpp"
#include "tests/support/pty_session.hpp"

namespace {

using namespace std::chrono_literals;
using testing_support::PtySession;

using testing_support::same_mode;

// Four values 11, 22, 33, 44 shown two at a time; waits at the first window.
struct Viewer : testing_support::KeySession {
  Viewer() : KeySession(PROGRAM_PATH, "(0-10):") {
    session.send("4\n11 22\n33\n44\n2\n");
    EXPECT_TRUE(session.wait_for("  2. 22\r\n"));
    session.read_quiet();
  }
};

const std::string kFirst = "\r\nSsz. Elem\r\n  1. 11\r\n  2. 22\r\n";
const std::string kMiddle = "\r\nSsz. Elem\r\n  2. 22\r\n  3. 33\r\n";
const std::string kLast = "\r\nSsz. Elem\r\n  3. 33\r\n  4. 44\r\n";

TEST(Terminal, ArrowAndPageKeysMoveTheWindow) {
  Viewer v;
  EXPECT_EQ(v.press("\x1b[B"), kMiddle);  // Down
  EXPECT_EQ(v.press("\x1b[B"), kLast);    // Down
  EXPECT_EQ(v.press("\x1b[B"), "");       // Down, at the end
  EXPECT_EQ(v.press("\x1b[5~"), kFirst);  // Page Up
  EXPECT_EQ(v.press("\x1b[A"), "");       // Up, at the start
  EXPECT_EQ(v.press("\x1b[6~"), kLast);   // Page Down
  EXPECT_EQ(v.press("\x1bOH"), kFirst);   // Home
  EXPECT_EQ(v.press("\x1bOF"), kLast);    // End
  EXPECT_EQ(v.press("\x1b[A"), kMiddle);  // Up
  EXPECT_EQ(v.press("\x1b[6~"), kLast);   // Page Down, one row short of the last page
  EXPECT_EQ(v.press("\x1b[A"), kMiddle);  // Up
  EXPECT_EQ(v.press("x"), "");            // not a key of the viewer
  EXPECT_FALSE(v.session.ends_within(300ms)) << "a key that is not the viewer's ended it";
}

TEST(Terminal, EscEndsWithTheModeRestored) {
  Viewer v;
  v.press("\x1b[6~");
  EXPECT_TRUE(v.session.wait_key_wait());
  v.session.send("\x1b");
  ASSERT_TRUE(v.session.wait_exit());
  EXPECT_TRUE(v.session.exited());
  EXPECT_EQ(v.session.status(), 0);
  EXPECT_TRUE(same_mode(v.session.mode(), v.before));
}

TEST(Terminal, CtrlCEndsWithTheModeRestored) {
  Viewer v;
  testing_support::expect_ctrl_c_ends(v.session, v.before);
}

TEST(Terminal, EmptyListEndsAfterOneKey) {
  PtySession session{PROGRAM_PATH};
  ASSERT_TRUE(session.wait_for("(0-10):"));
  termios before = session.mode();
  session.send("0\n3\n");
  ASSERT_TRUE(session.wait_for("Nincsenek elemek!\r\n"));
  EXPECT_FALSE(session.ends_within(300ms)) << "ended without waiting for the key";
  EXPECT_TRUE(session.wait_key_wait());
  session.send("q");
  ASSERT_TRUE(session.wait_exit());
  EXPECT_EQ(session.status(), 0);
  EXPECT_TRUE(same_mode(session.mode(), before));
}

}  // namespace
