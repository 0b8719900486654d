// The list viewer under a pseudo-terminal, as a person runs it.
#include <gtest/gtest.h>

#include <csignal>
#include <string>

#include "tests/support/pty_session.hpp"

namespace {

using namespace std::chrono_literals;
using testing_support::PtySession;

bool same_mode(const termios& a, const termios& b) {
  return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_lflag == b.c_lflag &&
         a.c_cc[VMIN] == b.c_cc[VMIN] && a.c_cc[VTIME] == b.c_cc[VTIME];
}

// A key sent before the program waits for it would meet the terminal still
// in its echoing line mode.
void let_it_wait(PtySession& session) { EXPECT_TRUE(session.wait_key_wait()); }

// Four values 11, 22, 33, 44 shown two at a time; waits at the first window.
struct Viewer {
  PtySession session{PROGRAM_PATH};
  termios before{};

  Viewer() {
    EXPECT_TRUE(session.wait_for("(0-10):"));
    before = session.mode();
    session.send("4\n11 22\n33\n44\n2\n");
    EXPECT_TRUE(session.wait_for("  2. 22\r\n"));
    session.read_quiet();
  }

  // Sends a key; returns everything it made the program write.
  std::string press(const std::string& key) {
    let_it_wait(session);
    session.send(key);
    return session.read_quiet();
  }
};

const std::string kFirst = "\r\nSsz. Elem\r\n  1. 11\r\n  2. 22\r\n";
const std::string kMiddle = "\r\nSsz. Elem\r\n  2. 22\r\n  3. 33\r\n";
const std::string kLast = "\r\nSsz. Elem\r\n  3. 33\r\n  4. 44\r\n";

TEST(PagedListTerminal, ArrowAndPageKeysMoveTheWindow) {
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
  EXPECT_EQ(v.press("x"), "");            // not a key of the viewer
  EXPECT_FALSE(v.session.exited());
}

TEST(PagedListTerminal, EscEndsWithTheModeRestored) {
  Viewer v;
  v.press("\x1b[6~");
  let_it_wait(v.session);
  v.session.send("\x1b");
  ASSERT_TRUE(v.session.wait_exit());
  EXPECT_TRUE(v.session.exited());
  EXPECT_EQ(v.session.status(), 0);
  EXPECT_TRUE(same_mode(v.session.mode(), v.before));
}

TEST(PagedListTerminal, CtrlCEndsWithTheModeRestored) {
  Viewer v;
  let_it_wait(v.session);
  v.session.interrupt();
  ASSERT_TRUE(v.session.wait_exit());
  EXPECT_EQ(v.session.signal(), SIGINT);
  EXPECT_TRUE(same_mode(v.session.mode(), v.before));
}

TEST(PagedListTerminal, EmptyListEndsAfterOneKey) {
  PtySession session{PROGRAM_PATH};
  ASSERT_TRUE(session.wait_for("(0-10):"));
  termios before = session.mode();
  session.send("0\n3\n");
  ASSERT_TRUE(session.wait_for("Nincsenek elemek!\r\n"));
  session.read_quiet();
  EXPECT_FALSE(session.exited());
  let_it_wait(session);
  session.send("q");
  ASSERT_TRUE(session.wait_exit());
  EXPECT_EQ(session.status(), 0);
  EXPECT_TRUE(same_mode(session.mode(), before));
}

}  // namespace
