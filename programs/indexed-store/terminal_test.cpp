// The record store under a pseudo-terminal, as a person runs it.
#include <gtest/gtest.h>

#include <string>

#include "console/cp1250.hpp"
#include "test_support.hpp"
#include "tests/support/key_session.hpp"
#include "tests/support/pty_session.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

using namespace store_test;
using testing_support::PtySession;
using testing_support::read_file;
using testing_support::TempDir;

// The screen shows "\r\n" for each line break.
const std::string kMenuSor = console::cp1250<u8"Felvétel:1 Törlés:2 Kiírás:3 Kilépés:0">;

// The mode a shell leaves for a program: lines edited by the terminal, echoed.
bool line_mode(const termios& mode) {
  return (mode.c_lflag & (ICANON | ECHO | ISIG)) == (ICANON | ECHO | ISIG);
}

using testing_support::same_mode;

struct Terminal {
  TempDir dir;
  PtySession session{PROGRAM_PATH, dir.path()};

  // Waits for the next `text` after what has been seen so far.
  void WaitFor(const std::string& text) {
    ASSERT_TRUE(session.wait_for(text, seen_)) << text;
    seen_ = session.screen().find(text, seen_) + text.size();
  }
  // Waits for the menu and for the key wait behind it: a key sent sooner
  // would meet the terminal still echoing.
  void Menu() {
    WaitFor(kMenuSor);
    ASSERT_TRUE(session.wait_key_wait());
  }
  // Adds a record; returns the terminal's mode at the identifier prompt,
  // where the program has handed the terminal back as it found it.
  termios Add(const std::string& az, const std::string& inf) {
    session.send("1");
    WaitFor(kAzKerdes);
    termios mode = session.mode();
    session.send(az + "\n");
    WaitFor(kInfKerdes);
    session.send(inf + "\n");
    Menu();
    return mode;
  }
  std::string Index() const { return IndexKep(read_file(dir.file("adatc.ind"))); }

  std::size_t seen_ = 0;
};

TEST(Terminal, MenuTakesKeysWithoutEnterAndIgnoresOthers) {
  Terminal t;
  t.Menu();
  t.session.send("x9\x1b[A");
  EXPECT_EQ(t.session.read_quiet(), "");  // no echo, no effect
  t.session.send("3");
  t.WaitFor(console::cp1250<u8"Elemek száma:0">);
  t.Menu();
  t.Add("q", "abc");
  t.session.send("0");
  ASSERT_TRUE(t.session.wait_exit());
  EXPECT_TRUE(t.session.exited());
  EXPECT_EQ(t.session.status(), 0);
  EXPECT_TRUE(line_mode(t.session.mode()));
  EXPECT_EQ(t.Index(), " 1 | q:0 1 2 3 4");
}

// Ctrl-C ends the store as key 0 does: by itself, with status 0, and the
// terminal back in the mode it had.
void ExpectCtrlCEndsAsKeyZero(Terminal& t, const termios& before) {
  t.session.interrupt();
  ASSERT_TRUE(t.session.wait_exit());
  EXPECT_TRUE(t.session.exited());
  EXPECT_EQ(t.session.status(), 0);
  EXPECT_TRUE(same_mode(t.session.mode(), before));
}

TEST(Terminal, CtrlCAtTheMenuSavesTheIndex) {
  Terminal t;
  t.Menu();
  termios before = t.Add("a", "aaa");
  ASSERT_TRUE(line_mode(before));
  ASSERT_NO_FATAL_FAILURE(ExpectCtrlCEndsAsKeyZero(t, before));
  EXPECT_EQ(t.Index(), " 1 | a:0 1 2 3 4");
  EXPECT_FALSE(testing_support::file_exists(t.dir.file("adatc.ind.tmp")));
}

TEST(Terminal, CtrlCAtTheIdentifierPromptDropsTheCommand) {
  Terminal t;
  t.Menu();
  termios before = t.Add("a", "aaa");
  ASSERT_TRUE(line_mode(before));
  t.session.send("1");
  t.WaitFor(kAzKerdes);
  t.session.send("b");  // typed, not yet entered
  ASSERT_NO_FATAL_FAILURE(ExpectCtrlCEndsAsKeyZero(t, before));
  EXPECT_EQ(t.Index(), " 1 | a:0 1 2 3 4");
  EXPECT_EQ(read_file(t.dir.file("adatc.dat")), std::string("a\0aaa\0", 6));
}

}  // namespace
