// The solver under a pseudo-terminal: one state for every key press.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/key_session.hpp"
#include "tests/support/pty_session.hpp"

namespace {

using namespace std::chrono_literals;
using testing_support::PtySession;

using testing_support::same_mode;

// Three rings, typed as a person would, waiting at the first pause.
struct Solver : testing_support::KeySession {
  Solver() : KeySession(PROGRAM_PATH, "(1-9):") {
    session.send("3\n");
    EXPECT_TRUE(session.wait_for("Kezdőállapot\r\n111\r\n"));
  }
};

TEST(Terminal, OneStateForEveryKey) {
  Solver s;
  // The line break after the count is no key: the first pause holds.
  EXPECT_EQ(s.session.read_quiet(), "");
  EXPECT_EQ(s.press("a"), "1. lépés\r\n011\r\n");
  EXPECT_EQ(s.press(" "), "2. lépés\r\n010\r\n");
  EXPECT_EQ(s.press("\r"), "3. lépés\r\n110\r\n");
  EXPECT_EQ(s.press("9"), "4. lépés\r\n100\r\n");
  EXPECT_EQ(s.press("z"), "5. lépés\r\n000\r\n");
  // The last state has its pause too: the program does not end by itself.
  EXPECT_FALSE(s.session.ends_within(300ms));
  EXPECT_TRUE(s.session.wait_key_wait());
  s.session.send("q");
  ASSERT_TRUE(s.session.wait_exit());
  EXPECT_EQ(s.session.status(), 0);
  EXPECT_TRUE(same_mode(s.session.mode(), s.before));
}

TEST(Terminal, AKeyOfTwoCodesPassesTwoPauses) {
  Solver s;
  EXPECT_EQ(s.press("\x1b[A"), "1. lépés\r\n011\r\n2. lépés\r\n010\r\n");
  EXPECT_EQ(s.press("x"), "3. lépés\r\n110\r\n");
}

TEST(Terminal, CtrlCAtAPauseEndsWithTheModeRestored) {
  Solver s;
  s.press("x");
  testing_support::expect_ctrl_c_ends(s.session, s.before);
}

}  // namespace
