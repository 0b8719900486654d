// The pager under a pseudo-terminal, on files of its own name in a temporary
// folder: output stops at each pause until a key comes.
#include <gtest/gtest.h>

#include <string>

#include "test_support.hpp"
#include "tests/support/key_session.hpp"
#include "tests/support/pty_session.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

using namespace std::chrono_literals;
using pager_test::kName;
using pager_test::lines;
using testing_support::PtySession;
using testing_support::TempDir;

// The text as the terminal shows it, each line break after a carriage return.
std::string on_screen(const std::string& text) {
  std::string shown;
  for (char c : text) {
    if (c == '\n') shown += '\r';
    shown += c;
  }
  return shown;
}

using testing_support::same_mode;

termios canonical_mode() {
  PtySession probe{"/bin/sleep", "", {"1"}};
  return probe.mode();
}

// Output stops at each pause until a key comes; each key brings one page.
TEST(Terminal, OnePageForEveryKey) {
  const termios before = canonical_mode();
  for (const auto& c : pager_test::cases()) {
    if (c.pages.empty()) continue;
    SCOPED_TRACE(c.what);
    TempDir dir;
    testing_support::write_file(dir.file(kName), c.file);
    PtySession session{PROGRAM_PATH, dir.path()};
    std::size_t seen = 0;
    for (std::size_t i = 0; i + 1 < c.pages.size(); ++i) {
      const std::string page = on_screen(c.pages[i]);
      ASSERT_TRUE(session.wait_for(page, seen)) << "page " << i;
      EXPECT_FALSE(session.ends_within(200ms)) << "no pause after page " << i;
      EXPECT_EQ(session.screen().substr(seen), page) << "page " << i;
      seen = session.screen().size();
      ASSERT_TRUE(session.wait_key_wait());
      session.send("k");
    }
    ASSERT_TRUE(session.wait_exit());
    EXPECT_EQ(session.screen().substr(seen), on_screen(c.pages.back()));
    EXPECT_EQ(session.status(), 0);
    EXPECT_TRUE(same_mode(session.mode(), before));
  }
}

TEST(Terminal, AKeyOfTwoCodesPassesTwoPauses) {
  TempDir dir;
  testing_support::write_file(dir.file(kName), lines(1, 45));
  PtySession session{PROGRAM_PATH, dir.path()};
  ASSERT_TRUE(session.wait_for(on_screen(lines(20, 1))));
  std::size_t seen = session.screen().size();
  ASSERT_TRUE(session.wait_key_wait());
  session.send("\x1b[A");
  ASSERT_TRUE(session.wait_for(on_screen(lines(45, 1)), seen));
  EXPECT_FALSE(session.ends_within(200ms));  // the pause at the end still waits
  EXPECT_EQ(session.screen().substr(seen), on_screen(lines(21, 25)));
  ASSERT_TRUE(session.wait_key_wait());
  session.send("k");
  ASSERT_TRUE(session.wait_exit());
  EXPECT_EQ(session.status(), 0);
}

TEST(Terminal, CtrlCAtAPauseEndsWithTheModeRestored) {
  const termios before = canonical_mode();
  TempDir dir;
  testing_support::write_file(dir.file(kName), lines(1, 45));
  PtySession session{PROGRAM_PATH, dir.path()};
  ASSERT_TRUE(session.wait_for(on_screen(lines(20, 1))));
  testing_support::expect_ctrl_c_ends(session, before);
}

}  // namespace
